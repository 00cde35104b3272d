#pragma once

#include "engine/UI/Element.h"

namespace Engine::UI {

/// Places the active children of its object. `RectTransform::SetFit` makes the object as large as they need.
class LayoutGroup : public Element {
public:
    /// Swaps left and right, for scripts that are read from the right.
    void SetMirrored(bool value);

    /// The size that the children need, at the given width or with all the width they want.
    Vector2 Measure(std::optional<float> width) const;
    void Arrange(const Rect& rect) const;

    /// Whether a group on the parent places this child.
    static bool Arranges(const RectTransform& child);

protected:
    using Children = std::vector<RectTransform*>;

    LayoutGroup(const Insets& padding, Vector2 alignment) : padding(padding), alignment(alignment) {}

    /// A place for each child, given the room inside the padding. Only how they lie to each other matters.
    virtual std::vector<Rect> Distribute(const Children& children, Vector2 room) const = 0;

    Vector2 Alignment() const { return alignment; }

private:
    Children Members() const;

    Insets padding;
    Vector2 alignment;
    bool isMirrored = false;
};

struct LineSettings {
    float spacing = 0;
    Insets padding;
    Vector2 alignment = Anchor::Center;
};

/// Children in a line. Each keeps its fixed or fitted size; one that stretches gets, across the line, all the room, and
/// along it, a share of what the others leave.
class LineLayout : public LayoutGroup {
protected:
    LineLayout(int axis, const LineSettings& settings)
        : LayoutGroup(settings.padding, settings.alignment), axis(axis), spacing(settings.spacing) {}

private:
    std::vector<Rect> Distribute(const Children& children, Vector2 room) const override;
    std::vector<Vector2> Sizes(const Children& children, Vector2 room) const;

    int axis;
    float spacing;
};

/// From left to right.
class RowLayout final : public LineLayout {
public:
    explicit RowLayout(const LineSettings& settings = {}) : LineLayout(0, settings) {}
};

/// From top to bottom.
class ColumnLayout final : public LineLayout {
public:
    explicit ColumnLayout(const LineSettings& settings = {}) : LineLayout(1, settings) {}
};

struct GridSettings {
    Vector2 cellSize{100};
    Vector2 spacing{0};

    /// Cells are filled row by row, with as many columns as fit unless a number is given.
    std::optional<int> columns;
    std::optional<int> maxColumns;

    /// With a number of rows they are filled column by column instead.
    std::optional<int> rows;

    Insets padding;
    Vector2 alignment = Anchor::Center;
};

/// Children in cells of one size, from the top left.
class GridLayout final : public LayoutGroup {
public:
    explicit GridLayout(const GridSettings& settings = {})
        : LayoutGroup(settings.padding, settings.alignment), settings(settings) {}

    Vector2 Spacing() const { return settings.spacing; }
    void SetSpacing(Vector2 spacing);

private:
    std::vector<Rect> Distribute(const Children& children, Vector2 room) const override;
    glm::ivec2 CellOf(int index, float width) const;

    GridSettings settings;
};

} // namespace Engine::UI
