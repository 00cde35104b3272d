#pragma once

#include "Infrastructure/Runtime/App/Preferences/IPreferences.h"
#include "engine/Reactive/ReactiveProperty.h"

#include <functional>
#include <string>

namespace Ondrel::Player {

/// A reactive value that starts as the one stored under a key, and writes every value back, the first included.
///
/// It never saves; that is for its owner to do. The settings must outlive it.
template <Storable T>
class PreferencesProperty {
public:
    PreferencesProperty(IPreferences& preferences, std::string settingKey, T defaultValue)
        : PreferencesProperty(preferences, std::move(settingKey), [defaultValue] { return defaultValue; }) {}

    /// The provider is called only if the key is absent.
    PreferencesProperty(IPreferences& preferences, std::string settingKey, std::invocable auto defaultValueProvider)
        : settingKey(std::move(settingKey)),
          defaultValueProvider(std::move(defaultValueProvider)),
          preferences(preferences),
          property(ValueInSettings()) {
        disposables.Add(property.Subscribe([this](const T& value) { SetValueInSettings(value); }));
    }

    PreferencesProperty(const PreferencesProperty&) = delete;
    PreferencesProperty& operator=(const PreferencesProperty&) = delete;

    const T& Value() const { return property.Value(); }
    void SetValue(T value) { property.SetValue(std::move(value)); }
    bool HasValue() const { return true; }

    /// Calls back with the current value at once, and then with every change.
    Engine::Subscription Subscribe(std::function<void(const T&)> onNext) const {
        return property.Subscribe(std::move(onNext));
    }

    Engine::Observable<T> AsObservable() const { return property.AsObservable(); }

    /// Completes the subscribers. Values set afterwards are no longer written.
    void Dispose() {
        property.Dispose();
        disposables.Dispose();
    }

    /// The stored value, read and written past the one in memory.
    T ValueInSettings() const { return preferences.Get(settingKey, defaultValueProvider); }
    void SetValueInSettings(const T& value) { preferences.Set(settingKey, value); }

private:
    std::string settingKey;
    std::function<T()> defaultValueProvider;
    IPreferences& preferences;
    Engine::ReactiveProperty<T> property;
    Engine::CompositeDisposable disposables;
};

using BooleanPreferencesProperty = PreferencesProperty<bool>;
using IntPreferencesProperty = PreferencesProperty<int>;
using StingPreferencesProperty = PreferencesProperty<std::string>;

} // namespace Ondrel::Player
