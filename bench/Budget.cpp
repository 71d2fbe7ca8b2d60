/*
 * Times pieces of work, reduces the samples to a percentile and prints each figure beside its
 * limit. The race takes its samples from timeOf and its medians from percentile.
 */
#include "Budget.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

namespace bench {

void Report::add(std::string_view name, double measured, double limit, std::string_view unit) {
    const bool ok = measured <= limit;
    const std::string unitText(unit);
    std::printf("%-52s %9.3f %-6s %9.3f %-6s %s\n", std::string(name).c_str(), measured, unitText.c_str(), limit,
                unitText.c_str(), ok ? "ok" : "short");
    std::fflush(stdout);
    // One figure over its limit keeps this false for good; a figure equal to its limit passes.
    met = met && ok;
}

std::vector<double> race(int rounds, const std::vector<std::function<void()>>& rivals) {
    std::vector<std::vector<double>> times(rivals.size());
    for (int round = 0; round < rounds; ++round) {
        // Rivals take turns within each round, so that a slow spell of the machine falls on all of
        // them.
        for (size_t i = 0; i < rivals.size(); ++i) {
            times[i].push_back(timeOf(rivals[i]));
        }
    }
    std::vector<double> medians(times.size());
    std::ranges::transform(times, medians.begin(), [](const auto& samples) { return percentile(samples, 0.5); });
    return medians;
}

double percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    // The index is rounded down: 1,800 samples at 0.99 give 1781.01, hence index 1781. There must
    // be at least one sample.
    return samples.at(static_cast<size_t>(share * static_cast<double>(samples.size() - 1)));
}

double timeOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace bench
