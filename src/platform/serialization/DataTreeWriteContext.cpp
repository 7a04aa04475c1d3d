/*
 * Numbers the shared objects of one serialization and decides which of them carry an id in the
 * finished tree. A writer asks WriteReference first and, when that finds nothing, calls Remember,
 * which numbers the object and, unless ids are eager, copies the present position into `_paths`.
 * Shift corrects those copies when a written value is put into a wrapper, and FinishIds follows
 * them through the finished tree to insert the ids that were referenced. When a path cannot be
 * kept right, RequireEagerIds flags the run and false goes back to the caller.
 */
#include "platform/serialization/DataTreeWriteContext.h"

#include <charconv>

namespace Platform {

namespace {

constexpr size_t NoEntry = static_cast<size_t>(-1);

// Where an object node's "$id" is: first, or second behind the "$type" of a general-object wrapper.
size_t IdEntry(const DataTree& node) {
    const auto& entries = node.get_ref<const DataTree::object_t&>();
    for (size_t i = 0; i < entries.size() && i < 2; ++i)
        if ((entries.begin() + static_cast<std::ptrdiff_t>(i))->first == DataTreeKeys::Id) return i;
    return NoEntry;
}

// Takes the "$id" at `at` off `node`; a {"$id", "$content"} wrapper becomes its content. Returns whether
// it did so, as the content may carry an id of its own.
bool DropId(DataTree& node, size_t at) {
    auto& entries = node.get_ref<DataTree::object_t&>();
    if (entries.size() == 2)
        for (auto& entry : entries)
            if (entry.first == DataTreeKeys::Content) {
                // The content lives inside `node`, so it is moved to a local before `node` is
                // overwritten.
                DataTree inner = std::move(entry.second);
                node = std::move(inner);
                return true;
            }
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(at));
    return false;
}

} // namespace

bool DataTreeKeys::IsMarker(std::string_view key) {
    return key == Type || key == Content || key == Id || key == Ref || key == Version;
}

bool DataTreeWriteContext::TooDeep() {
    // Undoes the count Enter just made, so a failed Enter needs no matching Leave.
    --_depth;
    return Fail("nesting deeper than " + std::to_string(DataTreeMaxDepth) + " levels");
}

bool DataTreeWriteContext::Fail(std::string message) {
    if (!_failed) {
        _failed = true;
        _error = std::move(message);
    }
    return false;
}

bool DataTreeWriteContext::RequireEagerIds() {
    _needsEager = true;
    return false;
}

bool DataTreeWriteContext::WriteReference(const void* object, DataTree& out) {
    auto it = _ids.find(object);
    if (it == _ids.end()) return false;
    Placed& placed = _placed[it->second - 1];
    // Counts objects, not references: a third use of the same object leaves the count alone, so
    // FinishIds can compare it with the size of `_placed`.
    if (!placed.referenced) {
        placed.referenced = true;
        ++_referencedCount;
    }
    out = DataTree::object();
    out.get_ref<DataTree::object_t&>().emplace_back(DataTreeKeys::Ref, std::to_string(it->second));
    return true;
}

// Expects that WriteReference has just returned false for `object`: emplace would keep an older id
// while `_placed` still grew by one. With `_position` {2, 0} and five numbers already in `_paths`,
// the new record gets start 5 and length 2.
std::string DataTreeWriteContext::Remember(const void* object, bool record) {
    uint32_t id = static_cast<uint32_t>(++_lastId);
    _ids.emplace(object, id);
    Placed placed;
    placed.record = record;
    if (!_eager) {
        placed.start = static_cast<uint32_t>(_paths.size());
        placed.length = static_cast<uint32_t>(_position.size());
        _paths.insert(_paths.end(), _position.begin(), _position.end());
    }
    _placed.push_back(placed);
    return _eager ? std::to_string(id) : std::string();
}

bool DataTreeWriteContext::Shift(int mark, bool underContent) {
    if (_eager || mark >= _lastId) return true;
    const size_t depth = _position.size();
    // The ids given since the mark are the last ones, so their paths end `_paths`.
    const size_t first = static_cast<size_t>(mark);
    if (!underContent) {
        for (size_t i = first; i < _placed.size(); ++i) {
            Placed& placed = _placed[i];
            // A path longer than `depth` runs through the moved node, and the number at `depth`
            // picks the entry inside it: at depth 2, {3, 0, 4} becomes {3, 0, 5}.
            if (placed.length > depth) {
                ++_paths[placed.start + depth];
            } else {
                // The moved node itself: a record's "$id" goes behind the "$type"; a wrapped value would
                // have been an object of its own.
                if (!placed.record) return RequireEagerIds();
                ++placed.slot;
            }
        }
        return true;
    }
    const uint32_t base = _placed[first].start;
    // The longer paths are written back over the old ones, so the old numbers are read from a
    // copy. At depth 2, {3, 0, 4} becomes {3, 0, 1, 4}, the 1 being the place of "$content"; each
    // start moves on by the numbers added before it.
    std::vector<uint32_t> tail(_paths.begin() + base, _paths.end());
    _paths.resize(base);
    for (size_t i = first; i < _placed.size(); ++i) {
        Placed& placed = _placed[i];
        // Only a node that is no object goes under "$content", and such a node carries no id itself.
        if (placed.length <= depth) return RequireEagerIds();
        auto from = tail.begin() + (placed.start - base);
        placed.start = static_cast<uint32_t>(_paths.size());
        _paths.insert(_paths.end(), from, from + static_cast<std::ptrdiff_t>(depth));
        _paths.push_back(1);
        _paths.insert(_paths.end(), from + static_cast<std::ptrdiff_t>(depth), from + placed.length);
        ++placed.length;
    }
    return true;
}

