#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace bench {

/// Prints one line a figure and remembers whether any was over its limit.
class Report {
public:
    void add(std::string_view name, double measured, double limit, std::string_view unit);
    bool allMet() const { return met; }

private:
    bool met = true;
};

/// Runs the rivals in turn, `rounds` times over, and gives each one's median time in milliseconds.
std::vector<double> race(int rounds, const std::vector<std::function<void()>>& rivals);

/// The value below which the given share (0 to 1) of the samples lies.
double percentile(std::vector<double> samples, double share);

/// How long `work` takes, in milliseconds.
double timeOf(const std::function<void()>& work);

} // namespace bench
