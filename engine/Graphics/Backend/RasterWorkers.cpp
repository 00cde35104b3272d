/*
 * Queues rasterising jobs under a lock for a few threads to run, and gives each caller a future
 * for the result.
 */
#include "engine/Graphics/Backend/RasterWorkers.h"

namespace Engine {
namespace {

constexpr std::size_t WorkerCount = 3;

} // namespace

std::future<Raster> RasterWorkers::Rasterise(std::shared_ptr<const Picture> picture, float density) {
    if (threads.size() < WorkerCount)
        threads.emplace_back([this](const std::stop_token& stop) {
            while (std::optional<Job> job = AwaitJob(stop))
                (*job)();
        });
    const std::scoped_lock lock(jobsInUse);
    jobs.emplace_back([picture = std::move(picture), density] { return Raster::Of(*picture, density); });
    jobAdded.notify_one();
    // The lock is still held here. Released any earlier, it would let a worker take this job
    // first, and `back()` would then be another job or none.
    return jobs.back().get_future();
}

std::optional<RasterWorkers::Job> RasterWorkers::AwaitJob(const std::stop_token& stop) {
    std::unique_lock lock(jobsInUse);
    jobAdded.wait(lock, stop, [this] { return !jobs.empty(); });
    if (stop.stop_requested())
        return std::nullopt;
    Job job = std::move(jobs.front());
    jobs.pop_front();
    return job;
}

} // namespace Engine
