/*
 * Checks that InterfaceLanguage switches the interface between Chinese and English, loading both
 * Qt's own dialog texts and the program's translations. It also checks that a folder without the
 * compiled translation leaves Chinese in place. Qt's texts are read from a real QMessageBox and
 * from QFileDialog's context, and the program's strings are read through i18n::translated and
 * QCoreApplication::translate.
 */
#include "WindowFixture.h"

#include "i18n/Translate.h"
#include "platform/settings/SettingsLocation.h"
#include "platform/translation/InterfaceLanguage.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace merovin {
namespace {

using test::application;

struct QtButtons {
    QString yes, no, ok, save, choose;
};

// Builds a message box with four standard buttons only to read their captions, so the strings show
// whichever translators are installed at the moment of the call. The Choose text is read straight
// from the QFileDialog translation context.
QtButtons qtButtons() {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Merovin"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok | QMessageBox::Save);
    return {box.button(QMessageBox::Yes)->text(), box.button(QMessageBox::No)->text(),
            box.button(QMessageBox::Ok)->text(), box.button(QMessageBox::Save)->text(),
            QCoreApplication::translate("QFileDialog", "&Choose")};
}

// The compiled translation is copied beside the test program, as beside the program in the build folder.
class InterfaceLanguageTest : public ::testing::Test {
protected:
    void SetUp() override { application(); }
    // programFolder is where the compiled translation is looked for.
    InterfaceLanguage language{programFolder()};
};

TEST_F(InterfaceLanguageTest, ChineseBringsQtsOwnTextsInChinese) {
    ASSERT_TRUE(language.apply(i18n::Language::Chinese));
    const QtButtons buttons = qtButtons();
    EXPECT_EQ(buttons.yes, QString::fromUtf8("是(&Y)")) << "qt6-translations-l10n is installed by install-deps.sh";
    EXPECT_EQ(buttons.no, QString::fromUtf8("否(&N)"));
    EXPECT_EQ(buttons.ok, QString::fromUtf8("确定"));
    EXPECT_EQ(buttons.save, QString::fromUtf8("保存"));
    EXPECT_EQ(buttons.choose, QString::fromUtf8("选择(&C)"));
    // Under Chinese, a program string comes back exactly as its source text.
    EXPECT_EQ(i18n::translated(i18n::text("list", "找不到匹配结果！")), "找不到匹配结果！");
}

TEST_F(InterfaceLanguageTest, EnglishTranslatesTheProgramQtAndThePlainCode) {
    ASSERT_TRUE(language.apply(i18n::Language::English));
    EXPECT_EQ(language.current(), i18n::Language::English);
    const QtButtons buttons = qtButtons();
    EXPECT_EQ(buttons.yes, QStringLiteral("&Yes"));
    EXPECT_EQ(buttons.choose, QStringLiteral("&Choose"));
    EXPECT_EQ(i18n::translated(i18n::text("list", "找不到匹配结果！")), "No match found.");
    EXPECT_EQ(QCoreApplication::translate("BottomFrame", "暂停"), QStringLiteral("Pause"));

    // Switching back must also undo the English translators; otherwise the Yes caption and the
    // program string would stay English.
    ASSERT_TRUE(language.apply(i18n::Language::Chinese)) << "and back";
    EXPECT_EQ(qtButtons().yes, QString::fromUtf8("是(&Y)"));
    EXPECT_EQ(i18n::translated(i18n::text("list", "找不到匹配结果！")), "找不到匹配结果！");
}

TEST_F(InterfaceLanguageTest, WithoutItsTranslationEnglishStaysChinese) {
    // Points at a folder that does not exist, so no translation can be loaded from it.
    InterfaceLanguage missing(programFolder() + "/no-such-folder");
    EXPECT_FALSE(missing.apply(i18n::Language::English));
    // The failed apply leaves current() reporting Chinese, and Qt's captions stay Chinese as well.
    EXPECT_EQ(missing.current(), i18n::Language::Chinese);
    EXPECT_EQ(qtButtons().yes, QString::fromUtf8("是(&Y)"));
}

} // namespace
} // namespace merovin
