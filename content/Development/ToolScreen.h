#pragma once

#include "content/Kit/Buttons.h"

namespace Ondrel::KeltorMath {
struct SectionAsset;
}

// What the scenes of the development tools share.
namespace Content {

/// What the narrowest screen has room for.
inline constexpr float ToolPageWidth = 1440 - 2 * Metrics::Margin;

void BuildDevelopmentMenu(SceneObject& root);
void BuildRemoteSettingsPage(SceneObject& root);
void BuildHangTest(SceneObject& root);
void BuildGeneratorBench(SceneObject& root);
void BuildLaboratory(SceneObject& root);

/// A screen with a title and a way back, over the home screen's landscape. Gives the column below the title.
Kit::Node AddToolPage(SceneObject& root, const std::string& titleKey, Tone hue);

/// Makes the button go to the scene.
Kit::Widget<UI::Button> LeadTo(const std::string& sceneKey, Kit::Widget<UI::Button> button);

/// Easiest first.
std::vector<std::shared_ptr<const Ondrel::KeltorMath::SectionAsset>> AllSectionAssets();

} // namespace Content
