/*
 * Writes described records into tree entries and reads them back without their static type, and
 * finds record types by full name or dynamic type. Register ends the building of a schema: it
 * works out the chain of bases and enters the schema in two process-wide maps. WriteObject and
 * ReadObject walk that chain root first, cast the object to each level and hand its members their
 * entries. Before members are read, PrepareSource lets the before-deserialize steps change a
 * private copy. FindDerived searches the maps and has LoadDerived build the declared derived types
 * when a look-up misses.
 */
#include "platform/serialization/DataTreeSchema.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "platform/Log.h"
#include "platform/serialization/DataTreeJson.h"
#include "platform/serialization/DataTreeReadContext.h"
#include "platform/serialization/DataTreeValue.h"
#include "platform/serialization/DataTreeWriteContext.h"

namespace Platform {

namespace {

// The maps own nothing: a schema entered here must live as long as look-ups are made, which
// DataTreeSchemaOf ensures by holding it in a static.
struct Registry {
    std::unordered_map<std::type_index, const DataTreeRecordSchema*> byType;
    std::unordered_map<std::string, const DataTreeRecordSchema*> byName;
};

Registry& TheRegistry() {
    // Made on first use, so a schema built during static initialisation already finds it ready.
    static Registry registry;
    return registry;
}

} // namespace

DataTreeRecordSchema::DataTreeRecordSchema(std::type_index type, std::string fullName)
    : _type(type), _fullName(std::move(fullName)) {}

bool DataTreeRecordSchema::IsA(const DataTreeRecordSchema& other) const {
    for (const DataTreeRecordSchema* s = this; s; s = s->_base)
        if (s == &other) return true;
    return false;
}

// Goes up one base at a time, because a base part may start at another address than the whole
// object. With the chain Root, Mid, Leaf, casting a Leaf to Root calls Leaf's upcast, then Mid's.
// Root has no upcast, so a target outside the chain must not be passed. A null object comes back
// as null.
void* DataTreeRecordSchema::CastTo(void* object, const DataTreeRecordSchema& target) const {
    const DataTreeRecordSchema* s = this;
    while (object && s && s != &target) {
        object = s->_upcast(object);
        s = s->_base;
    }
    return object;
}

const void* DataTreeRecordSchema::CastTo(const void* object, const DataTreeRecordSchema& target) const {
    const DataTreeRecordSchema* s = this;
    while (object && s && s != &target) {
        object = s->_constUpcast(object);
        s = s->_base;
    }
    return object;
}

void DataTreeRecordSchema::SetBase(const DataTreeRecordSchema* base, void* (*upcast)(void*),
                                   const void* (*constUpcast)(const void*)) {
    _base = base;
    _upcast = upcast;
    _constUpcast = constUpcast;
}

bool DataTreeRecordSchema::HasMember(std::string_view name) const {
    for (const DataTreeRecordSchema* s = this; s; s = s->_base)
        for (const auto& member : s->_members)
            if (member->Name() == name) return true;
    return false;
}

// A refused member is logged and left out, and the rest of the record is still saved. Names are
// checked against the bases too, so the base has to be set before members are added; WriteObject
// relies on this when it appends entries without a look-up.
bool DataTreeRecordSchema::AddMember(std::unique_ptr<DataTreeMember> member) {
    if (DataTreeKeys::IsReserved(member->Name())) {
        Log::Error("DataTree: " + _fullName + " cannot save a member under the reserved key " + member->Name());
        return false;
    }
    if (HasMember(member->Name())) {
        Log::Error("DataTree: " + _fullName + " saves two members under the name " + member->Name());
        return false;
    }
    _members.push_back(std::move(member));
    return true;
}

void DataTreeRecordSchema::Register() {
    // The bases are complete by now (each was built before it was named), so the chain is kept.
    _chain.clear();
    // The walk goes from this type to the root, and inserting at the front turns it round: Leaf,
    // Mid, Root becomes Root, Mid, Leaf.
    for (const DataTreeRecordSchema* s = this; s; s = s->_base) _chain.insert(_chain.begin(), s);
    _hasBeforeDeserialize = false;
    for (const DataTreeRecordSchema* level : _chain)
        _hasBeforeDeserialize = _hasBeforeDeserialize || !level->_beforeDeserialize.empty();
    Registry& registry = TheRegistry();
    registry.byType.emplace(_type, this);
    // The first schema under a name keeps it; a later one with the same name is logged and stays
    // findable by type. The name must be final by now, since it is the key.
    auto [it, added] = registry.byName.emplace(_fullName, this);
    if (!added && it->second != this) Log::Error("DataTree: two record types share the full name " + _fullName);
}

// Calling `schemaOf` builds and registers a derived schema, and the recursion goes on to the types
// derived from that one. This waits for a look-up because a derived Describe names its base:
// building it while the base's own schema is still being built would re-enter that static's
// initialisation.
void DataTreeRecordSchema::LoadDerived() const {
    if (_derivedLoaded) return;
    _derivedLoaded = true;
    for (auto schemaOf : _derived) schemaOf().LoadDerived();
}

const DataTreeRecordSchema* DataTreeRecordSchema::FindDerived(std::string_view fullName) const {
    if (fullName == _fullName) return this;
    Registry& registry = TheRegistry();
    // The first round sees only schemas registered so far; the second sees those LoadDerived has
    // added. A name that belongs to an unrelated record gives null at once, so text in a tree
    // cannot select a type that does not derive from this one.
    for (int attempt = 0; attempt < 2; ++attempt) {
        auto it = registry.byName.find(std::string(fullName));
        if (it != registry.byName.end()) return it->second->IsA(*this) ? it->second : nullptr;
        LoadDerived();
    }
    return nullptr;
}

const DataTreeRecordSchema* DataTreeRecordSchema::FindDerived(std::type_index type) const {
    if (type == _type) return this;
    Registry& registry = TheRegistry();
    // Same two rounds as the look-up by name.
    for (int attempt = 0; attempt < 2; ++attempt) {
        auto it = registry.byType.find(type);
        if (it != registry.byType.end()) return it->second->IsA(*this) ? it->second : nullptr;
        LoadDerived();
    }
    return nullptr;
}

bool DataTreeRecordSchema::WriteObject(const void* object, DataTree& out, DataTreeWriteContext& ctx) const {
    if (!ctx.Enter()) return false;
    const auto& chain = _chain;
    // All before-serialize steps, root first, run ahead of the first member write, so the members
    // are written as the steps left them.
    for (const DataTreeRecordSchema* level : chain)
        for (const auto& step : level->_beforeSerialize) step(CastTo(object, *level));
    if (!out.is_object()) out = DataTree::object();
    auto& entries = out.get_ref<DataTree::object_t&>();
    // Growing an object node copies its entries (its pairs cannot be moved), so make room up front,
    // with one spare for an after-serialize step.
    size_t count = entries.size() + 1;
    for (const DataTreeRecordSchema* level : chain) count += level->_members.size();
    entries.reserve(count);
    ctx.PushPosition(0);
    for (const DataTreeRecordSchema* level : chain) {
        const void* levelObject = CastTo(object, *level);
        for (const auto& member : level->_members) {
            // The position is the index the next entry will get. Keys already in the node count:
            // with one entry present, the first member is written at 1.
            ctx.SetPosition(entries.size());
            // Names are unique within a record (checked when added), so no look-up is needed. The value is
            // written in its place (a failed write drops the whole tree).
            if (!member->Write(levelObject, entries.emplace_back(member->Name(), nullptr).second, ctx)) {
                ctx.PopPosition();
                ctx.Leave();
                return false;
            }
        }
    }
    ctx.PopPosition();
    // Compared with the size after the steps: 5 entries written and 4 left means that a step took
    // some out.
    const size_t written = entries.size();
    for (const DataTreeRecordSchema* level : chain)
        for (const auto& after : level->_afterSerialize) {
            // A step that may read or move other entries needs the ids in place while writing, so
            // without eager ids it is not run at all.
            if (!after.ownEntriesOnly && !ctx.EagerIds()) {
                ctx.Leave();
                return ctx.RequireEagerIds();
            }
            after.step(CastTo(object, *level), out);
        }
    ctx.Leave();
    // A step that only sets entries of its own keeps the written ones where they are.
    if (!ctx.EagerIds() && (!out.is_object() || out.get_ref<DataTree::object_t&>().size() < written))
        return ctx.RequireEagerIds();
    return true;
}

// Leaves `source` and `changed` as they are when no step is needed. Otherwise either `source`
// becomes a changed copy of the whole node, or `changed` becomes a small object with just the
// entries under `changedKeys`.
bool DataTreeRecordSchema::PrepareSource(const DataTree& node, DataTreeReadContext& ctx, const DataTree*& source,
                                         const DataTree*& changed, std::vector<std::string_view>& changedKeys) const {
    // Only the steps that would change this node run; when none would, nothing is copied.
    std::vector<const BeforeDeserializeStep*> steps;
    bool wholeNode = false;
    for (const DataTreeRecordSchema* level : _chain)
        for (const auto& before : level->_beforeDeserialize) {
            if (before.needed && !before.needed(node)) continue;
            steps.push_back(&before);
            // One needed step without keys is enough to make every step work on the whole copy.
            // The gathered keys then no longer matter and are cleared below.
            wholeNode = wholeNode || before.keys.empty();
            for (const auto& key : before.keys)
                if (std::find(changedKeys.begin(), changedKeys.end(), key) == changedKeys.end())
                    changedKeys.emplace_back(key);
        }
    if (steps.empty()) {
        changedKeys.clear();
        return true;
    }
    auto runSteps = [&steps](DataTree& tree) {
        for (const BeforeDeserializeStep* before : steps) before->step(tree);
    };
    if (wholeNode) {
        // The steps work on a copy, and copying recurses: refuse a node too deep to copy safely.
        if (ctx.Checking() && DataTreeJson::Depth(node) > DataTreeMaxDepth + 1)
            return ctx.Fail("nesting deeper than " + std::to_string(DataTreeMaxDepth) + " levels");
        // Both passes get the same copy, so the steps run once for a node even when it is read
        // twice.
        source = &ctx.Prepared(node, [&] {
            DataTree copy = node;
            runSteps(copy);
            return copy;
        });
        changedKeys.clear();
        if (!source->is_object()) return ctx.Fail(_fullName + ": its before-deserialize step left no object");
        return true;
    }
    for (std::string_view key : changedKeys)
        if (const DataTree* entry = DataTreeDetail::FindKey(node, key);
            entry && DataTreeJson::Depth(*entry) > DataTreeMaxDepth)
            return ctx.Fail("nesting deeper than " + std::to_string(DataTreeMaxDepth) + " levels");
    // The steps share one object holding the keys of all needed steps. If they name "A" and "B"
    // and the node has only "A", the object starts with "A" alone, and a step may add "B".
    changed = &ctx.Prepared(node, [&] {
        DataTree part = DataTree::object();
        for (std::string_view key : changedKeys)
            if (const DataTree* entry = DataTreeDetail::FindKey(node, key))
                DataTreeDetail::Append(part, std::string(key), *entry);
        runSteps(part);
        return part;
    });
    if (!changed->is_object()) return ctx.Fail(_fullName + ": its before-deserialize step left no object");
    return true;
}

bool DataTreeRecordSchema::ReadObject(void* object, const DataTree& node, DataTreeReadContext& ctx) const {
    if (!ctx.Enter()) return false;
    if (!node.is_object()) {
        ctx.Fail(std::string("expected an object for ") + _fullName + ", found " + node.type_name());
        ctx.Leave();
        return false;
    }
    // Members are read from `source`; those under `changedKeys` from the node the before-deserialize steps
    // changed, when the steps name the keys they need instead of taking a copy of the whole node.
    const DataTree* source = &node;
    const DataTree* changed = nullptr;
    std::vector<std::string_view> changedKeys;
    if (_hasBeforeDeserialize && !PrepareSource(node, ctx, source, changed, changedKeys)) {
        ctx.Leave();
        return false;
    }
    // Members are saved in the order they are listed, so each is looked for from the entry after the last
    // found, and is most often that very entry.
    const auto& entries = source->get_ref<const DataTree::object_t&>();
    const auto first = entries.begin();
    const size_t count = entries.size();
    size_t next = 0;
    auto isKey = [](std::string_view key, const std::string& name) {
        return key.size() == name.size() && DataTreeKey::SameBytes(key.data(), name.data(), name.size());
    };
    // Looks from `next` to the end, then wraps round to the start. With entries A, B, C and
    // members listed A, C, B: A is found at 0, C at 2, and B by the second loop at 1. A miss
    // leaves `next` where it was.
    auto findMember = [&](const std::string& name) -> const DataTree* {
        // Keys named by the steps are looked up in the changed object only, so an entry that a
        // step removed counts as absent even though the node still has it.
        if (changed && std::find(changedKeys.begin(), changedKeys.end(), name) != changedKeys.end())
            return DataTreeDetail::FindKey(*changed, name);
        for (size_t i = next; i < count; ++i)
            if (isKey((first + static_cast<std::ptrdiff_t>(i))->first, name)) {
                next = i + 1;
                return &(first + static_cast<std::ptrdiff_t>(i))->second;
            }
        for (size_t i = 0; i < next && i < count; ++i)
            if (isKey((first + static_cast<std::ptrdiff_t>(i))->first, name)) {
                next = i + 1;
                return &(first + static_cast<std::ptrdiff_t>(i))->second;
            }
        return nullptr;
    };
    for (const DataTreeRecordSchema* level : _chain) {
        void* levelObject = object ? CastTo(object, *level) : nullptr;
        for (const auto& member : level->_members) {
            const DataTree* value = findMember(member->Name());
            if (!value) continue;
            // The path must still hold this name while Read runs, since a failure copies the path
            // into its message at that moment.
            ctx.PushPath(member->Name());
            bool ok = member->Read(levelObject, *value, ctx);
            ctx.PopPath();
            if (!ok) {
                ctx.Leave();
                return false;
            }
        }
    }
    // Runs once the members of all levels are filled, root first, so a step of a base already sees
    // the derived members read. A failed read returns earlier and skips these steps.
    if (object && !ctx.Checking())
        for (const DataTreeRecordSchema* level : _chain)
            for (const auto& step : level->_afterDeserialize) step(CastTo(object, *level));
    ctx.Leave();
    return true;
}

} // namespace Platform
