#pragma once

#include "Infrastructure/Runtime/App/Preferences/TextForm.h"

#include <concepts>
#include <string>
#include <string_view>

namespace Ondrel::Player {

/// A flag, a number, a text, a date-time, a time span or a member of an enumeration.
template <class T>
concept Storable = !std::is_pointer_v<T> && !std::is_array_v<T> && requires(T value) { TextForm::Of(value); };

/// Typed settings. A stored text that does not parse raises the parser's error, and stays as it is.
class IPreferences {
public:
    virtual ~IPreferences() = default;

    virtual void Clear() = 0;
    virtual void Remove(std::string_view key) = 0;
    virtual bool ContainsKey(std::string_view key) const = 0;

    /// Writes the pending changes to persistent storage.
    virtual void Save() = 0;

    /// The three kinds in which every type is kept.
    virtual int Get(std::string_view key, int defaultValue) const = 0;
    virtual float Get(std::string_view key, float defaultValue) const = 0;
    virtual std::string Get(std::string_view key, const std::string& defaultValue) const = 0;
    virtual void Set(std::string_view key, int value) = 0;
    virtual void Set(std::string_view key, float value) = 0;
    virtual void Set(std::string_view key, const std::string& value) = 0;

    /// Every other type is kept as its text form.
    template <Storable T>
    T Get(std::string_view key, const T& defaultValue) const {
        return TextForm::Parse<T>(Get(key, TextForm::Of(defaultValue)));
    }

    template <Storable T>
    void Set(std::string_view key, const T& value) {
        Set(key, TextForm::Of(value));
    }

    /// Calls the provider only when the key is absent.
    template <std::invocable Provider>
    auto Get(std::string_view key, const Provider& defaultValueProvider) const {
        return Get(key, ContainsKey(key) ? std::invoke_result_t<Provider>{} : defaultValueProvider());
    }
};

} // namespace Ondrel::Player
