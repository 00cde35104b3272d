#pragma once

#include <string>
#include <vector>

namespace Testing {

/// What is wrong with the texts of the interface as it stands, one line a fault. Texts that are scrolled out of view
/// count too.
std::vector<std::string> Proofread();

} // namespace Testing
