#include "platform/serialization/DataTreeBinaryParser.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "platform/serialization/DataTreeBinaryPrinter.h"

namespace Platform {

DataTreeResult DataTreeBinaryParser::Parse(std::span<const uint8_t> bytes, DataTree& tree) {
    tree = DataTree();
    if (bytes.empty()) return DataTreeResult::Fail("No input");
    DataTreeBinaryParser parser(bytes);
    DataTreeResult result = parser.RunParse(tree);
    if (result.Failed()) tree = DataTree();
    return result;
}

DataTree DataTreeBinaryParser::Parse(std::span<const uint8_t> bytes) {
    DataTree tree;
    DataTreeResult result = Parse(bytes, tree);
    if (result.Failed()) throw std::runtime_error(result.FormattedMessages());
    return tree;
}

DataTreeResult DataTreeBinaryParser::RunParse(DataTree& node) {
    _error.clear();
    if (ReadNode(node, 1)) return DataTreeResult::Success();
    return DataTreeResult::Fail(std::move(_error));
}

bool DataTreeBinaryParser::Fail(const std::string& what) {
    _error = "Failed to read bytes at offset " + std::to_string(_position) + ": " + what;
    return false;
}

void DataTreeBinaryParser::KeySet::Reset() {
    // Sized by the keys actually read, never by the count the input claims.
    constexpr size_t initial = 64;
    // A table grown large by one huge object is dropped, so clearing stays cheap for the next ones.
    if (_slots.size() < initial || _slots.size() > 64 * initial)
        _slots.assign(initial, std::string_view());
    else
        std::fill(_slots.begin(), _slots.end(), std::string_view());
    _used = 0;
}

size_t DataTreeBinaryParser::KeySet::KeyHash(std::string_view key) {
    // Keys are short: their bytes are taken eight at a time (the last word overlapping the one before)
    // inline, which costs a fraction of the library's string hash.
    auto word = [](const char* p) {
        uint64_t w;
        std::memcpy(&w, p, sizeof w);
        return w;
    };
    auto half = [](const char* p) {
        uint32_t w;
        std::memcpy(&w, p, sizeof w);
        return uint64_t{w};
    };
    const char* p = key.data();
    size_t n = key.size();
    uint64_t h = 0x9E3779B97F4A7C15ull ^ n;
    auto mix = [&h](uint64_t w) { h = (h ^ w) * 0xBF58476D1CE4E5B9ull; };
    if (n >= 8) {
        for (; n > 8; p += 8, n -= 8) mix(word(p));
        mix(word(p + n - 8));
    } else if (n >= 4) {
        mix(half(p) | half(p + n - 4) << 32);
    } else {
        for (size_t i = 0; i < n; ++i) mix(static_cast<unsigned char>(p[i]));
    }
    return static_cast<size_t>(h ^ (h >> 31));
}

bool DataTreeBinaryParser::KeySet::Insert(std::string_view key) {
    if (2 * (_used + 1) > _slots.size()) {
        std::vector<std::string_view> old(_slots.size() * 2);
        old.swap(_slots);
        _used = 0;
        for (std::string_view present : old)
            if (present.data() != nullptr) Insert(present);
    }
    // Keys are views of the input, never null; a null view marks a free slot.
    const size_t mask = _slots.size() - 1;
    for (size_t at = KeyHash(key) & mask;; at = (at + 1) & mask) {
        std::string_view& slot = _slots[at];
        if (slot.data() == nullptr) {
            slot = key;
            ++_used;
            return true;
        }
        if (slot == key) return false;
    }
}

namespace {

// One of 64 bits for a key: keys of different length, first or last byte mostly fall on different bits.
uint64_t FilterBit(std::string_view key) {
    size_t mix = key.size();
    if (!key.empty()) mix += 7 * static_cast<unsigned char>(key.front()) + 13 * static_cast<unsigned char>(key.back());
    return uint64_t{1} << (mix & 63);
}

} // namespace

[[gnu::always_inline]] inline bool DataTreeBinaryParser::ReadText(Cursor& cursor, std::string_view& text) {
    uint64_t length = 0;
    // Most lengths fit in the first byte.
    if (cursor.at != cursor.end && *cursor.at < 0x80) {
        length = *cursor.at++;
    } else {
        for (int i = 0;; ++i) {
            if (i == 5) return false;
            uint8_t b = 0;
            if (!ReadByte(cursor, b)) return false;
            length |= static_cast<uint64_t>(b & 0x7F) << (7 * i);
            if ((b & 0x80) == 0) break;
        }
    }
    if (length > cursor.Left()) return false;
    text = std::string_view(reinterpret_cast<const char*>(cursor.at), static_cast<size_t>(length));
    cursor.at += static_cast<size_t>(length);
    return true;
}

// Scalars are read here, in the loop of their container, and only containers go a call deeper: most of
// a save's nodes are scalars. `node` is null and holds nothing, so its kind and value are written as
// they stand.
[[gnu::always_inline]] inline bool DataTreeBinaryParser::ReadValue(DataTree& node, Cursor& cursor, int depth) {
    using Printer = DataTreeBinaryPrinter;
    using Kind = DataTree::value_t;
    uint8_t tag = 0;
    if (!ReadByte(cursor, tag)) return FailAt(cursor.at, "unexpected end of data");
    switch (tag) {
    case Printer::Integer: {
        int32_t v = 0;
        if (!ReadBits(cursor, v)) return FailAt(cursor.at, "unexpected end of data");
        node._v.integer = v;
        node._type = Kind::number_integer;
        return true;
    }
    case Printer::String: {
        std::string_view text;
        if (!ReadText(cursor, text)) return FailAt(cursor.at, "bad string length");
        node._v.string = DataTreeStorage::NewString(text);
        node._type = Kind::string;
        return true;
    }
    case Printer::Boolean: {
        uint8_t b = 0;
        if (!ReadByte(cursor, b)) return FailAt(cursor.at, "unexpected end of data");
        node._v.boolean = b != 0;
        node._type = Kind::boolean;
        return true;
    }
    case Printer::Double: {
        double d = 0;
        if (!ReadBits(cursor, d)) return FailAt(cursor.at, "unexpected end of data");
        node._v.floating = d;
        node._type = Kind::number_float;
        return true;
    }
    case Printer::Null:
        return true;
    case Printer::Array:
    case Printer::Object: {
        MoveTo(cursor.at);
        const bool ok = ReadContainer(node, tag == Printer::Array, depth);
        cursor = Here();
        return ok;
    }
    default:
        return FailAt(cursor.at, "unknown tag " + std::to_string(tag));
    }
}

bool DataTreeBinaryParser::ReadNode(DataTree& node, int depth) {
    node = DataTree();
    Cursor cursor = Here();
    if (!ReadValue(node, cursor, depth)) return false;
    MoveTo(cursor.at);
    return true;
}

bool DataTreeBinaryParser::ReadContainer(DataTree& node, bool isArray, int depth) {
    if (depth > DataTreeMaxDepth) return Fail("nesting deeper than " + std::to_string(DataTreeMaxDepth) + " levels");
    Cursor cursor = Here();
    int32_t count = 0;
    if (!ReadCount(cursor, count)) return FailAt(cursor.at, "bad item count");
    // Room for the items up front, but never more than a small block on the word of the input.
    const auto room = static_cast<size_t>(std::min<int32_t>(count, 256));
    if (isArray) {
        ::new (&node._v.array) DataTree::array_t();
        node._type = DataTree::value_t::array;
        auto& items = node._v.array;
        items.reserve(room);
        for (int32_t i = 0; i < count; ++i)
            // Read in place: a child is never built apart and moved in.
            if (!ReadValue(items.emplace_back(), cursor, depth + 1)) return false;
        MoveTo(cursor.at);
        return true;
    }
    ::new (&node._v.object) DataTree::object_t();
    node._type = DataTree::value_t::object;
    auto& entries = node._v.object;
    entries.reserve(room);
    // Small objects are checked for a repeated key by a scan, made only when a filter of the keys' lengths
    // and end bytes does not already rule a repeat out; large ones through a set of the keys (views of the
    // input, which stays put), so the check stays linear overall.
    const bool large = count > 16;
    uint64_t filter = 0;
    if (large) {
        if (_keySets.size() < static_cast<size_t>(depth)) _keySets.resize(static_cast<size_t>(depth));
        _keySets[static_cast<size_t>(depth) - 1].Reset();
    }
    for (int32_t i = 0; i < count; ++i) {
        std::string_view key;
        if (!ReadText(cursor, key)) return FailAt(cursor.at, "bad key");
        bool repeated = false;
        if (large) {
            repeated = !_keySets[static_cast<size_t>(depth) - 1].Insert(key);
        } else {
            const uint64_t bit = FilterBit(key);
            repeated = (filter & bit) != 0 && std::any_of(entries.begin(), entries.end(),
                                                          [&](const auto& entry) { return entry.first == key; });
            filter |= bit;
        }
        if (repeated) return FailAt(cursor.at, "the key \"" + std::string(key) + "\" repeats");
        if (!ReadValue(entries.emplace_back(key, nullptr).second, cursor, depth + 1)) return false;
    }
    MoveTo(cursor.at);
    return true;
}

} // namespace Platform
