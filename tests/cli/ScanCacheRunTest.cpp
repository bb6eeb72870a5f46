/*
 * Checks that a scan given a CacheScanStore prints the record kept in the cache for files that
 * have an entry, and gives the same bytes with one thread or several. It also checks that files
 * read during a cached scan get entries of their own. The fixture writes four equal MIDI files and
 * sets the cache clock one minute ahead. It plants entries with a changed title straight into the
 * ScanCache, then runs runScan in process with JSON-lines output collected in a string.
 */
#include "cache/CacheScanStore.h"
#include "cache/CodesFingerprint.h"
#include "cache/ScanCache.h"
#include "cli/OutputBuffer.h"
#include "cli/RecordWriters.h"
#include "cli/ScanRun.h"
#include "fs/TempTree.h"
#include "platform/fs/StampLookup.h"
#include "scan/MidiBytes.h"
#include "scan/ScanMidiFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

namespace merovin {
namespace {

using namespace std::string_literals;
using ::testing::HasSubstr;
using ::testing::Not;

// 60 × 10^9, one minute counted in the nanoseconds that wallClockNs gives.
constexpr std::int64_t Minute = 60'000'000'000;

// Keeps everything the writer emits in memory, so a whole scan can be compared as one string.
class StringSink : public OutputSink {
public:
    int write(std::string_view bytes) override {
        text += bytes;
        return 0;
    }
    std::string text;
};

class ScanCacheRun : public ::testing::Test {
protected:
    ScanCacheRun() {
        for (const char* name : {"a.mid", "b.mid", "sub/c.mid", "sub/d.mid"}) {
            m_tree.write(name, testing::smf("\0\xFF\x03\x04Real\0\xF0\x05\x7E\x7F\x09\x01\xF7"s));
        }
        m_options.clock = [] { return wallClockNs() + Minute; }; // as if the files were written long ago
    }

    // Leaves a trusted entry for the file that holds another title.
    void storeOtherTitle(ScanCache& cache, const std::string& relative) {
        const std::string path = m_tree.path(relative);
        ScanRecord record;
        // A real scan result is the base, so the planted record differs from a fresh read only in
        // its title, and any Stored title in the output can only come from the cache.
        scanMidiFileReportingError(path, record, true);
        record.TitleBytes = "Stored";
        // The entry carries the file's current stamp and the fingerprint of an empty code list.
        cache.store(path, *readFileStamp(path), wallClockNs() + Minute, record, codesFingerprint({}));
        // Flushed at once, so the entries are written before any scan runs.
        cache.flush();
    }

    std::string scan(unsigned jobs, ScanStore* store) {
        ScanArguments arguments;
        arguments.recursive = true;
        arguments.format = OutputFormat::Jsonl;
        arguments.jobs = jobs;
        arguments.paths = {m_tree.root()};
        StringSink sink;
        OutputBuffer out(sink);
        const auto writer = makeRecordWriter(arguments.format, out, {});
        ScanSummary summary(std::vector<std::string>{});
        std::ostringstream err;
        runScan(arguments, *writer, err, summary, nullptr, {}, store);
        // finish() is called before the text is taken, so anything the writer still holds reaches
        // the sink.
        writer->finish();
        return sink.text;
    }

    testing::TempTree m_tree;
    ScanCacheOptions m_options;
};

TEST_F(ScanCacheRun, UnchangedFilesComeFromTheCacheWithAnyThreadCount) {
    const std::string plain = scan(1, nullptr);
    ASSERT_THAT(plain, Not(HasSubstr("Stored")));
    ScanCache cache(m_tree.path("cache.sqlite"), m_options);
    storeOtherTitle(cache, "b.mid");
    storeOtherTitle(cache, "sub/c.mid");
    std::string expected = plain;
    for (const char* name : {"b.mid", "sub/c.mid"}) {
        // Each file's record is found by its path, and the first quoted Real after it is that
        // record's title; 6 is the length of "Real" with its quotes.
        const auto line = expected.find(m_tree.path(name));
        const auto title = expected.find("\"Real\"", line);
        expected.replace(title, 6, "\"Stored\"");
    }
    // One and three threads must both give exactly the plain output with the two titles swapped.
    for (const unsigned jobs : {1u, 3u}) {
        CacheScanStore store(cache, {});
        EXPECT_EQ(scan(jobs, &store), expected) << jobs << " threads";
    }
    {
        CacheScanStore store(cache, {});
        scan(2, &store); // the files read are stored now: a, d
    }
    // a.mid had no entry before, so finding it shows that a cached scan stores the files it had to
    // read.
    const auto entries = cache.lookupFolder(m_tree.root() + "/");
    EXPECT_NE(entries.find("a.mid"), nullptr);
    // No run reported a problem through the cache.
    EXPECT_FALSE(cache.takeProblem());
}

} // namespace
} // namespace merovin
