#pragma once

#include "export/ExportAudioCommand.h"

#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <functional>

namespace merovin {

// The progress of an export while it runs: which song of how many, and how far the song is, with
// Stop. The export runs on the window's thread and draws this between two pieces of a song.
class ExportProgressDialog : public QDialog {
    Q_OBJECT
public:
    ExportProgressDialog(std::function<void()> stop, QWidget* parent = nullptr);

    // Shown while progress is active, hidden otherwise.
    void showProgress(const ExportProgress& progress);

    QLabel& caption() { return *m_caption; }
    QProgressBar& songs() { return *m_songs; }
    QProgressBar& song() { return *m_song; }
    QPushButton& stopButton() { return *m_stop; }

protected:
    // Closing the dialog stops the export, as Stop does.
    void reject() override;

private:
    std::function<void()> m_onStop;
    QLabel* m_caption;
    QProgressBar* m_songs;
    QProgressBar* m_song;
    QPushButton* m_stop;
};

} // namespace merovin
