/*
 * Checks parseScanArguments, which returns a variant holding ScanArguments, UsageError or
 * HelpRequest; the tests read it with std::get, get_if or holds_alternative. Each test passes an
 * argument list and checks the options that were set and the paths that remain. Options are tried
 * both as "--opt value" and as "--opt=value", along with their defaults and the lists that must be
 * refused.
 */
#include "cli/ScanArguments.h"

#include <gtest/gtest.h>

namespace merovin {
namespace {

TEST(ScanArguments, ParsesOptionsAndPaths) {
    // Options may come before or after paths, and after "--" every word is a path, even -r and
    // --format=csv.
    const auto parsed = parseScanArguments({"-r", "a", "--format", "jsonl", "b", "--", "-r", "--format=csv"});
    const auto* arguments = std::get_if<ScanArguments>(&parsed);
    ASSERT_NE(arguments, nullptr);
    EXPECT_TRUE(arguments->recursive);
    EXPECT_EQ(arguments->format, OutputFormat::Jsonl);
    EXPECT_EQ(arguments->paths, (std::vector<std::string>{"a", "b", "-r", "--format=csv"}));

    // A lone "-" is kept as a path, not taken as an option.
    const auto csv = std::get<ScanArguments>(parseScanArguments({"--format=csv", "-"}));
    EXPECT_EQ(csv.format, OutputFormat::Csv);
    EXPECT_FALSE(csv.recursive);
    EXPECT_FALSE(csv.onlyMidRmi);
    EXPECT_TRUE(std::get<ScanArguments>(parseScanArguments({"--only-mid-rmi", "x"})).onlyMidRmi);
    EXPECT_EQ(csv.paths, std::vector<std::string>{"-"});
    // Unless asked otherwise the format is table, there is no codes file and the scan is not
    // recursive.
    EXPECT_EQ(std::get<ScanArguments>(parseScanArguments({"x"})).format, OutputFormat::Table);
    EXPECT_FALSE(std::get<ScanArguments>(parseScanArguments({"x"})).codesFile);
}

TEST(ScanArguments, TakesTheCodesFileEitherWay) {
    for (const auto& args : std::vector<std::vector<std::string>>{{"--codes", "s.ini", "a"}, {"a", "--codes=s.ini"}}) {
        const auto parsed = std::get<ScanArguments>(parseScanArguments(args));
        EXPECT_EQ(parsed.codesFile, "s.ini");
        EXPECT_EQ(parsed.paths, std::vector<std::string>{"a"});
    }
}

TEST(ScanArguments, NoCacheUnlessOneIsAskedFor) {
    const auto none = std::get<ScanArguments>(parseScanArguments({"a"}));
    EXPECT_FALSE(none.windowCache);
    EXPECT_FALSE(none.cacheFile);
    EXPECT_TRUE(std::get<ScanArguments>(parseScanArguments({"--cache", "a"})).windowCache);
    for (const auto& args :
         std::vector<std::vector<std::string>>{{"--cache-file", "c.sqlite", "a"}, {"a", "--cache-file=c.sqlite"}}) {
        const auto parsed = std::get<ScanArguments>(parseScanArguments(args));
        EXPECT_EQ(parsed.cacheFile, "c.sqlite");
        EXPECT_FALSE(parsed.windowCache);
        EXPECT_EQ(parsed.paths, std::vector<std::string>{"a"});
    }
    // --cache and --cache-file exclude each other, and a file name that is missing or empty is
    // also a usage error.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"a", "--cache-file"}, {"--cache-file=", "a"}, {"--cache", "--cache-file", "c", "a"}}) {
        EXPECT_TRUE(std::holds_alternative<UsageError>(parseScanArguments(args))) << ::testing::PrintToString(args);
    }
}

TEST(ScanArguments, DuplicatesWalkAsAScanDoes) {
    EXPECT_FALSE(std::get<ScanArguments>(parseScanArguments({"a"})).duplicates);
    const auto parsed =
        std::get<ScanArguments>(parseScanArguments({"--duplicates", "-r", "--only-mid-rmi", "--cache", "a", "b"}));
    EXPECT_TRUE(parsed.duplicates);
    EXPECT_TRUE(parsed.recursive);
    EXPECT_TRUE(parsed.onlyMidRmi);
    EXPECT_TRUE(parsed.windowCache);
    EXPECT_EQ(parsed.paths, (std::vector<std::string>{"a", "b"}));
}

TEST(ScanArguments, TakesTheThreadCountEveryWay) {
    // jobs is 0 when not given. The count can follow -j as a separate word or joined, or --jobs
    // with a space or an equals sign. 1024 is accepted, while 1025 is refused further down.
    EXPECT_EQ(std::get<ScanArguments>(parseScanArguments({"a"})).jobs, 0u);
    const std::vector<std::pair<std::vector<std::string>, unsigned>> cases = {
        {{"-j", "3", "a"}, 3}, {{"-j1", "a"}, 1}, {{"a", "--jobs=16"}, 16}, {{"--jobs", "1024", "a"}, 1024}};
    for (const auto& [args, jobs] : cases) {
        const auto parsed = std::get<ScanArguments>(parseScanArguments(args));
        EXPECT_EQ(parsed.jobs, jobs) << ::testing::PrintToString(args);
        EXPECT_EQ(parsed.paths, std::vector<std::string>{"a"});
    }
}

TEST(ScanArguments, TakesTheTitleEncodingEitherWayGbkByDefault) {
    // Names match regardless of case, as "UTF-8" shows, and when the option is given twice the
    // last choice wins.
    EXPECT_EQ(std::get<ScanArguments>(parseScanArguments({"a"})).titleEncoding, TextEncoding::Gbk);
    const std::vector<std::pair<std::vector<std::string>, TextEncoding>> cases = {
        {{"--title-encoding", "auto", "a"}, TextEncoding::Auto},
        {{"a", "--title-encoding=shift-jis"}, TextEncoding::ShiftJis},
        {{"--title-encoding=big5", "a"}, TextEncoding::Big5},
        {{"--title-encoding", "UTF-8", "a"}, TextEncoding::Utf8},
        {{"--title-encoding", "windows-1252", "a"}, TextEncoding::Windows1252},
        {{"--title-encoding", "big5", "--title-encoding", "gbk", "a"}, TextEncoding::Gbk},
    };
    for (const auto& [args, encoding] : cases) {
        const auto parsed = std::get<ScanArguments>(parseScanArguments(args));
        EXPECT_EQ(parsed.titleEncoding, encoding) << ::testing::PrintToString(args);
        EXPECT_EQ(parsed.paths, std::vector<std::string>{"a"});
    }
    const auto unknown = std::get<UsageError>(parseScanArguments({"--title-encoding", "euc-kr", "a"}));
    // The message lists every accepted name; "sjis" is refused further down, so only these
    // spellings count.
    EXPECT_EQ(unknown.message,
              "unknown title encoding 'euc-kr': use gbk, auto, shift-jis, big5, utf-8 or windows-1252");
}

TEST(ScanArguments, RejectsWhatItDoesNotKnow) {
    // Refused lists: no paths, an option with a missing or empty value, unknown options, and
    // thread counts that are 0, negative, over 1024, not a number or too large. Also refused are
    // --duplicates with no path, with --format or with --codes, and unknown encodings.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"-r"},
        {"--format"},
        {"--format", "xml", "a"},
        {"--format=", "a"},
        {"-x", "a"},
        {"--recursively", "a"},
        {"a", "--codes"},
        {"--codes=", "a"},
        {"-j", "0", "a"},
        {"-j", "a"},
        {"a", "-j"},
        {"-j-1", "a"},
        {"--jobs=1025", "a"},
        {"--jobs", "2x", "a"},
        {"-j", "99999999999999999999", "a"},
        {"--duplicates"},
        {"--duplicates", "--format", "table", "a"},
        {"--codes", "s.ini", "--duplicates", "a"},
        {"a", "--title-encoding"},
        {"--title-encoding=", "a"},
        {"--title-encoding", "sjis", "a"},
    };
    for (const auto& args : cases) {
        EXPECT_TRUE(std::holds_alternative<UsageError>(parseScanArguments(args))) << ::testing::PrintToString(args);
    }
    // --help gives a HelpRequest even when it comes after a path.
    EXPECT_TRUE(std::holds_alternative<HelpRequest>(parseScanArguments({"a", "--help"})));
}

} // namespace
} // namespace merovin
