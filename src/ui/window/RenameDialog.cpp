/*
 * Builds the rename dialog and redraws its preview on every keystroke. The pattern goes to
 * RenameCommand::plan; the resulting plan fills the table and is kept for plan(), and its error
 * text shows in red. OK is enabled only when the pattern has no error and at least one file would
 * really be renamed.
 */
#include "ui/window/RenameDialog.h"

#include "rename/RenamePattern.h"
#include "text/PathText.h"
#include "text/TextCodec.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace merovin {

namespace {

QString qt(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// The stored bytes go through displayText before being read as UTF-8.
QString shown(const std::string& bytes) {
    return qt(displayText(bytes));
}

QString stepText(PlannedStep step) {
    switch (step) {
    case PlannedStep::Unchanged:
        return QString::fromUtf8("不变");
    case PlannedStep::Clash:
        return QString::fromUtf8("重名，跳过");
    case PlannedStep::Rename:
        // Rename breaks to the return below the switch.
        break;
    }
    return QString::fromUtf8("改名");
}

} // namespace

RenameDialog::RenameDialog(const RenameCommand& command, QWidget* parent)
    : QDialog(parent), m_command(command), m_pattern(new QLineEdit(qt(kDefaultRenamePattern), this)),
      m_error(new QLabel(this)), m_preview(new QTreeWidget(this)),
      m_ok(new QPushButton(QString::fromUtf8("命名"), this)) {
    setWindowTitle(QString::fromUtf8("将选中文件规范命名"));
    auto* help = new QLabel(qt(renamePatternHelp()), this);
    help->setTextFormat(Qt::PlainText);
    help->setWordWrap(true);
    m_error->setTextFormat(Qt::PlainText);
    m_error->setStyleSheet(QStringLiteral("color: #c00000;"));
    m_preview->setRootIsDecorated(false);
    m_preview->setHeaderLabels(
        {QString::fromUtf8("原文件名"), QString::fromUtf8("新文件名"), QString::fromUtf8("处理")});
    auto* cancel = new QPushButton(QString::fromUtf8("取消"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QString::fromUtf8("命名规则："), this));
    layout->addWidget(m_pattern);
    layout->addWidget(m_error);
    layout->addWidget(help);
    layout->addWidget(m_preview);
    layout->addLayout(buttons);
    resize(640, 420);
    connect(m_pattern, &QLineEdit::textChanged, this, &RenameDialog::updatePreview);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // This runs once so that the default pattern's preview and OK state are in place before the
    // dialog is first shown.
    updatePreview();
}

void RenameDialog::updatePreview() {
    // toStdString gives UTF-8, and that text is what plan receives as the pattern.
    const RenameCommand::Preview preview = m_command.plan(m_pattern->text().toStdString());
    m_plan = preview.plan;
    m_error->setText(qt(preview.error));
    m_preview->clear();
    for (const PlannedRename& step : m_plan) {
        auto* item = new QTreeWidgetItem(m_preview);
        // Column 0 shows only the old file's name; the full key is in its tooltip.
        item->setText(0, shown(FileNameOf(step.oldKey)));
        item->setText(1, qt(step.newName));
        item->setText(2, stepText(step.step));
        item->setToolTip(0, shown(step.oldKey));
    }
    m_preview->resizeColumnToContents(0);
    const bool anyRename =
        std::any_of(m_plan.begin(), m_plan.end(), [](const PlannedRename& p) { return p.step == PlannedStep::Rename; });
    // A plan made only of unchanged or clashing files leaves OK off, since accepting would rename
    // nothing.
    m_ok->setEnabled(preview.error.empty() && anyRename);
}

} // namespace merovin
