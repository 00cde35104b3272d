#pragma once

#include "engine/Base/InvariantText.h"
#include "engine/Base/Strings.h"
#include "engine/Reactive/ReactiveProperty.h"
#include "game/App/Configuration/RemoteConfigRegistry.h"

namespace Ondrel::App::Configuration {

namespace Detail {

/// Each of these reads the client's current configuration.
bool Load(const std::string& key, bool defaultValue);
int Load(const std::string& key, int defaultValue);
std::string Load(const std::string& key, const std::string& defaultValue);

void ReportUnknownMember(const std::string& text);

template <ScopedEnum E>
E Load(const std::string& key, E defaultValue) {
    const std::string text = Load(key, EnumName(defaultValue));
    if (const std::optional<E> member = ParseEnum<E>(text))
        return *member;
    ReportUnknownMember(text);
    return defaultValue;
}

} // namespace Detail

/// A remote setting as a read-only reactive value. It is in the `RemoteConfigRegistry` for as long as it exists.
template <class T>
class RemoteConfigProperty final : public IRemoteConfigProperty {
public:
    RemoteConfigProperty(std::string configKeyName, T defaultValue)
        : configKeyName(std::move(configKeyName)),
          defaultValue(std::move(defaultValue)),
          property(LoadValueFromConfig()) {
        RemoteConfigRegistry::Instance().Add(*this);
    }

    RemoteConfigProperty(const RemoteConfigProperty&) = delete;
    RemoteConfigProperty& operator=(const RemoteConfigProperty&) = delete;
    ~RemoteConfigProperty() override { RemoteConfigRegistry::Instance().Remove(*this); }

    const T& Value() const { return property.Value(); }
    static constexpr bool HasValue() { return true; }

    /// Calls back with the current value at once, and then with every change.
    Subscription Subscribe(std::function<void(const T&)> onNext) const { return property.Subscribe(std::move(onNext)); }

    const std::string& ConfigKeyName() const override { return configKeyName; }
    std::string ToString() const override { return configKeyName + ": " + TextOf(Value()); }

    void RealodValueFormConfig(TextMap& changes) override {
        T value = LoadValueFromConfig();
        if (value == Value())
            return;
        changes.Add(Strings::ReplaceAll(configKeyName, ".", "_"), TextOf(value));
        property.SetValue(std::move(value));
    }

private:
    T LoadValueFromConfig() const { return Detail::Load(configKeyName, defaultValue); }

    static std::string TextOf(const T& value) {
        if constexpr (std::same_as<T, std::string>)
            return value;
        else
            return InvariantText(value);
    }

    std::string configKeyName;
    T defaultValue;
    ReactiveProperty<T> property;
};

using RemoteConfigBooleanProperty = RemoteConfigProperty<bool>;
using RemoteConfigIntProperty = RemoteConfigProperty<int>;
using RemoteConfigStringProperty = RemoteConfigProperty<std::string>;

/// A text that names no member is reported to diagnostics, and the default stands in.
template <ScopedEnum E>
using RemoteConfigEnumProperty = RemoteConfigProperty<E>;

} // namespace Ondrel::App::Configuration
