/*
 * Declares one config for each section, and each supplies nothing but its table. Callers use
 * CreateProblemGeneratorFor of the base, which is final there: it checks the level, asks Table for
 * the rows and runs the matching recipe. The table is built anew for each request, so the configs
 * hold no state.
 */
#pragma once

#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGeneratorFactories/LevelTable.h"

namespace Ondrel::KeltorMath::Problems {

// Table is private here and in the base; the base can still call it, since access doesn't affect
// virtual dispatch.
class AdditionTo20ProblemGeneratorConfig final : public TableProblemGeneratorConfig {
    LevelTable Table() const override;
};

class AdditionTo100LearningProblemGeneratorConfig final : public TableProblemGeneratorConfig {
    LevelTable Table() const override;
};

class AdditionTo100PracticeProblemGeneratorConfig final : public TableProblemGeneratorConfig {
    LevelTable Table() const override;
};

class SubtractionTo20ProblemGeneratorConfig final : public TableProblemGeneratorConfig {
    LevelTable Table() const override;
};

class SubtractionTo100LearningProblemGeneratorConfig final : public TableProblemGeneratorConfig {
    LevelTable Table() const override;
};

class SubtractionTo100PracticeProblemGeneratorConfig final : public TableProblemGeneratorConfig {
    LevelTable Table() const override;
};

class MixedTo20ProblemGeneratorConfig final : public TableProblemGeneratorConfig {
    LevelTable Table() const override;
};

// Its rows allow only addition and subtraction.
class MixedTo100_1ProblemGeneratorConfig final : public TableProblemGeneratorConfig {
    LevelTable Table() const override;
};

// Starts with WhichSymbol and adds multiplication and division.
class MixedTo100_2ProblemGeneratorConfig final : public TableProblemGeneratorConfig {
    LevelTable Table() const override;
};

class MixedTo1000ProblemGeneratorConfig final : public TableProblemGeneratorConfig {
    LevelTable Table() const override;
};

// One operand at a time, without reviews.
class MultiplicationLearningProblemGeneratorConfig final : public TableProblemGeneratorConfig {
    LevelTable Table() const override;
};

class MultiplicationPracticeProblemGeneratorConfig final : public TableProblemGeneratorConfig {
    LevelTable Table() const override;
};

class DivisionProblemGeneratorConfig final : public TableProblemGeneratorConfig {
    LevelTable Table() const override;
};

class ExponentiationProblemGeneratorConfig final : public TableProblemGeneratorConfig {
    LevelTable Table() const override;
};

class FractionProblemGeneratorConfig final : public TableProblemGeneratorConfig {
    LevelTable Table() const override;
};

} // namespace Ondrel::KeltorMath::Problems
