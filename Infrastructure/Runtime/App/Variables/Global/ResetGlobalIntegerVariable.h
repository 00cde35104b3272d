/*
 * Clears one shared counter in response to another, using the source purely as a signal.
 */
#pragma once

#include "Infrastructure/Runtime/App/Variables/Global/GlobalVariable.h"
#include "core/Components/BaseComponent.h"

namespace Vastrum::Infrastructure::Variables {

/// Sets `target` to 0 on activation and whenever `source` changes.
class ResetGlobalIntegerVariable : public Ondrel::Core::ReactiveBaseComponent {
public:
    ResetGlobalIntegerVariable(std::shared_ptr<GlobalIntegerVariable> source,
                               std::shared_ptr<GlobalIntegerVariable> target)
        : source(std::move(source)), target(std::move(target)) {}

    std::shared_ptr<GlobalIntegerVariable> source;
    std::shared_ptr<GlobalIntegerVariable> target;

private:
    Task<> OnActivate() override {
        // The reset on activation comes from `Subscribe` calling back at once. The source's value
        // is ignored, so a change to 0 resets too. An empty `target` raises its error inside this
        // callback.
        Subscriptions().Add(Required(source).Subscribe([this](int) { Required(target).SetValue(0); }));
        return Task<>::Completed();
    }
};

} // namespace Vastrum::Infrastructure::Variables
