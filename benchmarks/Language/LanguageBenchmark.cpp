// Changes the language of the real home screen, in a real window with software GL.

#include "app/Play.h"
#include "content/Keys.h"
#include "engine/Async/Waits.h"
#include "engine/Base/Log.h"
#include "engine/Device/Application.h"
#include "engine/Localization/Localization.h"
#include "game/App/State/Game.h"
#include "game/Localization/GameLocalizationState.h"
#include "game/Localization/LocaleExtensions.h"
#include "tests/support/Base/TemporaryFolder.h"
#include "tests/support/Window/VirtualDisplay.h"

#include <benchmark/benchmark.h>

using namespace Engine;

namespace {

using Duration = std::chrono::duration<double>;

/// From the action until the frame that follows it has been drawn and shown.
Task<Duration> TimeUntilShown(std::function<void()> action) {
    co_await Delay(200ms);
    const auto start = std::chrono::steady_clock::now();
    action();
    co_await NextFrame();
    co_return std::chrono::steady_clock::now() - start;
}

/// Only the first change to a language reads its table and rasterises its glyphs, so there is one to time.
void Report(const std::string& name, Duration duration) {
    const auto replay = [duration](benchmark::State& state) {
        for ([[maybe_unused]] const auto run : state)
            state.SetIterationTime(duration.count());
    };
    benchmark::RegisterBenchmark(name.c_str(), replay)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
}

/// The limit is 100 ms for each.
Task<> TimeEveryLanguage() {
    while (Scenes::Active().name != Content::Keys::Home)
        co_await NextFrame();
    co_await Delay(2s);
    Report("FrameWithoutChange", co_await TimeUntilShown([] {}));

    auto& state = Ondrel::MirrowfenGame::Game::Instance().Localization();
    const LocalesProvider& available = Localization::Current().AvailableLocales();
    for (const Locale& locale : Vastrum::App::UI::LocaleExtensions::RuntimeEnabledLocales(available))
        Report("ChangeLanguage/" + locale.Code(), co_await TimeUntilShown([&] { state.SetSelectedLocale(locale); }));
    Application::Current().Quit();
}

} // namespace

int main(int argumentCount, char** arguments) {
    benchmark::Initialize(&argumentCount, arguments);
    const Testing::VirtualDisplay display;
    const Testing::TemporaryFolder data;
    std::string option = "--data-dir";
    std::string folder = data.Path();
    std::array gameArguments{arguments[0], option.data(), folder.data()};

    Log::SetPrinting(false);
    TimeEveryLanguage().Forget();
    const int status = App::Play("grumkin-math", "production", gameArguments.size(), gameArguments.data());
    return benchmark::RunSpecifiedBenchmarks() > 0 ? status : EXIT_FAILURE;
}
