#include "platform/serialization/DataTreeBinaryPrinter.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <limits>
#include <string>

namespace Platform {

std::vector<uint8_t> DataTreeBinaryPrinter::ToBinary(const DataTree& tree) {
    std::vector<uint8_t> bytes;
    ToBinary(tree, bytes);
    return bytes;
}

DataTreeResult DataTreeBinaryPrinter::ToBinary(const DataTree& tree, std::vector<uint8_t>& bytes) {
    bytes.clear();
    // Saves of one game are much alike in size: room for a little more than the last one saves regrowing.
    static std::atomic<size_t> lastSize{0};
    const size_t last = lastSize.load(std::memory_order_relaxed);
    bytes.reserve(std::max(InitialCapacity, last + last / 8));
    DataTreeResult result = BuildBinary(tree, bytes);
    if (result.Failed())
        bytes.clear();
    else
        lastSize.store(bytes.size(), std::memory_order_relaxed);
    return result;
}

DataTreeResult DataTreeBinaryPrinter::BuildBinary(const DataTree& node, std::vector<uint8_t>& out) {
    ByteSink sink(out);
    bool ok = Build(node, sink, 1);
    sink.Finish();
    return ok ? DataTreeResult::Success() : DataTreeResult::Fail(sink.TakeError());
}

void DataTreeBinaryPrinter::WriteInt32(int32_t value, std::vector<uint8_t>& out) {
    ByteSink sink(out);
    sink.Int32(value);
    sink.Finish();
}

void DataTreeBinaryPrinter::WriteString(std::string_view text, std::vector<uint8_t>& out) {
    ByteSink sink(out);
    sink.Text(text);
    sink.Finish();
}

uint8_t* DataTreeBinaryPrinter::ByteSink::Grow(size_t count) {
    // The vector is sized ahead of the cursor and cut back in Finish, so most writes skip the vector's checks.
    _out.resize(std::max({_out.size() * 2, _out.capacity(), _used + count + 64}));
    return _out.data() + _used;
}

void DataTreeBinaryPrinter::ByteSink::Int32(int32_t value) {
    auto v = static_cast<uint32_t>(value);
    uint8_t* p = Room(4);
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
    _used += 4;
}

void DataTreeBinaryPrinter::ByteSink::Key(const DataTreeKey& key) {
    if (key.size() > DataTreeKey::InlineCapacity) return Text(key.view());
    // A key held in place is copied whole (its tail is zeroed) behind its one length byte; what lies past
    // the key is overwritten next or cut off by Finish.
    uint8_t* p = Room(1 + DataTreeKey::InlineCapacity);
    p[0] = static_cast<uint8_t>(key.size());
    std::memcpy(p + 1, key.data(), DataTreeKey::InlineCapacity);
    _used += 1 + key.size();
}

void DataTreeBinaryPrinter::ByteSink::Text(std::string_view text) {
    // Strings longer than 4 GiB cannot occur in a tree held in memory next to its own copy.
    uint64_t length = text.size();
    uint8_t* p = Room(10 + text.size());
    size_t n = 0;
    do {
        uint8_t b = static_cast<uint8_t>(length & 0x7F);
        length >>= 7;
        if (length != 0) b |= 0x80;
        p[n++] = b;
    } while (length != 0);
    if (!text.empty()) std::memcpy(p + n, text.data(), text.size());
    _used += n + text.size();
}

bool DataTreeBinaryPrinter::Build(const DataTree& node, ByteSink& out, int depth) {
    // Arrays and objects nest at most DataTreeMaxDepth deep, as the parser and the JSON text allow.
    if (node.is_structured() && depth > DataTreeMaxDepth)
        return out.Fail("Failed to write bytes: nesting deeper than " + std::to_string(DataTreeMaxDepth) + " levels");
    switch (node.type()) {
    case DataTree::value_t::array: {
        const auto& items = node.get_ref<const DataTree::array_t&>();
        if (items.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
            return out.Fail("Failed to write bytes: array too large");
        out.Byte(Array);
        out.Int32(static_cast<int32_t>(items.size()));
        for (const auto& item : items) {
            if (!Build(item, out, depth + 1)) return false;
        }
        return true;
    }
    case DataTree::value_t::object: {
        const auto& entries = node.get_ref<const DataTree::object_t&>();
        if (entries.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
            return out.Fail("Failed to write bytes: object too large");
        out.Byte(Object);
        out.Int32(static_cast<int32_t>(entries.size()));
        for (const auto& [key, value] : entries) {
            out.Key(key);
            if (!Build(value, out, depth + 1)) return false;
        }
        return true;
    }
    case DataTree::value_t::number_float: {
        double d = node.get_ref<const DataTree::number_float_t&>();
        uint64_t bits = 0;
        std::memcpy(&bits, &d, sizeof bits);
        uint8_t* p = out.Room(9);
        p[0] = Double;
        for (int i = 0; i < 8; ++i) p[1 + i] = static_cast<uint8_t>(bits >> (8 * i));
        out.Advance(9);
        return true;
    }
    case DataTree::value_t::number_integer:
    case DataTree::value_t::number_unsigned: {
        // Cutting a wider value to its low 32 bits would corrupt the save without a word.
        bool fits = node.is_number_unsigned()
                        ? node.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())
                        : node.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                              node.get<int64_t>() <= std::numeric_limits<int32_t>::max();
        if (!fits)
            return out.Fail("Failed to write bytes: integer " +
                            (node.is_number_unsigned() ? std::to_string(node.get<uint64_t>())
                                                       : std::to_string(node.get<int64_t>())) +
                            " does not fit in 32 bits");
        out.Byte(Integer);
        out.Int32(static_cast<int32_t>(node.get<int64_t>()));
        return true;
    }
    case DataTree::value_t::boolean: {
        uint8_t* p = out.Room(2);
        p[0] = Boolean;
        p[1] = node.get<bool>() ? 1 : 0;
        out.Advance(2);
        return true;
    }
    case DataTree::value_t::string:
        out.Byte(String);
        out.Text(node.get_ref<const std::string&>());
        return true;
    case DataTree::value_t::null:
        out.Byte(Null);
        return true;
    default:
        return out.Fail("Failed to write bytes: a node of a kind the byte form does not hold");
    }
}

} // namespace Platform
