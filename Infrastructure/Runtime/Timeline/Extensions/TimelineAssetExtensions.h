#pragma once

#include "core/Prelude.h"
#include "engine/Timeline/TimelineAsset.h"

namespace Vastrum::Timeline::Extensions::TimelineAssetExtensions {

/// The first track of that name, or a new one. Raises `std::bad_cast` if the track that is there is no `T`.
template <std::derived_from<TrackAsset> T>
T& GetOrCreateTrack(TimelineAsset& timeline, const std::string& trackName) {
    for (const auto& track : timeline.Tracks())
        if (track->name == trackName)
            return dynamic_cast<T&>(*track);
    return timeline.CreateTrack<T>(trackName);
}

} // namespace Vastrum::Timeline::Extensions::TimelineAssetExtensions
