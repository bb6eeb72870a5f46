#pragma once

#include <cstdint>
#include <span>

namespace merovin::i18n {

// The plural rules of a compiled translation, the byte code lrelease writes for its language: one
// rule per form, each a test of the count (equal, less, at most, between, on the count itself, its
// last digit, its last two digits or its leading group of three) joined by and/or, the rules
// separated by a new-rule byte. The first rule the count passes picks the form; none passing picks
// the form after the last rule.

// True when the rules are well formed (no rules at all is well formed: every count takes form 0).
// Only well-formed rules may be given to numerusForm, which then never reads past them.
bool validNumerusRules(std::span<const std::uint8_t> rules);

// The index of the form a count that is not negative takes.
unsigned numerusForm(int count, std::span<const std::uint8_t> rules);

} // namespace merovin::i18n
