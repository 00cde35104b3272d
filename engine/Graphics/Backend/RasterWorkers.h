#pragma once

#include "engine/Graphics/Backend/Raster.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <thread>

namespace Engine {

/// Threads that rasterise while the frames go on. They start with the first job; jobs not yet begun end with them.
class RasterWorkers {
public:
    std::future<Raster> Rasterise(std::shared_ptr<const Picture> picture, float density);

private:
    using Job = std::packaged_task<Raster()>;

    std::optional<Job> AwaitJob(const std::stop_token& stop);

    std::mutex jobsInUse;
    std::condition_variable_any jobAdded;
    std::deque<Job> jobs;
    std::vector<std::jthread> threads;
};

} // namespace Engine
