#pragma once

#include "content/Kit/Theme.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/LayoutGroups.h"
#include "engine/UI/RectTransform.h"

namespace Content::Kit {

/// What `Node` and `Widget` share: placing an interface object in a chain of calls. See `UI::RectTransform`.
template <class Self>
class Placeable {
public:
    operator SceneObject&() const { return *object; }
    operator Ref<SceneObject>() const { return *object; }
    SceneObject& Object() const { return *object; }
    UI::RectTransform& Rect() const { return UI::RectTransform::Of(*object); }

    template <class T, class... Args>
    T& Add(Args&&... arguments) const {
        return object->template Add<T>(std::forward<Args>(arguments)...);
    }

    /// Puts its own `anchor` point at `position` from the same point of the parent, at the size that it has been given.
    Self At(Vector2 anchor, Vector2 position = {}) const {
        return After(Rect().SetAnchors(anchor, anchor).SetPivot(anchor).SetAnchoredPosition(position));
    }

    /// In a corner of the parent, a margin away from its sides.
    Self InCorner(Vector2 corner) const { return At(corner, (1.0f - 2.0f * corner) * Metrics::Margin); }

    Self Place(Vector2 anchor, Vector2 position, Vector2 size) const {
        return After(Rect().Place(anchor, position, size));
    }

    Self Stretch(const Insets& insets = {}, Vector2 from = Anchor::BottomLeft, Vector2 to = Anchor::TopRight) const {
        return After(Rect().Stretch(insets, from, to));
    }

    Self Size(Vector2 size) const { return After(Rect().SetSize(size)); }
    Self Width(float width) const { return After(Rect().SetWidth(width)); }
    Self Height(float height) const { return After(Rect().SetHeight(height)); }
    Self Pivot(Vector2 pivot) const { return After(Rect().SetPivot(pivot)); }
    Self Fit(UI::Fit fit = UI::Fit::Height) const { return After(Rect().SetFit(fit)); }
    Self Flex(float weight) const { return After(Rect().SetFlex(weight)); }
    Self IgnoreLayout() const { return After(Rect().IgnoreLayout()); }

    /// These three lay out its children.
    Self Row(const UI::LineSettings& settings = {Metrics::Gap}) const { return After(Add<UI::RowLayout>(settings)); }
    Self Column(const UI::LineSettings& settings = {Metrics::Gap}) const {
        return After(Add<UI::ColumnLayout>(settings));
    }
    Self Grid(const UI::GridSettings& settings) const { return After(Add<UI::GridLayout>(settings)); }

    Self Hidden() const {
        object->SetActive(false);
        return static_cast<const Self&>(*this);
    }

private:
    friend Self;

    explicit Placeable(SceneObject& object) : object(&object) {}

    Self After(const Component&) const { return static_cast<const Self&>(*this); }

    SceneObject* object;
};

/// An interface object while it is being built. It is no handle to keep: fields take a `Ref`.
class Node : public Placeable<Node> {
public:
    Node(SceneObject& object) : Placeable(object) {}

    /// An empty rectangle that fills this one.
    Node Child(std::string name) const { return Node(Object().AddChild(std::move(name))).Stretch(); }
};

/// A node that is known by its main component, which `->` reaches and which a `Ref` field takes from it.
template <class T>
class Widget : public Placeable<Widget<T>> {
public:
    Widget(T& component) : Placeable<Widget>(component.Owner()), component(&component) {}

    T& operator*() const { return *component; }
    T* operator->() const { return component; }
    operator Node() const { return this->Object(); }

    template <class Base>
        requires std::is_base_of_v<Base, T>
    operator Ref<Base>() const {
        return *component;
    }

    Node Child(std::string name) const { return Node(this->Object()).Child(std::move(name)); }

private:
    T* component;
};

/// A canvas over the whole screen, as a child of a scene's root.
Node Screen(SceneObject& root, std::string name = "Screen", int layer = Layer::Screen);

} // namespace Content::Kit
