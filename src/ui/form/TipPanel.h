#pragma once

#include "ui/form/TimerSwitch.h"

#include <cstdint>
#include <functional>
#include <string>

namespace merovin {

// The usage-tip panel: which tip is on show, the captions of its two labels, and the stepping and
// random rules. The random source yields r with 0 <= r < 1.
class TipPanel {
public:
    using RandomSource = std::function<double()>;

    TipPanel(TimerSwitch& timer, RandomSource random);

    // 0 the previous tip, 1 the next, anything else a random one (never entry 0).
    void ShowTip(std::int32_t direction);
    void TipChange_Click(std::int16_t index) { ShowTip(index % 2); }
    void TipTimer_Timer() { ShowTip(2); }

    std::int32_t CurrentTip = 0;
    const std::string& questionCaption() const { return m_question; }
    const std::string& answerCaption() const { return m_answer; }
    // The tip on show again, in the language now chosen.
    void retranslate();

private:
    TimerSwitch& m_timer;
    RandomSource m_random;
    std::string m_question;
    std::string m_answer;
};

// Reseeds from the time of day at every draw, so each pick is independent of the previous run.
double timeOfDayRandom();

} // namespace merovin
