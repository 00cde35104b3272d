#include "content/Level/EndDialogs.h"

#include "Infrastructure/Runtime/Timeline/Storyboard.h"
#include "content/Kit/Dialog.h"
#include "content/Kit/Pictures.h"
#include "content/Kit/Sound.h"
#include "content/Level/Confetti.h"
#include "game/Scenes/Level/CompletedLevel.h"

namespace Content {

using namespace Kit;
using namespace Ondrel::KeltorMath;
using Vastrum::Timeline::Storyboard;

namespace {

constexpr float EndPictureHeight = 500;

/// In place of the usual dimming, under which golden rays would look muddy.
constexpr Color Festive = Color::Hex(0x6A41B0, 0.92f);

/// They wheel behind the window, by one ray's turn a round.
void AddRays(Node content) {
    // Stretched as a slice, they are rasterised small: their edges go soft, and the dialog need not wait for them.
    const Widget rays = content.Child("Rays").Size(Vector2(2300)).Add<UI::Image>(ShapeSprite("rays"), Insets{});
    rays->SetColor(Palette::Sun);
    rays.Object().SetSiblingIndex(0);
    Storyboard(rays)
        .Turn(rays, 0, -30, {0s, 3s, Vastrum::Timeline::Tweens::TweenType::Linear})
        .AutoPlay(WrapMode::Loop);
}

} // namespace

void BuildWinDialog(SceneObject& root) {
    const Dialog dialog(root, "level.won", {.hue = Tone::Leaf});
    const Node picture = Picture(dialog.body, "pictures/win").Stretch().Height(EndPictureHeight);
    dialog.Answer<DialogResult_Restart>({"restart", "level.again"}, Tone::Quiet)
        .Answer<DialogResult_GoForward>({"play", "level.next"}, Tone::Primary);

    Storyboard(picture).Pop(picture, 0.4f, 1, {80ms, 450ms}).AutoPlay();
    dialog.content.Object().Get<UI::Image>().SetColor(Festive);
    AddRays(dialog.content);
    dialog.content.Child("Confetti").Add<Confetti>();
    PlayOnEnable(root, "win");
}

void BuildLoseDialog(SceneObject& root) {
    Dialog(root, "level.lost", {.hue = Tone::Plum})
        .Picture("pictures/lose", EndPictureHeight)
        .Answer<DialogResult_GoBack>({"map", "level.map"}, Tone::Quiet)
        .Answer<DialogResult_Restart>({"restart", "level.again"}, Tone::Primary);
}

} // namespace Content
