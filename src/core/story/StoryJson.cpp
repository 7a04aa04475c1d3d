/*
 * Turns JSON values of unknown shape into plain C++ values. KindOf folds the library's value types
 * into the story kinds, and both naming functions and AsBool switch on its answer. The conversions
 * take a pointer, so the result of a Find can go straight in: a null pointer or an unsuitable kind
 * gives false, zero or empty text. Integer reads start in the inline AsInt64 and come here when
 * the value is not a signed integer.
 */
#include "core/story/StoryJson.h"

#include <cmath>
#include <limits>

namespace OrvaData {

// A function-local static outlives every call, so String can hand it out by reference when a
// member has no text.
const std::string& StoryJson::EmptyString() {
    static const std::string empty;
    return empty;
}

StoryJson::Kind StoryJson::KindOf(const Json& value) {
    switch (value.type()) {
    case Json::value_t::null:
        return Kind::Null;
    case Json::value_t::object:
        return Kind::Object;
    case Json::value_t::array:
        return Kind::Array;
    case Json::value_t::string:
        return Kind::String;
    case Json::value_t::boolean:
        return Kind::Boolean;
    // The parser stores 5 as unsigned and -5 as signed; with one kind for both, SameKind lets
    // either replace the other.
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
        return Kind::Integer;
    case Json::value_t::number_float:
        return Kind::Float;
    default:
        return Kind::Other;
    }
}

const char* StoryJson::KindName(const Json& value) {
    switch (KindOf(value)) {
    case Kind::Null:
        return "Null";
    case Kind::Object:
        return "Object";
    case Kind::Array:
        return "Array";
    case Kind::String:
        return "String";
    case Kind::Integer:
        return "Integer";
    case Kind::Float:
        return "Float";
    case Kind::Boolean:
        return "Boolean";
    default:
        return "Undefined";
    }
}

// Differs from KindName for numbers, "Int64" and "Double", and for values outside the story kinds,
// which are "Null" here but "Undefined" there.
const char* StoryJson::ValueTypeName(const Json& value) {
    switch (KindOf(value)) {
    case Kind::Null:
        return "Null";
    case Kind::Object:
        return "Object";
    case Kind::Array:
        return "Array";
    case Kind::String:
        return "String";
    case Kind::Integer:
        return "Int64";
    case Kind::Float:
        return "Double";
    case Kind::Boolean:
        return "Boolean";
    default:
        return "Null";
    }
}

bool StoryJson::AsBool(const Json* value) {
    if (value == nullptr) {
        return false;
    }
    switch (KindOf(*value)) {
    case Kind::Boolean:
        return value->get<bool>();
    case Kind::Integer:
        // Going through AsInt64 covers signed and unsigned storage alike. Text is never parsed, so
        // the string "true" reads as false.
        return AsInt64(value) != 0;
    case Kind::Float:
        return value->get<double>() != 0.0;
    default:
        return false;
    }
}

int64_t StoryJson::AsInt64Converted(const Json* value) {
    if (value == nullptr) {
        return 0;
    }
    switch (value->type()) {
    case Json::value_t::number_integer:
        return value->get<int64_t>();
    // Values beyond the signed range wrap, as a 64-bit story integer does.
    case Json::value_t::number_unsigned:
        // For example, 18446744073709551615 becomes -1.
        return static_cast<int64_t>(value->get<uint64_t>());
    case Json::value_t::number_float: {
        double d = value->get<double>();
        if (std::isnan(d)) {
            return 0;
        }
        // The bound is 2^63, one above the largest int64_t. Casting a double outside the target's
        // range is undefined behaviour, so both ends are clamped and NaN is answered before the
        // cast.
        if (d >= 9.2233720368547758e18) {
            return std::numeric_limits<int64_t>::max();
        }
        if (d <= -9.2233720368547758e18) {
            return std::numeric_limits<int64_t>::min();
        }
        // The cast drops the fraction towards zero: 2.7 gives 2 and -2.7 gives -2.
        return static_cast<int64_t>(d);
    }
    case Json::value_t::boolean:
        return value->get<bool>() ? 1 : 0;
    default:
        return 0;
    }
}

double StoryJson::AsDouble(const Json* value) {
    if (value == nullptr) {
        return 0.0;
    }
    switch (value->type()) {
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
        return value->get<double>();
    case Json::value_t::boolean:
        return value->get<bool>() ? 1.0 : 0.0;
    default:
        return 0.0;
    }
}

std::string StoryJson::AsString(const Json* value) {
    if (value == nullptr || value->is_null()) {
        return {};
    }
    if (value->is_string()) {
        return value->get<std::string>();
    }
    // Everything else becomes its JSON text: 5 gives "5", true gives "true", and an object its
    // compact form.
    return value->dump();
}

std::string TextKey(const Json* value) {
    if (!value) return {};
    // An object without a string "_ref" gives an empty key, not its JSON text.
    if (value->is_object()) return StoryJson::String(*value, "_ref");
    return StoryJson::AsString(value);
}

} // namespace OrvaData
