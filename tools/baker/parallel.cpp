/*
 * Runs a numbered batch of jobs on one thread per core: the workers draw indices from a shared
 * counter, and error texts are held until all have joined.
 */
#include "parallel.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

namespace baker {

void InParallel(size_t count, const std::function<void(size_t)>& job) {
    std::atomic<size_t> next = 0;
    std::mutex guard;
    // A set sorts the texts and drops repeats, so the report does not depend on which thread
    // failed first.
    std::set<std::string> failures;
    const auto work = [&] {
        for (size_t index = next++; index < count; index = next++) {
            try {
                job(index);
            } catch (const std::exception& error) {
                const std::scoped_lock lock(guard);
                failures.insert(error.what());
            }
        }
    };

    // hardware_concurrency may return 0, and one worker must still run.
    std::vector<std::thread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& worker : workers) worker = std::thread(work);
    for (auto& worker : workers) worker.join();
    if (!failures.empty()) throw std::runtime_error(fmt::format("{}", fmt::join(failures, "\n")));
}

}  // namespace baker
