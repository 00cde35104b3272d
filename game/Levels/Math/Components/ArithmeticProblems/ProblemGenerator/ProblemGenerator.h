#pragma once

#include "game/Levels/Math/Components/ArithmeticProblems/Model/ArithmeticProblem.h"
#include "game/Levels/Math/Components/ArithmeticProblems/Model/ComplexArithmeticProblem.h"
#include "game/Levels/Math/Components/ArithmeticProblems/Model/FixedSizeQueue.h"

#include <array>
#include <memory>
#include <span>
#include <unordered_map>

namespace Ondrel::KeltorMath::Problems {

/// Makes the problems of one run of a level, and steers away from repeats.
///
/// A generator takes its arguments as a `Settings` record, so that the level tables can name them, and lists the
/// types that it can make in `AllowedProblemTypes`.
class ProblemGenerator {
public:
    ProblemGenerator(const ProblemGenerator&) = delete;
    ProblemGenerator& operator=(const ProblemGenerator&) = delete;
    virtual ~ProblemGenerator() = default;

    /// A problem not seen before if four tries find one, and never the same three times running. Settings that admit
    /// no problem raise an `InvalidOperationError` that names the generator.
    ComplexArithmeticProblem GenerateNewProblem();

protected:
    /// A type that is not among the allowed ones raises an `ArgumentOutOfRangeError`.
    ProblemGenerator(ArithmeticProblemType problemType, std::span<const ArithmeticProblemType> allowedProblemTypes);

    const ArithmeticProblemType problemType;

private:
    /// One problem, without regard to repeats.
    virtual ComplexArithmeticProblem GenerateProblem() = 0;

    ComplexArithmeticProblem GenerateUnrepeatedProblem();
    bool WouldBeThirdInARow(const ComplexArithmeticProblem& problem) const;
    void Remember(const ComplexArithmeticProblem& problem);

    std::unordered_map<ComplexArithmeticProblem, int> generatedProblemsHistoryCount;
    /// Points at keys of the history.
    FixedSizeQueue<const ComplexArithmeticProblem*> lastTwoProblemsQueue{2};
};

/// For review levels: each problem comes from one of the members, which keep their own histories.
class ProblemGeneratorRandomFromSelected final : public ProblemGenerator {
public:
    static constexpr std::array AllowedProblemTypes{ArithmeticProblemType::Default};

    ProblemGeneratorRandomFromSelected(ArithmeticProblemType problemType,
                                       std::vector<std::shared_ptr<ProblemGenerator>> selectedGenerators);

private:
    ComplexArithmeticProblem GenerateProblem() override;

    std::vector<std::shared_ptr<ProblemGenerator>> selectedGenerators;
};

} // namespace Ondrel::KeltorMath::Problems
