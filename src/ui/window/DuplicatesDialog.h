#pragma once

#include "ui/form/DuplicatesCommand.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace merovin {

// "查找重复歌曲....>": the groups of files with the same music, each file with its folder and, for
// byte-identical copies, the set it shares with others. Accepted through
// "选中每组中除第一首外的文件", rejected through "关闭".
class DuplicatesDialog : public QDialog {
    Q_OBJECT
public:
    DuplicatesDialog(const DuplicateListing& listing, QWidget* parent = nullptr);

    QTreeWidget& groups() { return *m_groups; }
    QLabel& summary() { return *m_summary; }
    QPushButton& selectButton() { return *m_select; }

private:
    static QString identicalMark(int set);
    static QTreeWidgetItem* groupItem(int number, const std::vector<DuplicateListing::Member>& members);

    QTreeWidget* m_groups;
    QLabel* m_summary;
    QPushButton* m_select;
};

} // namespace merovin
