/*
 * Builds labels in layers: a bare label with style and colour, then the localised text and line
 * spacing on top, then paragraphs and ribbons made from those. Whether a key is given decides who
 * owns the text, the string tables or the caller.
 */
#include "content/Kit/Texts.h"

#include "content/Kit/Pictures.h"
#include "engine/UI/LocalizedText.h"
#include "game/Localization/LocalizationComponents.h"

namespace Content::Kit {
namespace {

// With a width of 960, the insets of the face below leave the title an area of 800 by 80.
constexpr float RibbonHeight = 128;

/// The ribbon's ends fold back, and its lower part is its shadow.
constexpr Insets RibbonFace{80, 12, 80, 36};

/// Vietnamese stacks marks on its letters, so its lines need more room between them.
void SpaceLinesByLanguage(Widget<UI::Label> label) {
    using namespace Vastrum::App::Localization;
    // One registry is made at the first call and shared by all labels after that.
    static const auto fonts = std::make_shared<const FontsRegistry>(Font(), Font{.lineSpacing = 1.35f});
    auto& localizer = label.Add<TextFieldFontLocalizer>();
    localizer.textField = label;
    localizer.fontsRegistry = fonts;
}

} // namespace

Widget<UI::Label> Text(Node parent, const std::string& key, const TextStyle& style, Color color) {
    const Widget label = Label(parent, key, style, color);
    // Without a key no localising component is added, so nothing replaces the text that the caller
    // sets.
    if (!key.empty())
        label.Add<UI::LocalizedText>(LocalizedString{key});
    if (style.wraps)
        SpaceLinesByLanguage(label);
    return label;
}

Widget<UI::Label> Paragraph(Node parent, const std::string& key, TextStyle style) {
    // The text keeps its full size and wraps, and the height follows the lines instead of the text
    // shrinking to fit.
    style.minSize.reset();
    style.wraps = true;
    return Text(parent, key, style).Fit();
}

Widget<UI::Label> Label(Node parent, std::string name, const TextStyle& style, Color color) {
    auto& label = parent.Child(std::move(name)).Add<UI::Label>("", style);
    label.SetColor(color);
    return label;
}

Widget<UI::Label> Outlined(Widget<UI::Label> label) {
    label->SetColor(Palette::White);
    label->outline = {.width = 0.09f, .color = Palette::Ink};
    return label;
}

Ribbon::Ribbon(Node parent, const std::string& key, Tone hue, float width)
    : node(Shape(parent, "ribbon-" + NameOf(hue)).Size({width, RibbonHeight})),
      label(Outlined(Text(node, key, Type::Heading)).Stretch(RibbonFace)) {}

} // namespace Content::Kit
