#pragma once

#include "core/Prelude.h"
#include "engine/Reactive/ReactiveProperty.h"
#include "game/Configuration/Sections/Ids/LevelId.h"

namespace Ondrel::KeltorMath {

enum class LevelStatus { Selected, Running, CompletedSuccessfully, CompletedUnsuccessfully };

/// A level that has been chosen for play. Copies share one status; levels are equal when their ids are.
class Level {
public:
    explicit Level(LevelId id) : id(std::move(id)) {}

    const LevelId& Id() const { return id; }
    ReactiveProperty<LevelStatus>& Status() const { return *status; }

    std::string ToString() const { return id.ToString(); }

    bool operator==(const Level& other) const { return id == other.id; }

private:
    LevelId id;
    std::shared_ptr<ReactiveProperty<LevelStatus>> status = std::make_shared<ReactiveProperty<LevelStatus>>();
};

} // namespace Ondrel::KeltorMath
