#pragma once

#include <QObject>

class QWidget;

namespace merovin {

// Turns presses, drags and releases of the left button on the progress bar into fractions of
// its width (0 at the left edge, 1 at the right), for the player's seek.
class SeekBarInput : public QObject {
    Q_OBJECT
public:
    explicit SeekBarInput(QWidget& bar);

Q_SIGNALS:
    void dragged(float fraction);
    void released(float fraction);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    float fractionAt(int x) const;

    QWidget& m_bar;
    bool m_pressed = false;
};

} // namespace merovin
