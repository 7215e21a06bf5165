#pragma once

#include <cstddef>
#include <functional>

namespace baker {

/// Calls `job` with every index below `count`, on all cores. One failure does not stop the other jobs: the failures
/// are thrown together at the end, so an author sees all the broken sources at once.
void InParallel(size_t count, const std::function<void(size_t)>& job);

}  // namespace baker
