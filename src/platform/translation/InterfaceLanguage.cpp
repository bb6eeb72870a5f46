/*
 * Switches the application's language by swapping two Qt translators, the program's own and Qt's
 * Chinese texts, and routes the plain C++ translation hook through QCoreApplication::translate so
 * both sides look texts up in the same translators. The constructor installs the hook, apply
 * replaces the translators, and the destructor undoes both.
 */
#include "platform/translation/InterfaceLanguage.h"

#include "i18n/Translate.h"
#include "platform/translation/ProgramTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace merovin {

namespace {

std::string applicationTranslation(const char* context, const char* source, int count) {
    return QCoreApplication::translate(context, source, nullptr, count).toStdString();
}

} // namespace

InterfaceLanguage::InterfaceLanguage(std::string dataFolder) : m_dataFolder(std::move(dataFolder)) {
    i18n::setTranslator(applicationTranslation);
}

InterfaceLanguage::~InterfaceLanguage() {
    i18n::setTranslator(nullptr);
    QCoreApplication::removeTranslator(&m_program);
    QCoreApplication::removeTranslator(&m_qt);
}

bool InterfaceLanguage::apply(i18n::Language language) {
    // Both translators come off first, so a repeated apply or a switch back to Chinese never
    // leaves the earlier language installed.
    QCoreApplication::removeTranslator(&m_program);
    QCoreApplication::removeTranslator(&m_qt);
    bool loaded = true;
    if (language == i18n::Language::English) {
        loaded = loadProgramTranslation(m_program, m_dataFolder, language);
        if (loaded)
            QCoreApplication::installTranslator(&m_program);
        else
            language = i18n::Language::Chinese;
    }
    // Qt's own texts are English already; Chinese needs Qt's translation of them, when installed.
    if (language == i18n::Language::Chinese &&
        m_qt.load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_qt);
    // Records the language actually in force: English whose file failed to load is recorded as
    // Chinese.
    m_current = language;
    return loaded;
}

} // namespace merovin
