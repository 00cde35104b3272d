#pragma once

#include "engine/Base/Subscription.h"

#include <sys/types.h>

#include <string>

namespace Engine {

/// While it lives, the device opens links in the user's browser or mail program and shares a file by showing its
/// folder.
class DesktopOpener {
public:
    DesktopOpener();
    DesktopOpener(const DesktopOpener&) = delete;
    DesktopOpener& operator=(const DesktopOpener&) = delete;
    ~DesktopOpener();

private:
    struct Launch {
        pid_t process;
        std::string target;
    };

    void OpenLink(const std::string& url);
    void Open(std::string target);
    static bool HasEnded(const Launch& launch);

    std::vector<Launch> launches;
    Subscription reaping;
};

} // namespace Engine
