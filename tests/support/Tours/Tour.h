#pragma once

#include "tests/support/Game/GameDriver.h"

#include <map>

namespace Testing {

/// A player who stops to look at things.
class Tourist : public GameDriver {
public:
    using Look = std::function<void(const std::string& sight)>;

    explicit Tourist(Look look) : look(std::move(look)) {}

    /// In Arabic, the tourist has chosen Eastern-Arabic digits on an earlier visit, and is not asked again.
    void Boot();

    /// Lets the screen settle, and looks at it. The name is that of its screenshot.
    void Behold(const std::string& sight) {
        Settle();
        Glimpse(sight);
    }

    /// The same at once, for what does not last.
    void Glimpse(const std::string& sight) const { look(sight); }

private:
    Look look;
};

/// A walk through some screens, in a fresh game that it boots itself. Defining one in this folder lists it.
///
/// It may be walked in any locale and at any size, so it finds things by their names and never by their texts.
struct Tour {
    Tour(std::string name, std::function<void(Tourist&)> walk);

    /// By name.
    static const std::map<std::string, const Tour*>& All();

    std::string name;
    std::function<void(Tourist&)> walk;
};

} // namespace Testing
