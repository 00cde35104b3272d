/*
 * Holds the one process-wide record of how text is written, and emits a signal when a setter
 * really changes it.
 */
#include "engine/Localization/Writing.h"

#include "engine/Base/ProcessWide.h"

#include <utility>

namespace Engine {
namespace {

struct CurrentWriting {
    template <class T>
    void Set(T Writing::* field, T value) {
        // Setting the same value again emits nothing.
        if (writing.*field == value)
            return;
        // Stored before the signal, so that listeners who read Current() see the new value.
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
    // Only the part before the hyphen counts, and it must match whole. Without a hyphen, find
    // gives npos and substr keeps the entire code.
    return std::string_view(language).substr(0, language.find('-')) == languageCode;
}

} // namespace Engine
