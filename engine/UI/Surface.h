#pragma once

#include "engine/UI/Element.h"

#include <span>

namespace Engine::UI {

/// All active canvases as one sheet: it keeps them laid out, draws them and finds what is under the pointer.
///
/// It works from a flat list of their objects that is renewed only when the hierarchy changes, so a frame in which
/// nothing changes and nothing is drawn costs one comparison.
class Surface {
public:
    Surface();
    static Surface& Current();

    void Draw(DrawList& list);

    /// The foremost object that blocks the pointer at this point of the screen, or null.
    SceneObject* ObjectAt(Vector2 screenPoint);

    /// Calls back with every enabled element, from back to front. The callback must leave the hierarchy as it is.
    void Visit(const std::function<void(Element&, const Placement&)>& visit);

private:
    struct Node {
        SceneObject* object;
        const Transform* transform;
        RectTransform* rectangle;
        std::optional<std::size_t> parent;
        std::size_t firstElement;
        std::size_t elementCount;
        Placement placement;
    };

    void LayOut();
    void Collect();
    void CollectCanvases(SceneObject& object);
    void CollectTree(SceneObject& object, std::optional<std::size_t> parent);

    /// Brings every placement, and the order of drawing, up to date.
    void Refresh();
    void Place(Node& node) const;
    bool Blocks(const Node& node, Vector2 screenPoint) const;
    std::span<Element* const> ElementsOf(const Node& node) const;

    /// Parents come before their children.
    std::vector<Node> nodes;
    std::vector<Element*> elements;
    std::vector<RectTransform*> roots;
    std::vector<const Node*> backToFront;
    std::optional<std::uint64_t> collectedVersion;
    std::optional<std::uint64_t> laidOutVersion;
    CompositeDisposable hooks;
};

} // namespace Engine::UI
