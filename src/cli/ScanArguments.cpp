#include "cli/ScanArguments.h"

#include <optional>

namespace merovin {

namespace {

std::optional<OutputFormat> formatNamed(const std::string& name) {
    if (name == "table") {
        return OutputFormat::Table;
    }
    if (name == "csv") {
        return OutputFormat::Csv;
    }
    if (name == "jsonl") {
        return OutputFormat::Jsonl;
    }
    return std::nullopt;
}

} // namespace

std::variant<ScanArguments, UsageError, HelpRequest> parseScanArguments(const std::vector<std::string>& args) {
    ScanArguments parsed;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const auto& arg = args[i];
        if (optionsEnded || arg.empty() || arg[0] != '-' || arg == "-") {
            parsed.paths.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "-h" || arg == "--help") {
            return HelpRequest{};
        } else if (arg == "-r" || arg == "--recursive") {
            parsed.recursive = true;
        } else if (arg == "--format" || arg.rfind("--format=", 0) == 0) {
            const bool inline_ = arg != "--format";
            if (!inline_ && i + 1 == args.size()) {
                return UsageError{"--format needs a value: table, csv or jsonl"};
            }
            const auto value = inline_ ? arg.substr(9) : args[++i];
            const auto format = formatNamed(value);
            if (!format) {
                return UsageError{"unknown format '" + value + "': use table, csv or jsonl"};
            }
            parsed.format = *format;
        } else {
            return UsageError{"unknown option '" + arg + "'"};
        }
    }
    if (parsed.paths.empty()) {
        return UsageError{"no PATH given"};
    }
    return parsed;
}

} // namespace merovin
