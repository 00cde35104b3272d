#include "tests/support/Tours/Tour.h"

#include "engine/Base/ProcessWide.h"

namespace Testing {

using TourList = std::map<std::string, const Tour*>;

Tour::Tour(std::string name, std::function<void(Tourist&)> walk) : name(std::move(name)), walk(std::move(walk)) {
    Engine::ProcessWide<TourList>()[this->name] = this;
}

const TourList& Tour::All() {
    return Engine::ProcessWide<TourList>();
}

} // namespace Testing
