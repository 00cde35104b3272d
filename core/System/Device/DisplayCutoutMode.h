#pragma once

#include "core/Analytics/IAnalyticsService.h"
#include "core/Diagnostics/IDiagnosticsService.h"
#include "engine/Scene/SceneObject.h"

namespace Ondrel::Core {

/// On Android, lets every scene fill the whole screen, the part around the notch too.
class DisplayCutoutMode {
public:
    static constexpr int LAYOUT_IN_DISPLAY_CUTOUT_MODE_SHORT_EDGES = 1;
    static constexpr int LAYOUT_IN_DISPLAY_CUTOUT_MODE_NEVER = 2;

    static constexpr int SYSTEM_UI_FLAG_HIDE_NAVIGATION = 0x2;
    static constexpr int SYSTEM_UI_FLAG_FULLSCREEN = 0x4;
    static constexpr int SYSTEM_UI_FLAG_LAYOUT_STABLE = 0x100;
    static constexpr int SYSTEM_UI_FLAG_LAYOUT_HIDE_NAVIGATION = 0x200;
    static constexpr int SYSTEM_UI_FLAG_LAYOUT_FULLSCREEN = 0x400;
    static constexpr int SYSTEM_UI_FLAG_IMMERSIVE = 0x800;
    static constexpr int SYSTEM_UI_FLAG_IMMERSIVE_STICKY = 0x1000;

    DisplayCutoutMode(Analytics::IAnalyticsService& analyticsService,
                      Diagnostics::IDiagnosticsService& diagnosticsService)
        : analyticsService(analyticsService), diagnosticsService(diagnosticsService) {}

    /// Applies to the active scene and, for the rest of the run, to every later one; this object need not be kept.
    void EnsureRenderingBehindNotch() const;

    /// A failure of the platform is reported to diagnostics, and never reaches the scene's load.
    void OnSceneLoaded(const SceneObject& scene) const;

private:
    [[maybe_unused]] Analytics::IAnalyticsService& analyticsService;
    Diagnostics::IDiagnosticsService& diagnosticsService;
};

} // namespace Ondrel::Core
