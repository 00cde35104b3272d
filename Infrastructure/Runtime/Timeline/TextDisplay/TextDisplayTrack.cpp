/*
 * Drives a text's wording and colour from clips while respecting what others set. Each frame first
 * compares the graphic with the mixer's assigned values and takes differences as the new defaults,
 * then writes the blend. The defaults fill in where clips leave room, and can be restored on
 * stopping.
 */
#include "Infrastructure/Runtime/Timeline/TextDisplay/TextDisplayTrack.h"

#include "Infrastructure/Runtime/Timeline/ClipContest.h"

#include <glm/vec4.hpp>

namespace Vastrum::Timeline::Text {
namespace {

bool Differ(Color first, Color second) {
    // The square of a distance of 1e-5, so that tiny rounding differences do not pass for a change
    // by others.
    constexpr float LeastSquaredDistance = 1e-10f;
    const glm::vec4 gap(first.r - second.r, first.g - second.g, first.b - second.b, first.a - second.a);
    return glm::dot(gap, gap) >= LeastSquaredDistance;
}

} // namespace

Ref<UI::TextGraphic> TextDisplayMixerBehaviour::GetController(const TimelineBinding& binding) const {
    return binding.As<UI::TextGraphic>();
}

void TextDisplayMixerBehaviour::Mix(UI::TextGraphic& graphic) {
    // This has to come before the writes below, which would cover up a change made since the last
    // frame.
    AdoptChangesByOthers(graphic);
    const ClipContest contest(Inputs());

    m_AssignedColor = m_DefaultColor * contest.DefaultWeight();
    for (const Input& input : Inputs())
        m_AssignedColor = m_AssignedColor + input.settings.color * input.weight;
    graphic.SetColor(m_AssignedColor);

    if (contest.Heaviest())
        m_AssignedText = contest.Heaviest()->settings.text;
    graphic.SetText(contest.DefaultWins() ? m_DefaultText : m_AssignedText.value_or(m_DefaultText));
}

void TextDisplayMixerBehaviour::OnGraphStop() {
    if (GetTarget() && RevertsOnStop(postPlaybackState)) {
        GetTarget()->SetText(m_DefaultText);
        GetTarget()->SetColor(m_DefaultColor);
    }
}

void TextDisplayMixerBehaviour::AdoptChangesByOthers(const UI::TextGraphic& graphic) {
    if (Differ(graphic.GetColor(), m_AssignedColor))
        m_DefaultColor = graphic.GetColor();
    // An empty optional differs from every string, so the graphic's own text is the default until
    // a clip has supplied one.
    if (graphic.Text() != m_AssignedText)
        m_DefaultText = graphic.Text();
}

} // namespace Vastrum::Timeline::Text
