#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/serialization/DataTree.h"

namespace Platform {

// State of one serialization: nesting depth, the first failure, and the shared objects already written.
//
// A shared object's first occurrence carries an "$id" only when a "$ref" to it follows. By default the
// ids are put in once the whole tree is written, and only on the objects reached twice; so every writer
// of a node with children records where each child goes (PushPosition and the like), and the ids are
// found again by position. When a step after writing may read or move written nodes, the writer gives
// every shared object its id at once instead, and takes the unused ones off at the end by a walk of the
// whole tree (`eagerIds`).
class DataTreeWriteContext {
public:
    explicit DataTreeWriteContext(bool eagerIds = false) : _eager(eagerIds) {}

    // Counts one level of nesting; fails once the tree would be deeper than DataTreeMaxDepth.
    bool Enter() { return ++_depth <= DataTreeMaxDepth || TooDeep(); }
    void Leave() { --_depth; }

    // Keeps the first failure; always returns false so callers can `return ctx.Fail(...)`.
    bool Fail(std::string message);
    bool Failed() const { return _failed; }
    const std::string& Error() const { return _error; }
    void Warn(std::string message) { _warnings.push_back(std::move(message)); }
    const std::vector<std::string>& Warnings() const { return _warnings; }

    // Where the node being written will sit: the position of each node on the way from the root (an
    // entry of an object node or an item of an array node). Writers of nodes with children push the
    // child's position around writing it.
    void PushPosition(size_t position) { _position.push_back(static_cast<uint32_t>(position)); }
    void SetPosition(size_t position) { _position.back() = static_cast<uint32_t>(position); }
    void PopPosition() { _position.pop_back(); }
    // The number of ids given so far; ids given after a mark are those of the nodes written since.
    int IdMark() const { return _lastId; }
    // A value written at the present position was put into a wrapper object in its place: its entries
    // moved one place on (behind a "$type"), or the whole value went under "$content" (the second entry).
    // False when the ids cannot follow; the serialization then stops to start again with eager ids.
    bool MovedBehindType(int mark) { return Shift(mark, false); }
    bool MovedUnderContent(int mark) { return Shift(mark, true); }

    // Eager ids: see the class comment.
    bool EagerIds() const { return _eager; }
    // Stops this serialization (returns false) so that it starts again with eager ids.
    bool RequireEagerIds();
    bool NeedsEagerIds() const { return _needsEager; }

    // When `object` was written before, makes `out` a "$ref" to it and returns true.
    bool WriteReference(const void* object, DataTree& out);
    // Gives `object` an id for its first occurrence, at the present position. A record carries its id as
    // its first key; another value is wrapped in {"$id", "$content"}. Returns the id to write now, or an
    // empty text when it is put in at the end (by FinishIds) if the object is referenced.
    std::string Remember(const void* object, bool record);
    // Once the whole tree is written: only objects reached twice carry an "$id" (with eager ids, the
    // unreferenced are taken off, and the {"$id", "$content"} wrapper off values that cannot carry keys).
    // False when an id could not be placed (the serialization then starts again with eager ids).
    bool FinishIds(DataTree& tree);

private:
    // Where the node of one id was written: a span of `_paths`.
    struct Placed {
        uint32_t start = 0;
        uint32_t length = 0;
        uint8_t slot = 0; // the position of its "$id" among its node's entries
        bool record = true;
        bool referenced = false;
    };
    bool TooDeep();
    bool Shift(int mark, bool underContent);
    DataTree* Locate(DataTree& tree, const Placed& placed) const;
    bool IsReferenced(const std::string& id) const;
    void DropUnusedIds(DataTree& tree) const;

    bool _eager = false;
    bool _needsEager = false;
    int _depth = 0;
    bool _failed = false;
    std::string _error;
    std::vector<std::string> _warnings;
    std::unordered_map<const void*, uint32_t> _ids;
    std::vector<uint32_t> _position;
    std::vector<uint32_t> _paths;
    std::vector<Placed> _placed; // by id - 1
    size_t _referencedCount = 0;
    int _lastId = 0;
};

} // namespace Platform
