#include "cli/CodesFile.h"
#include "cli/OutputBuffer.h"
#include "cli/ProgressLine.h"
#include "cli/RecordWriters.h"
#include "cli/ScanArguments.h"
#include "cli/ScanRun.h"
#include "cli/ScanSummary.h"
#include "scan/TextCodec.h"

#include <cstring>
#include <iostream>
#include <optional>
#include <unistd.h>

namespace {

int scanWith(const merovin::ScanArguments& arguments, const std::vector<merovin::CustomCode>& codes) {
    std::optional<merovin::ProgressLine> progress;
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
    int status = merovin::runScan(arguments, *writer, std::cerr, summary, progress ? &*progress : nullptr, codes);
    writer->finish();
    if (writer->error() != 0) {
        std::cerr << "merovin-scan: cannot write the output: " << std::strerror(writer->error()) << '\n';
        status = merovin::ScanOutputFailed;
    }
    summary.print(std::cerr);
    return status;
}

} // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const auto parsed = merovin::parseScanArguments(std::vector<std::string>(argv + 1, argv + argc));
    if (const auto* error = std::get_if<merovin::UsageError>(&parsed)) {
        std::cerr << "merovin-scan: " << error->message << '\n' << merovin::ScanUsage;
        return 2;
    }
    if (std::holds_alternative<merovin::HelpRequest>(parsed)) {
        std::cout << merovin::ScanUsage;
        return 0;
    }
    const auto& arguments = std::get<merovin::ScanArguments>(parsed);
    merovin::CodesFile codes;
    if (arguments.codesFile) {
        codes = merovin::readCodesFile(*arguments.codesFile);
        if (!codes.error.empty()) {
            std::cerr << "merovin-scan: " << merovin::displayText(*arguments.codesFile) << ": " << codes.error << '\n';
            return 2;
        }
    }
    return scanWith(arguments, codes.codes);
}
