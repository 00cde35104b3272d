/*
 * Assembles the level scenes and enters them, with their win and lose dialogs, in the catalogue.
 * One builder serves all four levels, which differ here in key and landscape. It makes the field
 * and the interface first, then hands their parts to the rules object. The countdown and the task
 * panel are two states of one machine, which starts with the countdown.
 */
#include "content/Level/LevelScene.h"

#include "content/Field/Field.h"
#include "content/Keys.h"
#include "content/Kit/Pictures.h"
#include "content/Kit/Sound.h"
#include "content/Kit/Texts.h"
#include "content/Level/EndDialogs.h"
#include "content/Level/Pause.h"
#include "content/Level/TaskPanel.h"
#include "content/Loading/LoadingScene.h"
#include "core/StateManagment/StateMachine.h"
#include "engine/Assets/Catalogue.h"
#include "game/Levels/Math/Components/Shooter/ProblemController.h"
#include "game/Levels/Math/Components/UI/LevelProgressBar.h"
#include "game/Levels/Math/Components/UI/MathCountDown.h"
#include "game/Scenes/Level/CompletedLevel.h"

namespace Content {

using namespace Kit;
using namespace Ondrel::KeltorMath;
using Ondrel::Core::StateManagment::State;
using Ondrel::Core::StateManagment::StateMachine;

namespace {

Problems::MathCountDown& AddCountDown(Node phases) {
    const Node phase = phases.Child("CountDown");
    Ribbon(phase, "level.getReady", Tone::Tangerine, 720).node.At(Anchor::Top, {0, -Metrics::Margin});

    auto& countDown = phase.Add<Problems::MathCountDown>();
    countDown.countValue = 3;
    countDown.textMesh = Outlined(Label(phase, "Count", {.size = 380})).Place(Anchor::Center, {0, 110}, Vector2(480));
    // Has to come after `Outlined`, which paints the label white.
    countDown.textMesh->SetColor(Palette::Sun);

    AudioSource& tick = AddSoundSource(phase, Channel::Sfx);
    tick.clip = AudioClip::Load("tick");
    // The lambda refers to the source, so the source itself keeps the subscription and the two
    // belong together.
    tick.Keep(countDown.Ticked().Subscribe([&tick] { tick.Play(); }));
    return countDown;
}

Problems::LevelProgressBar& AddGrumkinsLeft(Node screen) {
    const Node sign = Shape(screen, "panel").Size({136, 196}).InCorner(Anchor::TopLeft);
    Icon(sign, "grumkin", Palette::SoftInk).At(Anchor::Top, {0, -22});

    // The counter sits on the sign and is given just a text to write to, so what is left shows as
    // a number.
    auto& counter = sign.Add<Problems::LevelProgressBar>();
    counter.progressText = Label(sign, "GrumkinsLeft", {.size = 72}).Place(Anchor::Bottom, {0, 20}, {120, 88});
    return counter;
}

void BuildLevel(SceneObject& root, Landscape landscape) {
    const Field field = AddField(root, {landscape});
    const Node screen = Screen(root, "Level");
    const Node phases = screen.Child("Phases");
    // Covers the countdown and the task panel, which are built below this node. The grumkin
    // counter hangs from the screen instead and is not hidden with them.
    HideWhilePaused(phases);

    auto& level = root.AddChild("Rules").Add<Problems::ProblemController>();
    level.player = field.player;
    level.enemySpawner = field.spawner;
    level.countDown = AddCountDown(phases);
    level.taskPanel = AddTaskPanel(phases);
    level.progressBar = AddGrumkinsLeft(screen);

    // Both phases need a `State` of their own. The one on the countdown is passed to the machine
    // as its first, so the task panel has to wait for its turn.
    level.taskPanel->Owner().Add<State>();
    phases.Add<StateMachine>().initialState = level.countDown->Owner().Add<State>();

    AddPause(root, screen);
    AddBackgroundMusic(root, "level");
    Reveal(root);
}

void EnterLevel(const char* key, Landscape landscape) {
    // The landscape is captured by value, because the builder is stored and may run long after
    // this call has returned.
    Engine::Catalogue::AddScene(key, [landscape](SceneObject& root) { BuildLevel(root, landscape); });
}

} // namespace

void EnterLevels() {
    EnterLevel(Keys::MeadowLevel, Landscape::Meadow);
    EnterLevel(Keys::OrchardLevel, Landscape::Orchard);
    EnterLevel(Keys::MarshLevel, Landscape::Marsh);
    EnterLevel(Keys::SnowLevel, Landscape::Snow);
    // The dialogs are entered once and shared by all the levels, under the keys that
    // `CompletedLevel` defines.
    Engine::Catalogue::AddTemplate(CompletedLevel::WinDialogKey, BuildWinDialog);
    Engine::Catalogue::AddTemplate(CompletedLevel::LoseDialogKey, BuildLoseDialog);
}

} // namespace Content
