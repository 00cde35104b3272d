/*
 * Times one encrypted setting on its way into the store and out of it again, under a single key.
 */
#include "Infrastructure/Runtime/App/Preferences/StoredSettingsUtility.h"

#include <benchmark/benchmark.h>

// The budget for either, before the save, is 10 microseconds.
namespace Ondrel::Player::StoredSettingsUtility {
namespace {

constexpr std::string_view Key = "App.Sections.MultiplicationUpTo1000";
// Two values of equal length, which differ in one digit.
constexpr std::string_view Progress[] = {R"({"NumberOfCompletedLevels":41})", R"({"NumberOfCompletedLevels":42})"};

void EncryptedWrite(benchmark::State& state) {
    // Turn 0 writes 41, turn 1 writes 42, turn 2 writes 41 again, so no write repeats the value
    // just before it.
    for (std::size_t turn = 0; state.KeepRunning(); ++turn)
        WriteEncryptedText(Key, Progress[turn % std::size(Progress)]);
}

void EncryptedRead(benchmark::State& state) {
    WriteEncryptedText(Key, Progress[0]);
    while (state.KeepRunning())
        benchmark::DoNotOptimize(ReadEncryptedText(Key, ""));
}

BENCHMARK(EncryptedWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(EncryptedRead)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Ondrel::Player::StoredSettingsUtility
