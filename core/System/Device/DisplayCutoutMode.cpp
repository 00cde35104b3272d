/*
 * Puts the Android activity's window into immersive full screen, with content reaching into the
 * display cutout. The platform and SDK level are checked once; then the active scene is handled
 * directly and later ones through a subscription to scene loads. Each pass changes the screen
 * settings and window attributes on the calling thread, then hands the window to the activity's
 * interface thread, which applies them.
 */
#include "core/System/Device/DisplayCutoutMode.h"

#include "engine/Base/Log.h"
#include "engine/Device/Application.h"
#include "engine/Device/Device.h"
#include "engine/Device/Screen.h"
#include "engine/Scene/Scenes.h"

namespace Ondrel::Core {
namespace {

// Android added the window attribute named below in API level 28, so older systems have no such
// field to set.
constexpr int FirstSdkLevelWithCutouts = 28;
constexpr std::string_view CutoutModeField = "layoutInDisplayCutoutMode";

constexpr int ImmersiveFlags =
    DisplayCutoutMode::SYSTEM_UI_FLAG_HIDE_NAVIGATION | DisplayCutoutMode::SYSTEM_UI_FLAG_FULLSCREEN |
    DisplayCutoutMode::SYSTEM_UI_FLAG_LAYOUT_STABLE | DisplayCutoutMode::SYSTEM_UI_FLAG_LAYOUT_HIDE_NAVIGATION |
    DisplayCutoutMode::SYSTEM_UI_FLAG_LAYOUT_FULLSCREEN | DisplayCutoutMode::SYSTEM_UI_FLAG_IMMERSIVE_STICKY;

// Keeps the handles as members, so that a copy of this struct can carry them to another thread
// after FillScreen has returned.
struct ActivityWindow {
    explicit ActivityWindow(AndroidObject& activity)
        : window(activity.Call<AndroidHandle>("getWindow")),
          attributes(window->Call<AndroidHandle>("getAttributes")),
          decorView(window->Call<AndroidHandle>("getDecorView")) {}

    void LogState(const std::string& sceneName) const {
        const Screen& screen = Screen::Current();
        Log::Info("[DisplayCutoutMode.OnSceneLoaded]: scene: {}, cutout mode: {}, flags: {:b},fullScreen: {}, "
                  "fullScreenMode: {}",
                  sceneName, std::get<int>(attributes->Get(CutoutModeField)),
                  decorView->Call<int>("getSystemUiVisibility"), InvariantText(screen.fullScreen),
                  EnumName(screen.fullScreenMode));
    }

    /// Only the activity's interface thread may do this.
    void Apply() const {
        // Editing the attributes object alone changes nothing on screen; the window takes the new
        // values when the object is handed back to it.
        window->Invoke("setAttributes", {attributes});
        decorView->Invoke("setSystemUiVisibility", {ImmersiveFlags});
    }

    AndroidHandle window;
    AndroidHandle attributes;
    AndroidHandle decorView;
};

void FillScreen(const std::string& sceneName) {
    const AndroidHandle activity = Android::CurrentActivity();
    const ActivityWindow window(*activity);
    // Logged before anything is changed, so the entry shows the state in which the scene was
    // found.
    window.LogState(sceneName);
    Screen::Current().fullScreen = true;
    Screen::Current().fullScreenMode = FullScreenMode::FullScreenWindow;
    window.attributes->Set(CutoutModeField, DisplayCutoutMode::LAYOUT_IN_DISPLAY_CUTOUT_MODE_SHORT_EDGES);
    activity->Invoke("runOnUiThread", {[window] { window.Apply(); }});
}

} // namespace

void DisplayCutoutMode::EnsureRenderingBehindNotch() const {
    if (Application::Current().isEditor || Device::Current().platform != RuntimePlatform::Android) {
        Log::Info("[DisplayCutoutMode]: not supported by runtime platform. Do nothing.");
        return;
    }
    if (const int sdkLevel = Android::SdkLevel(); sdkLevel < FirstSdkLevelWithCutouts) {
        Log::Info("[DisplayCutoutMode]: not supported android '{0}' sdk version.", sdkLevel);
        return;
    }
    OnSceneLoaded(Scenes::Active());
    Log::Info("[DisplayCutoutMode]: Subscribing to scene loaded event.");
    // The handler captures a copy of this object, but the copy holds references to the same
    // services, so those must outlive the subscription.
    Scenes::Loaded().Subscribe([self = *this](const SceneObject& scene) { self.OnSceneLoaded(scene); }).Forget();
}

void DisplayCutoutMode::OnSceneLoaded(const SceneObject& scene) const {
    try {
        FillScreen(scene.name);
    } catch (const std::exception& error) {
        diagnosticsService.Report(error);
    }
}

} // namespace Ondrel::Core
