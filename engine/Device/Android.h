#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

class AndroidObject;

/// Keeps an object or a class of the platform within reach; the last copy releases it.
using AndroidHandle = std::shared_ptr<AndroidObject>;

/// What crosses the bridge: null, a number, a text, an object or something to run.
using AndroidValue = std::variant<std::monostate, int, std::string, AndroidHandle, std::function<void()>>;

/// An object of the platform, or a class with its static members. A failure on the other side raises an error.
class AndroidObject {
public:
    virtual ~AndroidObject() = default;

    virtual AndroidValue Get(std::string_view field) = 0;
    virtual void Set(std::string_view field, const AndroidValue& value) = 0;
    virtual AndroidValue Invoke(std::string_view method, const std::vector<AndroidValue>& arguments) = 0;

    /// Calls a method without arguments whose result is a `T`.
    template <class T>
    T Call(std::string_view method) {
        return std::get<T>(Invoke(method, {}));
    }
};

/// The way to the platform's classes.
class AndroidBridge {
public:
    virtual ~AndroidBridge() = default;

    virtual AndroidHandle FindClass(std::string_view name) = 0;
};

/// Calls through the device's bridge. Where there is none, they raise a `NotSupportedError`.
namespace Android {

/// The class on the other side that hosts the engine.
inline constexpr std::string_view PlayerClass = "engine.Player";

AndroidHandle FindClass(std::string_view name);
AndroidHandle CurrentActivity();
int SdkLevel();
std::optional<std::string> SystemSetting(const std::string& name);

} // namespace Android
} // namespace Engine
