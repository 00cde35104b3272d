/*
 * Tours the screens outside the levels: home, the maps, the parents' section and several dialogs.
 * Stored progress, configuration and locale are set before `Boot`, so that the game starts with
 * them, while the parents' tour sets its switch after it. Taps then lead to a screen, and `Behold`
 * takes the sight.
 */
#include "game/App/State/GameUpdateState.h"
#include "tests/support/Tours/Tour.h"

namespace Testing {
namespace {

const Tour NewcomerTour("newcomer", [](Tourist& tourist) {
    // No progress is stored first, so home and map appear as they do on a first start.
    tourist.Boot();
    tourist.Settle();
    tourist.Behold("home-new");
    tourist.Tap("Addition20");
    tourist.WaitForScene(Content::Keys::LevelsMap);
    tourist.Behold("map-new");
});

const Tour MapsTour("maps", [](Tourist& tourist) {
    // The counts range from 3 to 60, so the maps are seen at different stages. The map sorts by
    // name, so the tour visits "Addition20" first and "Subtraction20" last.
    const std::map<std::string, int> progress{
        {"Addition20", 60}, {"Subtraction20", 41}, {"Mixed20", 18}, {"Multiplication100.Learning", 11},
        {"Division", 3},    {"Fractions", 27},     {"Powers", 7}};
    for (const auto& [section, count] : progress)
        Tourist::StoreProgress(section, count);
    // Set along with the progress, before the boot, so the game starts as already migrated.
    Ondrel::NewStructureUpdate::Migration::SetIsMigrated(true);
    tourist.Boot();
    tourist.Settle();
    tourist.Behold("home");
    tourist.ScrollTo("Lawn");
    tourist.Behold("home-scrolled");

    for (const auto& [section, count] : progress) {
        tourist.GoToMap(section);
        tourist.Run(std::chrono::seconds(2));
        tourist.Behold("map-" + section);
    }
});

const Tour ParentsTour("parents", [](Tourist& tourist) {
    tourist.Boot();
    // Set before the parents' section opens, so that the section can find it.
    Ondrel::NewStructureUpdate::Player::SetCanResetProgress(true);
    tourist.Tap("parents");
    // The gate comes between the tap and the scene, so it must be passed before waiting.
    tourist.PassParentGate();
    tourist.WaitForScene(Content::Keys::ParentsSection);
    tourist.Behold("parents");
    tourist.ScrollTo("privacy.stored.log");
    tourist.Behold("parents-stored");
    tourist.ScrollTo("privacy.sent.links");
    tourist.Behold("parents-sent");
    tourist.Tap("contact.open");
    tourist.Behold("contact-dialog");
});

const Tour HomeDialogsTour("home-dialogs", [](Tourist& tourist) {
    tourist.Boot();
    tourist.Tap("games");
    tourist.Behold("other-games-dialog");
    tourist.Tap("close");
    // The first dialog is closed beforehand, as it could cover this control.
    tourist.Tap("Language");
    tourist.Behold("language-list");
});

const Tour ConsentTour("consent", [](Tourist& tourist) {
    tourist.Configure(R"({"store": "Huawei"})");
    // A run already in Traditional Chinese keeps its locale, and any other switches to Simplified
    // Chinese, so the dialog is seen in one of the two.
    if (tourist.forcedLocale != "zh-Hant")
        tourist.forcedLocale = "zh-Hans";
    tourist.Boot();
    tourist.Behold("consent-dialog");
});

} // namespace
} // namespace Testing
