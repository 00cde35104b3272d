#pragma once

#include "engine/Graphics/DrawList.h"
#include "engine/Text/TextStyle.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

struct MathBox;

/// A math text set in a box, on one line, with the digits of the current `Writing`. Any text makes one.
///
/// It is as high below the line of its signs as above it, so that the signs stay put when a fraction comes or goes.
class MathLayout {
public:
    MathLayout(std::string_view markup, float fontSize, TextAlignment alignment, const Rect& box);

    /// The room that it takes at its full font size.
    Vector2 NaturalSize() const;

    /// The factor, at most 1, by which it was shrunk to fit its box.
    float FitScale() const { return fitScale; }

    /// The characters that no face can draw.
    const std::string& MissingCharacters() const;

    /// `color` is for all that has no colour of its own; its alpha fades everything.
    void Draw(DrawList& list, const Affine& toScreen, Color color) const;

private:
    std::shared_ptr<const MathBox> formula;
    float fontSize;
    float fitScale = 1;

    /// The left end of the baseline.
    Vector2 origin{0};
};

} // namespace Engine
