#include "tests/game/Languages/Proofreading.h"

#include "engine/Device/Screen.h"
#include "engine/Localization/Localization.h"
#include "engine/Localization/Writing.h"
#include "engine/UI/Controls/ScrollView.h"
#include "engine/UI/Label.h"
#include "engine/UI/Surface.h"
#include "engine/Unicode/Unicode.h"
#include "tests/game/Languages/Tables.h"
#include "tests/support/Stage/Sight.h"

#include <fmt/core.h>

#include <algorithm>

namespace Testing {

using namespace Engine;

namespace {

/// Nearer than this to the edge of the screen, in units of the canvas, which is 1080 high, a text looks cut off.
constexpr float EdgeMargin = 16;

/// Whether the box comes nearer to an edge of the screen than the margin, in pixels; a negative margin lets it go that
/// far past the edge. Along an axis that scrolls, a text may be anywhere.
bool Crowds(const UI::TextGraphic& text, const Rect& box, float margin) {
    const Vector2 excess = glm::max(-box.min, box.max - Screen::Current().Size()) + margin;
    const auto* scroller = text.Owner().FindInParents<UI::ScrollView>();
    return (excess.x > 0 && !(scroller && scroller->horizontal)) || (excess.y > 0 && !(scroller && scroller->vertical));
}

/// In pixels, for rounding.
constexpr float Slack = 1;

bool IsOffScreen(const UI::TextGraphic& text) {
    return Crowds(text, UI::RectTransform::Of(text.Owner()).ScreenRect(), -Slack);
}

bool CrowdsTheEdge(const UI::Label& label, const UI::Placement& placement) {
    const float margin = EdgeMargin * static_cast<float>(Screen::Current().height) / 1080 - Slack;
    return Crowds(label, placement.toScreen.Bounds(label.Layout().Bounds()), margin);
}

/// Whether a line starts inside a word, as ICU's word iterator finds the words of the language, other than after a soft
/// hyphen, where the writer lets the word break.
bool BreaksAWord(const UI::Label& label) {
    const std::string& text = label.Text();
    const std::vector<std::size_t> boundaries = Unicode::WordBoundaries(text, Writing::Current().language);
    return !std::ranges::all_of(label.Layout().LineStarts(), [&](std::size_t start) {
        return std::ranges::binary_search(boundaries, start) || text.substr(0, start).ends_with("\u00ad");
    });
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

std::optional<std::string> FaultOf(const UI::TextGraphic& text, const UI::Placement& placement) {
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
    if (label && BreaksAWord(*label))
        return "breaks a line inside a word";
    if (label && CrowdsTheEdge(*label, placement))
        return "comes too near the edge of the screen";
    return std::nullopt;
}

} // namespace

std::vector<std::string> Proofread() {
    std::vector<std::pair<const UI::TextGraphic*, UI::Placement>> texts;
    UI::Surface::Current().Visit([&](const UI::Element& element, const UI::Placement& placement) {
        if (const auto* text = dynamic_cast<const UI::TextGraphic*>(&element); text && !text->Text().empty())
            texts.emplace_back(text, placement);
    });
    std::vector<std::string> faults;
    for (const auto& [text, placement] : texts)
        if (const auto fault = FaultOf(*text, placement))
            faults.push_back(fmt::format("\"{}\" {}, at {}", text->Text(), *fault, PathOf(*text)));
    return faults;
}

} // namespace Testing
