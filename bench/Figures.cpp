/*
 * Prints figures against their limits, where one miss keeps AllHeld false for good, and offers
 * helpers for resident memory and percentiles.
 */
#include "bench/Figures.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <malloc.h>

namespace Bench {

void Figures::AtMost(const std::string& name, double value, double limit, const std::string& unit) {
    const bool held = value <= limit;
    _allHeld = _allHeld && held;
    fmt::print("{0:<58} {1:>10.2f} {2:<3} limit {3:>8.2f}  {4}\n", name, value, unit, limit, held ? "ok" : "MISSED");
    // Flushed so that the line shows at once even when the output is piped.
    std::fflush(stdout);
}

void Figures::Note(const std::string& text) {
    fmt::print("    {0}\n", text);
    std::fflush(stdout);
}

double ResidentMegabytes(pid_t process) {
    std::ifstream status(process ? fmt::format("/proc/{0}/status", process) : "/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(line.find_first_of("0123456789"))) / 1024;
    }
    // Also reached when the status file cannot be opened, as for a process that has ended.
    throw std::runtime_error(fmt::format("No resident memory is known of process {0}.", process));
}

void ReleaseFreedMemory() {
    malloc_trim(0);
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    // Nearest rank, counted from 1: of 10 values, 0.95 gives ceil(9.5) = 10, the largest; the
    // clamp lifts the 0 of share 0 to 1.
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

double Median(std::vector<double> values) {
    return Percentile(std::move(values), 0.5);
}

} // namespace Bench
