#pragma once

#include "codes/CodeSignature.h"

#include <string>
#include <vector>

namespace merovin {

struct CodesFile {
    std::vector<CustomCode> codes;
    std::string error; // what is wrong with the file, for the user; empty on success
};

// The custom codes of a settings file as the program writes them (section "Codes": "Count",
// then "code1".."codeN"). Unlike the program, which passes a damaged code over, this refuses
// the whole file at the first fault, so that a batch run never silently lacks a column.
CodesFile readCodesFile(const std::string& path);

} // namespace merovin
