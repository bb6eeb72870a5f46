/*
 * Shows groups of duplicate songs as a tree built once from the listing. Each group is a top-level
 * item titled with its number and file count. Each member is a child showing its file name, a mark
 * for byte-identical copies and its folder, with the full key as its tooltip. The select button
 * accepts the dialog and Close rejects it.
 */
#include "ui/window/DuplicatesDialog.h"

#include "text/PathText.h"
#include "text/TextCodec.h"
#include "ui/form/DuplicatesCommand.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

namespace merovin {

namespace {

QString qt(const std::string& utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// "A", "B", ... "Z", "AA", ... for each set of identical files in a group.
QString setLetters(int set) {
    QString letters;
    for (int n = set; n > 0; n = (n - 1) / 26)
        letters.prepend(QChar(u'A' + (n - 1) % 26));
    return letters;
}

} // namespace

QString DuplicatesDialog::identicalMark(int set) {
    // Set 0 leaves the column empty; files that share any other set number show the same letter
    // tag.
    return set == 0 ? QString() : tr("完全相同 %1").arg(setLetters(set));
}

// The group item has no parent, and the caller adds it to the tree; its members become its
// children through the parent argument.
QTreeWidgetItem* DuplicatesDialog::groupItem(int number, const std::vector<DuplicateListing::Member>& members) {
    auto* group =
        new QTreeWidgetItem({tr("第 %1 组：%2 个文件").arg(number).arg(static_cast<qsizetype>(members.size()))});
    for (const auto& member : members) {
        auto* item =
            new QTreeWidgetItem(group, {qt(displayText(FileNameOf(member.key))), identicalMark(member.identicalSet),
                                        qt(displayText(FolderOf(member.key)))});
        item->setToolTip(0, qt(displayText(member.key)));
    }
    return group;
}

DuplicatesDialog::DuplicatesDialog(const DuplicateListing& listing, QWidget* parent)
    : QDialog(parent), m_groups(new QTreeWidget(this)), m_summary(new QLabel(qt(listing.summary), this)),
      m_select(new QPushButton(tr("选中每组中除第一首外的文件"), this)) {
    setWindowTitle(tr("重复歌曲"));
    m_summary->setWordWrap(true);
    m_groups->setColumnCount(3);
    m_groups->setHeaderLabels({tr("文件"), tr("字节相同"), tr("目录")});
    m_groups->setUniformRowHeights(true);
    QList<QTreeWidgetItem*> items;
    // Groups are numbered from 1 in the listing's order.
    int number = 0;
    for (const auto& group : listing.groups)
        items.append(groupItem(++number, group));
    m_groups->addTopLevelItems(items);
    // Expanded after all groups are added, so every member shows without a click.
    m_groups->expandAll();
    // The name and mark columns size to their contents.
    m_groups->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_groups->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    auto* hint = new QLabel(tr("每组的第一首按列表顺序保留；选中其余的文件后，可以用“剔除所选”、“将选中文件迁移”或"
                               "“将选中文件规范命名”处理它们。"),
                            this);
    hint->setWordWrap(true);
    auto* close = new QPushButton(tr("关闭"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_select);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(m_groups, 1);
    layout->addWidget(hint);
    layout->addLayout(buttons);
    resize(640, 420);
    connect(m_select, &QPushButton::clicked, this, &QDialog::accept);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

} // namespace merovin
