#pragma once

#include "core/Prelude.h"

#include <memory>

namespace Vastrum::App::UI {

/// An answer to a dialog. Answers are told apart by their class, never by their identity.
class IDialogResult {
public:
    virtual ~IDialogResult() = default;
};

using DialogAnswer = std::shared_ptr<const IDialogResult>;

class DialogResult_OK : public IDialogResult {};
class DialogResult_Cancel : public IDialogResult {};
class DialogResult_Aborted : public IDialogResult {};

/// The answers that dialogs written in code give. A button has an answer object of its own.
namespace DialogResult {

inline const DialogAnswer Ok = std::make_shared<DialogResult_OK>();
inline const DialogAnswer Cancel = std::make_shared<DialogResult_Cancel>();
inline const DialogAnswer Aborted = std::make_shared<DialogResult_Aborted>();

} // namespace DialogResult

namespace DialogResultExtensions {

/// False for a null answer.
template <class Result>
bool Is(const DialogAnswer& result) {
    return dynamic_cast<const Result*>(result.get()) != nullptr;
}

inline bool IsOk(const DialogAnswer& result) {
    return Is<DialogResult_OK>(result);
}

inline bool IsCancel(const DialogAnswer& result) {
    return Is<DialogResult_Cancel>(result);
}

inline bool IsAborted(const DialogAnswer& result) {
    return Is<DialogResult_Aborted>(result);
}

} // namespace DialogResultExtensions
} // namespace Vastrum::App::UI
