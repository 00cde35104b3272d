#pragma once

#include "engine/UI/Graphic.h"

namespace Engine::UI {

/// How a picture is brought to the shape of its rectangle.
enum class ImageMode {
    Stretch,
    /// All of it, as large as fits.
    KeepAspect,
    /// As small as leaves nothing of the rectangle bare; the rest is cut off.
    Cover,
    /// The corners keep their size, the sides and the middle stretch.
    Sliced,
    /// Repeated at its own size, from the bottom left.
    Tiled,
};

/// A picture or, without one, a rectangle of plain colour. It blocks the pointer unless told otherwise.
class Image : public Graphic {
public:
    explicit Image(Sprite sprite = {}, ImageMode mode = ImageMode::Stretch);

    /// A nine-slice with these borders, in the sprite's units.
    Image(Sprite sprite, const Insets& borders);

    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(Sprite value);

    /// Shown in the place of the sprite, unless it is none.
    Sprite overrideSprite;

    ImageMode mode;
    Insets borders;

    /// Which part of the rectangle `KeepAspect` keeps to, and which part of the picture `Cover` keeps.
    Vector2 alignment = Anchor::Center;

    /// Canvas units to one of the sprite's, for slices, tiles and the preferred size.
    float spriteScale = 1;

    /// The fraction that is shown, growing from `fillOrigin`: one of `Anchor::Left`, `Right`, `Top` and `Bottom`.
    float fillAmount = 1;
    Vector2 fillOrigin = Anchor::Left;

protected:
    void Draw(DrawList& list, const Rect& rect, const Affine& toScreen, Color tint) const override;
    Vector2 Measure(std::optional<float> width) const override;

private:
    Rect FilledPart(const Rect& rect) const;
    void DrawWhole(DrawList& list, const Rect& rect, const Affine& toScreen, Color tint) const;

    Sprite sprite;
};

} // namespace Engine::UI
