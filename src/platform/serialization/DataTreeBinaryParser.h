#pragma once
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/serialization/DataTree.h"
#include "platform/serialization/DataTreeResult.h"

namespace Platform {

// Reads the byte form written by DataTreeBinaryPrinter. Everything read is bounded by the bytes left:
// counts, string lengths and nesting are checked before anything is allocated, so hostile or damaged
// input ends in a failed result, never a crash or a huge allocation.
class DataTreeBinaryParser {
public:
    // One node from the start of `bytes` (bytes after it are ignored). On failure `tree` is null.
    static DataTreeResult Parse(std::span<const uint8_t> bytes, DataTree& tree);
    // The same, raising std::runtime_error with the messages when it fails.
    static DataTree Parse(std::span<const uint8_t> bytes);

    explicit DataTreeBinaryParser(std::span<const uint8_t> bytes) : _bytes(bytes) {}

    // Reads one node at the current position.
    DataTreeResult RunParse(DataTree& node);

private:
    // The keys of one object being read, for the duplicate check of large objects: open addressing over
    // views of the input, reused by every object read at the same depth.
    class KeySet {
    public:
        void Reset();
        // False when the key is in the set already.
        bool Insert(std::string_view key);

    private:
        static size_t KeyHash(std::string_view key);
        std::vector<std::string_view> _slots; // a power of two in size, at most half full
        size_t _used = 0;
    };

    // Where reading is, held in a local while a container's items are read: the nodes being built are
    // written through pointers that the compiler must assume may alias the parser's own members, which it
    // would otherwise read back from memory after every store.
    struct Cursor {
        const uint8_t* at;
        const uint8_t* end;
        size_t Left() const { return static_cast<size_t>(end - at); }
    };
    Cursor Here() const { return {_bytes.data() + _position, _bytes.data() + _bytes.size()}; }
    // By value: the cursor's address never leaves the reading loop, or every store would reload it.
    void MoveTo(const uint8_t* at) { _position = static_cast<size_t>(at - _bytes.data()); }
    bool FailAt(const uint8_t* at, const std::string& what) {
        MoveTo(at);
        return Fail(what);
    }

    // Reading on a cursor: false when the bytes run out, the cursor past what was read.
    [[gnu::always_inline]] static bool ReadByte(Cursor& cursor, uint8_t& value) {
        if (cursor.at == cursor.end) return false;
        value = *cursor.at++;
        return true;
    }
    // The little-endian bits of a value of type T (4 or 8 bytes).
    template <typename T>
    [[gnu::always_inline]] static bool ReadBits(Cursor& cursor, T& value) {
        using Bits = std::conditional_t<sizeof(T) == 8, uint64_t, uint32_t>;
        if (cursor.Left() < sizeof(T)) return false;
        Bits bits = 0;
        for (size_t i = 0; i < sizeof(T); ++i) bits |= static_cast<Bits>(cursor.at[i]) << (8 * i);
        cursor.at += sizeof(T);
        std::memcpy(&value, &bits, sizeof value);
        return true;
    }
    // LEB128 length, then the bytes; fails on a length of more than 5 bytes or past the end.
    // The text is a view of the input.
    static bool ReadText(Cursor& cursor, std::string_view& text);
    // A count that is negative or larger than the bytes left cannot be honest (each item takes a byte).
    [[gnu::always_inline]] static bool ReadCount(Cursor& cursor, int32_t& count) {
        return ReadBits(cursor, count) && count >= 0 && static_cast<size_t>(count) <= cursor.Left();
    }

    // False on failure, with the message kept in _error (the position synced for it).
    bool ReadNode(DataTree& node, int depth);
    // A node of any kind at the cursor into `node`, which is null.
    bool ReadValue(DataTree& node, Cursor& cursor, int depth);
    // The items or entries of a container whose tag was read, into a node that is null.
    bool ReadContainer(DataTree& node, bool isArray, int depth);
    bool Fail(const std::string& what);

    std::span<const uint8_t> _bytes;
    size_t _position = 0;
    std::string _error;
    std::vector<KeySet> _keySets;
};

} // namespace Platform
