#pragma once

#include "engine/Graphics/DrawList.h"
#include "engine/UI/RectTransform.h"

namespace Engine::UI {

/// Where and how an object of the interface stands on the screen. All but `rect` is handed down to its children.
struct Placement {
    /// In the object's own space.
    Rect rect;
    Affine toScreen;

    /// The part of the screen that the masks above leave.
    Rect clip;
    float alpha = 1;
    int sortingOrder = 0;
    bool takesPointer = true;

    /// The part of the screen on which the rectangle shows.
    Rect Shown() const { return clip.Intersection(toScreen.Bounds(rect)); }
};

/// A component that takes part in how an interface is drawn or pressed. It does so only while it is enabled.
class Element : public Component {
public:
    /// The object's rectangle, which is added if it has none.
    RectTransform& Rectangle() const;

    /// Alters the placement of its object, and with it that of all below.
    virtual void Adjust(Placement&) const {}

    virtual void Render(DrawList&, const Placement&) const {}

    /// Whether a pointer inside its rectangle stops here, instead of reaching what is behind.
    virtual bool BlocksPointer() const { return false; }

private:
    mutable RectTransform* rectangle = nullptr;
};

/// Fades, locks or lets the pointer through a whole subtree.
class CanvasGroup final : public Element {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }

    /// While false, no control at or below this object can be used.
    bool IsInteractable() const { return isInteractable; }
    void SetInteractable(bool value);

    bool blocksPointer = true;

private:
    void Adjust(Placement& placement) const override;

    float alpha = 1;
    bool isInteractable = true;
};

/// Cuts all that is drawn and pressed at and below its object to the object's rectangle.
class RectMask final : public Element {
    void Adjust(Placement& placement) const override;
};

/// Stops the pointer without showing anything.
class HitArea final : public Element {
    bool BlocksPointer() const override { return true; }
};

} // namespace Engine::UI
