/*
 * Decides at start-up whether the DirectX level is new enough. It reads the raw text from a
 * VersionSource, cuts it at the first NUL and names it. The gate passes when the name's leading
 * number is above 6.
 */
#include "start/StartGate.h"

#include "start/DirectXVersionName.h"

namespace merovin {

bool gatePasses(std::string_view versionName) {
    const auto end = versionName.find_first_not_of("0123456789");
    auto digits = versionName.substr(0, end);
    const auto firstSignificant = digits.find_first_not_of('0');
    // Leading zeros are dropped, so "07" passes; "10+" gives "10" and passes, "6.0" fails, and an
    // empty or non-digit name fails.
    digits = firstSignificant == std::string_view::npos ? std::string_view() : digits.substr(firstSignificant);
    // Compared as text so that no run of digits can overflow.
    return digits.size() > 1 || (digits.size() == 1 && digits[0] > '6');
}

StartGate checkDirectXVersion(const VersionSource& source) {
    StartGate gate;
    // When the source cannot be read, the name stays empty and the gate fails.
    if (const auto raw = source.readVersion()) {
        gate.versionName = DirectXVersionName(raw->substr(0, raw->find('\0')));
    }
    gate.passed = gatePasses(gate.versionName);
    return gate;
}

} // namespace merovin
