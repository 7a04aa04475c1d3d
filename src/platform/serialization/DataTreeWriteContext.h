#pragma once
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/serialization/DataTree.h"

namespace Platform {

// State of one serialization: nesting depth, the first failure, and the shared objects already written.
class DataTreeWriteContext {
public:
    // Counts one level of nesting; fails once the tree would be deeper than DataTreeMaxDepth.
    bool Enter();
    void Leave() { --_depth; }

    // Keeps the first failure; always returns false so callers can `return ctx.Fail(...)`.
    bool Fail(std::string message);
    bool Failed() const { return _failed; }
    const std::string& Error() const { return _error; }
    void Warn(std::string message) { _warnings.push_back(std::move(message)); }
    const std::vector<std::string>& Warnings() const { return _warnings; }

    // When `object` was written before, makes `out` a "$ref" to it and returns true.
    bool WriteReference(const void* object, DataTree& out);
    // Gives `object` an id for its first occurrence, which is written with that "$id" as its first key.
    std::string Remember(const void* object);
    // Once the whole tree is written: takes the "$id" off first occurrences that were never referenced
    // (and the {"$id", "$content"} wrapper off values that cannot carry keys), so only objects reached
    // twice carry one.
    void DropUnusedIds(DataTree& tree) const;

private:
    int _depth = 0;
    bool _failed = false;
    std::string _error;
    std::vector<std::string> _warnings;
    std::unordered_map<const void*, std::string> _ids;
    std::unordered_set<std::string> _referenced;
    int _lastId = 0;
};

} // namespace Platform
