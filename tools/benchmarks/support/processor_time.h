#pragma once

#include <ctime>

// Processor time, which other work on the machine hardly disturbs.

namespace benchmarks {

/// How long this thread has worked so far, or whatever another clock belongs to.
inline double MillisecondsWorked(clockid_t clock = CLOCK_THREAD_CPUTIME_ID) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

template <class Work>
double Milliseconds(Work work) {
    const double start = MillisecondsWorked();
    work();
    return MillisecondsWorked() - start;
}

}  // namespace benchmarks
