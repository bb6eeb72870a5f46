/*
 * Steps through the usage tips and builds the two captions for the tip on show. ShowTip stops the
 * timer, moves CurrentTip back, forward or to a random entry, and wraps it into 0..LastTip. It
 * then rebuilds the captions through retranslate and starts the timer again, so each step, by hand
 * or by timer, restarts the interval.
 */
#include "ui/form/TipPanel.h"

#include "i18n/Translate.h"
#include "ui/form/TipTable.h"

#include <chrono>
#include <cmath>
#include <random>

namespace merovin {

namespace {
constexpr std::int32_t LastTip = static_cast<std::int32_t>(TipTable.size()) - 1;
}

TipPanel::TipPanel(TimerSwitch& timer, RandomSource random) : m_timer(timer), m_random(std::move(random)) {}

void TipPanel::ShowTip(std::int32_t direction) {
    m_timer.setActive(false);
    // For a random pick with four tips LastTip is 3: r = 0.5 gives int(2.5) = 2, and since r stays
    // below 1 the result always lies in 1..3.
    if (direction == 0)
        CurrentTip = CurrentTip - 1;
    else if (direction == 1)
        CurrentTip = CurrentTip + 1;
    else
        CurrentTip = static_cast<std::int32_t>(m_random() * LastTip + 1);
    // Wrapping: 0 - 1 becomes 3 and 3 + 1 becomes 0.
    if (CurrentTip < 0)
        CurrentTip = LastTip;
    else if (CurrentTip > LastTip)
        CurrentTip = 0;
    retranslate();
    m_timer.setActive(true);
}

void TipPanel::retranslate() {
    // CurrentTip is a public field, so an index set from outside is checked before it is used on
    // the table.
    if (CurrentTip < 0 || CurrentTip > LastTip)
        return;
    const TipEntry& tip = TipTable[static_cast<std::size_t>(CurrentTip)];
    m_question = i18n::format(i18n::text("ui/form", "Q：%1"), i18n::translated(tip.question));
    m_answer = i18n::format(i18n::text("ui/form", "A：　　%1"), i18n::translated(tip.answer));
}

// Each call seeds a new 64-bit Mersenne Twister with the microseconds since midnight, so two calls
// in the same microsecond return the same value.
double timeOfDayRandom() {
    using namespace std::chrono;
    const auto now = system_clock::now().time_since_epoch();
    const auto sinceMidnight = duration_cast<microseconds>(now % hours(24)).count();
    std::mt19937_64 generator(static_cast<std::uint64_t>(sinceMidnight));
    const double r = std::uniform_real_distribution<double>(0.0, 1.0)(generator);
    return r < 1.0 ? r : std::nextafter(1.0, 0.0); // some library versions can round up to 1
}

} // namespace merovin
