#pragma once

#include "core/Prelude.h"
#include "engine/UI/Controls/ScrollView.h"

namespace Ondrel::MirrowfenGame::ScrollRectExtensions {

inline constexpr Seconds DefaultScrollTime = 1s;

/// The bottom left, and the top right.
inline constexpr Vector2 StartPosition{0, 0};
inline constexpr Vector2 EndPosition{1, 1};

/// Scrolls evenly to a normalised position: sideways and then up or down, taking `scrollTime` for each way that the
/// view scrolls.
Task<> ScrollToPosition(Ref<UI::ScrollView> scrollRect, Vector2 newPosition, CancellationToken cancellationToken,
                        Seconds scrollTime = DefaultScrollTime);

Task<> ScrollToStart(UI::ScrollView& scrollRect, const CancellationToken& cancellationToken,
                     Seconds scrollTime = DefaultScrollTime);
Task<> ScrollToEnd(UI::ScrollView& scrollRect, const CancellationToken& cancellationToken,
                   Seconds scrollTime = DefaultScrollTime);

} // namespace Ondrel::MirrowfenGame::ScrollRectExtensions
