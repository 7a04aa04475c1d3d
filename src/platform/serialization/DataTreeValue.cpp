#include "platform/serialization/DataTreeValue.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace Platform::DataTreeDetail {

namespace {

// The double nearest to a decimal in to_chars' scientific form ("-1.2345e-07"). Its digits as an integer
// and a power of ten up to 1e22 are both exact doubles, so one multiplication or division rounds once to
// the nearest; other decimals go through from_chars.
double DecimalToDouble(const char* text, const char* end) {
    static constexpr double powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const char* p = text;
    const bool negative = *p == '-';
    if (negative) ++p;
    uint64_t digits = 0;
    int count = 0;
    for (; p < end && *p != 'e'; ++p)
        if (*p != '.') {
            digits = digits * 10 + static_cast<uint64_t>(*p - '0');
            ++count;
        }
    int exponent = 0;
    if (p < end) {
        ++p;
        const bool below = p < end && *p == '-';
        if (p < end && (*p == '-' || *p == '+')) ++p;
        for (; p < end; ++p) exponent = exponent * 10 + (*p - '0');
        if (below) exponent = -exponent;
    }
    const int scale = exponent - (count - 1);
    if (count == 0 || count > 15 || scale > 22 || scale < -22) {
        double value = 0;
        std::from_chars(text, end, value);
        return value;
    }
    const double magnitude = scale >= 0 ? static_cast<double>(digits) * powers[scale]
                                        : static_cast<double>(digits) / powers[-scale];
    return negative ? -magnitude : magnitude;
}

} // namespace

double FloatToTree(float value) {
    // The extremes are widened as they are, so the largest float is never written above its own value.
    if (!std::isfinite(value) || std::fabs(value) == std::numeric_limits<float>::max())
        return static_cast<double>(value);
    char text[64];
    // A normal float that is no power of two: its shortest round-trip form is the decimal the search
    // below finds (floats lie closer together than 6 digits can tell, and the gaps on both sides are
    // equal, so the shortest form is the nearest decimal of its length). One conversion does then.
    if (value == 0 || (std::isnormal(value) && (std::bit_cast<uint32_t>(value) & 0x7fffffu) != 0)) {
        const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific).ptr;
        return DecimalToDouble(text, end);
    }
    // The fewest significant digits, at least 6, whose correctly rounded decimal reads back as the same
    // float. No decimal shorter than the shortest round-trip form reads back, so the search starts there.
    const auto shortest = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
    int digits = static_cast<int>(std::find(text, shortest.ptr, 'e') - text);
    if (digits > 1) --digits; // the decimal point
    if (text[0] == '-') --digits;
    for (digits = std::max(digits, 6); digits <= 9; ++digits) {
        const auto end =
            std::to_chars(text, text + sizeof text, static_cast<double>(value), std::chars_format::general, digits).ptr;
        float back = 0;
        std::from_chars(text, end, back);
        if (back == value) {
            double widened = 0;
            std::from_chars(text, end, widened);
            return widened;
        }
    }
    return static_cast<double>(value);
}

float NarrowToFloat(double value) {
    constexpr double largest = std::numeric_limits<float>::max();
    constexpr double roundingBand = 1.0141204801825835e31; // half the float spacing at the top of the range
    if (!std::isfinite(value) || std::fabs(value) <= largest) return static_cast<float>(value);
    if (std::fabs(value) < largest + roundingBand) return static_cast<float>(std::copysign(largest, value));
    return static_cast<float>(std::copysign(HUGE_VAL, value));
}

bool KindMismatch(const char* expected, const DataTree& node, DataTreeReadContext& ctx) {
    return ctx.Fail(std::string("expected ") + expected + ", found " + node.type_name());
}

const DataTree& UnwrappedObject(const DataTree& node) {
    if (const DataTree* content = FindKey(node, DataTreeKeys::Content)) return *content;
    return node;
}

