#pragma once

#include "Infrastructure/Runtime/App/Preferences/StoredSettingsUtility.h"

#include <nlohmann/json.hpp>

#include <string_view>

/// Keeps one small record a key, as encrypted JSON. The record's type has `to_json` and `from_json`.
namespace Ondrel::Core::Preferences::PlayerPreferencesState {

/// A field that is not stored keeps the value of a new `T`. An unreadable entry raises an error, and stays as it is.
template <class T>
T Load(std::string_view key) {
    nlohmann::json state = T();
    state.update(nlohmann::json::parse(Player::StoredSettingsUtility::ReadEncryptedText(key, state.dump())));
    return state.get<T>();
}

/// Does not save the store.
template <class T>
void Save(std::string_view key, const T& obj) {
    Player::StoredSettingsUtility::WriteEncryptedText(key, nlohmann::json(obj).dump());
}

} // namespace Ondrel::Core::Preferences::PlayerPreferencesState
