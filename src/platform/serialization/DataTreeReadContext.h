#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/serialization/DataTree.h"

namespace Platform {

class DataTreeRecordSchema;

// State of one deserialization. Reading into a present object runs twice over the same tree: a checking
// pass that touches no object (every value a null target) and only proves that the tree fits, then the
// filling pass. So a tree that does not fit leaves the target exactly as it was. A fresh object that is
// dropped on failure is filled in the one filling pass.
class DataTreeReadContext {
public:
    bool Checking() const { return _checking; }
    // Switches to the filling pass.
    void StartFilling();

    bool Enter() { return ++_depth <= DataTreeMaxDepth || TooDeep(); }
    void Leave() { --_depth; }

    // Keeps the first failure, with the member path where it happened; returns false.
    bool Fail(std::string_view message);
    bool Failed() const { return _failed; }
    const std::string& Error() const { return _error; }
    // Gathered in the filling pass only, so each shows once.
    void Warn(std::string_view message);
    const std::vector<std::string>& Warnings() const { return _warnings; }

    void PushPath(std::string_view segment) { _path.push_back(segment); }
    void PopPath() { _path.pop_back(); }

    // An object defined under an "$id": its node (the content), what it is and, in the filling pass, the object.
    struct Definition {
        const DataTree* node = nullptr;
        const DataTreeRecordSchema* schema = nullptr; // records
        std::type_index type = typeid(void);          // other values
        std::shared_ptr<void> object;                 // points at a `schema` or `type` object
    };
    // Fails on an id defined twice, or on an "$id" value that is neither text nor a number.
    bool Define(const std::string& id, Definition definition);
    bool Define(const DataTree& idValue, Definition definition);
    Definition* Find(const std::string& id);
    // The id text of an "$id" or "$ref" value (a string, or a number from other writers); empty when neither.
    static std::string IdText(const DataTree& value);

    // For values read by value: follows a "$ref" to its definition, notes an "$id" and steps into "$content".
    // Returns null after failing.
    const DataTree* Resolve(const DataTree& node) { return node.is_object() ? ResolveObject(node) : &node; }

    // The private node `make` builds for `node` (a copy its before-deserialize steps changed), made once
    // and reused by both passes, so the caller's tree is never changed.
    const DataTree& Prepared(const DataTree& node, const std::function<DataTree()>& make);

private:
    // "Player.Stats: message"
    std::string AtPath(std::string_view message) const;
    bool TooDeep();
    const DataTree* ResolveObject(const DataTree& node);

    bool _checking = true;
    int _depth = 0;
    bool _failed = false;
    std::string _error;
    std::vector<std::string> _warnings;
    std::vector<std::string_view> _path;
    std::unordered_map<std::string, Definition> _definitions;
    std::unordered_map<const DataTree*, std::unique_ptr<DataTree>> _prepared;
};

} // namespace Platform
