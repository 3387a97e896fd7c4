#pragma once

#include <functional>
#include <map>
#include <string>

namespace Bench {

/// What the game's memory holds, for finding what grows: the allocator's heap, the mappings, the JavaScript heap, the
/// caches of painted images and the live objects by class.
class Census {
public:
    /// Counts the objects made from now on.
    Census();
    ~Census();
    Census(const Census&) = delete;
    Census& operator=(const Census&) = delete;

    using Counts = std::map<std::string, double>;

    /// The lines of the census now, beside the change since the first and since the last. `more` counts what else
    /// the process holds, such as the stand-in's records.
    std::string Take(const std::function<Counts()>& more = {});

private:
    Counts Measure() const;

    Counts _first;
    Counts _last;
};

} // namespace Bench
