#pragma once

#include "engine/Text/TextStyle.h"
#include "engine/UI/Graphic.h"

#include <string>

namespace Engine::UI {

/// What labels and math labels share. Setting things is cheap: a text is laid out only when it is shown or measured.
class TextGraphic : public Graphic {
public:
    const std::string& Text() const { return text; }
    void SetText(std::string value) { Change(text, std::move(value)); }

    /// The characters of the text that no face can draw.
    virtual std::string MissingCharacters() const = 0;

protected:
    explicit TextGraphic(std::string text);

    /// Sets a field that the layout depends on.
    template <class T>
    void Change(T& field, T value) {
        if (field == value)
            return;
        field = std::move(value);
        Invalidate();
    }

    /// Whether the layout that was last made will not do for this rectangle. If so, the caller makes a new one.
    bool NeedsLayout(const Rect& rect) const { return std::exchange(laidOutIn, rect) != rect; }

private:
    void Invalidate();

    std::string text;
    mutable std::optional<Rect> laidOutIn;
    Subscription followsWriting;
};

} // namespace Engine::UI
