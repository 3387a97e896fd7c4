/*
 * Compares two messages with protobuf's MessageDifferencer, after shortcuts for the same object
 * and for different types. ImmaterialDifferences tells the differencer which fields to pass over.
 */
#include "proto/MessageEquality.h"

#include <google/protobuf/util/message_differencer.h>

namespace Orvane::Pitchhaven::Proto {
namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::util::MessageDifferencer;

class ImmaterialDifferences final : public MessageDifferencer::IgnoreCriteria {
public:
    using Field = MessageDifferencer::SpecificField;

    // The library counts -0 as set and 0 as unset, and would tell them apart.
    bool IsIgnored(const Message& left, const Message& right, const FieldDescriptor* field,
                   const std::vector<Field>& /*parents*/) override {
        // True leaves the field out of the comparison. An unset float reads as its default, so -0
        // and an unset 0 count as equal. GetFloat can't read repeated fields, so those are left to
        // the library, as is NaN, which never equals itself.
        return field->cpp_type() == FieldDescriptor::CPPTYPE_FLOAT && !field->is_repeated() &&
               left.GetReflection()->GetFloat(left, field) == right.GetReflection()->GetFloat(right, field);
    }

    bool IsUnknownFieldIgnored(const Message& /*left*/, const Message& /*right*/, const Field& /*field*/,
                               const std::vector<Field>& /*parents*/) override {
        return true;
    }
};

} // namespace

bool Equals(const Message& left, const Message& right) {
    // An object equals itself here even if it holds a NaN.
    if (&left == &right)
        return true;
    if (left.GetDescriptor() != right.GetDescriptor())
        return false;

    MessageDifferencer differencer;
    differencer.AddIgnoreCriteria(new ImmaterialDifferences); // The differencer takes ownership.
    return differencer.Compare(left, right);
}

} // namespace Orvane::Pitchhaven::Proto
