/*
 * Imitates the part of Android that the game reaches through the bridge: the version, the
 * activity, its window and the system settings. Objects are made afresh on each lookup and know
 * only their type name, while the lasting state sits in the shared FakeAndroid. A change to the
 * window travels by posting an action, running the interface thread and setting the value from
 * there. Whatever is not imitated raises an error.
 */
#include "tests/support/Device/FakeAndroid.h"

#include "engine/Base/Errors.h"
#include "engine/Base/ScopeExit.h"
#include "engine/Device/Device.h"

#include <fmt/core.h>

namespace Testing {

using Engine::AndroidHandle;
using Engine::AndroidValue;

class FakeAndroid::Object : public Engine::AndroidObject {
public:
    // Keeps a plain reference to the FakeAndroid, which therefore has to outlive the objects it
    // hands out.
    Object(FakeAndroid& android, std::string_view type) : android(android), type(type) {}

    AndroidValue Get(std::string_view field) override {
        if (Is(field, "android.os.Build$VERSION", "SDK_INT"))
            return android.sdkLevel;
        if (Is(field, Engine::Android::PlayerClass, "currentActivity"))
            return android.FindClass("Activity");
        if (Is(field, "LayoutParams", "layoutInDisplayCutoutMode"))
            return cutoutMode;
        Fail(field);
    }

    void Set(std::string_view field, const AndroidValue& value) override {
        if (!Is(field, "LayoutParams", "layoutInDisplayCutoutMode"))
            Fail(field);
        // Changes only this object's copy. The window takes it over when the object is passed to
        // setAttributes.
        cutoutMode = std::get<int>(value);
    }

    AndroidValue Invoke(std::string_view method, const std::vector<AndroidValue>& arguments) override {
        // The number of arguments decides the path: calls without any are questions, and the
        // others, apart from reading a setting, are commands without a result.
        if (arguments.empty())
            return Ask(method);
        if (Is(method, "android.provider.Settings$System", "getString"))
            return Setting(std::get<std::string>(arguments.at(1)));
        Tell(method, arguments.front());
        return {};
    }

private:
    AndroidValue Ask(std::string_view method) const {
        if (Is(method, "Activity", "getContentResolver"))
            return android.FindClass("ContentResolver");
        if (Is(method, "Activity", "getWindow"))
            return android.FindClass("Window");
        if (Is(method, "Window", "getAttributes"))
            return android.FindClass("LayoutParams");
        if (Is(method, "Window", "getDecorView"))
            return android.FindClass("View");
        if (Is(method, "View", "getSystemUiVisibility"))
            return android.systemUiVisibility;
        Fail(method);
    }

    void Tell(std::string_view method, const AndroidValue& argument) const {
        if (Is(method, "Activity", "runOnUiThread"))
            android.posted.push_back(std::get<std::function<void()>>(argument));
        else if (android.isOnInterfaceThread && Is(method, "Window", "setAttributes"))
            android.cutoutMode = std::get<int>(std::get<AndroidHandle>(argument)->Get("layoutInDisplayCutoutMode"));
        else if (android.isOnInterfaceThread && Is(method, "View", "setSystemUiVisibility"))
            android.systemUiVisibility = std::get<int>(argument);
        else
            Fail(method);
    }

    AndroidValue Setting(const std::string& name) const {
        const auto setting = android.systemSettings.find(name);
        // A setting that was never given yields an empty value instead of an error.
        return setting == android.systemSettings.end() ? AndroidValue() : setting->second;
    }

    bool Is(std::string_view member, std::string_view knownType, std::string_view knownMember) const {
        // A failing member matches nothing, so its caller falls through to Fail. With "getWindow"
        // as the failing member, the error reads "Activity.getWindow failed".
        return type == knownType && member == knownMember && member != android.failingMember;
    }

    [[noreturn]] void Fail(std::string_view member) const {
        throw Engine::InvalidOperationError(fmt::format("{}.{} failed", type, member));
    }

    FakeAndroid& android;
    std::string type;
    // Starts from the window's mode at the moment the object is made, and does not follow later
    // changes.
    int cutoutMode = android.cutoutMode;
};

std::shared_ptr<FakeAndroid> FakeAndroid::Install() {
    auto android = std::make_shared<FakeAndroid>();
    Engine::Device::Current().platform = Engine::RuntimePlatform::Android;
    Engine::Device::Current().android = android;
    return android;
}

AndroidHandle FakeAndroid::FindClass(std::string_view name) {
    return std::make_shared<Object>(*this, name);
}

void FakeAndroid::RunInterfaceThread() {
    isOnInterfaceThread = true;
    // Leaves the interface thread even when an action throws.
    const Engine::ScopeExit leave([this] { isOnInterfaceThread = false; });
    // The queue is emptied before the actions run, so anything they post waits for the next call
    // and the loop's list stays unchanged.
    for (const auto& action : std::exchange(posted, {}))
        action();
}

} // namespace Testing
