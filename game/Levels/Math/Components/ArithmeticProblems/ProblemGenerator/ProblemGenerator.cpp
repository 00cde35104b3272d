/*
 * Keeps the problems drawn by concrete generators from repeating too often. GenerateNewProblem
 * takes candidates from the virtual GenerateProblem, tests them against the history and the last
 * two problems, and records the one it returns. The tests rely on what Remember stored for earlier
 * calls, so a candidate is recorded only after it has passed. The generator that picks among
 * others runs this same path around the members' own.
 */
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/ProblemGenerator.h"

#include "engine/Base/Names.h"
#include "game/Levels/Math/Components/ArithmeticProblems/Model/Draws.h"

#include <fmt/core.h>

namespace Ondrel::KeltorMath::Problems {

ProblemGenerator::ProblemGenerator(ArithmeticProblemType problemType,
                                   std::span<const ArithmeticProblemType> allowedProblemTypes)
    : problemType(problemType) {
    if (std::ranges::find(allowedProblemTypes, problemType) == allowedProblemTypes.end())
        throw Engine::ArgumentOutOfRangeError(
            fmt::format("This generator makes no problems of the type {}.", Engine::EnumName(problemType)),
            "problemType");
}

ComplexArithmeticProblem ProblemGenerator::GenerateNewProblem() {
    try {
        ComplexArithmeticProblem problem = GenerateUnrepeatedProblem();
        Remember(problem);
        return problem;
    } catch (const Core::Random::RedrawLimitError& error) {
        // The dereferenced `this` yields the concrete class, so the message names the generator
        // that ran out of redraws.
        throw Engine::InvalidOperationError(fmt::format("{}: {}", Engine::TypeName(typeid(*this)), error.what()));
    }
}

ComplexArithmeticProblem ProblemGenerator::GenerateUnrepeatedProblem() {
    constexpr int MaxRegenerations = 3;
    ComplexArithmeticProblem problem = GenerateProblem();
    for (int done = 0; done < MaxRegenerations && generatedProblemsHistoryCount.contains(problem); ++done)
        problem = GenerateProblem();
    // The tries above may end with a problem already seen, so this separate rule still has to bar
    // a third showing in a row.
    RedrawWhile([&] { return WouldBeThirdInARow(problem); }, [&] { problem = GenerateProblem(); });
    return problem;
}

bool ProblemGenerator::WouldBeThirdInARow(const ComplexArithmeticProblem& problem) const {
    const auto isSame = [&](const ComplexArithmeticProblem* earlier) { return *earlier == problem; };
    // With fewer than two problems remembered the count cannot reach 2, so the first two always
    // pass.
    return std::ranges::count_if(lastTwoProblemsQueue, isSame) == lastTwoProblemsQueue.FixedCapacity();
}

void ProblemGenerator::Remember(const ComplexArithmeticProblem& problem) {
    ComplexArithmeticProblem withoutOptions(problem.ProblemText(), problem.ResultText(), {});
    // A new key starts at 0 and a known one keeps its entry. Keys of the map stay at their address
    // through a rehash, so the queued pointers hold as long as no entry is erased.
    auto& [remembered, count] = *generatedProblemsHistoryCount.try_emplace(std::move(withoutOptions)).first;
    ++count;
    lastTwoProblemsQueue.Enqueue(&remembered);
}

ProblemGeneratorRandomFromSelected::ProblemGeneratorRandomFromSelected(
    ArithmeticProblemType problemType, std::vector<std::shared_ptr<ProblemGenerator>> selectedGenerators)
    : ProblemGenerator(problemType, AllowedProblemTypes), selectedGenerators(std::move(selectedGenerators)) {}

ComplexArithmeticProblem ProblemGeneratorRandomFromSelected::GenerateProblem() {
    // The member records the problem at once, so a candidate that the outer checks turn down still
    // counts in the member's history.
    return TakeRandomItem(selectedGenerators)->GenerateNewProblem();
}

} // namespace Ondrel::KeltorMath::Problems
