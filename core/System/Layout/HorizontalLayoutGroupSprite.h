#pragma once

#include "core/Prelude.h"
#include "engine/Graphics/SpriteRenderer.h"

namespace Ondrel::Core {

/// Lines up the active children that show a sprite in a row that is centred on its object: once, just after its start.
class HorizontalLayoutGroupSprite : public Component {
public:
    /// Between neighbouring sprites, in world units.
    float spacing = 0;

private:
    struct SpriteRendererData {
        float Width() const { return SpriteRenderer->Bounds().Size().x; }

        const Engine::SpriteRenderer* SpriteRenderer;
        SceneObject* ObjectToAlign;
    };

    void OnStart() override { AlignInNextFrame().Forget(); }

    Task<> AlignInNextFrame();
    std::vector<SpriteRendererData> Collect() const;
    void Align(const std::vector<SpriteRendererData>& row) const;
};

} // namespace Ondrel::Core
