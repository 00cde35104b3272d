/*
 * Places sprites side by side, centred on the owner, by writing the local positions of its
 * children. The row is collected after the wait and used at once, so its raw pointers are not held
 * across a frame.
 */
#include "core/System/Layout/HorizontalLayoutGroupSprite.h"

#include "engine/Async/Waits.h"

namespace Ondrel::Core {

Task<> HorizontalLayoutGroupSprite::AlignInNextFrame() {
    co_await NextFrame(DestroyToken());
    Align(Collect());
}

std::vector<HorizontalLayoutGroupSprite::SpriteRendererData> HorizontalLayoutGroupSprite::Collect() const {
    std::vector<SpriteRendererData> row;
    for (const auto& child : Owner().Children())
        if (const auto* renderer = child->FindInChildren<SpriteRenderer>(); renderer && child->IsActive())
            row.push_back({renderer, child.get()});
    return row;
}

void HorizontalLayoutGroupSprite::Align(const std::vector<SpriteRendererData>& row) const {
    // Starting at minus one gap cancels the gap after the last sprite. Widths 2 and 4 with spacing
    // 1 give 7, so the centres land at -2.5 and 1.5.
    float total = -spacing;
    for (const SpriteRendererData& item : row)
        total += item.Width() + spacing;

    float left = -total / 2;
    for (const SpriteRendererData& item : row) {
        const float width = item.Width();
        item.ObjectToAlign->GetTransform().SetLocalPosition(Vector3(left + width / 2, 0, 0));
        left += width + spacing;
    }
}

} // namespace Ondrel::Core
