#pragma once

#include "engine/Input/PointerHandlers.h"
#include "engine/UI/Element.h"

namespace Engine::UI {

/// Moves `content` inside its parent, the viewport, by dragging and by the wheel. A `RectMask` there hides the rest.
///
/// The scroll position is nothing but the content's local position, which others may set or tween. What they set is
/// kept within the ends; only the player's hand pulls past them. Content that fits stays where its anchors put it.
class ScrollView : public Element, public IDragHandler, public IWheelHandler {
public:
    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;

    /// From 0 to 1: x from the left end to the right, y from the bottom to the top. It is 0 where the content fits.
    Vector2 NormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float x) { JumpTo(0, x); }
    void SetVerticalNormalizedPosition(float y) { JumpTo(1, y); }

    /// Jumps so that a rectangle of the content is as near to the middle as the ends allow.
    void CenterOn(RectTransform& item);

    /// Whether it is being dragged, or still glides or springs back.
    bool IsMoving() const { return dragPointerId || isCoasting; }

    RectTransform& Viewport() const;

protected:
    void OnLateUpdate() override;
    void OnDisable() override { Stop(); }

private:
    bool BlocksPointer() const override { return true; }
    bool CatchesPress() const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const WheelInput& input) override;

    /// The content's local positions between the ends.
    Rect Range() const;
    Vector2 Position() const { return content->GetTransform().LocalToParent().origin; }
    Vector2 Axes() const { return {horizontal, vertical}; }
    Vector2 ToViewport(Vector2 screenPoint) const;

    void MoveTo(Vector2 position);
    void JumpTo(int axis, float normalized);
    void Stop();
    void TrackVelocity(float seconds);
    void Coast(float seconds);

    std::optional<int> dragPointerId;

    /// From the pointer to where the content would be if the ends did not hold it back.
    Vector2 grabOffset{0};

    bool isCoasting = false;
    Vector2 velocity{0};
    Vector2 lastFramePosition{0};
    Vector2 movedTo{0};
};

} // namespace Engine::UI
