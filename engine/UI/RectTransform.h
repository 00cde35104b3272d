#pragma once

#include "engine/Scene/SceneObject.h"
#include "engine/UI/Anchors.h"

#include <optional>

namespace Engine::UI {

class Graphic;
class LayoutGroup;

/// Which sides of a rectangle are as long as its content needs: its layout group's, or else its graphic's.
enum class Fit { None, Width, Height, Both };

/// The rectangle of an interface object, anchored in the nearest rectangle above it. At first it fills that one.
///
/// The object's transform stands at the pivot, and scales and turns the whole subtree about it. Moving the transform
/// shifts the rectangle away from where the layout puts it, and the shift holds until the rectangle is placed anew.
/// Layout is done on demand, so sizes are right whenever they are asked for, even before the object is in a scene.
class RectTransform final : public Component {
public:
    /// The object's rectangle, which is added if it has none.
    static RectTransform& Of(SceneObject& object);

    /// A fixed size, with its own `anchor` point at `position` from the same point of the parent.
    RectTransform& Place(Vector2 anchor, Vector2 position, Vector2 size);

    /// Fills the parent, or the part of it between two anchors, but for the insets.
    RectTransform& Stretch(const Insets& insets, Vector2 from = Anchor::BottomLeft, Vector2 to = Anchor::TopRight);

    /// Each of these stops the stretching along its axis; `SetSize` does both.
    RectTransform& SetWidth(float width);
    RectTransform& SetHeight(float height);
    RectTransform& SetSize(Vector2 fixedSize) { return SetWidth(fixedSize.x).SetHeight(fixedSize.y); }

    RectTransform& SetAnchors(Vector2 from, Vector2 to);
    RectTransform& SetPivot(Vector2 value);
    RectTransform& SetFit(Fit value);

    /// Its share, among the children that stretch along a row or column, of the room that the others leave.
    RectTransform& SetFlex(float weight);
    float Flex() const { return flex; }

    /// Keeps it where its own anchors put it, though the parent has a layout group.
    RectTransform& IgnoreLayout();

    /// Where the pivot is, from the anchors.
    Vector2 AnchoredPosition() const { return anchoredPosition + Shift(); }
    RectTransform& SetAnchoredPosition(Vector2 position);

    /// Where the lower left corner is from the lower anchor, and the upper right corner from the upper one.
    Vector2 OffsetMin() const { return AnchoredPosition() - sizeDelta * pivot; }
    Vector2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    RectTransform& SetOffsetMin(Vector2 offset) { return SetOffsets(offset, OffsetMax()); }
    RectTransform& SetOffsetMax(Vector2 offset) { return SetOffsets(OffsetMin(), offset); }

    /// In the object's own space, whose origin is the pivot.
    Rect GetRect();
    Vector2 Size() { return GetRect().Size(); }

    /// The upright rectangle around it, in screen pixels.
    Rect ScreenRect();

    /// How far the transform has been moved from where the layout put it.
    Vector2 Shift() const { return GetTransform().LocalToParent().origin - placedAt; }

    /// Moves the transform so that `Shift` is this.
    void SetShift(Vector2 shift);

    /// Does now whatever layout is due in this interface, so that its transforms can be read.
    void RebuildLayout();

    /// Whether its length along an axis (0 is x, 1 is y) follows the room that it is given.
    bool Stretches(int axis) const { return anchorMin[axis] != anchorMax[axis] && !Fits(axis); }

    /// The size that it takes in a parent of this size. For layout groups.
    Vector2 SizeWithin(Vector2 room) const;

    /// Puts it on `area` of the parent's space and lays out all below it. For layout groups.
    void Occupy(const Rect& area);

private:
    friend class LayoutGroup;

    void OnStart() override { RebuildLayout(); }

    RectTransform& SetOffsets(Vector2 min, Vector2 max);
    RectTransform& SetLength(int axis, float length);
    RectTransform& Changed();

    bool Fits(int axis) const { return fit == Fit::Both || fit == (axis == 0 ? Fit::Width : Fit::Height); }
    Vector2 ContentSize(std::optional<float> width) const;
    Rect LocalRect() const { return {-size * pivot, size * (1.0f - pivot)}; }

    RectTransform& Root();
    void Link();
    void AdoptRectanglesBelow(const SceneObject& object);
    void OccupyAsRoot();
    void OccupyByAnchors(const Rect& parentRect);
    void OccupyAtScale(const Rect& area, float scale);
    void MovePivotTo(Vector2 position);

    Vector2 anchorMin = Anchor::BottomLeft;
    Vector2 anchorMax = Anchor::TopRight;
    Vector2 pivot = Anchor::Center;
    Vector2 anchoredPosition{0};
    Vector2 sizeDelta{0};
    Fit fit = Fit::None;
    float flex = 1;
    bool ignoresLayout = false;

    Vector2 size{0};
    Vector2 placedAt{0};
    bool isPlaced = false;
    float scaleFromLayout = 1;
    bool isInGroup = false;
    std::uint64_t laidOutVersion = 0;

    // These are found anew whenever the hierarchy has changed, before they are used.
    std::vector<RectTransform*> children;
    LayoutGroup* group = nullptr;
    Graphic* graphic = nullptr;
    std::optional<std::uint64_t> linkedVersion;
};

/// Has every interface laid out anew before it is next used.
void InvalidateLayout();

/// Changes whenever something that layout depends on does.
std::uint64_t LayoutVersion();

} // namespace Engine::UI
