/*
 * Builds the dialog that asks for a rating, with stars above the request and two answers below.
 */
#include "content/Rating/RatingDialog.h"

#include "content/Kit/Dialog.h"
#include "content/Kit/Pictures.h"
#include "game/App/Rating/RateUs.h"

namespace Content {
namespace {

/// Five in an arch, the largest at its top.
void AddStars(Kit::Node parent) {
    const Kit::Node arch = parent.Child("Stars").Height(220);
    // The middle star comes last, so that it lies over its neighbours. Place 2 gives x 336, y -34,
    // size 132 and angle -22, while place 0 gives y 18 and size 184.
    for (const float place : {-2.0f, 2.0f, -1.0f, 1.0f, 0.0f}) {
        const Kit::Node star = Kit::Picture(arch, "ui/badges#star");
        star.Place(Anchor::Center, {place * 168, 18 - place * place * 13}, Vector2(184 - std::abs(place) * 26));
        star.Object().GetTransform().SetLocalAngle(place * -11);
    }
}

} // namespace

void BuildRatingDialog(SceneObject& root) {
    const Kit::Dialog dialog(root, "rating.title", {.hue = Tone::Tangerine, .width = 1100});
    AddStars(dialog.body);
    dialog.Text("rating.request")
        .Answer<Kit::DialogResult_Cancel>({"clock", "rating.later"}, Tone::Secondary)
        .Answer<Kit::DialogResult_OK>({"star", "rating.rate"}, Tone::Primary);
    // Looks up the modal dialog on the root, so the Dialog must have been made before.
    root.Add<Ondrel::Areas::Rating::CustomRateUsDialog>().dialog = root.Get<Vastrum::App::UI::OkCancelModalDialog>();
}

} // namespace Content
