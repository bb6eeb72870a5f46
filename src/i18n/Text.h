#pragma once

// How to write a text the user reads. Chinese is the source text; English lives in
// i18n/merovin_en.ts and is looked up at run time.
//
//  - Qt code: tr("…") in a Q_OBJECT class, else QCoreApplication::translate("Class", "…"); fill
//    numbers and names with .arg(), never by joining translated pieces.
//  - Plain C++ logic: mark the whole sentence where it stands with i18n::text("area", "…"), area
//    being the source folder ("list", "fileops", "ui/form"), and fill its numbered arguments
//    %1 … %9 with i18n::format (i18n/Translate.h):
//        i18n::format(i18n::text("fileops", "无法移动“%1”：%2"), name, reason)
//    A sentence whose English depends on a number: i18n::countedText("list", "已添加 %n 个文件")
//    and i18n::format(thatText, count, …); %n becomes the count.
//    lupdate finds a marker only as a call with two string literals (adjacent literals join), so
//    keep both literal and write the call out wherever the text is defined.
//  - Then: cmake --build --preset debug --target update_translations, and give each new source its
//    English in i18n/merovin_en.ts (Qt Linguist or an editor). A test fails while one lacks it or
//    while the .ts is out of step with the sources.

namespace merovin::i18n {

// A source text and the context it is translated in, as lupdate extracted it.
struct Text {
    const char* context;
    const char* source;
};

// A source text with %n whose translation has a form per number (English: one, many).
struct CountedText {
    const char* context;
    const char* source;
};

// The markers lupdate reads (aliases of QT_TRANSLATE_NOOP and QT_TRANSLATE_N_NOOP): they only pair
// the context with the source, translation happens when the text is shown.
constexpr Text text(const char* context, const char* source) noexcept {
    return {context, source};
}
constexpr CountedText countedText(const char* context, const char* source) noexcept {
    return {context, source};
}

} // namespace merovin::i18n
