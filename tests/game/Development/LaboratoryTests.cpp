/*
 * Tries out the laboratory, where a monster is put together from dropdowns for type, skin, walk
 * and pace and then sent across the view. The tests choose options, spawn monsters with the button
 * and inspect the newest one for its skin, drawing order, position and death. Choices depend on
 * each other: a new type refills the rest, and a new walk changes the paces. Entering is left to
 * each test, so that one of them can change the screen first.
 */
#include "engine/Device/Screen.h"
#include "engine/Graphics/Camera.h"
#include "game/App/DevSettings/Laboratory/LaboratoryController.h"
#include "tests/game/Development/DevelopmentTest.h"

#include <set>

namespace {

using namespace Engine;
using Ondrel::KeltorMath::Problems::ShooterEnemyController;
using testing::Contains, testing::HasSubstr, testing::IsSupersetOf;
using Testing::VisibleTexts;

class Laboratory : public Testing::DevelopmentTest {
public:
    void Enter() {
        OpenMenu();
        Follow("dev.laboratory.title", Content::Keys::Laboratory);
    }

    LaboratoryController& Controller() const { return Find<LaboratoryController>(); }

    ShooterEnemyController& Spawn() {
        Tap(Controller().spawnButton);
        // The newest monster is the last in the scene, so it must be fetched before another is
        // spawned.
        return *Scenes::Active().FindAllInChildren<ShooterEnemyController>().back();
    }

    static float XOf(const Component& component) { return component.GetTransform().Position().x; }
    static bool IsDead(const ShooterEnemyController& monster) {
        return std::ranges::any_of(monster.Grumkin().deathEffects,
                                   [](const auto& effect) { return effect->IsActive(); });
    }

    static int OrderOf(const ShooterEnemyController& monster) {
        return monster.Owner().FindInChildren<SkeletonAnimation>()->sortingOrder;
    }

    /// Chooses each option in turn.
    void ForEachOption(UI::Dropdown& dropdown, const std::function<void(const std::string&)>& action) {
        // Goes through a copy, so the loop and the text passed on stay valid even if a choice
        // refills the dropdown.
        for (const UI::OptionData& option : std::vector(dropdown.Options())) {
            Hand::Choose(dropdown, option.text);
            action(option.text);
        }
    }
};

TEST_F(Laboratory, TheChosenMonsterWalksForTwentySecondsAndDies) {
    Enter();
    Choose("Grumkins", "Fuzzball");
    Choose("Skins", "ginger");
    Choose("Walks", "hop");
    const ShooterEnemyController& monster = Spawn();
    EXPECT_EQ(monster.Name(), "Fuzzball");

    // A walk takes 20 seconds: at 19 the monster is still alive, and at 21 it has arrived and
    // died.
    Run(19s);
    // The log names the clip, which is the walk followed by its pace, so the prefix is enough.
    EXPECT_THAT(log.Messages(), Contains(HasSubstr("selected animation info: [hop-")));
    EXPECT_EQ(monster.Grumkin().skeleton->GetSkeleton().CurrentSkin()->name, "ginger");
    EXPECT_FALSE(IsDead(monster));
    Run(2s);
    EXPECT_TRUE(IsDead(monster));
    EXPECT_NEAR(XOf(monster), Controller().endPosition->Position().x, 0.1f);
}

TEST_F(Laboratory, OffersEveryMonsterInEveryWalkAndSkinAndDrawsLaterOnesInFront) {
    Enter();
    std::set<std::string> seen;
    // Lower than any real order, so the first monster passes the comparison.
    int lastOrder = std::numeric_limits<int>::min();
    ForEachOption(*Controller().typeDropdown, [&](const std::string&) {
        ForEachOption(*Controller().walkAnimationDropdown, [&](const std::string& walk) {
            ForEachOption(*Controller().skinDropdown, [&](const std::string&) {
                const ShooterEnemyController& monster = Spawn();
                seen.insert(monster.Name() + walk + monster.Grumkin().skeleton->GetSkeleton().CurrentSkin()->name);
                // `exchange` stores the new order and returns the one before, so each monster is
                // compared with its predecessor.
                EXPECT_LT(std::exchange(lastOrder, OrderOf(monster)), OrderOf(monster));
            });
        });
    });
    // Five monsters with two walks and two skins each make 20 different combinations. Fewer would
    // mean that a choice did not reach the spawned monster.
    EXPECT_EQ(seen.size(), 5 * 2 * 2);

    // Some are still on their way, and one has not yet set out.
    Spawn();
    GoBackToMenu();
    // Long enough for the walks that were cut off by leaving to have come to their end, so trouble
    // from them would show within this test.
    Run(LaboratoryController::WalkDuration);
}

TEST_F(Laboratory, ANewMonsterResetsAllChoicesAndANewWalkOnlyThePace) {
    Enter();
    Choose("Skins", "snowy");
    Choose("Paces", "stomp-brisk");
    Choose("Walks", "sleepwalk");
    // The skin survives the change of walk, while the pace goes from `stomp-brisk` to the first
    // one of the new walk.
    EXPECT_THAT(VisibleTexts(), IsSupersetOf({"snowy", "sleepwalk", "sleepwalk-slow"}));

    Choose("Grumkins", "Jelly");
    EXPECT_THAT(VisibleTexts(), IsSupersetOf({"honey", "ooze", "ooze-slow"}));

    Choose("Walks", "bounce");
    LaboratoryController& laboratory = Controller();
    // Enabling the controller again resets the skin, the walk and the pace but keeps the type:
    // "bounce" gives way to "ooze", and "Jelly" stays.
    laboratory.SetEnabled(false);
    laboratory.SetEnabled(true);
    EXPECT_THAT(VisibleTexts(), IsSupersetOf({"Jelly", "honey", "ooze", "ooze-slow"}));
}

TEST_F(Laboratory, OnATabletMonstersSetOutFromTheEdgeOfTheView) {
    // A 4:3 screen, set before the game is launched.
    Screen::Current() = {.width = 2048, .height = 1536, .dpi = 264};
    Enter();
    // Moved to the middle, so that a monster found at the edge cannot have got there from this
    // position.
    Controller().spawnPosition->SetPosition({0, 0, 0});
    const Camera& camera = *Camera::Main();
    // The right edge is half the view's width from the camera. The monster is measured right after
    // the tap, before it has walked any distance.
    EXPECT_NEAR(XOf(Spawn()), XOf(camera) + camera.ViewSize().x / 2, 0.01f);
    EXPECT_FALSE(Controller().spawnPlaces.front()->IsActiveAndEnabled());
}

} // namespace
