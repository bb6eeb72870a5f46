/*
 * Builds made-up scan rows for the list benchmarks. Paths come from the UTF-8 name words, titles
 * from the GBK word table, and each row also gets a random mark in slot 2 with a matching code
 * count, two sizes and an attribute text on about a third of the rows. A fixed-seed Mersenne
 * Twister gives the same rows on every run. One ScanRecord is reused for all rows, so each field
 * is set again per row before the row is added by path and the record is written into it.
 */
#include "SyntheticList.h"

#include "scan/ScanRecord.h"

#include <array>
#include <random>
#include <string>

namespace merovin::bench {

namespace {

// Names are UTF-8, as a Linux file system holds them; titles are GBK, as songs hold them.
constexpr std::array<const char*, 12> NameWords = {"月亮", "Moon",  "春天", "river",  "故乡", "Blue",
                                                   "小城", "Dance", "夜曲", "sonata", "梁祝", "XG"};
constexpr std::array<const char*, 12> TitleWords = {"\xD4\xC2\xC1\xC1", "Moon",   "\xB4\xBA\xCC\xEC", "river",
                                                    "\xB9\xCA\xCF\xE7", "Blue",   "\xD0\xA1\xB3\xC7", "Dance",
                                                    "\xD2\xB9\xC7\xFA", "sonata", "\xC1\xBA\xD7\xA3", "XG"};

// Joins the given number of words, each picked from the table with the generator, with single
// spaces between them and none at the end; for example, 2 words give "A B".
std::string phrase(std::mt19937& random, int words, const std::array<const char*, 12>& from) {
    std::string text;
    for (int i = 0; i < words; ++i) {
        text += from[random() % from.size()];
        text += i + 1 < words ? " " : "";
    }
    return text;
}

} // namespace

void fillSyntheticRows(ListModel& model, int rows) {
    // A fixed seed means identical rows and draw order on every run, so timings compare like with
    // like.
    std::mt19937 random(20240611);
    ScanRecord record;
    for (int i = 1; i <= rows; ++i) {
        // The folder suffix i % 97 spreads rows over at most 97 numbers per name word; for
        // example, row 100 gets suffix 3.
        const std::string folder = "/home/user/midi/" + phrase(random, 1, NameWords) + std::to_string(i % 97) + "/";
        // The row index in the file name keeps every path distinct even when the random words
        // repeat.
        record.Path = folder + phrase(random, 2, NameWords) + "_" + std::to_string(i) + ".mid";
        record.TitleBytes = phrase(random, 3, TitleWords);
        // The record is reused, so all marks are cleared before slot 2 is set.
        record.Found = {};
        record.Found[2] = random() % 2 == 0;
        record.CodeCount = record.Found[2] ? 1 : 0;
        // Both sizes fall in the range 1000 to 200999.
        record.MusicSize = 1000 + random() % 200000;
        record.FileSize = 1000 + random() % 200000;
        record.Attributes = random() % 3 == 0 ? "只读" : "";
        model.writeScan(model.addRow(record.Path), record);
    }
}

} // namespace merovin::bench
