/*
 * Runs the scan command. main parses the arguments and answers a usage error with status 2 and a
 * help request with the usage text. It then sets the shown encoding and either looks for
 * duplicates or reads an optional codes file and scans. Both paths open the cache the same way and
 * report its problems to standard error before and after the work. A scan streams records through
 * an output buffer on standard output, shows a progress line only when standard error is a
 * terminal, and prints its summary last, after the writer has finished.
 */
#include "cache/CacheLocation.h"

#include "cache/CacheScanStore.h"
#include "cache/ScanCache.h"
#include "cli/CacheNotice.h"
#include "cli/CodesFile.h"
#include "cli/DuplicatesRun.h"
#include "cli/OutputBuffer.h"
#include "cli/ProgressLine.h"
#include "cli/RecordWriters.h"
#include "cli/ScanArguments.h"
#include "cli/ScanRun.h"
#include "cli/ScanSummary.h"
#include "i18n/Translate.h"
#include "platform/translation/CommandLineLanguage.h"
#include "platform/translation/ProgramFolders.h"
#include "text/ShownEncoding.h"
#include "text/TextCodec.h"

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <unistd.h>

namespace {

// The cache the arguments ask for: the window's, one of its own, or none.
std::unique_ptr<merovin::ScanCache> openCache(const merovin::ScanArguments& arguments) {
    // An explicit cache file wins over the window cache; with neither, nullptr is returned and the
    // run goes without a cache.
    if (arguments.cacheFile) {
        return std::make_unique<merovin::ScanCache>(*arguments.cacheFile);
    }
    if (!arguments.windowCache) {
        return nullptr;
    }
    // The lookup hands scanCacheFile the environment; an unset variable becomes nullopt rather
    // than the empty text.
    const auto env = [](const std::string& name) -> std::optional<std::string> {
        const char* value = std::getenv(name.c_str());
        return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
    };
    return std::make_unique<merovin::ScanCache>(merovin::scanCacheFile(env));
}

int findDuplicates(const merovin::ScanArguments& arguments) {
    const auto cache = openCache(arguments);
    if (cache) {
        merovin::tellCacheProblems(*cache, std::cerr);
    }
    // Problems are told before the search and again after flush, so those raised while writing
    // entries are reported too.
    const int status = merovin::runDuplicates(arguments, std::cout, std::cerr, cache.get());
    if (cache) {
        cache->flush();
        merovin::tellCacheProblems(*cache, std::cerr);
    }
    return status;
}

int scanWith(const merovin::ScanArguments& arguments, const std::vector<merovin::CustomCode>& codes) {
    const auto cache = openCache(arguments);
    std::optional<merovin::CacheScanStore> store;
    if (cache) {
        merovin::tellCacheProblems(*cache, std::cerr);
        // Kept in an optional so that a run without a cache passes nullptr to runScan.
        store.emplace(*cache, codes);
    }
    std::optional<merovin::ProgressLine> progress;
    // Progress is drawn only when standard error is a terminal, so redirected error output gets no
    // progress line.
    if (::isatty(STDERR_FILENO) != 0) {
        progress.emplace(std::cerr, merovin::ProgressLine::Clock::now());
    }
    std::vector<std::string> codeNames;
    for (const auto& code : codes) {
        codeNames.push_back(code.name);
    }
    merovin::FileDescriptorSink standardOutput(STDOUT_FILENO);
    merovin::OutputBuffer output(standardOutput);
    const auto writer = merovin::makeRecordWriter(arguments.format, output, codeNames);
    merovin::ScanSummary summary(codeNames);
    int status = merovin::runScan(arguments, *writer, std::cerr, summary, progress ? &*progress : nullptr, codes,
                                  store ? &*store : nullptr);
    // Resetting here, before the cache problems are told, lets a problem from those last writes be
    // reported.
    store.reset(); // writes the last records
    if (cache) {
        merovin::tellCacheProblems(*cache, std::cerr);
    }
    // Checking the error after finish covers the last buffered writes; a failure overrides
    // whatever status runScan returned.
    writer->finish();
    if (writer->error() != 0) {
        std::cerr << merovin::i18n::format(merovin::i18n::text("cli", "merovin-scan: 无法写出结果：%1"),
                                           std::strerror(writer->error()))
                  << '\n';
        status = merovin::ScanOutputFailed;
    }
    summary.print(std::cerr);
    return status;
}

} // namespace

int main(int argc, char** argv) {
    // Lets the standard streams buffer independently of C stdio.
    std::ios::sync_with_stdio(false);
    // The language is chosen before parsing, so text produced while parsing can already be
    // translated.
    merovin::speakLanguageOfEnvironment(merovin::runningProgramDataFolder());
    // argv + 1 skips the program name.
    const auto parsed = merovin::parseScanArguments(std::vector<std::string>(argv + 1, argv + argc));
    // A usage error prints the message and the usage text and exits with 2; help goes to standard
    // output with status 0.
    if (const auto* error = std::get_if<merovin::UsageError>(&parsed)) {
        std::cerr << "merovin-scan: " << error->message << '\n' << merovin::ScanUsage;
        return 2;
    }
    if (std::holds_alternative<merovin::HelpRequest>(parsed)) {
        std::cout << merovin::ScanUsage;
        return 0;
    }
    const auto& arguments = std::get<merovin::ScanArguments>(parsed);
    // Set before either run, so every title written afterwards uses it.
    merovin::setShownEncoding(arguments.titleEncoding);
    if (arguments.duplicates) {
        return findDuplicates(arguments);
    }
    merovin::CodesFile codes;
    if (arguments.codesFile) {
        codes = merovin::readCodesFile(*arguments.codesFile);
        // A codes file that cannot be read stops the run with status 2, like a usage error, naming
        // the file through displayText.
        if (!codes.error.empty()) {
            std::cerr << "merovin-scan: " << merovin::displayText(*arguments.codesFile) << ": " << codes.error << '\n';
            return 2;
        }
    }
    return scanWith(arguments, codes.codes);
}
