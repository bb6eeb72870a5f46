/*
 * Checks that installQtChineseTexts, given the application, loads Qt's Chinese translation so that
 * a QMessageBox's standard buttons and QFileDialog's Choose text appear in Chinese.
 */
#include "WindowFixture.h"

#include "ui/window/QtChineseTexts.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace merovin {
namespace {

using test::application;

TEST(QtChineseTexts, DialogButtonsSpeakChinese) {
    // ASSERT stops the test when the translation cannot be loaded, because every caption check
    // after it would then fail on the English text.
    ASSERT_TRUE(installQtChineseTexts(application())) << "qt6-translations-l10n is installed by install-deps.sh";
    QMessageBox box(QMessageBox::Question, QStringLiteral("Merovin"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok | QMessageBox::Save);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QString::fromUtf8("是(&Y)"));
    EXPECT_EQ(box.button(QMessageBox::No)->text(), QString::fromUtf8("否(&N)"));
    EXPECT_EQ(box.button(QMessageBox::Ok)->text(), QString::fromUtf8("确定"));
    EXPECT_EQ(box.button(QMessageBox::Save)->text(), QString::fromUtf8("保存"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "&Choose"), QString::fromUtf8("选择(&C)"));
}

} // namespace
} // namespace merovin
