/*
 * Shows an export's progress in two bars and stops the export on request. showProgress hides the
 * dialog once progress is no longer active. Otherwise it sets the caption and both bars and shows
 * the dialog if hidden. Stop and closing both call the stop function given at construction.
 */
#include "ui/window/ExportProgressDialog.h"

#include <QVBoxLayout>

#include <cmath>

namespace merovin {

namespace {

// Steps of a bar per song.
constexpr int BarSteps = 1000;

QString qt(const std::string& utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace

ExportProgressDialog::ExportProgressDialog(std::function<void()> stop, QWidget* parent)
    : QDialog(parent), m_onStop(std::move(stop)), m_caption(new QLabel(this)), m_songs(new QProgressBar(this)),
      m_song(new QProgressBar(this)), m_stop(new QPushButton(tr("停止"), this)) {
    setWindowTitle(tr("导出为音频"));
    setMinimumWidth(420);
    auto* layout = new QVBoxLayout(this);
    m_caption->setTextFormat(Qt::PlainText);
    layout->addWidget(m_caption);
    layout->addWidget(new QLabel(tr("全部："), this));
    layout->addWidget(m_songs);
    layout->addWidget(new QLabel(tr("本首："), this));
    layout->addWidget(m_song);
    layout->addWidget(m_stop, 0, Qt::AlignRight);
    m_song->setRange(0, BarSteps);
    // The button calls the stored function only; whether and when the export ends is up to that
    // function.
    connect(m_stop, &QPushButton::clicked, this, [this] { m_onStop(); });
}

void ExportProgressDialog::showProgress(const ExportProgress& progress) {
    if (!progress.active) {
        hide();
        return;
    }
    m_caption->setText(
        tr("正在导出第 %1 首，共 %2 首：%3").arg(progress.song).arg(progress.songs).arg(qt(progress.name)));
    // Each song spans 1000 steps: at song 3 of 5 with fraction 0.25, songSteps is 250, the overall
    // bar runs from 0 to 5000 and stands at 2 × 1000 + 250 = 2250.
    const int songSteps = static_cast<int>(std::lround(progress.fraction * BarSteps));
    m_songs->setRange(0, progress.songs * BarSteps);
    // max keeps the overall value from going negative when song is 0.
    m_songs->setValue(std::max(0, progress.song - 1) * BarSteps + songSteps);
    m_song->setValue(songSteps);
    if (!isVisible())
        show();
}

// Escape or the close box does not hide the dialog by itself here; it only calls the stop
// function, and hiding is left to showProgress.
void ExportProgressDialog::reject() {
    m_onStop();
}

} // namespace merovin
