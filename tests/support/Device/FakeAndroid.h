#pragma once

#include "engine/Device/Android.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Testing {

/// An Android with one activity and its window. Like the real one, it lets only the interface thread change the window.
class FakeAndroid : public Engine::AndroidBridge {
public:
    /// Turns the current device into an Android phone.
    static std::shared_ptr<FakeAndroid> Install();

    Engine::AndroidHandle FindClass(std::string_view name) override;

    /// Runs what has been posted to the interface thread.
    void RunInterfaceThread();

    int sdkLevel = 33;
    int cutoutMode = 0;
    int systemUiVisibility = 0;
    std::map<std::string, std::string> systemSettings;

    /// The field or method that raises an error when it is used.
    std::string failingMember;

private:
    class Object;

    std::vector<std::function<void()>> posted;
    bool isOnInterfaceThread = false;
};

} // namespace Testing
