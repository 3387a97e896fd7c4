/*
 * Turns a sound message into a hostile one, whatever its type, by walking its fields through
 * protobuf reflection. Mutate repeats a recursive Visit until the message differs, and Visit hands
 * the fields that chance selects to SpoilValue or SpoilList. Both draw on one budget of bytes,
 * which bounds how far a message can grow. FillWithDefaults stands apart as a static helper that
 * also serves to replace a sub-message.
 */
#include "tests/robustness/Mutator.h"

#include <google/protobuf/descriptor.h>

#include <cmath>

namespace Testing {
namespace {

using Standin::Message;

// The budget is checked before an addition and charged after it, so the last entry or text may
// overshoot it.
constexpr std::ptrdiff_t kMostAddedBytes = 400'000;
constexpr int kLongList = 150;
constexpr int kLongText = 20'000;

// Appends whole pieces only, so that no UTF-8 character is cut in two. The result may therefore be
// a little longer than asked: a piece of 13 bytes reaches 20,000 as 1,539 copies, or 20,007 bytes.
// The piece must not be empty, or the loop would not end.
std::string Repeated(const std::string& piece, std::size_t bytes) {
    std::string text;
    while (text.size() < bytes)
        text += piece;
    return text;
}

} // namespace

// The depth ends the recursion for types that contain themselves. At 0 the message is merely
// cleared; at 1 its sub-messages are present but empty.
void Mutator::FillWithDefaults(Message& message, int depth) {
    message.Clear();
    const auto* reflection = message.GetReflection();
    for (int number = 0; depth > 0 && number < message.GetDescriptor()->field_count(); ++number) {
        const Field* field = message.GetDescriptor()->field(number);
        if (field->cpp_type() == Field::CPPTYPE_MESSAGE) {
            FillWithDefaults(field->is_repeated() ? *reflection->AddMessage(&message, field)
                                                  : *reflection->MutableMessage(&message, field),
                             depth - 1);
        } else if (field->is_repeated() && field->cpp_type() == Field::CPPTYPE_STRING) {
            reflection->AddString(&message, field, {});
        }
    }
}

void Mutator::Mutate(Message& message, double percent) {
    // Without fields nothing could ever change, and the loop below would not end.
    if (message.GetDescriptor()->field_count() == 0)
        return;
    _bytesLeft = kMostAddedBytes;
    // As text, which unlike the wire form has its maps in order.
    const std::string sound = message.ShortDebugString();
    // A pass may select no field, or replace a value by the same one, such as 0 by 0, so it is
    // repeated until a difference shows. This needs a percentage above zero. Later passes go on
    // with what is left of the budget.
    do {
        Visit(message, percent);
    } while (message.ShortDebugString() == sound);
}

// Sub-messages are entered only where they are present, so the walk ends with the data even if the
// type is recursive.
void Mutator::Visit(Message& message, double percent) {
    const auto* reflection = message.GetReflection();
    for (int number = 0; number < message.GetDescriptor()->field_count(); ++number) {
        const Field* field = message.GetDescriptor()->field(number);
        const bool nested = field->cpp_type() == Field::CPPTYPE_MESSAGE;
        if (field->is_repeated()) {
            // The entries come before the list itself, so those that SpoilList adds are not
            // visited, though a copied entry carries along the damage done to its source.
            for (int index = 0; index < reflection->FieldSize(message, field); ++index) {
                if (nested)
                    Visit(*reflection->MutableRepeatedMessage(&message, field, index), percent);
                else if (_chance.Percent(percent))
                    SpoilValue(message, field, index);
            }
            if (_chance.Percent(percent))
                SpoilList(message, field);
        } else if (_chance.Percent(percent)) {
            // A selected sub-message is spoiled as a whole and not entered. The index -1 marks a
            // field that is not a list.
            SpoilValue(message, field, -1);
        } else if (nested && reflection->HasField(message, field)) {
            Visit(*reflection->MutableMessage(&message, field), percent);
        }
    }
}

// Of 100 rolls, 40 shorten the list, 20 swap two entries, 30 add one message and 10 add up to
// kLongList. A list too short for a swap takes the next branch instead, and lists of plain values
// never grow.
void Mutator::SpoilList(Message& message, const Field* field) {
    const auto* reflection = message.GetReflection();
    const int size = reflection->FieldSize(message, field);
    const int roll = _chance.Below(100);
    if (roll < 40) {
        // A list of 5 keeps 0, 1 or 4 entries. For an empty list size - 1 is -1, which max raises
        // to 0, so nothing is removed from it.
        for (int keep = _chance.Pick({0, 1, size - 1}); reflection->FieldSize(message, field) > std::max(keep, 0);)
            reflection->RemoveLast(&message, field);
    } else if (roll < 60 && size > 1) {
        reflection->SwapElements(&message, field, _chance.Below(size), _chance.Below(size));
    } else if (field->cpp_type() == Field::CPPTYPE_MESSAGE) {
        // Large entries use up the budget before the count: at 4,000 bytes each, the 400,000 are
        // spent after 100 entries instead of 150. Copies are taken from the first `size` entries,
        // those that were there before.
        for (int more = roll < 90 ? 1 : kLongList; more > 0 && _bytesLeft > 0; --more) {
            Message& entry = *reflection->AddMessage(&message, field);
            if (size > 0 && _chance.Percent(80))
                entry.CopyFrom(reflection->GetRepeatedMessage(message, field, _chance.Below(size)));
            _bytesLeft -= static_cast<std::ptrdiff_t>(entry.ByteSizeLong());
        }
    }
}

// Reflection has a pair of accessors for each type, and another for the entries of a list.
#define SPOIL(Type, hostile)                                                                                           \
    index < 0 ? reflection->Set##Type(&message, field, hostile(reflection->Get##Type(message, field)))                 \
              : reflection->SetRepeated##Type(&message, field, index,                                                  \
                                              hostile(reflection->GetRepeated##Type(message, field, index)))

void Mutator::SpoilValue(Message& message, const Field* field, int index) {
    const auto* reflection = message.GetReflection();
    const auto hostileEnum = [&](int sound) {
        const auto* type = field->enum_type();
        // Half the time this is a number that the enum declares. Otherwise it is any integer,
        // which SetEnumValue takes even if no name belongs to it.
        return _chance.Percent(50) ? type->value(_chance.Below(type->value_count()))->number() : HostileNumber(sound);
    };
    switch (field->cpp_type()) {
    case Field::CPPTYPE_INT32:
        return SPOIL(Int32, HostileNumber);
    case Field::CPPTYPE_INT64:
        return SPOIL(Int64, HostileNumber);
    case Field::CPPTYPE_UINT32:
        return SPOIL(UInt32, HostileNumber);
    case Field::CPPTYPE_UINT64:
        return SPOIL(UInt64, HostileNumber);
    case Field::CPPTYPE_DOUBLE:
        return SPOIL(Double, HostileNumber);
    case Field::CPPTYPE_FLOAT:
        return SPOIL(Float, HostileNumber);
    case Field::CPPTYPE_BOOL:
        // The macro puts its second argument in front of a value in parentheses, so a bare !
        // serves as the function and flips the flag.
        return SPOIL(Bool, !);
    case Field::CPPTYPE_ENUM:
        return SPOIL(EnumValue, hostileEnum);
    case Field::CPPTYPE_STRING:
        return SPOIL(String, HostileText);
    case Field::CPPTYPE_MESSAGE:
        // Only a field that is not a list gets here, since Visit enters the messages of a list
        // itself. A present message is mostly removed; an absent one is always created, with
        // defaults down to a depth of 0 to 2.
        if (reflection->HasField(message, field) && _chance.Percent(70))
            return reflection->ClearField(&message, field);
        return FillWithDefaults(*reflection->MutableMessage(&message, field), _chance.Below(3));
    }
}

#undef SPOIL

template <class Number>
Number Mutator::HostileNumber(Number sound) {
    using Limits = std::numeric_limits<Number>;
    if constexpr (std::is_floating_point_v<Number>) {
        // For floating-point types min() is the smallest positive normal value, not the most
        // negative one, which is lowest().
        if (_chance.Percent(50))
            return _chance.Pick<Number>({Limits::quiet_NaN(), Limits::infinity(), -Limits::infinity(), Limits::min()});
    }
    // For unsigned types -1 wraps around to the maximum and lowest() is 0. Half of the sound value
    // stays plausible: 85 becomes 42.
    return _chance.Pick<Number>(
        {0, 1, Number(-1), 99, 1'000'000, Number(sound / 2), Limits::max(), Limits::max(), Limits::lowest()});
}

std::string Mutator::HostileText(const std::string& sound) {
    // A test of characters, not of syntax: "1.2.3" counts as a number too.
    const bool isNumber = !sound.empty() && sound.find_first_not_of("0123456789.-") == std::string::npos;
    const bool isTime = sound.starts_with("20") && sound.find(':') != std::string::npos;
    if (isNumber && _chance.Percent(75)) {
        return _chance.Pick<std::string>({"0", "-1", "2147483647", "-2147483648", "9223372036854775807", "1e308", "NaN",
                                          "0.5", std::string(400, '9'), '-' + std::string(400, '9')});
    }
    if (isTime && _chance.Percent(75)) {
        // Each year has four characters and replaces as many, so the rest keeps its form:
        // "2024-05-01T10:00" becomes "1969-05-01T10:00".
        const std::string year = _chance.Pick({"0001", "1969", "2030", "2032", "2200", "9999"});
        return year + sound.substr(year.size());
    }
    if (_chance.Percent(15) && _bytesLeft > 0) {
        _bytesLeft -= kLongText;
        return Repeated(_chance.Pick({"W", "a b ", "<b><size=200>", "\n", "نادي 🦉"}), kLongText);
    }
    // The text with a zero byte is built with its length, since a plain literal would end at that
    // byte.
    return _chance.Pick<std::string>({"", "", " ", "_", "__,,::", sound + sound, std::string("a\0b", 3), "{0}{9}{%n%1",
                                      "<size=99999999999><color=#zz><sprite=-1><link=\"x\">", "</b></noparse><",
                                      "<img src=\"http://127.0.0.1:1/\">", "\u202Eرابط\uFFFF\U0010FFFF",
                                      "file:///dev/zero", "../../..", "http://127.0.0.1:1/logo.png"});
}

} // namespace Testing
