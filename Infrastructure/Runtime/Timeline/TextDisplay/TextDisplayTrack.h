#pragma once

#include "Infrastructure/Runtime/Timeline/PostPlaybackState.h"
#include "Infrastructure/Runtime/Timeline/TimelineClipMixer.h"
#include "engine/UI/TextGraphic.h"

namespace Vastrum::Timeline::Text {

struct TextDisplayBehaviour {
    Color color = Color::Hex(0x0A2BAA);
    std::string text = " ";
};

/// Shows the heaviest clip's text in the blend of all clips' colours, and between clips what others have set.
class TextDisplayMixerBehaviour final : public TimelineClipMixer<UI::TextGraphic, TextDisplayBehaviour> {
public:
    PostPlaybackState postPlaybackState = PostPlaybackState::LeaveAsIs;

private:
    /// The track must be bound to the text itself; its object will not do.
    Ref<UI::TextGraphic> GetController(const TimelineBinding& binding) const override;

    void Mix(UI::TextGraphic& graphic) override;
    void OnGraphStop() override;
    void AdoptChangesByOthers(const UI::TextGraphic& graphic);

    Color m_DefaultColor{0, 0, 0, 0};
    std::string m_DefaultText;
    Color m_AssignedColor{0, 0, 0, 0};
    std::optional<std::string> m_AssignedText;
};

using TextDisplayClip = TimelineClip<TextDisplayBehaviour, ClipCaps::Blending>;
using TextDisplayTrack = RevertibleTrack<TextDisplayClip, TextDisplayMixerBehaviour>;

} // namespace Vastrum::Timeline::Text
