/*
 * Wraps the builder in a template of its own and instantiates it at once.
 */
#include "tests/support/Scene/SceneTest.h"

namespace Testing {

using namespace Engine;

SceneObject& SceneTest::Spawn(Builder build, std::string name) {
    return Instantiate(Template(std::move(name), std::move(build)));
}

} // namespace Testing
