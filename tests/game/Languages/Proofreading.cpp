#include "tests/game/Languages/Proofreading.h"

#include "engine/Device/Screen.h"
#include "engine/Localization/Localization.h"
#include "engine/UI/Controls/ScrollView.h"
#include "engine/UI/Label.h"
#include "engine/UI/Surface.h"
#include "tests/game/Languages/Tables.h"
#include "tests/support/Stage/Sight.h"

#include <fmt/core.h>

namespace Testing {

using namespace Engine;

namespace {

/// Along an axis that scrolls, a text may be anywhere.
bool IsOffScreen(const UI::TextGraphic& text) {
    constexpr float Slack = 1;
    const Rect box = UI::RectTransform::Of(text.Owner()).ScreenRect();
    const Vector2 excess = glm::max(-box.min, box.max - Screen::Current().Size());
    const auto* scroller = text.Owner().FindInParents<UI::ScrollView>();
    return (excess.x > Slack && !(scroller && scroller->horizontal)) ||
           (excess.y > Slack && !(scroller && scroller->vertical));
}

bool IsLeftInEnglish(const std::string& text) {
    bool isEnglish = false;
    for (const auto& [key, english] : TextsToTranslate()) {
        if (Localization::Current().GetString(key) == text)
            return false;
        isEnglish = isEnglish || english == text;
    }
    return isEnglish;
}

std::optional<std::string> FaultOf(const UI::TextGraphic& text) {
    if (const std::string missing = text.MissingCharacters(); !missing.empty())
        return "has no glyph for " + missing;
    if (IsLeftInEnglish(text.Text()))
        return "does not follow the language";
    if (IsOffScreen(text))
        return "leaves the screen";
    // A math label always shrinks to fit, and braces are part of its markup.
    const auto* label = dynamic_cast<const UI::Label*>(&text);
    if (label && !label->Layout().Fits())
        return "does not fit its box";
    if (label && label->Text().find('{') != std::string::npos)
        return "has an unfilled placeholder";
    return std::nullopt;
}

} // namespace

std::vector<std::string> Proofread() {
    std::vector<const UI::TextGraphic*> texts;
    UI::Surface::Current().Visit([&](const UI::Element& element, const UI::Placement&) {
        if (const auto* text = dynamic_cast<const UI::TextGraphic*>(&element); text && !text->Text().empty())
            texts.push_back(text);
    });
    std::vector<std::string> faults;
    for (const UI::TextGraphic* text : texts)
        if (const auto fault = FaultOf(*text))
            faults.push_back(fmt::format("\"{}\" {}, at {}", text->Text(), *fault, PathOf(*text)));
    return faults;
}

} // namespace Testing
