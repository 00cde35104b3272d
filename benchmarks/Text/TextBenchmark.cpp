/*
 * Times the laying out of a formula and of wrapped text, and apart from these the drawing of a
 * finished layout. The layouts are built anew in each iteration, except in DrawSentence, which
 * builds its own before the loop.
 */
#include "engine/Text/MathLayout.h"
#include "engine/Text/TextLayout.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

namespace Engine {
namespace {

constexpr Rect Box{{0, 0}, {900, 300}};
const TextStyle Body{.size = 64, .minSize = 20, .wraps = true};
constexpr std::string_view Sentence = "Each right answer sends a star at the nearest grumkin. ";

void SetProblem(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(MathLayout(R"(\(\rubik2\frac{1}{3}\:+\:\sqrt{49}\:=\:?\))", 100, {}, Box));
}
BENCHMARK(SetProblem)->Unit(benchmark::kMicrosecond);

/// Wraps and sizes so many sentences, none of which has been seen before.
void SetNewText(benchmark::State& state) {
    std::string text;
    for (int i = 0; i < state.range(); ++i)
        text += Sentence;
    // Being static, the number goes on counting when the library calls the function again, so no
    // text repeats an earlier one.
    static int serial = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(TextLayout(fmt::format("{} {}", ++serial, text), Body, Box));
}
BENCHMARK(SetNewText)->Arg(1)->Arg(6)->Arg(10'000)->Unit(benchmark::kMicrosecond);

void DrawSentence(benchmark::State& state) {
    const TextLayout layout(Sentence, Body, Box);
    DrawList list;
    for (auto _ : state) {
        // Without this the list would gather another copy of the sentence in each iteration.
        list.Clear();
        layout.Draw(list, {}, {});
    }
}
BENCHMARK(DrawSentence)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Engine
