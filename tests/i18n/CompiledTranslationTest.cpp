#include "LinguistFile.h"

#include "i18n/CompiledTranslation.h"
#include "platform/translation/ProgramTranslationFile.h"

#include <QFile>
#include <QTranslator>

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using merovin::i18n::CompiledTranslation;
using merovin::test::LinguistMessage;
using namespace std::string_literals;

std::string bytesOf(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().toStdString();
}

std::vector<LinguistMessage> messagesOf(const std::string& tsPath) {
    QString error;
    auto messages = merovin::test::linguistMessages(QByteArray::fromStdString(bytesOf(tsPath)), error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    return messages;
}

// The counts a counted text is looked up with: every small one, and those where plural rules of
// the last digits, the last two digits or the leading group of three change their answer.
std::vector<int> countsToTry() {
    std::vector<int> counts;
    for (int n = 0; n <= 120; ++n)
        counts.push_back(n);
    for (int n : {200, 1000, 1001, 1002, 1011, 1021, 2005, 100000, 1000001, INT_MAX})
        counts.push_back(n);
    return counts;
}

std::optional<std::string> fromQt(const QTranslator& qt, const std::string& context, const std::string& source,
                                  const std::string& comment, int count) {
    const QString found =
        qt.translate(context.c_str(), source.c_str(), comment.empty() ? nullptr : comment.c_str(), count);
    if (found.isNull())
        return std::nullopt;
    return found.toStdString();
}

struct CompiledCase {
    const char* ts; // relative to the source folder
    const char* qm; // the compiled file
};

void PrintTo(const CompiledCase& c, std::ostream* out) {
    *out << c.qm;
}

class SameAsQtTranslator : public testing::TestWithParam<CompiledCase> {};

// Every message of the file, in its own context, with its own comment, another one and none, and
// every count for a counted one: the reader answers exactly what Qt's translator answers.
TEST_P(SameAsQtTranslator, ForEveryMessageAndCount) {
    const std::string qmPath = GetParam().qm;
    QTranslator qt;
    ASSERT_TRUE(qt.load(QString::fromStdString(qmPath))) << qmPath;
    const auto ours = merovin::readCompiledTranslation(qmPath);
    ASSERT_TRUE(ours.has_value()) << qmPath;

    const std::vector<LinguistMessage> messages = messagesOf(MEROVIN_SOURCE_DIR "/"s + GetParam().ts);
    ASSERT_FALSE(messages.empty());
    const std::vector<int> counted = countsToTry();
    const std::vector<int> plain{-1};
    std::size_t translated = 0;
    for (const LinguistMessage& message : messages) {
        const std::string context = message.context.toStdString();
        const std::string source = message.source.toStdString();
        for (const std::string& comment : {message.comment.toStdString(), std::string(), "elsewhere"s}) {
            for (const int count : message.numerus ? counted : plain) {
                const auto expected = fromQt(qt, context, source, comment, count);
                EXPECT_EQ(ours->translate(context, source, comment, count), expected)
                    << context << " / " << source << " / " << comment << " / " << count;
                translated += expected.has_value();
            }
        }
        // Another context, or another text in this one, has no translation.
        EXPECT_EQ(ours->translate(context + "x", source, {}, -1), std::nullopt) << context << " / " << source;
        EXPECT_EQ(ours->translate(context, source + "x", {}, -1), std::nullopt) << context << " / " << source;
    }
    EXPECT_GT(translated, messages.size());
}

INSTANTIATE_TEST_SUITE_P(
    Files, SameAsQtTranslator,
    testing::Values(CompiledCase{"i18n/merovin_en.ts", MEROVIN_PROGRAM_QM},
                    CompiledCase{"i18n/merovin_en.ts", MEROVIN_TEST_QM_DIR "/merovin_en.compressed.qm"},
                    CompiledCase{"tests/i18n/data/lookup_ru.ts", MEROVIN_TEST_QM_DIR "/lookup_ru.qm"},
                    CompiledCase{"tests/i18n/data/lookup_ru.ts", MEROVIN_TEST_QM_DIR "/lookup_ru.compressed.qm"},
                    CompiledCase{"tests/i18n/data/forms_ar.ts", MEROVIN_TEST_QM_DIR "/forms_ar.qm"},
                    CompiledCase{"tests/i18n/data/forms_cy.ts", MEROVIN_TEST_QM_DIR "/forms_cy.qm"},
                    CompiledCase{"tests/i18n/data/forms_fr.ts", MEROVIN_TEST_QM_DIR "/forms_fr.qm"},
                    CompiledCase{"tests/i18n/data/forms_ja.ts", MEROVIN_TEST_QM_DIR "/forms_ja.qm"},
                    CompiledCase{"tests/i18n/data/forms_lt.ts", MEROVIN_TEST_QM_DIR "/forms_lt.qm"},
                    CompiledCase{"tests/i18n/data/forms_mt.ts", MEROVIN_TEST_QM_DIR "/forms_mt.qm"},
                    CompiledCase{"tests/i18n/data/forms_sl.ts", MEROVIN_TEST_QM_DIR "/forms_sl.qm"}));

// What the program's English file says, in plain words: the UTF-8 of the .ts, both forms of a
// counted text, the language it was made for.
TEST(CompiledTranslation, ReadsTheProgramsEnglish) {
    const auto english = merovin::readCompiledTranslation(MEROVIN_PROGRAM_QM);
    ASSERT_TRUE(english.has_value());
    EXPECT_EQ(english->language(), "en");
    EXPECT_EQ(english->translate("BottomFrame", "下一提示 >", {}, -1), "Next >");
    const char* moved = "成功处理%n 个文件，跳过%1 个，失败%2个";
    EXPECT_EQ(english->translate("fileops", moved, {}, 1), "Moved %n file; skipped %1, failed %2");
    EXPECT_EQ(english->translate("fileops", moved, {}, 2), "Moved %n files; skipped %1, failed %2");
    EXPECT_EQ(english->translate("fileops", moved, {}, 0), "Moved %n files; skipped %1, failed %2");
}

// Where the program looks for its English, and nothing where there is no file to read.
TEST(CompiledTranslation, MissingOrUnreadableFileIsNoTranslation) {
    EXPECT_EQ(merovin::programTranslationPath("/usr/share/merovin", merovin::i18n::Language::English),
              "/usr/share/merovin/translations/merovin_en.qm");
    EXPECT_FALSE(merovin::readCompiledTranslation(MEROVIN_TEST_QM_DIR "/no-such-file.qm").has_value());
    EXPECT_FALSE(merovin::readCompiledTranslation(MEROVIN_TEST_QM_DIR).has_value());
}

// The blocks of a compiled file: where each one's head and data start, and its length.
struct BlockAt {
    std::size_t head;
    std::size_t data;
    std::uint32_t length;
};

std::uint32_t read32(const std::string& bytes, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) << 24 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 8 |
           static_cast<unsigned char>(bytes[at + 3]);
}

