/*
 * Sets up Pango with the shipped fonts and creates the layouts in which text is shaped. The
 * configuration is loaded and checked for every listed face when the shared `Library` is built, so
 * a missing face raises an error there instead of changing the look of a text. `NewLayout` then
 * gives each layout a family list suited to its writing, while `Of` leads back from a font that
 * Pango chose to the entry with its figures.
 */
#include "engine/Text/Shaping/Faces.h"

#include "engine/Base/Errors.h"
#include "engine/Base/Files.h"
#include "engine/Base/ProcessWide.h"

#include <fmt/core.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-font.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <array>
#include <span>
#include <type_traits>

namespace Engine::Faces {
namespace {

constexpr std::string_view ConfigurationFile = "assets/fonts/fonts.conf";

constexpr Face Latin{"Quicksand"};
constexpr Face Thai{"Loma", 0.002f, 1.45f};
constexpr Face ArabicHebrewAndGreek{"DejaVu Sans", 0.016f, 1.35f};
constexpr Face Japanese{"MotoyaLMaru", 0.017f, 1.3f};
constexpr Face KoreanAndCyrillic{"NanumSquareRound", 0.012f, 1.25f};
constexpr Face Chinese{"WenQuanYi Micro Hei", 0.009f, 1.3f};
// The order matters: `FamilyList` appends the faces in this order, so an earlier one wins a
// character that several can draw.
constexpr std::array All{Latin, Thai, ArabicHebrewAndGreek, Japanese, KoreanAndCyrillic, Chinese};

std::string_view FamilyOf(const FcPattern* pattern) {
    FcChar8* family = nullptr;
    FcPatternGetString(pattern, FC_FAMILY, 0, &family);
    return family ? reinterpret_cast<const char*>(family) : "";
}

void ExpectInstalled(FcConfig* configuration, const Face& face) {
    // Without a font set the span is empty, and the first face already raises the error.
    const FcFontSet* fonts = FcConfigGetFonts(configuration, FcSetSystem);
    const auto installed = fonts ? std::span(fonts->fonts, fonts->nfont) : std::span<FcPattern*>();
    if (std::ranges::find(installed, face.family, FamilyOf) == installed.end())
        throw AssetError(ConfigurationFile, face.family, "the face is not installed; see packages.txt");
}

auto LoadConfiguration() {
    const std::string text = Files::Read(Files::Shipped(ConfigurationFile));
    std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> configuration(FcConfigCreate(), FcConfigDestroy);
    if (!FcConfigParseAndLoadFromMemory(configuration.get(), reinterpret_cast<const FcChar8*>(text.c_str()), FcTrue))
        throw AssetError(ConfigurationFile, "", "not a font configuration");
    FcConfigBuildFonts(configuration.get());
    for (const Face& face : All)
        ExpectInstalled(configuration.get(), face);
    return configuration;
}

/// Without hinting and rounding, a text keeps its proportions and its line breaks at every size.
void MakeScalable(PangoContext* context) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context, false);
}

struct Library {
    Library() {
        // The configuration and the map may go at the end of the constructor: the map holds its
        // own reference to the configuration, and the context holds one to the map.
        const auto configuration = LoadConfiguration();
        const std::unique_ptr<PangoFontMap, Unreference> map(pango_cairo_font_map_new());
        pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map.get()), configuration.get());
        context.reset(pango_font_map_create_context(map.get()));
        MakeScalable(context.get());
    }

    std::unique_ptr<PangoContext, Unreference> context;
};

std::string FamilyList(const Font& font, const Writing& writing) {
    // Earlier families win. For "zh" and Quicksand the list starts "Quicksand,WenQuanYi Micro
    // Hei", ahead of the Japanese face; for "el" the font's own family is dropped and DejaVu Sans
    // leads.
    std::string list = font.family;
    // Chinese and Japanese share characters that they draw differently.
    if (writing.IsIn("zh"))
        list += fmt::format(",{}", Chinese.family);
    // The main face has a π, and no other Greek letter.
    if (writing.IsIn("el"))
        list = ArabicHebrewAndGreek.family;
    for (const Face& face : All)
        list += fmt::format(",{}", face.family);
    return list;
}

} // namespace

const Face& Of(PangoFont* font) {
    // A font outside the table, such as one named only by the caller's `Font`, is treated like the
    // Latin face.
    const auto* face = std::ranges::find(All, FamilyOf(pango_fc_font_get_pattern(PANGO_FC_FONT(font))), &Face::family);
    return face != All.end() ? *face : Latin;
}

void PreferForCyrillic(PangoAttrList* attributes, const std::string& text, const Font& font) {
    // DejaVu Sans has Cyrillic letters too and stands earlier in the general list, so each
    // Cyrillic run gets a family list of its own that overrides it.
    const std::string families = fmt::format("{},{}", font.family, KoreanAndCyrillic.family);
    PangoScriptIter* runs = pango_script_iter_new(text.c_str(), static_cast<int>(text.size()));
    do {
        const char* start = nullptr;
        const char* end = nullptr;
        // GLib knows scripts that came after Pango's list, Tangut among them: such a value is no `PangoScript`.
        std::underlying_type_t<PangoScript> script = PANGO_SCRIPT_COMMON;
        pango_script_iter_get_range(runs, &start, &end, reinterpret_cast<PangoScript*>(&script));
        if (script == PANGO_SCRIPT_CYRILLIC)
            Apply(attributes, pango_attr_family_new(families.c_str()), start - text.data(), end - text.data());
    } while (pango_script_iter_next(runs));
    pango_script_iter_free(runs);
}

void Apply(PangoAttrList* attributes, PangoAttribute* attribute, std::size_t start, std::size_t end) {
    attribute->start_index = start;
    attribute->end_index = end;
    // The list takes ownership of the attribute, so callers must not free it. Its range is in
    // bytes, and `end` is exclusive.
    pango_attr_list_insert(attributes, attribute);
}

Layout NewLayout(const Font& font, const Writing& writing, bool isRightToLeft) {
    // All layouts share this context, so language and direction are set anew on each call. Finish
    // shaping one layout before asking for the next, as it refers to the context and holds no
    // copy.
    PangoContext* context = ProcessWide<Library>().context.get();
    pango_context_set_language(context, pango_language_from_string(writing.language.c_str()));
    pango_context_set_base_dir(context, isRightToLeft ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR);

    Layout layout(pango_layout_new(context));
    // Keeps Pango from guessing the direction from the text, so that `isRightToLeft` decides.
    pango_layout_set_auto_dir(layout.get(), false);
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, FamilyList(font, writing).c_str());
    pango_font_description_set_absolute_size(description, ShapingSize * PANGO_SCALE);
    // The layout copies the description, which is why it can be freed right after.
    pango_layout_set_font_description(layout.get(), description);
    pango_font_description_free(description);
    return layout;
}

} // namespace Engine::Faces
