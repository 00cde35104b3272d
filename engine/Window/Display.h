#pragma once

#include <string>

namespace Engine {

/// Connects to the desktop, or raises a `DisplayError`. From then on SIGINT and SIGTERM arrive as a request to quit.
///
/// The connection lasts as long as the process: closing it unloads drivers that do not clean up after themselves.
void ConnectToDisplay(const std::string& applicationName);

} // namespace Engine