const DataTree* FindKey(const DataTree& node, std::string_view key) {
    if (!node.is_object()) return nullptr;
    // Sizes first: most keys of a record differ from a marker key in length already.
    for (const auto& entry : node.get_ref<const DataTree::object_t&>()) {
        std::string_view name = entry.first;
        if (name.size() == key.size() && DataTreeKey::SameBytes(name.data(), key.data(), key.size())) return &entry.second;
    }
    return nullptr;
}

Markers FindMarkers(const DataTree& node) {
    Markers found;
    if (!node.is_object()) return found;
    for (const auto& entry : node.get_ref<const DataTree::object_t&>()) {
        std::string_view key = entry.first;
        // Every marker key starts with '$' and is 3 to 8 bytes long.
        if (key.size() < 3 || key.size() > 8 || key[0] != '$') continue;
        const DataTree** slot = nullptr;
        if (key == DataTreeKeys::Type)
            slot = &found.type;
        else if (key == DataTreeKeys::Content)
            slot = &found.content;
        else if (key == DataTreeKeys::Id)
            slot = &found.id;
        else if (key == DataTreeKeys::Ref)
            slot = &found.ref;
        if (slot && !*slot) *slot = &entry.second;
    }
    return found;
}

bool ReadSigned(const DataTree& node, int64_t min, int64_t max, int64_t& value, DataTreeReadContext& ctx) {
    if (node.is_number_unsigned()) {
        uint64_t v = node.get<uint64_t>();
        if (v > static_cast<uint64_t>(max)) return ctx.Fail("the integer " + std::to_string(v) + " does not fit");
        value = static_cast<int64_t>(v);
        return true;
    }
    if (node.is_number_integer()) {
        value = node.get<int64_t>();
        if (value < min || value > max) return ctx.Fail("the integer " + std::to_string(value) + " does not fit");
        return true;
    }
    if (node.is_number_float()) {
        // Other writers may give whole numbers as 3.0.
        double d = node.get<double>();
        if (std::trunc(d) == d && d >= static_cast<double>(min) && d < static_cast<double>(max) + 1.0) {
            value = static_cast<int64_t>(d);
            return true;
        }
        return ctx.Fail("the number " + std::to_string(d) + " is not an integer that fits");
    }
    return KindMismatch("an integer", node, ctx);
}

bool ReadUnsigned(const DataTree& node, uint64_t max, uint64_t& value, DataTreeReadContext& ctx) {
    if (node.is_number_unsigned()) {
        value = node.get<uint64_t>();
    } else if (node.is_number_integer()) {
        int64_t v = node.get<int64_t>();
        if (v < 0) return ctx.Fail("the integer " + std::to_string(v) + " does not fit");
        value = static_cast<uint64_t>(v);
    } else if (node.is_number_float()) {
        double d = node.get<double>();
        if (std::trunc(d) != d || d < 0 || d >= static_cast<double>(max) + 1.0)
            return ctx.Fail("the number " + std::to_string(d) + " is not an integer that fits");
        value = static_cast<uint64_t>(d);
    } else {
        return KindMismatch("an integer", node, ctx);
    }
    if (value > max) return ctx.Fail("the integer " + std::to_string(value) + " does not fit");
    return true;
}

bool ReadFloating(const DataTree& node, double& value, DataTreeReadContext& ctx) {
    if (node.is_number()) {
        value = node.get<double>();
        return true;
    }
    // JSON text has no NaN or infinity: printers write null, other writers these names.
    if (node.is_null()) {
        value = std::nan("");
        return true;
    }
    if (node.is_string()) {
        const auto& text = node.get_ref<const std::string&>();
        if (text == "NaN") {
            value = std::nan("");
            return true;
        }
        if (text == "Infinity") {
            value = HUGE_VAL;
            return true;
        }
        if (text == "-Infinity") {
            value = -HUGE_VAL;
            return true;
        }
    }
    return KindMismatch("a number", node, ctx);
}

bool ParseIntegerKey(std::string_view text, int64_t& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

bool ParseUnsignedKey(std::string_view text, uint64_t& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

} // namespace Platform::DataTreeDetail
