#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace Bench {

/// Prints each figure beside its limit and remembers whether one was missed.
class Figures {
public:
    /// The figure holds when it is at most `limit`.
    void AtMost(const std::string& name, double value, double limit, const std::string& unit);
    /// Context for a figure, such as what it is made of.
    static void Note(const std::string& text);

    bool AllHeld() const { return _allHeld; }

private:
    bool _allHeld = true;
};

/// Resident memory in megabytes; without a process, of this one.
double ResidentMegabytes(pid_t process = 0);
/// Hands freed memory back to the system, so that growth shows what is still in use.
void ReleaseFreedMemory();

/// Of `share` between 0 and 1; 0 for no values.
double Percentile(std::vector<double> values, double share);
double Median(std::vector<double> values);

} // namespace Bench
