#include "engine/Device/Android.h"

#include "engine/Base/Errors.h"
#include "engine/Device/Device.h"

namespace Engine::Android {

AndroidHandle FindClass(std::string_view name) {
    const auto& bridge = Device::Current().android;
    if (!bridge)
        throw NotSupportedError("Android is not here.");
    return bridge->FindClass(name);
}

AndroidHandle CurrentActivity() {
    return std::get<AndroidHandle>(FindClass(PlayerClass)->Get("currentActivity"));
}

int SdkLevel() {
    return std::get<int>(FindClass("android.os.Build$VERSION")->Get("SDK_INT"));
}

std::optional<std::string> SystemSetting(const std::string& name) {
    const auto resolver = CurrentActivity()->Call<AndroidHandle>("getContentResolver");
    const AndroidValue value = FindClass("android.provider.Settings$System")->Invoke("getString", {resolver, name});
    const auto* text = std::get_if<std::string>(&value);
    return text ? std::optional(*text) : std::nullopt;
}

} // namespace Engine::Android
