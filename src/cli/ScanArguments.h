#pragma once

#include <string>
#include <variant>
#include <vector>

namespace merovin {

enum class OutputFormat { Table, Csv, Jsonl };

struct ScanArguments {
    bool recursive = false;
    OutputFormat format = OutputFormat::Table;
    std::vector<std::string> paths;
};

struct UsageError {
    std::string message;
};

struct HelpRequest {};

inline constexpr const char* ScanUsage = "usage: merovin-scan [-r] [--format table|csv|jsonl] PATH...\n";

// merovin-scan [-r] [--format table|csv|jsonl] PATH... ("--format=X" too; "--" ends the options).
std::variant<ScanArguments, UsageError, HelpRequest> parseScanArguments(const std::vector<std::string>& args);

} // namespace merovin
