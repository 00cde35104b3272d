/*
 * Controls the entry to the beta club, its join screen and a count of visits. The entry is shown
 * or hidden once, by weighing the completed levels against a remote limit. On the screen, the
 * button creates a form from a template and awaits its answer, which decides whether the player
 * goes back or stays.
 */
#include "game/Scenes/BetaTestersClub/BetaTestersClub.h"

#include "engine/Scene/SceneObject.h"
#include "game/App/Analytics/GameAnalytics.h"
#include "game/App/Configuration/RemoteConfig.h"
#include "game/App/State/Game.h"
#include "game/App/UI/Dialogs/IModalDialog.h"

namespace Vastrum::App {

using Ondrel::Core::Analytics::AnalyticsGameHostExtensions::Analytics;
using Ondrel::MirrowfenGame::Game;

namespace {

std::int64_t CountCompletedLevels() {
    std::int64_t total = 0;
    for (const auto* section : Game::Instance().State().Sections())
        total += section->NumberOfCompletedLevels();
    return total;
}

} // namespace

void BetaTestersProgramLoader::OnStart() {
    const auto& club = Game::Instance().RemoteConfig().BetaClub();
    // The limit itself is not enough: at 10, a player with 10 completed levels sees no entry and
    // one with 11 does.
    betaTestersSection->SetActive(club.IsEnabled().Value() &&
                                  club.NumberOfLevelsToShowAfter().Value() < CountCompletedLevels());
}

Task<> BetaTestersClub::OnActivate() {
    Zephrane::App::BetaTestersAnalytics::JoinDialogOpened(Analytics());
    Subscriptions().Add(joinButton->OnClick([this] { JoinToProgram().Forget(); }));
    co_return;
}

Task<> BetaTestersClub::JoinToProgram() const {
    Zephrane::App::BetaTestersAnalytics::JoinButtonClicked(Analytics());
    // Made anew for each click, as a form that is not answered with OK is destroyed below.
    const Ref form = Instantiate(modalDialogTemplate);
    if (UI::DialogResultExtensions::IsOk(co_await form->Get<UI::IModalDialog>().Run(true)))
        co_await Game::Instance().Navigation().GoBack();
    else
        Destroy(*form);
}

void VisitsCounter::OnStart() {
    auto& visits = Infrastructure::Variables::Required(visitsCounterVariable);
    visits.SetValue(visits.Value() + 1);
}

} // namespace Vastrum::App
