#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

namespace benchmarks {

/// Times two pieces of work by turns, so that whatever else the machine is doing weighs on both alike. Reports each
/// one's mean in microseconds, and their ratio. What `prepare` does for the baseline is not timed.
template <class Subject, class Prepare, class Baseline>
void Compare(benchmark::State& state, Subject subject, Prepare prepare, Baseline baseline) {
    const auto microseconds = [](auto& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    };

    constexpr int kWarmUpRounds = 30;
    for (int round = 0; round < kWarmUpRounds; ++round) {
        subject();
        prepare();
        baseline();
    }

    double subjectTime = 0;
    double baselineTime = 0;
    while (state.KeepRunning()) {
        subjectTime += microseconds(subject);
        prepare();
        baselineTime += microseconds(baseline);
    }
    state.counters["subject_us"] = {subjectTime, benchmark::Counter::kAvgIterations};
    state.counters["baseline_us"] = {baselineTime, benchmark::Counter::kAvgIterations};
    state.counters["ratio"] = subjectTime / baselineTime;
}

}  // namespace benchmarks
