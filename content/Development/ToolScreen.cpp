/*
 * Supplies what the tool scenes have in common: the page below a title bar, a way to turn a button
 * into a link to a scene, and the list of section assets. AddToolPage lays out the screen and
 * returns an empty column for the caller to fill.
 */
#include "content/Development/ToolScreen.h"

#include "content/Kit/Page.h"
#include "content/Kit/Pictures.h"
#include "content/Loading/LoadingScene.h"
#include "game/Configuration/Sections/SectionAsset.h"
#include "game/Scenes/Navigation/SceneButtons.h"

namespace Content {

using namespace Kit;
using Ondrel::KeltorMath::SectionAsset;

namespace {

// The title bar's margin and height plus a gap of 12. AddToolPage insets the page by this much, so
// its first row starts clear of the bar.
constexpr float HeaderHeight = Metrics::Margin + Metrics::Control + 12;

} // namespace

Node AddToolPage(SceneObject& root, const std::string& titleKey, Tone hue) {
    const Node screen = Screen(root);
    Backdrop(screen, "backdrops/home");
    const Node area = screen.Child("Area").Stretch({0, HeaderHeight, 0, Metrics::Margin});
    TitleBar(screen, titleKey, hue);
    Reveal(root);
    return area.Child("Page").Width(ToolPageWidth).Column({.spacing = 16});
}

// Returns the button it was given, so the call can be wrapped around the one that makes it.
Widget<UI::Button> LeadTo(const std::string& sceneKey, Widget<UI::Button> button) {
    auto& navigation = button.Add<Ondrel::Navigation::LoadSceneButton>();
    navigation.button = button;
    navigation.sceneToLoad = Ondrel::AssetReferenceScene(sceneKey);
    return button;
}

// The order is the one in which the catalogue lists the locations; nothing is sorted here. With no
// section entered the list is empty.
std::vector<std::shared_ptr<const SectionAsset>> AllSectionAssets() {
    std::vector<std::shared_ptr<const SectionAsset>> assets;
    for (const ResourceLocation& location : Catalogue::Locate(SectionAsset::Label))
        assets.push_back(Catalogue::Get<SectionAsset>(location.key));
    return assets;
}

} // namespace Content
