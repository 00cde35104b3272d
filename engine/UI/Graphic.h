#pragma once

#include "engine/Async/FrameLoop.h"
#include "engine/UI/Element.h"

namespace Engine::UI {

/// Something that is drawn in its object's rectangle: over the objects before it, and under its children.
class Graphic : public Element {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }

    /// Fades a second colour, white at first, by which its own is multiplied. It runs on unscaled time.
    void CrossFadeColor(Color target, Seconds duration);

    /// The two colours together, as they are now.
    Color Tint() const { return color * FadeColor(); }

    /// The size that it needs, at the given width or with all the width it wants.
    Vector2 PreferredSize(std::optional<float> width = {}) const;

    bool blocksPointer = false;

    Task<> Prepare() override;

protected:
    /// Draws into `rect` of the object's own space. The tint holds all its colours and the alpha of the groups above.
    virtual void Draw(DrawList& list, const Rect& rect, const Affine& toScreen, Color tint) const = 0;

    /// All that `Draw` may touch. It is not called while none of that is on the screen.
    virtual Rect DrawnArea(const Rect& rect) const { return rect; }

    /// Works out `PreferredSize`. The answer is kept until `ContentChanged` is called.
    virtual Vector2 Measure(std::optional<float> /*width*/) const { return Vector2(0); }
    void ContentChanged();

private:
    struct Measurement {
        std::optional<float> width;
        Vector2 size;
    };

    void Render(DrawList& list, const Placement& placement) const final;
    bool BlocksPointer() const final { return blocksPointer; }
    Color FadeColor() const;

    Color color;
    Color fadeFrom;
    Color fadeTo;
    Seconds fadeDuration{0};
    std::chrono::duration<double> fadeStart{0};
    mutable std::vector<Measurement> measurements;
};

} // namespace Engine::UI
