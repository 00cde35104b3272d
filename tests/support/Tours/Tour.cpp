/*
 * Boots a tourist's game and keeps the process-wide list of tours. Tours add themselves to it as
 * they are constructed, and All hands out the same map, ordered by name.
 */
#include "tests/support/Tours/Tour.h"

#include "Infrastructure/Runtime/App/Preferences/StoredSettingsUtility.h"
#include "engine/Base/ProcessWide.h"
#include "game/Localization/GameLocalizationState.h"
#include "game/Localization/NumbersFormatDialog.h"

namespace Testing {

void Tourist::Boot() {
    using namespace Ondrel::MirrowfenGame;
    if (forcedLocale == "ar") {
        NumbersFormatInitializer::SetIsInitialDialogWasShown(true);
        Ondrel::Player::StoredSettingsUtility::WriteEnumName(GameLocalizationState::NumbersFormatSettingKeyName,
                                                             GameNumbersFormat::EastArabic);
    }
    GameDriver::Boot();
}

using TourList = std::map<std::string, const Tour*>;

Tour::Tour(std::string name, std::function<void(Tourist&)> walk) : name(std::move(name)), walk(std::move(walk)) {
    // The member is read because the parameter has been moved from. The map keeps a bare address,
    // so a tour must stay in place while listed; a repeated name replaces the earlier tour.
    Engine::ProcessWide<TourList>()[this->name] = this;
}

const TourList& Tour::All() {
    return Engine::ProcessWide<TourList>();
}

} // namespace Testing
