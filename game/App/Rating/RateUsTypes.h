#pragma once

namespace Ondrel::Areas::Rating {

/// The store's own review flow, or the game's dialog.
enum class RateUsDialogType { Native, Custom };

enum class RateUsRequestResult { NativeOk, NativeError, NotRequired, SelectedOk, SelectedNotNow };

} // namespace Ondrel::Areas::Rating
