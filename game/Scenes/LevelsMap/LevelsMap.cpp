/*
 * Builds the map of the selected section and plays its opening movement. Run sets the title,
 * reports the opening, waits a frame, places the items and only then moves the pointer, which
 * needs those items to exist. The items sit at even steps of the path's parameter, and the pointer
 * walks between the same parameters. What has been visited is kept for the whole process, so a map
 * that is opened again skips the introductory scroll.
 */
#include "game/Scenes/LevelsMap/LevelsMap.h"

#include "Infrastructure/Runtime/Extensions/TweenExtensions.h"
#include "core/Analytics/AnalyticsServices.h"
#include "engine/Async/Waits.h"
#include "engine/Base/ProcessWide.h"
#include "engine/Base/Single.h"
#include "game/App/Analytics/GameAnalytics.h"
#include "game/App/State/Game.h"

#include <fmt/core.h>

#include <set>

namespace Ondrel::KeltorMath {

using namespace Vastrum::Infrastructure::Extensions;

namespace {

constexpr Seconds WalkDuration = 500ms;
constexpr Seconds ShortestScroll = 500ms;
constexpr Seconds LongestScroll = 2s;

/// The sections whose maps have been presented to the end in this run of the game.
std::set<SectionId>& VisitedSections() {
    // A type of its own keeps this set apart from other process-wide values, even from another set
    // of section ids.
    struct Visited {
        std::set<SectionId> sections;
    };
    return ProcessWide<Visited>().sections;
}

Seconds ScrollDuration(float distance, float contentWidth) {
    // A move of 800 in content 3200 wide is a share of 0.25 and takes 875 ms. Content without
    // width counts as share 0, which avoids the division.
    const float share = contentWidth > 0 ? std::min(distance / contentWidth, 1.0f) : 0;
    return ShortestScroll + (LongestScroll - ShortestScroll) * share;
}

} // namespace

Task<> LevelsMap::Run(CancellationToken token) {
    Section* section = MirrowfenGame::Game::Instance().State().SelectedSection().Value();
    titleTextField->SetString(section->Config().levelsMapTitle);
    Vastrum::Zephrane::App::LevelsAnalytics::MapOpened(Core::Analytics::AnalyticsGameHostExtensions::Analytics(),
                                                       section->Id().ToString());
    co_await NextFrame(token);
    SetupContentLayoutFor(*section);
    co_await MovePointerToActiveMapPoint(section, token);
}

void LevelsMap::SetupContentLayoutFor(Section& section) {
    const int count = section.NumberOfLevels();
    if (count < 1)
        throw ArgumentError("A map needs at least one level.", "section");

    // With 3 levels completed, indexes 0 to 3 are active: those three and the next. When all are
    // completed the limit lies past the last index, and every item is active.
    const int lastActiveIndex = std::max(section.NumberOfCompletedLevels(), 0);
    // Five levels give steps of 0.25, from 0 to 1. A single level divides by 1 and stays at 0.
    const float step = 1.0f / static_cast<float>(std::max(count - 1, 1));
    float position = 0;
    for (int index = 0; index < count; ++index) {
        const Template& itemTemplate = index <= lastActiveIndex ? activeItemTemplate : inactiveItemTemplate;
        AddItem(itemTemplate, LevelId::FromIndex(index, section), position);
        // Repeated adding of floats can slip past 1, so the end of the path is the limit.
        position = std::min(position + step, 1.0f);
    }
}

void LevelsMap::AddItem(const Template& itemTemplate, const LevelId& levelId, float splinePosition) {
    SceneObject& object = Instantiate(itemTemplate, *levelItemsContainer);
    object.GetTransform().SetPosition(mapPath->PointAt(splinePosition));
    object.name = fmt::format("Level_{}", levelId.Id());

    auto& item = object.Get<LevelsMapItem>();
    // The provider may be null here. The map keeps ownership of it.
    item.Setup(levelId, splinePosition, itemTitleProvider.get());
    items.emplace_back(item);
}

Task<> LevelsMap::MovePointerToActiveMapPoint(Section* section, CancellationToken token) {
    const LevelsMapItem& from = ItemOf(section->PrevioslySelectedLevelId().Value());
    const LevelsMapItem& to = ItemOf(section->SelectedLevel().Value().Id());
    const bool isFirstVisit = !VisitedSections().contains(section->Id());
    // Comparing addresses is enough, because ItemOf gives the same object for the same level.
    const bool hasChanged = &from != &to;

    pointer->GetTransform().SetPosition(from.GetTransform().Position());
    // A repeat visit jumps straight to the old level. A first visit leaves the view where it is,
    // so that the scroll below runs from there.
    if (!isFirstVisit)
        co_await ScrollContentTo(from, false, token);
    if (hasChanged)
        co_await WalkPointer(from, to, token);
    co_await ScrollContentTo(to, hasChanged || isFirstVisit, token);

    // Reached only when the moves above have finished, so a map left halfway still counts as
    // unvisited.
    VisitedSections().insert(section->Id());
    section->ResetPreviouslySelectedItemsState();
}

Task<> LevelsMap::WalkPointer(const LevelsMapItem& from, const LevelsMapItem& to,
                              const CancellationToken& token) const {
    const Tween walk = TweenExtension::Spline(pointer->GetTransform(), *mapPath, from.SplinePosition(),
                                              to.SplinePosition(), WalkDuration);
    return AsyncTaskExtensions::ToAsyncTask(walk, token);
}

Task<> LevelsMap::ScrollContentTo(const LevelsMapItem& item, bool withAnimation, const CancellationToken& token) const {
    Transform& moved = content->GetTransform();
    // Measured in the content's own space, so the current scroll position does not affect it.
    const float itemX = moved.LocalToWorld().Inverse().Point(item.GetTransform().Position()).x;
    Vector3 target = moved.LocalPosition();
    // Brings the item to the middle of the viewport. With a view 800 wide and an item at 1200, the
    // content moves to -800.
    target.x = scrollView->Size().x / 2 - std::abs(itemX);
    if (!withAnimation) {
        moved.SetLocalPosition(target);
        return Task<>::Completed();
    }
    const Seconds duration = ScrollDuration(std::abs(moved.LocalPosition().x - target.x), content->Size().x);
    return AsyncTaskExtensions::ToAsyncTask(Tween::LocalMove(moved, target, duration).SetEase(Ease::InOutCubic), token);
}

const LevelsMapItem& LevelsMap::ItemOf(const LevelId& levelId) const {
    // Expects exactly one item with this id, so the items must be in place and their ids unique.
    return *Single(items, [&](const Ref<LevelsMapItem>& item) { return item->GetLevelId() == levelId; });
}

} // namespace Ondrel::KeltorMath
