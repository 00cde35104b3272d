/*
 * Builds the music, sound and language controls by putting a binding component on the same object
 * as a ready-made round control. The binding is then pointed at that control, so callers need no
 * wiring of their own.
 */
#include "content/Kit/Settings.h"

#include "content/Kit/Buttons.h"
#include "content/Kit/Inputs.h"
#include "game/App/Audio/AudioControls.h"
#include "game/Localization/LocaleDropdown.h"

namespace Content::Kit {
namespace {

/// Fits "Indonesia (id)" and "English (en-GB)" on one line.
constexpr float LanguageListWidth = 500;

template <class Binding>
Widget<UI::Toggle> AudioSwitch(Node parent, std::string name, const std::string& icon) {
    // The icon's name gives both pictures: "music" becomes "music-on" and "music-off". The object
    // itself is renamed below, so it is found as "MusicSwitch" and not by an icon.
    const Widget toggle = RoundToggle(parent, icon + "-on", icon + "-off");
    toggle.Object().name = std::move(name);
    auto& binding = toggle.template Add<Binding>();
    binding.toggle = toggle;
    binding.line = toggle->checkmark;
    return toggle;
}

} // namespace

Widget<UI::Toggle> MusicSwitch(Node parent) {
    return AudioSwitch<Ondrel::Audio::MusicAudioToggle>(parent, "MusicSwitch", "music");
}

Widget<UI::Toggle> SoundSwitch(Node parent) {
    return AudioSwitch<Ondrel::Audio::SfxAudioToggle>(parent, "SoundSwitch", "sound");
}

Widget<UI::Dropdown> LanguageList(Node parent) {
    const Widget list = RoundDropdown(parent, "Language", "language", LanguageListWidth);
    list.Add<Vastrum::App::UI::LocaleDropdown>().dropdown = list;
    return list;
}

} // namespace Content::Kit
