#pragma once

#include <functional>
#include <string_view>

/// A benchmark is one file in bench/ that defines a `Registration` named like the file. Each runs in a process of its
/// own, with an empty data folder.
namespace asteron::Bench {

struct Registration {
    Registration(std::string_view name, void (*run)());
};

/// Prints one `name value unit` line.
void Report(std::string_view name, double value, std::string_view unit);

/// The wall-clock seconds of one call, repeated until the figure is steady. Batch work that takes only nanoseconds.
double SecondsPerCall(const std::function<void()>& work);

}  // namespace asteron::Bench