// Follows a path down from the root; an empty path is the root itself. Null when a step is out of
// range or meets a scalar, which tells FinishIds that the path does not fit the tree.
DataTree* DataTreeWriteContext::Locate(DataTree& tree, const Placed& placed) const {
    DataTree* node = &tree;
    for (uint32_t i = 0; i < placed.length; ++i) {
        const size_t position = _paths[placed.start + i];
        if (node->is_object()) {
            auto& entries = node->get_ref<DataTree::object_t&>();
            if (position >= entries.size()) return nullptr;
            node = &(entries.begin() + static_cast<std::ptrdiff_t>(position))->second;
        } else if (node->is_array()) {
            auto& items = node->get_ref<DataTree::array_t&>();
            if (position >= items.size()) return nullptr;
            node = &items[position];
        } else {
            return nullptr;
        }
    }
    return node;
}

// The whole text must be a number this context gave: "0", "7x", "07" and a number above the last
// id count as unreferenced. The comparison at the end is what turns "07" away.
bool DataTreeWriteContext::IsReferenced(const std::string& id) const {
    uint32_t number = 0;
    auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), number);
    if (error != std::errc() || end != id.data() + id.size() || number == 0 || number > _placed.size()) return false;
    return _placed[number - 1].referenced && std::to_string(number) == id;
}

bool DataTreeWriteContext::FinishIds(DataTree& tree) {
    if (_eager) {
        if (_referencedCount != _placed.size()) DropUnusedIds(tree);
        return true;
    }
    // From the last id back: later ids sit inside earlier ones or after them, never on their way from the
    // root, so putting one in leaves the paths of the earlier ones as they are.
    for (size_t i = _placed.size(); i-- > 0;) {
        const Placed& placed = _placed[i];
        if (!placed.referenced) continue;
        DataTree* node = Locate(tree, placed);
        // False here can leave a tree with some ids already in it, so the caller cannot use it as
        // it stands.
        if (!node) return RequireEagerIds();
        std::string id = std::to_string(i + 1);
        if (placed.record) {
            if (!node->is_object()) return RequireEagerIds();
            auto& entries = node->get_ref<DataTree::object_t&>();
            if (placed.slot > entries.size()) return RequireEagerIds();
            // A slot of 0 puts the id first, 1 puts it behind a "$type". The entries after it move
            // one on, which disturbs paths leading through this node; those belong to later ids,
            // already placed.
            entries.insert(entries.begin() + placed.slot,
                           DataTree::object_t::value_type(DataTreeKeys::Id, std::move(id)));
        } else {
            DataTree wrapper = DataTree::object();
            auto& entries = wrapper.get_ref<DataTree::object_t&>();
            entries.reserve(2);
            entries.emplace_back(DataTreeKeys::Id, std::move(id));
            entries.emplace_back(DataTreeKeys::Content, std::move(*node));
            *node = std::move(wrapper);
        }
    }
    return true;
}

void DataTreeWriteContext::DropUnusedIds(DataTree& tree) const {
    std::vector<DataTree*> pending{&tree};
    while (!pending.empty()) {
        DataTree* node = pending.back();
        pending.pop_back();
        if (node->is_object()) {
            size_t at = IdEntry(*node);
            if (at != NoEntry) {
                const DataTree& id =
                    (node->get_ref<DataTree::object_t&>().begin() + static_cast<std::ptrdiff_t>(at))->second;
                if (id.is_string() && !IsReferenced(id.get_ref<const std::string&>()) && DropId(*node, at)) {
                    pending.push_back(node);
                    continue;
                }
            }
            // Children are queued after any erase in their parent, since erasing moves entries and
            // would leave pointers to them stale.
            for (auto& entry : node->get_ref<DataTree::object_t&>())
                if (entry.second.is_structured()) pending.push_back(&entry.second);
        } else if (node->is_array()) {
            for (auto& item : node->get_ref<DataTree::array_t&>())
                if (item.is_structured()) pending.push_back(&item);
        }
    }
}

} // namespace Platform