void write32(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (24 - 8 * i));
}

std::vector<BlockAt> blocksOf(const std::string& bytes) {
    std::vector<BlockAt> blocks;
    for (std::size_t at = 16; at + 5 < bytes.size();) {
        const std::uint32_t length = read32(bytes, at + 1);
        blocks.push_back({at, at + 5, length});
        at += 5 + length;
    }
    return blocks;
}

BlockAt blockTagged(const std::string& bytes, unsigned char tag) {
    for (const BlockAt& block : blocksOf(bytes)) {
        if (static_cast<unsigned char>(bytes[block.head]) == tag)
            return block;
    }
    ADD_FAILURE() << "no block " << int{tag};
    return {};
}

struct Damage {
    std::string name;
    std::string bytes;
    bool refused; // as Qt's translator refuses to load it; else it loads but finds nothing
};

std::vector<Damage> damagedCopiesOf(const std::string& good) {
    std::vector<Damage> cases{{"empty", "", true},
                              {"shorter than the magic", good.substr(0, 10), true},
                              {"magic only", good.substr(0, 16), false},
                              {"a block head cut short", good.substr(0, 19), false}};
    std::string foreign = good;
    foreign[3] = 'x';
    cases.push_back({"bad magic", foreign, true});
    for (const BlockAt& block : blocksOf(good)) {
        const std::string tag = std::to_string(static_cast<unsigned char>(good[block.head]));
        cases.push_back({"cut inside block " + tag, good.substr(0, block.data + block.length / 2), true});
        std::string endless = good;
        write32(endless, block.head + 1, 0xffffffffu);
        cases.push_back({"block " + tag + " longer than any file", endless, true});
        std::string pastEnd = good;
        write32(pastEnd, block.head + 1, static_cast<std::uint32_t>(good.size() - block.data + 1));
        cases.push_back({"block " + tag + " one byte past the end", pastEnd, true});
    }
    std::string badRules = good;
    badRules[blockTagged(good, 0x88).data] = static_cast<char>(0x80);
    cases.push_back({"plural rules with a bad operator", badRules, true});

    const BlockAt hashes = blockTagged(good, 0x42);
    std::string farOffsets = good;
    for (std::size_t entry = 0; entry + 8 <= hashes.length; entry += 8)
        write32(farOffsets, hashes.data + entry + 4, 0xfffffff0u);
    cases.push_back({"messages beyond their block", farOffsets, false});

    // Every message field claims more bytes than the block has: a translation, a source text.
    const BlockAt messages = blockTagged(good, 0x69);
    for (const char tag : {'\x03', '\x06', '\x07', '\x08'}) {
        std::string longFields = good;
        for (std::size_t at = messages.data; at + 5 <= messages.data + messages.length; at += 5) {
            longFields[at] = tag;
            write32(longFields, at + 1, 0x7ffffff0u);
        }
        cases.push_back({"message fields " + std::to_string(int{tag}) + " running past the block", longFields, false});
    }
    // Every message ends at once, or in a tag no file has: no translation was read.
    for (const char tag : {'\x01', '\x02', '\x09', '\x00'}) {
        std::string strange = good;
        for (std::size_t at = messages.data; at < messages.data + messages.length; ++at)
            strange[at] = tag;
        cases.push_back({"messages of tag " + std::to_string(int{tag}), strange, false});
    }
    return cases;
}

// A damaged or foreign file gives no translation for any message, never reads past its bytes
// (the sanitizers of the debug build stop the test at once) and, where Qt's translator refuses
// the file, is refused as a whole.
TEST(CompiledTranslation, DamagedFilesGiveNoTranslation) {
    const std::string good = bytesOf(MEROVIN_PROGRAM_QM);
    ASSERT_FALSE(good.empty());
    const std::vector<LinguistMessage> messages = messagesOf(MEROVIN_SOURCE_DIR "/i18n/merovin_en.ts");
    for (const Damage& damage : damagedCopiesOf(good)) {
        const auto translation =
            CompiledTranslation::read(std::vector<std::uint8_t>(damage.bytes.begin(), damage.bytes.end()));
        EXPECT_EQ(translation.has_value(), !damage.refused) << damage.name;
        if (!translation)
            continue;
        for (const LinguistMessage& message : messages) {
            for (const int count : {-1, 1, 2}) {
                EXPECT_EQ(
                    translation->translate(message.context.toStdString(), message.source.toStdString(), {}, count),
                    std::nullopt)
                    << damage.name << ": " << message.source.toStdString();
            }
        }
    }
}

} // namespace
