// asteron-bench lists the benchmarks; asteron-bench NAME DATA_DIR runs one.
#include <algorithm>
#include <limits>
#include <map>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "base/paths.h"
#include "bench/support/bench.h"

namespace asteron::Bench {
namespace {

constexpr int kRepetitions = 3;
constexpr double kMinSeconds = 0.2;

// A static inside the function is built at its first use, so the registrations of other files can
// fill the map during static initialization, in whatever order the files come. The keys are views,
// so the names must outlive the map, as literals do.
std::map<std::string_view, void (*)()>& Benchmarks() {
    static std::map<std::string_view, void (*)()> benchmarks;
    return benchmarks;
}

/// Keeps the fastest repetition, which other processes disturbed least.
struct FastestRun : benchmark::BenchmarkReporter {
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // With repetitions the library also reports aggregates such as the mean and the
            // deviation, which are not runs and would spoil the minimum.
            if (run.run_type == Run::RT_Iteration) {
                // The accumulated time covers all iterations: 0.2 s over 1000 of them is 0.0002 s
                // a call.
                seconds = std::min(seconds, run.real_accumulated_time / static_cast<double>(run.iterations));
            }
        }
    }

    double seconds = std::numeric_limits<double>::infinity();
};

}  // namespace

Registration::Registration(std::string_view name, void (*run)()) {
    // A second registration under the same name is ignored, as `emplace` keeps the first.
    Benchmarks().emplace(name, run);
}

void Report(std::string_view name, double value, std::string_view unit) {
    fmt::print("{} {:.4g} {}\n", name, value, unit);
}

double SecondsPerCall(const std::function<void()>& work) {
    const auto repeat = [&](benchmark::State& state) {
        for ([[maybe_unused]] const auto iteration : state) {
            work();
        }
    };
    benchmark::RegisterBenchmark("work", repeat)->UseRealTime()->MinTime(kMinSeconds)->Repetitions(kRepetitions);
    FastestRun fastest;
    benchmark::RunSpecifiedBenchmarks(&fastest);
    // The registered work refers to this call's `work`. Left in place, it would run again, with a
    // dangling reference, when a benchmark measures a second time.
    benchmark::ClearRegisteredBenchmarks();
    return fastest.seconds;
}

}  // namespace asteron::Bench

int main(int argc, char** argv) {
    const auto& benchmarks = asteron::Bench::Benchmarks();
    if (argc == 1) {
        for (const auto& [name, run] : benchmarks) {
            fmt::print("{}\n", name);
        }
        return 0;
    }
    if (argc != 3 || !benchmarks.contains(argv[1])) {
        fmt::print(stderr, "usage: asteron-bench [NAME DATA_DIR]\n");
        return 2;
    }
    // Must come before the run, since benchmarks read `Paths::Data()`.
    asteron::Paths::SetData(argv[2]);
    benchmarks.at(argv[1])();
}
