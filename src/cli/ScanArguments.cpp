/*
 * Turns the command's words into ScanArguments in one pass and stops at the first usage error or
 * help option. Options and paths may be mixed, and "--" makes every later word a path. Valued
 * options accept "--name VALUE" or "--name=VALUE" through optionValue, which steps the index past
 * a separate value. The checks on option combinations and on a missing path run only after every
 * word has been read.
 */
#include "cli/ScanArguments.h"

#include <optional>

namespace merovin {

namespace {

// Names match exactly and are case-sensitive. Anything else gives nullopt, which the caller
// reports.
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

// The value of "--name VALUE" or "--name=VALUE", stepping i past a separate value; nullopt when
// arg is another option or the value is missing (then missing is set).
std::optional<std::string> optionValue(const std::vector<std::string>& args, std::size_t& i, const std::string& name,
                                       bool& missing) {
    const auto& arg = args[i];
    // A prefix test: "--format=csv" gives "csv", and "--format=" gives an empty value that the
    // caller must reject.
    if (arg.rfind(name + "=", 0) == 0) {
        return arg.substr(name.size() + 1);
    }
    if (arg != name) {
        return std::nullopt;
    }
    if (i + 1 == args.size()) {
        missing = true;
        return std::nullopt;
    }
    // The next word is taken as it stands, even when it starts with a dash. For example, "--codes
    // -r" sets the codes file to "-r".
    return args[++i];
}

// The value of "-jN", "-j N", "--jobs=N" or "--jobs N", as optionValue does for the others.
std::optional<std::string> jobsValue(const std::vector<std::string>& args, std::size_t& i, bool& missing) {
    const auto& arg = args[i];
    // Any longer word starting with "-j" is treated as the joined form. "-j8" gives "8", and "-jx"
    // gives "x", which jobCount then rejects.
    if (arg.size() > 2 && arg.rfind("-j", 0) == 0) {
        return arg.substr(2);
    }
    // For either name, missing is set only when the word equals that name exactly and is the last
    // word.
    return arg == "-j" ? optionValue(args, i, "-j", missing) : optionValue(args, i, "--jobs", missing);
}

// A count of threads: digits only, 1 to 1024.
std::optional<unsigned> jobCount(const std::string& text) {
    // Allowing four digits at most keeps stoul from overflowing and rules out signs and spaces.
    // "0008" reads as 8, while "0" and "2000" fail the range.
    if (text.empty() || text.size() > 4 || text.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    const auto count = static_cast<unsigned>(std::stoul(text));
    return count >= 1 && count <= 1024 ? std::optional(count) : std::nullopt;
}

constexpr const char* EncodingChoices = "use gbk, auto, shift-jis, big5, utf-8 or windows-1252";

} // namespace

std::variant<ScanArguments, UsageError, HelpRequest> parseScanArguments(const std::vector<std::string>& args) {
    ScanArguments parsed;
    bool optionsEnded = false;
    bool formatGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const auto& arg = args[i];
        bool missing = false;
        // An empty word and a lone "-" both count as paths.
        if (optionsEnded || arg.empty() || arg[0] != '-' || arg == "-") {
            parsed.paths.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "-h" || arg == "--help") {
            return HelpRequest{};
        } else if (arg == "-r" || arg == "--recursive") {
            parsed.recursive = true;
        } else if (arg == "--only-mid-rmi") {
            parsed.onlyMidRmi = true;
        } else if (const auto jobs = jobsValue(args, i, missing)) {
            const auto count = jobCount(*jobs);
            if (!count) {
                return UsageError{"-j needs a number of threads from 1 to 1024, not '" + *jobs + "'"};
            }
            parsed.jobs = *count;
        } else if (missing) {
            return UsageError{"-j needs a number of threads from 1 to 1024"};
        } else if (const auto value = optionValue(args, i, "--format", missing)) {
            const auto format = formatNamed(*value);
            if (!format) {
                return UsageError{"unknown format '" + *value + "': use table, csv or jsonl"};
            }
            parsed.format = *format;
            formatGiven = true;
        } else if (missing) {
            return UsageError{"--format needs a value: table, csv or jsonl"};
        } else if (const auto file = optionValue(args, i, "--codes", missing)) {
            if (file->empty()) {
                return UsageError{"--codes needs the path of a settings file"};
            }
            parsed.codesFile = *file;
        } else if (missing) {
            return UsageError{"--codes needs the path of a settings file"};
        } else if (arg == "--duplicates") {
            parsed.duplicates = true;
        } else if (arg == "--cache") {
            parsed.windowCache = true;
        } else if (const auto file = optionValue(args, i, "--cache-file", missing)) {
            if (file->empty()) {
                return UsageError{"--cache-file needs the path of a cache file"};
            }
            parsed.cacheFile = *file;
        } else if (missing) {
            return UsageError{"--cache-file needs the path of a cache file"};
        } else if (const auto name = optionValue(args, i, "--title-encoding", missing)) {
            const auto encoding = encodingNamed(*name);
            if (!encoding) {
                return UsageError{"unknown title encoding '" + *name + "': " + EncodingChoices};
            }
            parsed.titleEncoding = *encoding;
        } else if (missing) {
            return UsageError{std::string("--title-encoding needs a value: ") + EncodingChoices};
        } else {
            return UsageError{"unknown option '" + arg + "'"};
        }
    }
    if (parsed.windowCache && parsed.cacheFile) {
        return UsageError{"--cache and --cache-file name two caches: give one"};
    }
    if (parsed.duplicates && (formatGiven || parsed.codesFile)) {
        return UsageError{"--duplicates writes JSON lines of groups: --format and --codes do not apply"};
    }
    if (parsed.paths.empty()) {
        return UsageError{"no PATH given"};
    }
    return parsed;
}

} // namespace merovin
