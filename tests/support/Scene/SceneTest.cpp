#include "tests/support/Scene/SceneTest.h"

namespace Testing {

using namespace Engine;

SceneObject& SceneTest::Spawn(Builder build, std::string name) {
    return Instantiate(Template(std::move(name), std::move(build)));
}

void SceneTest::Step(int frames) const {
    for (int frame = 0; frame < frames; ++frame)
        FrameLoop::Step(frameTime);
}

void SceneTest::Run(Seconds duration) const {
    const auto end = Time::Now(TimeMode::Unscaled) + duration;
    while (!Time::HasReached(end, TimeMode::Unscaled))
        Step();
}

void SceneTest::RunUntil(const std::function<bool()>& condition, Seconds limit) const {
    const auto end = Time::Now(TimeMode::Unscaled) + limit;
    while (!condition()) {
        if (Time::HasReached(end, TimeMode::Unscaled))
            throw Error(fmt::format("What the test waits for did not happen within {} s.", limit.count()));
        Step();
    }
}

} // namespace Testing
