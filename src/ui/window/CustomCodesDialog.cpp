/*
 * Lets the user add and remove their own system codes through CustomCodeCommands, with the list of
 * codes, name and byte-pattern fields, and a message line. Add and remove each pass the error
 * string they get back to showOutcome. showOutcome shows that error or a saved notice and rebuilds
 * the list from the commands, so after each action the list matches what the commands hold.
 */
#include "ui/window/CustomCodesDialog.h"

#include "codes/CustomCode.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace merovin {

namespace {
QString qt(const std::string& utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
} // namespace

CustomCodesDialog::CustomCodesDialog(CustomCodeCommands& codes, QWidget* parent)
    : QDialog(parent), m_commands(codes), m_codes(new QListWidget(this)), m_name(new QLineEdit(this)),
      m_pattern(new QLineEdit(this)), m_add(new QPushButton(tr("添加>"), this)),
      m_remove(new QPushButton(tr("删除所选>"), this)), m_message(new QLabel(this)) {
    setWindowTitle(tr("自定义系统码"));
    m_pattern->setPlaceholderText(QStringLiteral("F0 0A 41 ?? 42 12 40 00 7F 00 41 F7"));
    // Plain text, so an error message is shown literally even if it contains markup characters.
    m_message->setTextFormat(Qt::PlainText);
    m_message->setWordWrap(true);
    auto* form = new QFormLayout;
    form->addRow(tr("名称（成为列标题）："), m_name);
    form->addRow(tr("字节（十六进制，?? 表示任意字节）："), m_pattern);
    auto* close = new QPushButton(tr("关闭"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_add);
    buttons->addWidget(m_remove);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_codes);
    layout->addLayout(form);
    layout->addWidget(m_message);
    layout->addLayout(buttons);
    resize(560, 360);

    connect(m_add, &QPushButton::clicked, this,
            [this] { showOutcome(m_commands.add(m_name->text().toStdString(), m_pattern->text().toStdString())); });
    connect(m_remove, &QPushButton::clicked, this, [this] {
        // Rows are filled in the order of codes(), and each change refills them, so a row number
        // indexes the same code; with no current row it is -1 and nothing is removed.
        const int row = m_codes->currentRow();
        if (row >= 0)
            showOutcome(m_commands.remove(m_commands.codes()[static_cast<std::size_t>(row)].name));
    });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    fill();
}

void CustomCodesDialog::fill() {
    // Cleared first so that a refill after each action does not add the codes a second time.
    m_codes->clear();
    for (const CustomCode& code : m_commands.codes())
        m_codes->addItem(qt(formatCodeSetting(code)));
}

void CustomCodesDialog::showOutcome(const std::string& error) {
    // An empty error string means the change was saved; the list is rebuilt in both cases.
    m_message->setText(error.empty() ? tr("已保存。新列在下次扫描时填写。") : qt(error));
    fill();
}

} // namespace merovin
