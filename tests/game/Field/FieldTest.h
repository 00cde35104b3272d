/*
 * Loads a scene, puts a field into it, and gives tests the means to drive and measure that field.
 * Enter has to come first, since it fills the field that the spawner helpers read. The measuring
 * helpers give rectangles in world space, so a figure's bounds compare directly with the view.
 */
#pragma once

#include "content/Field/Field.h"
#include "engine/Device/Screen.h"
#include "engine/Graphics/Camera.h"
#include "tests/support/Game/GameTest.h"

namespace Testing {

/// A test on a field that no level runs, in the booted game.
class FieldTest : public GameTest {
protected:
    using Monster = Ondrel::KeltorMath::Problems::ShooterEnemyController;

    static constexpr glm::ivec2 Phone{1280, 720};
    static constexpr glm::ivec2 WidePhone{2400, 1080};
    static constexpr glm::ivec2 Tablet{1024, 768};

    static void Resize(glm::ivec2 size) {
        Engine::Screen::Current().width = size.x;
        Engine::Screen::Current().height = size.y;
    }

    void Enter(glm::ivec2 screen = Phone, const std::string& sceneName = "Field") {
        // The game boots only if none runs yet, so a test can enter again and again, on a
        // different screen each time.
        if (!Ondrel::MirrowfenGame::Game::HasInstance())
            Boot();
        // The size is set before the load, so that the field is built for that screen.
        Resize(screen);
        Await(Engine::Scenes::Load(sceneName, [this](Engine::SceneObject& root) {
            field = Content::AddField(root, {Content::Landscape::Meadow, Content::Landscape::Snow});
        }));
        Step();
    }

    /// Grumkins take 20 seconds to arrive, and set out every 15.
    void SetUpSpawner(int numberOfMonsters) const {
        field.spawner->Setup({numberOfMonsters, std::chrono::seconds(20), std::chrono::seconds(15)});
    }

    const std::vector<Engine::Ref<Monster>>& Enemies() const { return field.spawner->Enemies(); }

    static Engine::Rect View() {
        return Engine::Rect::Around(Engine::Camera::Main()->GetTransform().Position(),
                                    Engine::Camera::Main()->ViewSize());
    }

    static Engine::SkeletonAnimation& FigureOf(const Monster& monster) {
        return *monster.Owner().FindInChildren<Engine::SkeletonAnimation>();
    }

    static Engine::Rect BoundsOf(Engine::SkeletonAnimation& figure) {
        return figure.GetTransform().LocalToWorld().Bounds(figure.GetSkeleton().Bounds().value());
    }

    // Each Enter overwrites this, so references taken from it before must not be used after.
    Content::Field field;
};

} // namespace Testing
