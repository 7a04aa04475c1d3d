#include "online/JSONData.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/Log.h"

namespace QOVA {
namespace {

// The result is a view into the caller's characters, so it must not outlive them.
std::string_view Trimmed(std::string_view text) {
    const char* space = " \t\r\n\f\v";
    auto first = text.find_first_not_of(space);
    // Blank text has to leave here, because substr throws when its start lies past the end, as
    // npos would.
    if (first == std::string_view::npos) return {};
    auto last = text.find_last_not_of(space);
    return text.substr(first, last - first + 1);
}

// Nearest integer, halves to the even neighbour.
double RoundHalfToEven(double value) {
    double floor = std::floor(value);
    double fraction = value - floor;
    if (fraction > 0.5) return floor + 1.0;
    if (fraction < 0.5) return floor;
    // Only an exact half gets this far: 2.5 has the even floor 2 and gives 2, 3.5 has floor 3 and
    // gives 4, and -2.5 has floor -3 and gives -2.
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

// The integer must fill the whole text apart from surrounding whitespace: " +42 " gives 42, while
// "12.0", "7 days" and a value past 64 bits give none.
std::optional<std::int64_t> IntegerText(std::string_view text) {
    text = Trimmed(text);
    // std::from_chars accepts neither leading whitespace nor a plus sign, so both are removed
    // first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use and still reports success, so it is
    // the comparison of end with the end of the text that refuses "12abc".
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::optional<double> NumberText(std::string_view text) {
    text = Trimmed(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "inf" and "nan" into a double; the finite check refuses them.
    if (error != std::errc() || end != text.data() + text.size() || text.empty() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The casts to unsigned char matter because std::tolower is undefined for most negative values,
// which bytes above 127 become where char is signed.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// What a reply held where another kind belongs, for the log line.
std::string Described(const JSONValue& value) {
    switch (value.type()) {
    case JSONValue::value_t::boolean: return value.get<bool>() ? "true" : "false";
    case JSONValue::value_t::string: {
        // Only the length goes to the log, not the text the reply held.
        const std::string& text = value.get_ref<const std::string&>();
        return "text of " + std::to_string(text.size()) + " bytes";
    }
    case JSONValue::value_t::array: return "a list";
    case JSONValue::value_t::object: return "a record";
    case JSONValue::value_t::number_integer:
    case JSONValue::value_t::number_unsigned:
    case JSONValue::value_t::number_float: return "a number out of range";
    default: return "another kind of value";
    }
}

// A field the reply holds but that does not convert keeps the default, with a line; a missing field
// or null is an ordinary empty answer and says nothing.
void Refused(const std::string& key, const char* wanted, const JSONValue& value) {
    // Of the getters, only GetString arrives here with a null, since the three conversions turn
    // null into 0 or false.
    if (value.is_null()) return;
    Platform::Log::Warning("[Online] reply field \"" + key + "\": expected " + wanted + ", found " + Described(value) +
                           "; keeping the default");
}

} // namespace

// The pointer refers to the element inside the map, so it is usable only while the tree lives and
// that element stays in place.
const JSONValue* JSONData::Find(const JSONValue* map, const std::string& key) {
    if (!map || !map->is_object()) return nullptr;
    auto it = map->find(key);
    return it == map->end() ? nullptr : &*it;
}

std::optional<std::int64_t> JSONData::ToLong(const JSONValue& value) {
    switch (value.type()) {
    case JSONValue::value_t::null:
        return 0;
    case JSONValue::value_t::boolean:
        return value.get<bool>() ? 1 : 0;
    case JSONValue::value_t::number_integer:
        return value.get<std::int64_t>();
    case JSONValue::value_t::number_unsigned: {
        auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
        return static_cast<std::int64_t>(number);
    }
    case JSONValue::value_t::number_float: {
        double number = value.get<double>();
        // NaN must be refused here: both comparisons of the range check below are false for it, so
        // it would pass them and reach the cast.
        if (!std::isfinite(number)) return std::nullopt;
        double rounded = RoundHalfToEven(number);
        // 2^63 is exactly representable; anything at or above it does not fit.
        if (rounded < -9223372036854775808.0 || rounded >= 9223372036854775808.0) return std::nullopt;
        return static_cast<std::int64_t>(rounded);
    }
    case JSONValue::value_t::string:
        // Text does not round as numbers do: the number 2.6 gives 3, but the text "2.6" gives
        // none.
        return IntegerText(value.get_ref<const std::string&>());
    default:
        return std::nullopt;
    }
}

std::optional<double> JSONData::ToDouble(const JSONValue& value) {
    switch (value.type()) {
    case JSONValue::value_t::null:
        return 0.0;
    case JSONValue::value_t::boolean:
        return value.get<bool>() ? 1.0 : 0.0;
    case JSONValue::value_t::number_integer:
    case JSONValue::value_t::number_unsigned:
    case JSONValue::value_t::number_float: {
        // A double holds every whole number exactly only up to 2^53, so a larger integer may come
        // out as a nearby value.
        double number = value.get<double>();
        if (!std::isfinite(number)) return std::nullopt;
        return number;
    }
    case JSONValue::value_t::string:
        return NumberText(value.get_ref<const std::string&>());
    default:
        return std::nullopt;
    }
}

std::optional<bool> JSONData::ToBool(const JSONValue& value) {
    switch (value.type()) {
    case JSONValue::value_t::null:
        return false;
    case JSONValue::value_t::boolean:
        return value.get<bool>();
    case JSONValue::value_t::number_integer:
        return value.get<std::int64_t>() != 0;
    case JSONValue::value_t::number_unsigned:
        return value.get<std::uint64_t>() != 0;
    case JSONValue::value_t::number_float:
        return value.get<double>() != 0.0;
    case JSONValue::value_t::string: {
        auto text = Trimmed(value.get_ref<const std::string&>());
        // Only these two words convert: the text "1" gives none, although the number 1 gives true.
        if (EqualsIgnoringCase(text, "true")) return true;
        if (EqualsIgnoringCase(text, "false")) return false;
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

std::int32_t JSONData::GetInt(const JSONValue* map, const std::string& key, std::int32_t defaultValue) {
    const JSONValue* value = Find(map, key);
    if (!value) return defaultValue;
    auto number = ToLong(*value);
    // ToLong works in 64 bits, so narrowing needs its own range test: 3000000000 converts there
    // but is refused here. The test for an empty result comes first because the comparisons
    // dereference it.
    if (!number || *number < std::numeric_limits<std::int32_t>::min() ||
        *number > std::numeric_limits<std::int32_t>::max()) {
        Refused(key, "a whole number", *value);
        return defaultValue;
    }
    return static_cast<std::int32_t>(*number);
}

std::int64_t JSONData::GetLong(const JSONValue* map, const std::string& key, std::int64_t defaultValue) {
    const JSONValue* value = Find(map, key);
    if (!value) return defaultValue;
    auto number = ToLong(*value);
    if (!number) Refused(key, "a whole number", *value);
    return number.value_or(defaultValue);
}

float JSONData::GetFloat(const JSONValue* map, const std::string& key, float defaultValue) {
    const JSONValue* value = Find(map, key);
    if (!value) return defaultValue;
    auto number = ToDouble(*value);
    // A finite double can still be too large for a float, as 1e300 is, and casting it would be
    // undefined.
    if (!number || std::fabs(*number) > std::numeric_limits<float>::max()) {
        Refused(key, "a number", *value);
        return defaultValue;
    }
    return static_cast<float>(*number);
}

bool JSONData::GetBool(const JSONValue* map, const std::string& key, bool defaultValue) {
    const JSONValue* value = Find(map, key);
    if (!value) return defaultValue;
    auto flag = ToBool(*value);
    if (!flag) Refused(key, "true or false", *value);
    return flag.value_or(defaultValue);
}

std::string JSONData::GetString(const JSONValue* map, const std::string& key, const std::string& defaultValue) {
    const JSONValue* value = Find(map, key);
    if (!value) return defaultValue;
    if (!value->is_string()) {
        Refused(key, "text", *value);
        return defaultValue;
    }
    return value->get<std::string>();
}

const JSONValue* JSONData::GetObject(const JSONValue* map, const std::string& key) {
    const JSONValue* value = Find(map, key);
    return value && value->is_object() ? value : nullptr;
}

const JSONValue* JSONData::GetList(const JSONValue* map, const std::string& key, ListKind kind) {
    const JSONValue* value = Find(map, key);
    if (!value || !value->is_array()) return nullptr;
    for (const auto& element : *value) {
        bool fits = kind == ListKind::Strings ? element.is_string() : element.is_object();
        // One element of another kind refuses the whole list rather than being skipped, so callers
        // can read the elements without testing each.
        if (!fits) return nullptr;
    }
    return value;
}

// An empty array gives an empty vector, while a missing field or a mixed list gives none, so
// callers can tell the two apart.
std::optional<std::vector<std::string>> JSONData::GetStringList(const JSONValue* map, const std::string& key) {
    const JSONValue* list = GetList(map, key, ListKind::Strings);
    if (!list) return std::nullopt;
    std::vector<std::string> texts;
    texts.reserve(list->size());
    for (const auto& element : *list) texts.push_back(element.get<std::string>());
    return texts;
}

} // namespace QOVA
