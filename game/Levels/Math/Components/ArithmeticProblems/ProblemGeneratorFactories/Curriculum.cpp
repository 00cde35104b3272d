/*
 * Ties section ids to their generator tables and creates the generator for a level. A level id is
 * reduced to its section id, Find looks up the entry, and the entry's config makes the generator.
 */
#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGeneratorFactories/Curriculum.h"

#include "game/Levels/Math/Components/ArithmeticProblems/ProblemGeneratorFactories/ProblemGeneratorConfigs.h"

#include <fmt/core.h>

#include <algorithm>

namespace Ondrel::KeltorMath::Problems::Curriculum {

std::span<const Entry> Sections() {
    // Built on the first call and kept until the program ends, so the spans and references handed
    // out stay valid. A new section needs a row here, or Find will not know it.
    static const std::vector<Entry> Entries{
        {{"Addition20"}, std::make_shared<AdditionTo20ProblemGeneratorConfig>()},
        {{"Addition100.Learning"}, std::make_shared<AdditionTo100LearningProblemGeneratorConfig>()},
        {{"Addition100.Practice"}, std::make_shared<AdditionTo100PracticeProblemGeneratorConfig>()},
        {{"Subtraction20"}, std::make_shared<SubtractionTo20ProblemGeneratorConfig>()},
        {{"Subtraction100.Learning"}, std::make_shared<SubtractionTo100LearningProblemGeneratorConfig>()},
        {{"Subtraction100.Practice"}, std::make_shared<SubtractionTo100PracticeProblemGeneratorConfig>()},
        {{"Multiplication100.Learning"}, std::make_shared<MultiplicationLearningProblemGeneratorConfig>()},
        {{"Multiplication100.Practice"}, std::make_shared<MultiplicationPracticeProblemGeneratorConfig>()},
        {{"Division"}, std::make_shared<DivisionProblemGeneratorConfig>()},
        {{"Powers"}, std::make_shared<ExponentiationProblemGeneratorConfig>()},
        {{"Fractions"}, std::make_shared<FractionProblemGeneratorConfig>()},
        {{"Mixed20"}, std::make_shared<MixedTo20ProblemGeneratorConfig>()},
        {{"Mixed100.1"}, std::make_shared<MixedTo100_1ProblemGeneratorConfig>()},
        {{"Mixed100.2"}, std::make_shared<MixedTo100_2ProblemGeneratorConfig>()},
        {{"Mixed1000"}, std::make_shared<MixedTo1000ProblemGeneratorConfig>()},
    };
    return Entries;
}

const Entry& Find(const SectionId& sectionId) {
    // Ids are compared whole, so "Addition100" without its suffix matches nothing. The iterator
    // outlives the temporary span because it points into the static list.
    const auto found = std::ranges::find(Sections(), sectionId, &Entry::sectionId);
    if (found == Sections().end())
        throw Engine::KeyNotFoundError(fmt::format("There is no section '{}'.", sectionId.id));
    return *found;
}

std::unique_ptr<ProblemGenerator> CreateProblemGeneratorFor(const LevelId& levelId) {
    // An unknown section ends here with the error from Find, before any config is asked.
    return Find(levelId.GetSectionId()).config->CreateProblemGeneratorFor(levelId);
}

} // namespace Ondrel::KeltorMath::Problems::Curriculum
