/*
 * Scrolls a view by tweening one normalised coordinate at a time. Each helper builds a linear
 * tween that reads and writes a single axis, and `ScrollToPosition` awaits them in turn.
 */
#include "game/App/UI/ScrollView/ScrollRectExtensions.h"

#include "Infrastructure/Runtime/Extensions/TweenExtensions.h"

namespace Ondrel::MirrowfenGame::ScrollRectExtensions {

using Vastrum::Infrastructure::Extensions::AsyncTaskExtensions::ToAsyncTask;

namespace {

Tween ScrollSideways(UI::ScrollView& view, float x, Seconds duration) {
    // Both lambdas hold the view by reference, so it must not go away while the tween still calls
    // them.
    const auto get = [&view] { return view.NormalizedPosition().x; };
    const auto set = [&view](float value) { view.SetHorizontalNormalizedPosition(value); };
    return Tween::To(view, get, set, x, duration).SetEase(Ease::Linear);
}

Tween ScrollUpOrDown(UI::ScrollView& view, float y, Seconds duration) {
    const auto get = [&view] { return view.NormalizedPosition().y; };
    const auto set = [&view](float value) { view.SetVerticalNormalizedPosition(value); };
    return Tween::To(view, get, set, y, duration).SetEase(Ease::Linear);
}

} // namespace

Task<> ScrollToPosition(Ref<UI::ScrollView> scrollRect, Vector2 newPosition, CancellationToken cancellationToken,
                        Seconds scrollTime) {
    if (scrollRect->horizontal)
        co_await ToAsyncTask(ScrollSideways(*scrollRect, newPosition.x, scrollTime), cancellationToken);
    // The view may have been destroyed during the sideways scroll, so it is tested again. One that
    // scrolls both ways takes two seconds at the default time.
    if (scrollRect && scrollRect->vertical)
        co_await ToAsyncTask(ScrollUpOrDown(*scrollRect, newPosition.y, scrollTime), cancellationToken);
}

Task<> ScrollToStart(UI::ScrollView& scrollRect, const CancellationToken& cancellationToken, Seconds scrollTime) {
    // The token is copied into the task that this returns, so the caller's reference need not
    // outlast the call.
    return ScrollToPosition(scrollRect, StartPosition, cancellationToken, scrollTime);
}

Task<> ScrollToEnd(UI::ScrollView& scrollRect, const CancellationToken& cancellationToken, Seconds scrollTime) {
    return ScrollToPosition(scrollRect, EndPosition, cancellationToken, scrollTime);
}

} // namespace Ondrel::MirrowfenGame::ScrollRectExtensions
