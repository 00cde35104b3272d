#include "core/System/Device/DisplayCutoutMode.h"
#include "engine/Device/Screen.h"
#include "tests/support/Device/FakeAndroid.h"
#include "tests/support/Device/TestDevice.h"
#include "tests/support/Scene/SceneTest.h"
#include "tests/support/Services/Recorders.h"

namespace Ondrel::Core {
namespace {

class DisplayCutout : public Testing::SceneTest {
protected:
    void Ensure() { DisplayCutoutMode(analytics, diagnostics).EnsureRenderingBehindNotch(); }
    void LoadScene() const {
        Await(Scenes::Load("Home", [](SceneObject&) {}));
    }

    Testing::TestDevice device;
    Testing::AnalyticsRecorder analytics;
    Testing::DiagnosticsRecorder diagnostics;
};

TEST_F(DisplayCutout, NothingHappensWhereThereAreNoCutouts) {
    Ensure();
    Testing::FakeAndroid::Install()->sdkLevel = 27;
    Ensure();
    LoadScene();
    EXPECT_THAT(log.Messages(),
                testing::ElementsAre("[DisplayCutoutMode]: not supported by runtime platform. Do nothing.",
                                     "[DisplayCutoutMode]: not supported android '27' sdk version."));
}

TEST_F(DisplayCutout, EverySceneFillsTheScreenAndAFailureIsOnlyReported) {
    const auto android = Testing::FakeAndroid::Install();
    android->sdkLevel = 28;
    Ensure();
    android->RunInterfaceThread();
    LoadScene();
    EXPECT_EQ(log.Messages().back(), "[DisplayCutoutMode.OnSceneLoaded]: scene: Home, cutout mode: 1, "
                                     "flags: 1011100000110,fullScreen: True, fullScreenMode: FullScreenWindow");

    android->failingMember = "getDecorView";
    LoadScene();
    ASSERT_EQ(diagnostics.reports.size(), 1);
    EXPECT_EQ(diagnostics.reports[0].message, "Window.getDecorView failed");
}

} // namespace
} // namespace Ondrel::Core
