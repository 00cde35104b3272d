/*
 * Shares helpers that draw a layout into a list and take the quads apart into sprites and screen
 * rectangles, for tests of laid-out writing.
 */
#pragma once

#include "engine/Graphics/DrawList.h"
#include "engine/Localization/Writing.h"

#include <gmock/gmock.h>

#include <vector>

namespace Engine {

class WritingTest : public testing::Test {
protected:
    // The settings are static and outlive a test. A destructor puts them back even when an
    // assertion has ended the test early.
    ~WritingTest() override {
        Writing::SetLanguage("en");
        Writing::SetEasternArabicDigits(false);
    }

    /// One quad for every glyph or sign that a layout draws.
    static std::vector<Quad> Drawn(const auto& layout, Color color = {}) {
        DrawList list;
        layout.Draw(list, {}, color);
        return {list.Quads().begin(), list.Quads().end()};
    }

    static std::vector<Sprite> Shapes(const std::vector<Quad>& quads) {
        std::vector<Sprite> shapes;
        shapes.reserve(quads.size());
        for (const Quad& quad : quads)
            shapes.push_back(quad.sprite);
        return shapes;
    }

    static Rect Place(const Quad& quad) { return quad.toScreen.Bounds(quad.target); }

    static constexpr Rect Roomy{{0, 0}, {1200, 700}};
};

} // namespace Engine
