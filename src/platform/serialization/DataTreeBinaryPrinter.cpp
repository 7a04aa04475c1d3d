#include "platform/serialization/DataTreeBinaryPrinter.h"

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
    bytes.reserve(InitialCapacity);
    DataTreeResult result = BuildBinary(tree, bytes);
    if (result.Failed())
        bytes.clear();
    return result;
}

DataTreeResult DataTreeBinaryPrinter::BuildBinary(const DataTree& node, std::vector<uint8_t>& out) {
    return Build(node, out, 1);
}

void DataTreeBinaryPrinter::WriteInt32(int32_t value, std::vector<uint8_t>& out) {
    auto v = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void DataTreeBinaryPrinter::WriteString(const std::string& text, std::vector<uint8_t>& out) {
    // Strings longer than 4 GiB cannot occur in a tree held in memory next to its own copy.
    uint64_t length = text.size();
    do {
        uint8_t b = static_cast<uint8_t>(length & 0x7F);
        length >>= 7;
        if (length != 0)
            b |= 0x80;
        out.push_back(b);
    } while (length != 0);
    out.insert(out.end(), text.begin(), text.end());
}

DataTreeResult DataTreeBinaryPrinter::Build(const DataTree& node, std::vector<uint8_t>& out, int depth) {
    // Arrays and objects nest at most DataTreeMaxDepth deep, as the parser and the JSON text allow.
    if (node.is_structured() && depth > DataTreeMaxDepth)
        return DataTreeResult::Fail("Failed to write bytes: nesting deeper than " + std::to_string(DataTreeMaxDepth) +
                                    " levels");
    switch (node.type()) {
    case DataTree::value_t::array: {
        if (node.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
            return DataTreeResult::Fail("Failed to write bytes: array too large");
        out.push_back(Array);
        WriteInt32(static_cast<int32_t>(node.size()), out);
        for (const auto& item : node) {
            DataTreeResult r = Build(item, out, depth + 1);
            if (r.Failed())
                return r;
        }
        return DataTreeResult::Success();
    }
    case DataTree::value_t::object: {
        if (node.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
            return DataTreeResult::Fail("Failed to write bytes: object too large");
        out.push_back(Object);
        WriteInt32(static_cast<int32_t>(node.size()), out);
        for (const auto& [key, value] : node.items()) {
            WriteString(key, out);
            DataTreeResult r = Build(value, out, depth + 1);
            if (r.Failed())
                return r;
        }
        return DataTreeResult::Success();
    }
    case DataTree::value_t::number_float: {
        double d = node.get<double>();
        uint64_t bits = 0;
        std::memcpy(&bits, &d, sizeof bits);
        out.push_back(Double);
        for (int i = 0; i < 8; ++i)
            out.push_back(static_cast<uint8_t>(bits >> (8 * i)));
        return DataTreeResult::Success();
    }
    case DataTree::value_t::number_integer:
    case DataTree::value_t::number_unsigned: {
        // Cutting a wider value to its low 32 bits would corrupt the save without a word.
        bool fits = node.is_number_unsigned()
                        ? node.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())
                        : node.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                              node.get<int64_t>() <= std::numeric_limits<int32_t>::max();
        if (!fits)
            return DataTreeResult::Fail("Failed to write bytes: integer " + node.dump() + " does not fit in 32 bits");
        out.push_back(Integer);
        WriteInt32(static_cast<int32_t>(node.get<int64_t>()), out);
        return DataTreeResult::Success();
    }
    case DataTree::value_t::boolean:
        out.push_back(Boolean);
        out.push_back(node.get<bool>() ? 1 : 0);
        return DataTreeResult::Success();
    case DataTree::value_t::string:
        out.push_back(String);
        WriteString(node.get_ref<const std::string&>(), out);
        return DataTreeResult::Success();
    case DataTree::value_t::null:
        out.push_back(Null);
        return DataTreeResult::Success();
    default:
        return DataTreeResult::Fail("Failed to write bytes: a node of a kind the byte form does not hold");
    }
}

} // namespace Platform
