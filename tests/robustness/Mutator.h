#pragma once

#include "standin/Call.h"
#include "tests/robustness/Chance.h"

namespace Testing {

/// Spoils messages of any type, by reflection. What it leaves can still travel: valid UTF-8, and of a size that the
/// client's channel accepts.
class Mutator {
public:
    explicit Mutator(std::uint32_t seed) : _chance(seed) {}

    /// Leaves every sub-message present and one entry in every list, with nothing but default values.
    static void FillWithDefaults(Standin::Message& message, int depth = 6);

    /// Gives about `percent` of the fields, and at least one, a hostile value: absent, extreme, unknown, markup, or
    /// very long.
    void Mutate(Standin::Message& message, double percent);

private:
    using Field = google::protobuf::FieldDescriptor;

    void Visit(Standin::Message& message, double percent);
    void SpoilList(Standin::Message& message, const Field* field);
    /// `index` is that of a list's entry, or negative.
    void SpoilValue(Standin::Message& message, const Field* field, int index);
    std::string HostileText(const std::string& sound);
    template <class Number>
    Number HostileNumber(Number sound);

    Chance _chance;
    std::ptrdiff_t _bytesLeft = 0;
};

} // namespace Testing
