#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/serialization/DataTree.h"
#include "platform/serialization/DataTreeResult.h"

namespace Platform {

// The compact byte form of a data tree: one tag byte per node, little-endian numbers, no header.
//   0 array   count (int32), items
//   1 object  count (int32), then key (string form without tag) and value per entry
//   2 double  8 bytes       3 integer  int32       4 boolean  1 byte
//   5 string  LEB128 byte length (at most 5 bytes), UTF-8 bytes   6 null
class DataTreeBinaryPrinter {
public:
    enum Tag : uint8_t { Array = 0, Object = 1, Double = 2, Integer = 3, Boolean = 4, String = 5, Null = 6 };

    // Size the writer starts with, so an ordinary save needs no regrowth.
    static constexpr size_t InitialCapacity = 128'000;

    // The bytes of the tree; empty when the tree cannot be written (see BuildBinary).
    static std::vector<uint8_t> ToBinary(const DataTree& tree);
    static DataTreeResult ToBinary(const DataTree& tree, std::vector<uint8_t>& bytes);

    // Appends one node. Fails on an integer outside the 32-bit range (the form has no wider field),
    // on nesting deeper than DataTreeMaxDepth and on a node kind the tree should never hold.
    static DataTreeResult BuildBinary(const DataTree& node, std::vector<uint8_t>& out);

    static void WriteInt32(int32_t value, std::vector<uint8_t>& out);
    static void WriteString(std::string_view text, std::vector<uint8_t>& out);

private:
    // Appends through a cursor into a vector sized ahead; Finish cuts it to what was written.
    class ByteSink {
    public:
        explicit ByteSink(std::vector<uint8_t>& out) : _out(out), _used(out.size()) {}
        uint8_t* Room(size_t count) { return _used + count <= _out.size() ? _out.data() + _used : Grow(count); }
        void Advance(size_t count) { _used += count; }
        void Byte(uint8_t value) { *Room(1) = value, ++_used; }
        void Int32(int32_t value);
        void Text(std::string_view text);
        // The same form for an object's key.
        void Key(const DataTreeKey& key);
        void Finish() { _out.resize(_used); }
        // Keeps the failure's message; returns false for `return out.Fail(...)`.
        bool Fail(std::string message) {
            _error = std::move(message);
            return false;
        }
        std::string TakeError() { return std::move(_error); }

    private:
        uint8_t* Grow(size_t count);
        std::vector<uint8_t>& _out;
        size_t _used;
        std::string _error;
    };

    // False on failure, with the message in the sink.
    static bool Build(const DataTree& node, ByteSink& out, int depth);
};

} // namespace Platform
