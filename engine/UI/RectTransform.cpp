/*
 * Turns anchors, offsets and fitted sizes into transform positions, from the topmost rectangle
 * down. Setters store their value and raise a counter; a query such as GetRect compares the layout
 * version with that of its last layout and, if they differ, lays out the whole tree from its root.
 * The root first renews the cached child, group and graphic pointers if the hierarchy has changed.
 * Each rectangle then takes its area and passes its children to its layout group, or places them
 * by their own anchors.
 */
#include "engine/UI/RectTransform.h"

#include "engine/Device/Screen.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/LayoutGroups.h"

namespace Engine::UI {
namespace {

std::uint64_t layoutInvalidations = 0;
Vector2 laidOutScreenSize{0};

/// An object that merely holds others needs none, unless a layout group has to place it.
bool NeedsRectangle(const SceneObject& object, bool isBelowGroup) {
    return object.Find<RectTransform>() || object.Find<Element>() ||
           (isBelowGroup && object.FindInChildren<Element>(Include::Inactive));
}

} // namespace

void InvalidateLayout() {
    ++layoutInvalidations;
}

std::uint64_t LayoutVersion() {
    // The screen size is polled here, so a resize counts as an invalidation the next time anyone
    // asks for the version.
    if (const Vector2 size = Screen::Current().Size(); std::exchange(laidOutScreenSize, size) != size)
        InvalidateLayout();
    return layoutInvalidations + SceneObject::HierarchyVersion();
}

RectTransform& RectTransform::Of(SceneObject& object) {
    RectTransform* found = object.Find<RectTransform>();
    return found ? *found : object.Add<RectTransform>();
}

RectTransform& RectTransform::Place(Vector2 anchor, Vector2 position, Vector2 fixedSize) {
    sizeDelta = fixedSize;
    return SetAnchors(anchor, anchor).SetPivot(anchor).SetAnchoredPosition(position);
}

RectTransform& RectTransform::Stretch(const Insets& insets, Vector2 from, Vector2 to) {
    // Insets of 10 on all sides give offsets of 10 and -10, so sizeDelta becomes -20 and a parent
    // 200 wide leaves 180.
    const Rect offsets = insets.Inside({});
    return SetAnchors(from, to).SetOffsets(offsets.min, offsets.max);
}

RectTransform& RectTransform::SetWidth(float width) {
    return SetLength(0, width);
}

RectTransform& RectTransform::SetHeight(float height) {
    return SetLength(1, height);
}

RectTransform& RectTransform::SetAnchors(Vector2 from, Vector2 to) {
    anchorMin = from;
    anchorMax = to;
    return Changed();
}

RectTransform& RectTransform::SetPivot(Vector2 value) {
    pivot = value;
    return Changed();
}

RectTransform& RectTransform::SetFit(Fit value) {
    fit = value;
    return Changed();
}

RectTransform& RectTransform::SetFlex(float weight) {
    flex = weight;
    return Changed();
}

RectTransform& RectTransform::IgnoreLayout() {
    ignoresLayout = true;
    return Changed();
}

RectTransform& RectTransform::SetAnchoredPosition(Vector2 position) {
    anchoredPosition = position;
    // AnchoredPosition adds the shift, so an old one has to go or it would be added to the new
    // position.
    SetShift(Vector2(0));
    return Changed();
}

void RectTransform::SetShift(Vector2 shift) {
    GetTransform().SetLocalPosition(placedAt + shift);
    // The first layout must not take this for a position.
    isPlaced = isPlaced || shift != Vector2(0);
}

RectTransform& RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    sizeDelta = max - min;
    // Uses the pivot as it is now: unless sizeDelta is 0, a later SetPivot changes the offsets.
    return SetAnchoredPosition(min + sizeDelta * pivot);
}

RectTransform& RectTransform::SetLength(int axis, float length) {
    // Both anchors collapse to the point between them that the pivot was tied to, so the pivot
    // stays where it is: 0 and 1 with pivot 0.5 become 0.5.
    anchorMin[axis] = anchorMax[axis] = glm::mix(anchorMin[axis], anchorMax[axis], pivot[axis]);
    sizeDelta[axis] = length;
    return Changed();
}

RectTransform& RectTransform::Changed() {
    InvalidateLayout();
    return *this;
}

Rect RectTransform::GetRect() {
    RebuildLayout();
    return LocalRect();
}

Rect RectTransform::ScreenRect() {
    // The layout must come first, since it moves the transforms that the next line reads.
    const Rect rect = GetRect();
    return GetTransform().LocalToWorld().Bounds(rect);
}

