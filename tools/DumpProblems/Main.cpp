// Prints problems as the game would draw them, one JSON object a line, so that anyone can check the curriculum.

#include "engine/Base/Random.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGeneratorFactories/Curriculum.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGeneratorFactories/LevelTable.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <limits>
#include <optional>

namespace Ondrel::KeltorMath::Problems {
namespace {

constexpr int BadArgumentStatus = 2;
constexpr std::string_view Usage = "usage: dump-problems [--section ID] [--level N] [--runs R] [--count C] [--seed S]";

// With no arguments this asks for every section at levels 1 to NumberOfLevels, one run of ten
// problems each. Without a seed the random source is left as it is.
struct Request {
    std::span<const Curriculum::Entry> sections = Curriculum::Sections();
    int firstLevel = 1;
    int lastLevel = NumberOfLevels;
    int runs = 1;
    int count = 10;
    std::optional<std::uint64_t> seed;
};

// One argument and the word after it; the value is null when the argument came last, and Text
// turns that into an error.
struct Option {
    std::string_view name;
    const char* value;

    std::string_view Text() const {
        if (!value)
            throw Engine::ArgumentError(fmt::format("{} needs a value", name));
        return value;
    }

    // The whole text must be a number of type T: "12x" fails because parsing stops at the x, and a
    // number too large for T fails with an error code. Both limits are allowed values.
    template <class T>
    T Number(T min, T max = std::numeric_limits<T>::max()) const {
        const std::string_view text = Text();
        T number{};
        const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
        if (error != std::errc{} || end != text.end() || number < min || number > max)
            throw Engine::ArgumentError(fmt::format("{} needs a number from {} to {}, not '{}'", name, min, max, text));
        return number;
    }
};

void ReadOption(const Option& option, Request& request) {
    // A span of one over the entry that Find refers to. Nothing is copied, so the entry must
    // outlive the request.
    if (option.name == "--section")
        request.sections = {&Curriculum::Find({std::string(option.Text())}), 1};
    else if (option.name == "--level")
        request.firstLevel = request.lastLevel = option.Number(1, NumberOfLevels);
    else if (option.name == "--runs")
        request.runs = option.Number(1);
    else if (option.name == "--count")
        request.count = option.Number(1);
    else if (option.name == "--seed")
        request.seed = option.Number<std::uint64_t>(0);
    else
        throw Engine::ArgumentError(fmt::format("unknown argument '{}'; {}", option.name, Usage));
}

// The try covers the whole body, so an Engine::Error from any option is printed here and becomes
// an empty result, which main turns into status 2.
std::optional<Request> ReadRequest(std::span<char*> arguments) try {
    Request request;
    // Starts after the program's name and takes words in pairs. For "--level 3 --seed" the second
    // pair is "--seed" with null.
    for (std::size_t index = 1; index < arguments.size(); index += 2)
        ReadOption({arguments[index], index + 1 < arguments.size() ? arguments[index + 1] : nullptr}, request);
    return request;
} catch (const Engine::Error& error) {
    fmt::print(stderr, "dump-problems: {}\n", error.what());
    return std::nullopt;
}

// The ordered kind of JSON keeps the keys as inserted, so each line reads in the same order.
nlohmann::ordered_json ToJson(const LevelId& level, int run, const ComplexArithmeticProblem& problem) {
    nlohmann::ordered_json line{{"section", level.GetSectionId().id},
                                {"level", level.Id()},
                                {"run", run},
                                {"problem", problem.ProblemText()},
                                {"result", problem.ResultText()}};
    // The "options" array comes into being with the first push_back, so a problem without options
    // has no such key.
    for (const ProblemOption& option : problem.Options())
        line["options"].push_back({{"text", option.text}, {"correct", option.isCorrect}});
    return line;
}

// Each run makes a generator of its own, and the problems of one run all come from it, so whatever
// a generator remembers lasts for one run.
void DumpRun(const LevelId& level, int run, int count) {
    const auto generator = Curriculum::CreateProblemGeneratorFor(level);
    for (int done = 0; done < count; ++done)
        fmt::print("{}\n", ToJson(level, run, generator->GenerateNewProblem()).dump());
}

// Seeds once, before everything, and not for each level. What a level draws thus depends on what
// was drawn before it: level 3 alone may differ from level 3 in a full dump with the same seed.
// One section with --level 3 --runs 2 --count 5 prints 10 lines.
void Dump(const Request& request) {
    if (request.seed)
        Engine::Random::Seed(*request.seed);
    for (const Curriculum::Entry& section : request.sections)
        for (int level = request.firstLevel; level <= request.lastLevel; ++level)
            for (int run = 0; run < request.runs; ++run)
                DumpRun({section.sectionId, level}, run, request.count);
}

} // namespace
} // namespace Ondrel::KeltorMath::Problems

int main(int argc, char** argv) {
    using namespace Ondrel::KeltorMath::Problems;
    const auto request = ReadRequest({argv, argv + argc});
    if (!request)
        return BadArgumentStatus;
    Dump(*request);
}
