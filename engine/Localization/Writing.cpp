#include "engine/Localization/Writing.h"

#include "engine/Base/ProcessWide.h"

#include <unicode/unistr.h>
#include <unicode/ushape.h>

namespace Engine {
namespace {

struct CurrentWriting {
    template <class T>
    void Set(T Writing::* field, T value) {
        if (writing.*field == value)
            return;
        writing.*field = std::move(value);
        changed.Emit();
    }

    Writing writing;
    Signal<> changed;
};

} // namespace

const Writing& Writing::Current() {
    return ProcessWide<CurrentWriting>().writing;
}

void Writing::SetLanguage(std::string code) {
    ProcessWide<CurrentWriting>().Set(&Writing::language, std::move(code));
}

void Writing::SetEasternArabicDigits(bool isOn) {
    ProcessWide<CurrentWriting>().Set(&Writing::usesEasternArabicDigits, isOn);
}

const Signal<>& Writing::Changed() {
    return ProcessWide<CurrentWriting>().changed;
}

bool Writing::IsIn(std::string_view languageCode) const {
    return std::string_view(language).substr(0, language.find('-')) == languageCode;
}

std::string JoinArabicLetters(std::string_view text) {
    const auto letters = icu::UnicodeString::fromUTF8(text);
    std::u16string forms(letters.length(), u'\0');
    UErrorCode status = U_ZERO_ERROR;
    const int length = u_shapeArabic(letters.getBuffer(), letters.length(), forms.data(), letters.length(),
                                     U_SHAPE_LETTERS_SHAPE, &status);
    if (U_FAILURE(status))
        return std::string(text);
    std::string joined;
    return icu::UnicodeString(forms.data(), length).toUTF8String(joined);
}

} // namespace Engine
