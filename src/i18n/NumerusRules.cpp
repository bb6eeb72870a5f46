/*
 * Checks and runs the plural rule byte code of a compiled translation. validNumerusRules walks the
 * tests and joiners once, checking every operand count against the end. numerusForm then evaluates
 * rule after rule, with And binding tighter than Or, and returns the index of the first rule that
 * passes.
 */
#include "i18n/NumerusRules.h"

#include <cstddef>

namespace merovin::i18n {
namespace {

// The byte code: an operator in the low three bits with its modifiers above, then one operand
// (two for Between); And, Or and NewRule are bytes of their own between the tests.
enum : std::uint8_t {
    Equal = 0x01,
    Less = 0x02,
    AtMost = 0x03,
    Between = 0x04,
    OperatorMask = 0x07,
    Not = 0x08,
    LastDigit = 0x10,
    LastTwoDigits = 0x20,
    LeadingGroup = 0x40,
    Invalid = 0x80,
    And = 0xFD,
    Or = 0xFE,
    NewRule = 0xFF,
};

bool isJoiner(std::uint8_t byte) {
    return byte == And || byte == Or || byte == NewRule;
}

int leftOperand(int count, std::uint8_t opcode) {
    if (opcode & LastDigit)
        return count % 10;
    if (opcode & LastTwoDigits)
        return count % 100;
    if (opcode & LeadingGroup) {
        // The leading group of three digits: for 1234567 the loop gives 1234, then 1.
        while (count >= 1000)
            count /= 1000;
    }
    return count;
}

// One test at rules[at]; at moves past it.
bool passes(int count, std::span<const std::uint8_t> rules, std::size_t& at) {
    const std::uint8_t opcode = rules[at++];
    const int left = leftOperand(count, opcode);
    // Operands are single bytes, so a test can compare only against 0 to 255.
    const int right = rules[at++];
    bool result = false;
    switch (opcode & OperatorMask) {
    case Equal:
        result = left == right;
        break;
    case Less:
        result = left < right;
        break;
    case AtMost:
        result = left <= right;
        break;
    // Only Between reaches this branch, because validation rejects operators 0 and 5 to 7; Between
    // reads a second byte as the upper bound.
    default: {
        const int top = rules[at++];
        result = left >= right && left <= top;
        break;
    }
    }
    return (opcode & Not) ? !result : result;
}

} // namespace

bool validNumerusRules(std::span<const std::uint8_t> rules) {
    std::size_t at = 0;
    while (at < rules.size()) {
        const std::uint8_t opcode = rules[at];
        const std::uint8_t op = opcode & OperatorMask;
        // Operators outside Equal to Between and a set Invalid bit are rejected here, which is
        // what makes the default branch in passes safe to read as Between.
        if ((opcode & Invalid) || op < Equal || op > Between)
            return false;
        const std::size_t operands = op == Between ? 2 : 1;
        // at is below size here, so the subtraction cannot wrap; for example, Between with only
        // one byte left fails.
        if (rules.size() - at - 1 < operands)
            return false;
        at += 1 + operands;
        if (at == rules.size())
            return true;
        // A joiner must be followed by another test.
        if (!isJoiner(rules[at]) || ++at == rules.size())
            return false;
    }
    return true;
}

unsigned numerusForm(int count, std::span<const std::uint8_t> rules) {
    unsigned form = 0;
    std::size_t at = 0;
    while (at < rules.size()) {
        bool anyPasses = false;
        for (;;) {
            bool allPass = true;
            for (;;) {
                // passes is called before the && so that every test is read and at moves past it
                // even after an earlier test in the And chain failed; reversing the operands would
                // leave at on an operand byte.
                allPass = passes(count, rules, at) && allPass;
                if (at == rules.size() || rules[at] != And)
                    break;
                ++at;
            }
            anyPasses = anyPasses || allPass;
            if (at == rules.size() || rules[at] != Or)
                break;
            ++at;
        }
        if (anyPasses)
            return form;
        // With English rules of one test "Equal 1", count 1 gives form 0 and count 5 fails that
        // rule and gets form 1, the form after the last rule.
        ++form;
        // After validation the byte here can only be NewRule, since And and Or were consumed
        // above.
        if (at < rules.size())
            ++at; // the NewRule byte
    }
    return form;
}

} // namespace merovin::i18n
