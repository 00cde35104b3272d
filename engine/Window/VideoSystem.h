#pragma once

#include <string>

namespace Engine {

/// The connection to the desktop. While it lasts, SIGINT and SIGTERM arrive as a request to quit.
class VideoSystem {
public:
    /// Raises a `DisplayError` when there is no display.
    explicit VideoSystem(const std::string& applicationName);
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
    ~VideoSystem();
};

} // namespace Engine
