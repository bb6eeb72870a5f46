#pragma once

#include "text/TextEncoding.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace merovin {

enum class OutputFormat { Table, Csv, Jsonl };

struct ScanArguments {
    bool recursive = false;
    bool onlyMidRmi = false; // take .mid and .rmi files only, not .midi and .kar
    OutputFormat format = OutputFormat::Table;
    std::vector<std::string> paths;
    std::optional<std::string> codesFile; // a settings file whose custom codes are searched too
    unsigned jobs = 0;                    // scanner threads; 0 for one per online processor
    bool windowCache = false;             // --cache: the window's scan cache
    std::optional<std::string> cacheFile; // --cache-file: a scan cache of its own
    bool duplicates = false;              // --duplicates: groups of files with the same music instead
    // --title-encoding: how titles and names that are not UTF-8 are read
    TextEncoding titleEncoding = TextEncoding::Gbk;
};

struct UsageError {
    std::string message;
};

struct HelpRequest {};

inline constexpr const char* ScanUsage =
    "usage: merovin-scan [-r] [-j N] [--only-mid-rmi] [--format table|csv|jsonl] [--codes SETTINGS_FILE]\n"
    "                    [--cache | --cache-file FILE]\n"
    "                    [--title-encoding gbk|auto|shift-jis|big5|utf-8|windows-1252] PATH...\n"
    "       merovin-scan --duplicates [-r] [-j N] [--only-mid-rmi] [--cache | --cache-file FILE] PATH...\n"
    "  -j N     scan (or compare) with N threads (default: one per processor); the output is the same\n"
    "           for any N\n"
    "  --only-mid-rmi  take .mid and .rmi files only (by default .midi and .kar files too)\n"
    "  --cache  read unchanged files' records from the program's scan cache and keep new ones there\n"
    "           ($MEROVIN_CACHE, else $XDG_CACHE_HOME/merovin/scans.sqlite, else ~/.cache/merovin/);\n"
    "           --cache-file FILE uses FILE instead; without either no cache is read or written\n"
    "  --duplicates  one JSON line per group of files with the same music (the same notes and other\n"
    "           messages at the same times, however the file is written): {\"Paths\":[...],\"Identical\":\n"
    "           [[...],...]}, Identical listing each set of files whose bytes are equal; --cache keeps the\n"
    "           files' fingerprints, so a second run over unchanged files reads none of them\n"
    "  --codes  also search the custom codes kept in the program's settings file (section [Codes]);\n"
    "           each becomes a column after attr (table, csv) or a key of the object \"Custom\" (jsonl)\n"
    "  --title-encoding  how titles, and file names that are not UTF-8, are read (default gbk); auto\n"
    "           guesses each title's encoding from its bytes\n";

// merovin-scan [-r] [-j N] [--only-mid-rmi] [--format table|csv|jsonl] [--codes FILE]
// [--cache | --cache-file FILE] [--title-encoding NAME] [--duplicates] PATH... ("-jN", "--jobs N", "--jobs=N",
// "--format=X", "--codes=FILE", "--cache-file=FILE" and "--title-encoding=NAME" too; "--" ends the options).
std::variant<ScanArguments, UsageError, HelpRequest> parseScanArguments(const std::vector<std::string>& args);

} // namespace merovin