void RectTransform::RebuildLayout() {
    if (laidOutVersion == LayoutVersion())
        return;
    RectTransform& root = Root();
    if (root.linkedVersion != SceneObject::HierarchyVersion()) {
        root.Link();
        root.linkedVersion = SceneObject::HierarchyVersion();
    }
    root.OccupyAsRoot();
}

Vector2 RectTransform::SizeWithin(Vector2 room) const {
    // With room 400, anchors 0.25 and 0.75 and sizeDelta -20, this is 400 * 0.5 - 20 = 180. An
    // inset larger than the room gives 0, not a negative size.
    Vector2 result = glm::max(room * (anchorMax - anchorMin) + sizeDelta, 0.0f);
    if (fit != Fit::None) {
        // A width that is not fitted is settled before measuring, so that a fitted height can
        // follow it, as with wrapped text.
        const Vector2 content = ContentSize(Fits(0) ? std::nullopt : std::optional(result.x));
        result = {Fits(0) ? content.x : result.x, Fits(1) ? content.y : result.y};
    }
    return result;
}

Vector2 RectTransform::ContentSize(std::optional<float> width) const {
    if (group)
        return group->Measure(width);
    return graphic ? graphic->PreferredSize(width) : Vector2(0);
}

void RectTransform::Occupy(const Rect& area) {
    OccupyAtScale(area, 1);
}

void RectTransform::OccupyAtScale(const Rect& area, float scale) {
    // Written only when the layout's own scale changes, so a scale that was set on the transform
    // by other means survives.
    if (std::exchange(scaleFromLayout, scale) != scale)
        GetTransform().SetLocalScale({scale, scale, 1});
    size = area.Size();
    MovePivotTo(area.min + size * pivot);
    // Marked before the children are laid out, so a GetRect on this rectangle in the meantime does
    // not start the layout again.
    laidOutVersion = LayoutVersion();
    if (group)
        group->Arrange(LocalRect());
    for (RectTransform* child : children)
        if (!group || !LayoutGroup::Arranges(*child))
            child->OccupyByAnchors(LocalRect());
}

RectTransform& RectTransform::Root() {
    RectTransform* root = this;
    // Goes on to the very top, past objects without a rectangle, because layout has to start at
    // the outermost one.
    for (const SceneObject* above = Owner().Parent(); above; above = above->Parent())
        if (auto* rectangle = above->Find<RectTransform>())
            root = rectangle;
    return *root;
}

void RectTransform::Link() {
    children.clear();
    // The group must be found before the children are adopted, which depends on whether there is
    // one.
    group = Owner().Find<LayoutGroup>();
    graphic = Owner().Find<Graphic>();
    AdoptRectanglesBelow(Owner());
}

void RectTransform::AdoptRectanglesBelow(const SceneObject& object) {
    for (const auto& child : object.Children()) {
        if (NeedsRectangle(*child, group != nullptr)) {
            RectTransform& rectangle = *children.emplace_back(&Of(*child));
            // A rectangle adopted through a plain object in between is not a direct child, so the
            // group leaves it to its anchors.
            rectangle.isInGroup = &object == &Owner();
            rectangle.Link();
        } else {
            AdoptRectanglesBelow(*child);
        }
    }
}

void RectTransform::OccupyAsRoot() {
    // The area is centred in screen pixels but sized in canvas units, and the scale about the
    // pivot makes up the difference. With the pivot at the centre, a canvas 960 wide at scale 2
    // covers a screen of 1920.
    if (Owner().Find<Canvas>())
        OccupyAtScale(Rect::Around(Screen::Current().Size() / 2.0f, Canvas::Size()), Canvas::ScaleFactor());
    else
        OccupyByAnchors(Rect::Around(Vector2(0), Canvas::Size()));
}

void RectTransform::OccupyByAnchors(const Rect& parentRect) {
    const Vector2 ownSize = SizeWithin(parentRect.Size());
    // In a parent from 0 to 200, full anchors, pivot 0.5 and an own width of 180 give the anchor
    // 100 and the corner 100 - 90 = 10.
    const Vector2 anchor = parentRect.min + parentRect.Size() * glm::mix(anchorMin, anchorMax, pivot);
    const Vector2 corner = anchor + anchoredPosition - ownSize * pivot;
    Occupy({corner, corner + ownSize});
}

void RectTransform::MovePivotTo(Vector2 position) {
    // A position that was set before the first layout is no shift from anywhere: it is where the object shall stand.
    const bool staysPut = isPlaced ? position == placedAt : Shift() != Vector2(0);
    if (!staysPut)
        GetTransform().SetLocalPosition(position + Shift());
    placedAt = position;
    isPlaced = true;
}

} // namespace Engine::UI
