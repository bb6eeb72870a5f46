#pragma once

#include "i18n/Language.h"

#include <QTranslator>

#include <string>

namespace merovin {

// The window's language: the program's translation and Qt's own texts (dialog buttons, the file
// dialog) installed on the application, and the translation hook of the plain C++ code backed by
// the application's translators, so both speak the same language. Switching takes effect for every
// text looked up afterwards; the window redraws what it already shows.
class InterfaceLanguage {
public:
    explicit InterfaceLanguage(std::string dataFolder);
    ~InterfaceLanguage();
    InterfaceLanguage(const InterfaceLanguage&) = delete;
    InterfaceLanguage& operator=(const InterfaceLanguage&) = delete;

    // False when English was asked for and its translation file is missing; the interface then
    // stays Chinese, as without a choice.
    bool apply(i18n::Language language);
    i18n::Language current() const { return m_current; }

private:
    std::string m_dataFolder;
    QTranslator m_program;
    QTranslator m_qt;
    i18n::Language m_current = i18n::Language::Chinese;
};

} // namespace merovin
