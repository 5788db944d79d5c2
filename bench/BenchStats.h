/*
 * Percentile and summary printing for the benchmark programs; an empty sample gives 0 for every
 * figure rather than being read.
 */
#pragma once
// Small helpers for the benchmark programs: percentiles and printing.
#include <algorithm>
#include <cstdio>
#include <numeric>
#include <vector>

inline double percentile(std::vector<double> v, double p) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    // Nearest rank without interpolation: with 20 samples, p 50 picks index 10 and p 95 index 19,
    // and p 100 gives 20, which is clamped to the last index.
    const std::size_t i = std::min(v.size() - 1, static_cast<std::size_t>(p / 100.0 * v.size()));
    return v[i];
}

inline void printStats(const char* what, const std::vector<double>& us) {
    const double mean = us.empty() ? 0 : std::accumulate(us.begin(), us.end(), 0.0) / us.size();
    std::printf("%-34s n=%-7zu mean %8.2f us  p95 %8.2f us  p99 %8.2f us  max %8.2f us\n", what,
                us.size(), mean, percentile(us, 95), percentile(us, 99),
                us.empty() ? 0 : *std::max_element(us.begin(), us.end()));
}
