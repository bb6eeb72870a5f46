/*
 * Edits a working copy of the SoundFont choice, taken from commands.chosen() when the dialog
 * opens. Each of the three rows shows one slot of m_chosen. Its buttons pick a file, put the
 * default back or, on the GS and XG rows, clear the slot. OK asks check for a problem and closes
 * only when it returns none.
 */
#include "ui/window/SoundFontsDialog.h"

#include "text/TextCodec.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace merovin {

namespace {

QString qt(const std::string& utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace

SoundFontsDialog::SoundFontsDialog(const SoundFontCommands& commands, UserDialogs& dialogs, QWidget* parent)
    : QDialog(parent), m_commands(commands), m_dialogs(dialogs), m_chosen(commands.chosen()),
      m_message(new QLabel(this)) {
    setWindowTitle(tr("音色库"));
    const std::array<QString, 3> captions = {tr("通用音色库（每首歌曲）："), tr("GS 歌曲叠加的音色库："),
                                             tr("XG 歌曲叠加的音色库：")};
    auto* grid = new QGridLayout;
    // Rows run from General to Xg in enum order, so the enum value serves as both the grid row and
    // the array index.
    for (int row = General; row <= Xg; ++row) {
        const auto r = static_cast<Row>(row);
        const auto index = static_cast<std::size_t>(row);
        m_paths[index] = new QLineEdit(this);
        m_paths[index]->setReadOnly(true);
        m_paths[index]->setMinimumWidth(360);
        m_browse[index] = new QPushButton(tr("浏览....>"), this);
        m_default[index] = new QPushButton(tr("默认>"), this);
        grid->addWidget(new QLabel(captions[index], this), row, 0);
        grid->addWidget(m_paths[index], row, 1);
        grid->addWidget(m_browse[index], row, 2);
        grid->addWidget(m_default[index], row, 3);
        connect(m_browse[index], &QPushButton::clicked, this, [this, r] { pick(r); });
        connect(m_default[index], &QPushButton::clicked, this, [this, r] {
            const SoundFontSettings& defaults = m_commands.defaults();
            // The row's default is read from the commands at the moment of the click.
            slot(r) = r == General ? defaults.general : r == Gs ? defaults.gs : defaults.xg;
            show(r);
        });
        // The general row gets no 不叠加 button, so its m_none entry stays null.
        if (r != General) {
            m_none[index] = new QPushButton(tr("不叠加>"), this);
            grid->addWidget(m_none[index], row, 4);
            connect(m_none[index], &QPushButton::clicked, this, [this, r] {
                // An empty path means nothing is stacked for that standard; show then displays the
                // 不叠加 placeholder.
                slot(r).clear();
                show(r);
            });
        }
        show(r);
    }
    auto* note = new QLabel(tr("GS、XG 音色库叠加在通用音色库之上：其中有的音色优先，其余由通用音色库提供。"
                               "扫描出 XG 标记的歌曲用 XG 音色库，否则有 GS 标记的用 GS 音色库；"
                               "未扫描的歌曲只用通用音色库。选择从下一首歌曲起生效。"),
                            this);
    note->setWordWrap(true);
    m_message->setTextFormat(Qt::PlainText);
    m_message->setWordWrap(true);
    m_ok = new QPushButton(tr("确定"), this);
    m_ok->setDefault(true);
    auto* cancel = new QPushButton(tr("取消"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(note);
    layout->addWidget(m_message);
    layout->addLayout(buttons);
    connect(m_ok, &QPushButton::clicked, this, &SoundFontsDialog::tryAccept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

std::string& SoundFontsDialog::slot(Row row) {
    return row == General ? m_chosen.general : row == Gs ? m_chosen.gs : m_chosen.xg;
}

void SoundFontsDialog::show(Row row) {
    const std::string& path = slot(row);
    QLineEdit& edit = *m_paths[static_cast<std::size_t>(row)];
    // An empty slot shows an empty field with its placeholder: 默认 on the general row, 不叠加 on the
    // others.
    edit.setText(qt(displayText(path)));
    edit.setPlaceholderText(row == General ? tr("默认") : tr("不叠加"));
    edit.setToolTip(edit.text());
}

void SoundFontsDialog::pick(Row row) {
    const auto picked = m_dialogs.openFiles(tr("请选择音色库").toStdString(),
                                            tr("音色库(*.sf2;*.sf3)").toStdString() + "|*.sf2;*.sf3", "sf2");
    // A cancelled pick, or one that returns no file, leaves the slot as it was; of several chosen
    // files, only the first is used.
    if (!picked || picked->paths.empty())
        return;
    slot(row) = picked->paths.front();
    show(row);
    // A new pick clears any earlier complaint left by OK.
    m_message->clear();
}

void SoundFontsDialog::tryAccept() {
    // check sees the whole working choice. Its text, empty when all is well, replaces the message,
    // so an earlier complaint is cleared on success too.
    const std::string problem = m_commands.check(m_chosen);
    m_message->setText(qt(problem));
    if (problem.empty())
        accept();
}

} // namespace merovin
