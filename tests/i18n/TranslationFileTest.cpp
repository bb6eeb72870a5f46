/*
 * Checks that every .ts file in the source's i18n folder is fully translated. problemOf judges one
 * parsed message by its type attribute, its number of forms, blank forms, and whether each form
 * uses the same numbered arguments as the source. problemsOf runs it over a whole file and adds
 * any reader error. The parameterised cases try the check on tiny files built by tsWith before it
 * is run on the real ones.
 */
#include "LinguistFile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using Message = merovin::test::LinguistMessage;

// The numbered arguments a text uses: a translation that drops or invents one shows a wrong value.
std::set<QString> argumentsOf(const QString& text) {
    // Only %1 to %9 are collected, so %n is never compared. A set also ignores how often and in
    // what order an argument appears: From %1 to %1 gives {%1}, which differs from {%1, %2}.
    static const QRegularExpression argument(QStringLiteral("%[1-9]"));
    std::set<QString> found;
    for (const QRegularExpressionMatch& match : argument.globalMatch(text))
        found.insert(match.captured());
    return found;
}

// What keeps a message from being shown translated, or empty when nothing does.
std::string problemOf(const Message& message) {
    // Any type counts as a problem, even when the translation has text, as the unfinished case
    // with Stop shows.
    if (!message.type.isEmpty())
        return message.type.toStdString();
    // A counted message with a single numerusform is therefore reported as missing forms.
    const std::size_t formsNeeded = message.numerus ? 2 : 1; // English: one, many
    if (message.forms.size() < formsNeeded)
        return "missing forms";
    for (const QString& form : message.forms) {
        // trimmed makes a form of only spaces count as empty.
        if (form.trimmed().isEmpty())
            return "empty";
        // Each form is compared with the source on its own, so the singular form of a counted
        // message must also keep every numbered argument, e.g. one, %1 against %n 个，%1.
        if (argumentsOf(form) != argumentsOf(message.source))
            return "arguments differ";
    }
    return {};
}

// Every unfinished message as "context / source: problem".
std::vector<std::string> problemsOf(const QByteArray& ts) {
    QString error;
    std::vector<std::string> problems;
    // Problems are listed in file order, and only the first problem of each message is given.
    for (const Message& message : merovin::test::linguistMessages(ts, error)) {
        const std::string problem = problemOf(message);
        if (!problem.empty())
            problems.push_back((message.context + QStringLiteral(" / ") + message.source).toStdString() + ": " +
                               problem);
    }
    // A reader error comes last, after the problems of the messages read before it.
    if (!error.isEmpty())
        problems.push_back("unreadable: " + error.toStdString());
    return problems;
}

// Wraps the given message elements in a minimal English TS document with one context named list,
// the name that starts every expected problem.
QByteArray tsWith(const char* messages) {
    return QByteArray(R"(<?xml version="1.0" encoding="utf-8"?><!DOCTYPE TS><TS version="2.1" language="en">)"
                      "<context><name>list</name>") +
           messages + "</context></TS>";
}

struct FileCase {
    const char* messages;
    std::vector<std::string> problems;
};

class TranslationCheck : public testing::TestWithParam<FileCase> {};

// The check itself, on small files that show each way a translation can be missing or wrong.
TEST_P(TranslationCheck, FindsEveryUnfinishedMessage) {
    EXPECT_EQ(problemsOf(tsWith(GetParam().messages)), GetParam().problems);
}

// Each case holds one message, so at most one problem is expected from it.
INSTANTIATE_TEST_SUITE_P(
    Files, TranslationCheck,
    testing::Values(
        FileCase{"<message><source>停止 %1</source><translation>Stop %1</translation></message>", {}},
        FileCase{"<message><source>停止</source><translation type=\"unfinished\"></translation></message>",
                 {"list / 停止: unfinished"}},
        FileCase{"<message><source>停止</source><translation type=\"unfinished\">Stop</translation></message>",
                 {"list / 停止: unfinished"}},
        FileCase{"<message><source>停止</source><translation type=\"vanished\">Stop</translation></message>",
                 {"list / 停止: vanished"}},
        FileCase{"<message><source>停止</source><translation> </translation></message>", {"list / 停止: empty"}},
        FileCase{"<message><source>从 %1 到 %2</source><translation>From %1 to %1</translation></message>",
                 {"list / 从 %1 到 %2: arguments differ"}},
        FileCase{"<message><source>停止</source><translation>Stop %1</translation></message>",
                 {"list / 停止: arguments differ"}},
        FileCase{"<message numerus=\"yes\"><source>%n 个，%1</source><translation><numerusform>one, "
                 "%1</numerusform><numerusform>%n, %1</numerusform></translation></message>",
                 {}},
        FileCase{"<message numerus=\"yes\"><source>%n 个</source><translation><numerusform>one</numerusform>"
                 "<numerusform></numerusform></translation></message>",
                 {"list / %n 个: empty"}},
        FileCase{"<message numerus=\"yes\"><source>%n 个</source><translation><numerusform>%n</numerusform>"
                 "</translation></message>",
                 {"list / %n 个: missing forms"}}));

// Every text of the program, in every .ts file of the repository, has its finished translation.
TEST(TranslationFiles, EveryMessageIsTranslated) {
    const QDir folder(QStringLiteral(MEROVIN_SOURCE_DIR "/i18n"));
    const QStringList files = folder.entryList({QStringLiteral("*.ts")}, QDir::Files);
    // Stops the test if no .ts file is found, so an empty folder cannot pass.
    ASSERT_FALSE(files.isEmpty());
    for (const QString& name : files) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        // Comparing with an empty vector makes a failure print every problem of the file at once.
        EXPECT_EQ(problemsOf(file.readAll()), std::vector<std::string>{}) << name.toStdString();
    }
}

} // namespace
