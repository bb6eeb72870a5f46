/*
 * Checks the three record writers, JSON lines, CSV and table, by sending records through an
 * OutputBuffer into MemorySink and comparing the exact text. sample() has a path with bytes that
 * are not UTF-8, a title with a quote and a newline, two flags set and a non-ASCII attribute.
 * unscanned() has CodeCount -1. Other tests cover custom code columns, the longest possible JSONL
 * line, many records in order and a sink that runs out of room.
 */
#include "cli/RecordWriters.h"

#include "scan/SystemCodes.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <limits>
#include <sstream>

namespace merovin {
namespace {

ScanRecord sample() {
    ScanRecord record;
    record.Path = "/music/a,b/\xB8\xE8.mid";
    record.TitleBytes = "Say \"hi\"\n";
    record.MusicSize = 120;
    record.FileSize = 140;
    record.Attributes = "只读";
    record.CodeCount = 2;
    // Found[0] and Found[9] come out as the gm and tg300 flags.
    record.Found[0] = record.Found[9] = true;
    return record;
}

ScanRecord unscanned() {
    ScanRecord record;
    record.Path = "/music/gone.mid";
    // A CodeCount of -1 marks a file that was not scanned; CSV and table show 未测 for it.
    record.CodeCount = -1;
    return record;
}

// Keeps what it is given; fails with ENOSPC once it holds room bytes.
class MemorySink : public OutputSink {
public:
    explicit MemorySink(std::size_t room = std::string::npos) : m_room(room) {}
    int write(std::string_view bytes) override {
        // text never exceeds m_room, so the subtraction cannot wrap, and the default npos is never
        // reached. For example, with room 100000 and 99990 bytes held, a 20-byte write keeps 10
        // bytes and returns ENOSPC.
        if (bytes.size() > m_room - text.size()) {
            text += bytes.substr(0, m_room - text.size());
            return ENOSPC;
        }
        text += bytes;
        return 0;
    }
    std::string text;

private:
    std::size_t m_room;
};

// Writes sample(), with the second custom code found when names are given, then unscanned(), and
// expects no write error.
std::string written(OutputFormat format, std::vector<std::string> codeNames = {}) {
    MemorySink sink;
    OutputBuffer out(sink);
    const auto writer = makeRecordWriter(format, out, codeNames);
    auto found = sample();
    found.CustomFound = {false, true};
    writer->write(codeNames.empty() ? sample() : found);
    writer->write(unscanned());
    writer->finish();
    EXPECT_EQ(writer->error(), 0);
    return sink.text;
}

TEST(RecordWriters, JsonlHasExactlyTheRecordKeys) {
    EXPECT_EQ(written(OutputFormat::Jsonl),
              R"({"Path":"/music/a,b/\udcb8\udce8.mid","Title":"Say \"hi\"\n","MusicSize":120,"FileSize":140,)"
              R"("Attributes":"只读","CodeCount":2,"Found":{"gm":true,"gm2":false,"gs":false,"xg":false,)"
              R"("cme":false,"sc88s":false,"sc88d":false,"native":false,"tt1":false,"tg300":true}})"
              "\n"
              R"({"Path":"/music/gone.mid","Title":"","MusicSize":0,"FileSize":0,"Attributes":"","CodeCount":-1,)"
              R"("Found":{"gm":false,"gm2":false,"gs":false,"xg":false,"cme":false,"sc88s":false,"sc88d":false,)"
              R"("native":false,"tt1":false,"tg300":false}})"
              "\n");
}

TEST(RecordWriters, CsvUsesTheListCellsUnderTheColumnKeys) {
    // Rows end in CRLF, and a cell with a comma, quote or newline is quoted with its quotes
    // doubled. A true flag shows ★, and the path is split into the file name and its folder with a
    // trailing slash.
    EXPECT_EQ(written(OutputFormat::Csv),
              "file,path,title,notdefined,gm,gm2,gs,xg,cme,sc88s,sc88d,native,tt1,tg300,musicsize,filesize,attr\r\n"
              "歌.mid,\"/music/a,b/\",\"Say \"\"hi\"\"\n\",,★,,,,,,,,,★,120,140,只读\r\n"
              "gone.mid,/music/,,未测,,,,,,,,,,,,,\r\n");
}

TEST(RecordWriters, TableAlignsCaptionsAndEscapesControls) {
    const auto table = written(OutputFormat::Table);
    std::istringstream lines(table);
    std::string header, first, second;
    std::getline(lines, header);
    std::getline(lines, first);
    std::getline(lines, second);
    EXPECT_EQ(header.rfind("文件      路径         标题", 0), 0u) << header;
    // The newline in the title is written as the two characters \n, so each record stays on one
    // line.
    EXPECT_NE(first.find("Say \"hi\"\\n"), std::string::npos) << first;
    EXPECT_EQ(first.find('\n'), std::string::npos);
    EXPECT_NE(second.find("未测"), std::string::npos) << second;
    EXPECT_EQ(first.substr(first.size() - std::string("140  只读").size()), "140  只读");
}

// A record is written into room reckoned beforehand: the longest line there can be (every byte
// escaped in six, the largest numbers, every flag false, long custom names) must fit and come out whole.
TEST(RecordWriters, JsonlWritesTheLongestRecordWhole) {
    MemorySink sink;
    OutputBuffer out(sink);
    const std::vector<std::string> names = {std::string(40, '\x02'), "\xFF\xFE"};
    const auto writer = makeRecordWriter(OutputFormat::Jsonl, out, names);
    ScanRecord record;
    record.Path = std::string(300, '\x01');
    record.TitleBytes = std::string(100, '\x1F');
    record.Attributes = std::string(20, '\x80');
    record.MusicSize = record.FileSize = std::numeric_limits<std::int64_t>::min();
    record.CodeCount = std::numeric_limits<std::int32_t>::min();
    writer->write(record);
    writer->finish();
    std::string expected = "{\"Path\":\"";
    for (int i = 0; i < 300; ++i) {
        expected += "\\u0001";
    }
    expected += "\",\"Title\":\"";
    for (int i = 0; i < 100; ++i) {
        expected += "\\u001f";
    }
    expected += "\",\"MusicSize\":-9223372036854775808,\"FileSize\":-9223372036854775808,\"Attributes\":\"";
    for (int i = 0; i < 20; ++i) {
        expected += "\\udc80";
    }
    expected += "\",\"CodeCount\":-2147483648,\"Found\":{";
    for (const auto key : SystemCodeKeys) {
        expected += (key == SystemCodeKeys[0] ? "\"" : ",\"") + std::string(key) + "\":false";
    }
    expected += "},\"Custom\":{\"";
    for (int i = 0; i < 40; ++i) {
        expected += "\\u0002";
    }
    expected += "\":false,\"\\udcff\\udcfe\":false}}\n";
    EXPECT_EQ(sink.text, expected);
}

TEST(RecordWriters, CustomCodesFollowAttrInEveryFormat) {
    const std::vector<std::string> names = {"GS 7F", "a,b"};
    // In JSONL the custom codes follow attr as a Custom object. In CSV they are extra columns,
    // with a,b quoted in the header, and in the table they are extra columns too.
    const auto jsonl = written(OutputFormat::Jsonl, names);
    EXPECT_NE(jsonl.find(R"("tg300":true},"Custom":{"GS 7F":false,"a,b":true}})"), std::string::npos) << jsonl;
    EXPECT_NE(jsonl.find(R"("tg300":false},"Custom":{"GS 7F":false,"a,b":false}})"), std::string::npos) << jsonl;
    EXPECT_EQ(written(OutputFormat::Csv, names),
              "file,path,title,notdefined,gm,gm2,gs,xg,cme,sc88s,sc88d,native,tt1,tg300,musicsize,filesize,attr,"
              "GS 7F,\"a,b\"\r\n"
              "歌.mid,\"/music/a,b/\",\"Say \"\"hi\"\"\n\",,★,,,,,,,,,★,120,140,只读,,★\r\n"
              "gone.mid,/music/,,未测,,,,,,,,,,,,,,,\r\n");
    std::istringstream table(written(OutputFormat::Table, names));
    std::string header, first;
    std::getline(table, header);
    std::getline(table, first);
    EXPECT_EQ(header.substr(header.size() - std::string("属性  GS 7F  a,b").size()), "属性  GS 7F  a,b") << header;
    EXPECT_EQ(first.substr(first.size() - std::string("只读         ★").size()), "只读         ★") << first;
}

TEST(RecordWriters, ManyRecordsReachTheSinkWholeAndInOrder) {
    MemorySink sink;
    OutputBuffer out(sink);
    const auto writer = makeRecordWriter(OutputFormat::Jsonl, out);
    std::string expected;
    for (int i = 0; i < 5000; ++i) {
        auto record = unscanned();
        record.Path = "/music/" + std::to_string(i) + ".mid";
        writer->write(record);
        expected += R"({"Path":"/music/)" + std::to_string(i) + R"(.mid","Title":"",)";
    }
    writer->finish();
    // The output passes 256 KiB. The text from each {"Path" up to "MusicSize" is collected, which
    // shows every record arrived whole and in order.
    ASSERT_GT(sink.text.size(), std::size_t{256} << 10);
    std::string paths;
    for (std::size_t at = 0; (at = sink.text.find(R"({"Path")", at)) != std::string::npos; ++at) {
        paths += sink.text.substr(at, sink.text.find("\"MusicSize", at) - at);
    }
    EXPECT_EQ(paths, expected);
}

TEST(RecordWriters, AFailedWriteIsKeptAndLaterTextDropped) {
    for (const auto format : {OutputFormat::Jsonl, OutputFormat::Csv, OutputFormat::Table}) {
        MemorySink sink(100'000);
        OutputBuffer out(sink);
        const auto writer = makeRecordWriter(format, out);
        // Writes until the sink fails. Then exactly 100000 bytes are held, error() stays ENOSPC
        // after finish, and later writes add nothing.
        for (int i = 0; i < 2000 && writer->error() == 0; ++i) {
            writer->write(sample());
        }
        writer->finish();
        EXPECT_EQ(writer->error(), ENOSPC) << static_cast<int>(format);
        EXPECT_EQ(sink.text.size(), 100'000u);
        writer->write(sample());
        writer->finish();
        EXPECT_EQ(sink.text.size(), 100'000u);
    }
}

} // namespace
} // namespace merovin
