/*
 * Turns exceptions into text for people, adding the parameter and the origin where the dynamic
 * type of the error has them.
 */
#include "engine/Base/Errors.h"

#include "engine/Base/Names.h"

#include <fmt/core.h>

namespace Engine {

// A place of "2.50 s" gives "a.ogg, at 2.50 s: damaged sound"; without a place it is "a.ogg:
// damaged sound".
AssetError::AssetError(std::string_view file, std::string_view place, std::string_view problem,
                       std::source_location origin)
    : Error(fmt::format("{}{}{}: {}", file, place.empty() ? "" : ", at ", place, problem), origin) {}

std::string Summarize(const std::exception& error) {
    std::string text = fmt::format("{}: {}", TypeName(typeid(error)), error.what());
    if (const auto* argument = dynamic_cast<const ArgumentError*>(&error); argument && !argument->Parameter().empty())
        text += fmt::format(" (Parameter '{}')", argument->Parameter());
    return text;
}

std::string DescribeOrigin(const std::exception& error) {
    // The cast gives null for exceptions not derived from `Error`, which carry no origin, and
    // `Describe` then leaves out its second line.
    const auto* ours = dynamic_cast<const Error*>(&error);
    return ours ? fmt::format("at {}:{}", ours->Origin().file_name(), ours->Origin().line()) : "";
}

std::string Describe(const std::exception& error) {
    const std::string origin = DescribeOrigin(error);
    return origin.empty() ? Summarize(error) : fmt::format("{}\n  {}", Summarize(error), origin);
}

} // namespace Engine
