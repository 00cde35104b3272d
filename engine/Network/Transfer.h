#pragma once

#include "engine/Network/WebRequest.h"

namespace Engine::Detail {

/// Hands a request to libcurl. The task ends in the `Platform` phase of a later frame, however the transfer went.
Task<WebResponse> StartTransfer(const WebRequestSettings& settings, const TextMap& headers);

} // namespace Engine::Detail
