#include "engine/Graphics/Frame.h"
#include "engine/Input/Input.h"
#include "engine/UI/Controls/InputField.h"
#include "tests/support/Game/GameDriver.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Engine;
using Testing::GameDriver;

/// The club's sign-up form, opened once, as the game starts only once in a process.
GameDriver& OpenForm() {
    static GameDriver game;
    [[maybe_unused]] static const bool isOpen = [] {
        game.Boot();
        game.Await(
            GameDriver::TheGame().Navigation().GoTo(Ondrel::AssetReferenceScene(Content::Keys::BetaClub), 0s, true));
        game.Tap("club.join");
        game.Settle();
        return true;
    }();
    return game;
}

/// One key typed after a paste of that many bytes, in a frame that is drawn. The field checks the whole text for an
/// address on every change, so a key costs more the more was pasted; the checks' own time limits bound it.
void TypeAfterAPaste(benchmark::State& state) try {
    GameDriver& game = OpenForm();
    SceneObject& field = game.See("Email");
    const std::string pasted(static_cast<std::size_t>(state.range(0)), 'a');
    DrawList picture;
    for ([[maybe_unused]] const auto key : state) {
        field.Get<UI::InputField>().SetText("");
        game.Type(field, pasted);
        const auto start = std::chrono::steady_clock::now();
        game.Send(TextInput{"m"});
        Frame::Compose(picture);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
} catch (const std::exception& error) {
    state.SkipWithError(error.what());
}

BENCHMARK(TypeAfterAPaste)->Arg(1'000)->Arg(100'000)->Arg(1'000'000)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
