#include "Infrastructure/Runtime/Timeline/TextDisplay/TextDisplayTrack.h"

#include "Infrastructure/Runtime/Timeline/ClipContest.h"

#include <glm/vec4.hpp>

namespace Vastrum::Timeline::Text {
namespace {

bool Differ(Color first, Color second) {
    constexpr float LeastSquaredDistance = 1e-10f;
    const glm::vec4 gap(first.r - second.r, first.g - second.g, first.b - second.b, first.a - second.a);
    return glm::dot(gap, gap) >= LeastSquaredDistance;
}

} // namespace

Ref<UI::TextGraphic> TextDisplayMixerBehaviour::GetController(const TimelineBinding& binding) const {
    return binding.As<UI::TextGraphic>();
}

void TextDisplayMixerBehaviour::Mix(UI::TextGraphic& graphic) {
    AdoptChangesByOthers(graphic);
    const ClipContest contest(Inputs());

    assignedColor = defaultColor * contest.DefaultWeight();
    for (const Input& input : Inputs())
        assignedColor = assignedColor + input.settings.color * input.weight;
    graphic.SetColor(assignedColor);

    if (contest.Heaviest())
        assignedText = contest.Heaviest()->settings.text;
    graphic.SetText(contest.DefaultWins() ? defaultText : assignedText.value_or(defaultText));
}

void TextDisplayMixerBehaviour::OnGraphStop() {
    if (Target() && RevertsOnStop(postPlaybackState)) {
        Target()->SetText(defaultText);
        Target()->SetColor(defaultColor);
    }
}

void TextDisplayMixerBehaviour::AdoptChangesByOthers(const UI::TextGraphic& graphic) {
    if (Differ(graphic.GetColor(), assignedColor))
        defaultColor = graphic.GetColor();
    if (graphic.Text() != assignedText)
        defaultText = graphic.Text();
}

} // namespace Vastrum::Timeline::Text
