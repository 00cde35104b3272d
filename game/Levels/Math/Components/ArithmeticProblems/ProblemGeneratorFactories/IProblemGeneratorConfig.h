#pragma once

#include "engine/Base/Errors.h"
#include "game/Configuration/Sections/Ids/LevelId.h"
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGenerator/ProblemGenerator.h"

#include <memory>

namespace Ondrel::KeltorMath::Problems {

class NotImplementedError : public Engine::Error {
public:
    using Error::Error;
};

/// Says which problems each level of a section has.
class IProblemGeneratorConfig {
public:
    virtual ~IProblemGeneratorConfig() = default;

    /// A new generator with no history. A level that the section lacks raises a `NotImplementedError`.
    virtual std::unique_ptr<ProblemGenerator> CreateProblemGeneratorFor(const LevelId& levelId) const = 0;
};

} // namespace Ondrel::KeltorMath::Problems
