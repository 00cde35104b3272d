/*
 * Serves layout, drawing and pointer hits from one flat list of the objects under the active
 * canvases. LayOut collects the list again after a hierarchy change and has the canvases'
 * rectangles laid out. Refresh builds on that: it derives each node's placement from its parent's
 * and keeps the drawing order sorted. Draw then walks that order from back to front, and ObjectAt
 * from front to back. The constructor ties these to the frame's layout phase, its overlay and the
 * pointer router.
 */
#include "engine/UI/Surface.h"

#include "engine/Base/ProcessWide.h"
#include "engine/Graphics/Frame.h"
#include "engine/Input/PointerRouter.h"
#include "engine/Scene/Scenes.h"
#include "engine/UI/Canvas.h"

#include <algorithm>

namespace Engine::UI {

Surface::Surface() {
    hooks.Add(FrameLoop::On(Phase::Layout, [this] { LayOut(); }));
    hooks.Add(Frame::AddOverlay([this](DrawList& list) { Draw(list); }));
    PointerRouter::Current().AddLayer(PointerLayer::Interface, [this](Vector2 point) { return ObjectAt(point); });
}

Surface& Surface::Current() {
    return ProcessWide<Surface>();
}

void Surface::Draw(DrawList& list) {
    // Put back at the end, so that the last element's clip does not cut what is drawn afterwards.
    const Rect outerClip = list.Clip();
    Visit([&](const Element& element, const Placement& placement) {
        if (placement.alpha > 0 && !placement.clip.IsEmpty()) {
            list.SetClip(placement.clip);
            element.Render(list, placement);
        }
    });
    list.SetClip(outerClip);
}

SceneObject* Surface::ObjectAt(Vector2 screenPoint) {
    Refresh();
    // Alpha is not consulted, so an element that Draw skips as fully transparent can still block
    // the pointer.
    const auto found = std::find_if(backToFront.rbegin(), backToFront.rend(),
                                    [&](const Node* node) { return Blocks(*node, screenPoint); });
    return found == backToFront.rend() ? nullptr : (*found)->object;
}

void Surface::Visit(const std::function<void(Element&, const Placement&)>& visit) {
    Refresh();
    for (const Node* node : backToFront)
        for (Element* element : ElementsOf(*node))
            if (element->IsEnabled())
                visit(*element, node->placement);
}

void Surface::LayOut() {
    if (laidOutVersion == LayoutVersion())
        return;
    // Must precede the use of the roots and nodes, which hold raw pointers into the hierarchy as
    // it was when collected.
    if (collectedVersion != SceneObject::HierarchyVersion())
        Collect();
    for (RectTransform* root : roots)
        root->RebuildLayout();
    laidOutVersion = LayoutVersion();
}

void Surface::Collect() {
    nodes.clear();
    elements.clear();
    roots.clear();
    for (SceneObject* root : Scenes::Roots())
        for (const auto& object : root->Children())
            CollectCanvases(*object);
    // Filled only once the node list is complete, because growing that vector could move the nodes
    // these pointers refer to. Nodes without elements are left out here but stay in the list, as
    // their children inherit placements through them.
    backToFront.clear();
    for (const Node& node : nodes)
        if (node.elementCount > 0)
            backToFront.push_back(&node);
    collectedVersion = SceneObject::HierarchyVersion();
}

void Surface::CollectCanvases(SceneObject& object) {
    if (!object.IsActiveInHierarchy())
        return;
    if (const auto* canvas = object.Find<Canvas>()) {
        roots.push_back(&canvas->Rectangle());
        CollectTree(object, std::nullopt);
        // A canvas further down joins this tree as an ordinary node and does not become a root of
        // its own.
        return;
    }
    for (const auto& child : object.Children())
        CollectCanvases(*child);
}

void Surface::CollectTree(SceneObject& object, std::optional<std::size_t> parent) {
    // Parents are remembered by index, since a reference would not survive the vector's growth. An
    // object's elements are added before its children are visited, so they lie side by side and a
    // start and a count describe them.
    const std::size_t index = nodes.size();
    const std::size_t first = elements.size();
    for (const auto& component : object.Components())
        if (auto* element = dynamic_cast<Element*>(component.get()))
            elements.push_back(element);
    const std::size_t count = elements.size() - first;
    RectTransform* rectangle = count > 0 ? &elements[first]->Rectangle() : object.Find<RectTransform>();
    nodes.push_back({&object, &object.GetTransform(), rectangle, parent, first, count});
    for (const auto& child : object.Children())
        if (child->IsActiveInHierarchy())
            CollectTree(*child, index);
}

void Surface::Refresh() {
    LayOut();
    // Runs in list order, so a parent's placement is ready before its children copy it.
    for (Node& node : nodes)
        Place(node);
    // The nodes share one vector, so comparing addresses compares tree order: at equal sorting
    // order a parent lies behind its children and an earlier sibling behind a later one. No two
    // keys are equal, so an unstable sort will do.
    const auto depth = [](const Node* node) { return std::pair(node->placement.sortingOrder, node); };
    if (!std::ranges::is_sorted(backToFront, {}, depth))
        std::ranges::sort(backToFront, {}, depth);
}

void Surface::Place(Node& node) const {
    Placement& placement = node.placement;
    // Starting from the parent's placement lets alpha, clip and sorting order pass down until an
    // element adjusts them.
    placement = node.parent ? nodes[*node.parent].placement : Placement{};
    placement.toScreen =
        node.parent ? placement.toScreen * node.transform->LocalToParent() : node.transform->LocalToWorld();
    if (node.rectangle)
        placement.rect = node.rectangle->GetRect();
    for (const Element* element : ElementsOf(node))
        if (element->IsEnabled())
            element->Adjust(placement);
}

bool Surface::Blocks(const Node& node, Vector2 screenPoint) const {
    const Placement& placement = node.placement;
    const auto blocks = [](const Element* element) { return element->IsEnabled() && element->BlocksPointer(); };
    // The clip is tested in screen space, the rectangle in the object's own. The determinant is
    // checked before the inverse is taken, because a transform scaled to zero has none.
    return placement.takesPointer && !placement.clip.IsEmpty() && placement.clip.Contains(screenPoint) &&
           std::ranges::any_of(ElementsOf(node), blocks) && placement.toScreen.Determinant() != 0 &&
           placement.rect.Contains(placement.toScreen.Inverse().Point(screenPoint));
}

std::span<Element* const> Surface::ElementsOf(const Node& node) const {
    // The view points into the element list, so it holds only until the next Collect.
    return std::span(elements).subspan(node.firstElement, node.elementCount);
}

} // namespace Engine::UI
