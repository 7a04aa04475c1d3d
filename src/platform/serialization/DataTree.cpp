/*
 * Supplies the tree's block allocator and the parts of keys and nodes that are not inline. Small
 * blocks come from free lists kept per thread, refilled from large chunks, and long keys, strings
 * and containers share the one Allocate and Free pair. A node's operations switch on its kind:
 * lookups scan an object's entries in order, mutable access turns a null node into the container
 * it needs, and the Throw helpers report a kind that does not fit. Teardown recurses to a fixed
 * depth, then moves deeper containers onto a list.
 */
#include "platform/serialization/DataTree.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <new>
#include <ostream>
#include <stdexcept>
#include <vector>

namespace Platform {

namespace DataTreeStorage {

namespace {

// Under the address sanitizer every block comes from the general allocator, so its checks see each one.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool Pooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool Pooled = false;
#else
constexpr bool Pooled = true;
#endif
#else
// Allocate and Free both test this constant, so a block returns to the allocator it came from.
constexpr bool Pooled = true;
#endif

// Blocks up to LargestPooled bytes are rounded up to a multiple of Granule and kept, once freed, on a
// free list of their size, one set of lists per thread. A block freed on another thread than it was
// made on joins that thread's list. Chunks are never given back; they stay linked from ChunkHead.
constexpr size_t Granule = 16;
constexpr size_t LargestPooled = 1024;
// One list for each multiple of Granule: 1024 / 16 = 64 lists, index 0 for blocks of 16 bytes up
// to index 63 for blocks of 1024.
constexpr size_t ClassCount = LargestPooled / Granule;
// The first 16 bytes hold the chunk's link, which leaves 262128 bytes: 16383 blocks of 16 bytes,
// or 255 blocks of 1024.
constexpr size_t ChunkBytes = size_t{256} * 1024;

// The link lies in the freed block's own memory, so a list costs no extra space. It fits because
// the smallest block is a whole Granule.
struct FreeBlock {
    FreeBlock* next;
};

struct Chunk {
    Chunk* previous;
};

// New blocks are cut from bump upward until bumpEnd. A free block's size is not stored anywhere;
// the list it hangs on tells it.
struct ThreadPool {
    FreeBlock* free[ClassCount];
    char* bump;
    char* bumpEnd;
};

// Zero-initialised, so a thread starts with empty lists and bump equal to bumpEnd, and its first
// pooled allocation makes a chunk.
thread_local ThreadPool pool;
std::atomic<Chunk*> ChunkHead{nullptr};

// The returned memory begins with the Chunk link, which the caller must step over before cutting
// blocks. The chunk is aligned to Granule and blocks are cut in multiples of it, so they are
// aligned to 16 bytes too.
char* NewChunk() {
    void* memory = ::operator new (ChunkBytes, std::align_val_t{Granule});
    Chunk* chunk = ::new (memory) Chunk{ChunkHead.load(std::memory_order_relaxed)};
    // Several threads may add a chunk at once. A failed exchange writes the current head into
    // chunk->previous, so the next try links to the right chunk without another load.
    while (!ChunkHead.compare_exchange_weak(chunk->previous, chunk, std::memory_order_relaxed)) {}
    return static_cast<char*>(memory);
}

} // namespace

// A freed block of the same size class is reused first, then the thread's chunk is cut, and a new
// chunk is the last resort. The class is found without a lock, since the lists belong to the
// calling thread.
void* Allocate(size_t bytes) {
    if (!Pooled || bytes > LargestPooled || bytes == 0) return ::operator new(bytes);
    // Subtracting one keeps exact multiples in their own class: 16 bytes give index 0, 17 give 1,
    // and 1024 give 63. Zero bytes would wrap around here, which is why they were turned away
    // above.
    const size_t index = (bytes - 1) / Granule;
    ThreadPool& local = pool;
    if (FreeBlock* block = local.free[index]) {
        local.free[index] = block->next;
        block->~FreeBlock();
        return block;
    }
    const size_t size = (index + 1) * Granule;
    if (static_cast<size_t>(local.bumpEnd - local.bump) < size) {
        // The rest of the old chunk is too small for this block; it stays unused.
        char* chunk = NewChunk();
        local.bump = chunk + Granule; // past the chunk's link
        local.bumpEnd = chunk + ChunkBytes;
    }
    void* block = local.bump;
    local.bump += size;
    return block;
}

void Free(void* block, size_t bytes) noexcept {
    // The same condition as in Allocate. The caller must pass the byte count it allocated with, or
    // the block would reach the wrong allocator or a list of another size.
    if (!Pooled || bytes > LargestPooled || bytes == 0) {
        ::operator delete(block);
        return;
    }
    const size_t index = (bytes - 1) / Granule;
    ThreadPool& local = pool;
    // The block becomes the new head, so the block freed last is handed out first.
    local.free[index] = ::new (block) FreeBlock{local.free[index]};
}

std::string* NewString(std::string_view text) {
    void* block = Allocate(sizeof(std::string));
    try {
        return ::new (block) std::string(text);
    } catch (...) {
        // Copying the text can fail for want of memory; the raw block is then returned before the
        // exception goes on.
        Free(block, sizeof(std::string));
        throw;
    }
}

std::string* NewString(std::string&& text) {
    // Moving a string does not throw, so once the block is there nothing is left to undo.
    return ::new (Allocate(sizeof(std::string))) std::string(std::move(text));
}

// Counterpart of both NewString forms. Plain delete would not do, as the string object itself may
// lie in a pooled block.
void DeleteString(std::string* text) noexcept {
    text->~basic_string();
    Free(text, sizeof(std::string));
}

void ThrowTypeError(const std::string& message) { throw std::domain_error("data tree: " + message); }

void ThrowOutOfRange(const std::string& message) { throw std::out_of_range("data tree: " + message); }

void ThrowTooLarge() { throw std::length_error("data tree: too many elements"); }

} // namespace DataTreeStorage

void DataTreeKey::AssignLong(std::string_view text) {
    // The size is kept in 32 bits, so a longer text is refused before it could be cut short.
    if (text.size() > std::numeric_limits<uint32_t>::max()) DataTreeStorage::ThrowTooLarge();
    _size = static_cast<uint32_t>(text.size());
    char* heap = static_cast<char*>(DataTreeStorage::Allocate(_size));
    std::memcpy(heap, text.data(), _size);
    // The block's address goes into the first bytes of the inline buffer. It is copied bytewise
    // because a char array need not be aligned for a pointer.
    std::memcpy(_bytes, &heap, sizeof heap);
}

std::ostream& operator<<(std::ostream& out, const DataTreeKey& key) { return out << key.view(); }

namespace {

// Children deeper than this are torn down without recursion, so a hand-made tree of any depth is freed
// without exhausting the stack.
constexpr int RecursionLimit = 400;

} // namespace

// A child of a container being freed: its text is freed here rather than through a call for each (a
// save holds thousands), and containers go a level deeper. The child is left as it is, since no
// destructor runs on it after its parent's block is freed.
inline void DataTree::ReleaseChild(DataTree& child, int depth) noexcept {
    if (child._type == value_t::string)
        DataTreeStorage::DeleteString(child._v.string);
    else if (child.is_structured())
        child.Release(depth);
}

// Makes the empty or zero value of a kind: an empty container, an empty string, false or 0. Null
// and discarded nodes get a zero payload they do not use.
DataTree::DataTree(value_t kind) : _type(kind) {
    switch (kind) {
    case value_t::object:
        ::new (&_v.object) object_t();
        break;
    case value_t::array:
        ::new (&_v.array) array_t();
        break;
    case value_t::string:
        _v.string = DataTreeStorage::NewString(std::string_view());
        break;
    case value_t::boolean:
        _v.boolean = false;
        break;
    case value_t::number_float:
        _v.floating = 0.0;
        break;
    default:
        _v.integer = 0;
        break;
    }
}

DataTree::DataTree(initializer_list_t init) {
    // Strings do not count as pairs: two strings side by side give an array of two. An empty list
    // passes the test, as all_of holds for an empty range, and so gives an empty object.
    bool isObject = std::all_of(init.begin(), init.end(), [](const DataTree& element) {
        return element.is_array() && element._v.array.size() == 2 && element._v.array[0].is_string();
    });
    if (isObject) {
        _type = value_t::object;
        ::new (&_v.object) object_t();
        _v.object.reserve(init.size());
        // Entries are appended without looking for an equal key. With a duplicate, lookup by key
        // finds the first.
        for (const DataTree& element : init)
            _v.object.emplace_back(std::string_view(*element._v.array[0]._v.string), element._v.array[1]);
    } else {
        _type = value_t::array;
        ::new (&_v.array) array_t();
        _v.array.reserve(init.size());
        for (const DataTree& element : init) _v.array.emplace_back(element);
    }
}

DataTree DataTree::object(initializer_list_t init) {
    DataTree tree = object();
    tree._v.object.reserve(init.size());
    for (const DataTree& element : init) {
        // Here the caller has asked for an object, so a list of another shape throws instead of
        // falling back to an array. The tree built so far is freed by its destructor.
        if (!element.is_array() || element._v.array.size() != 2 || !element._v.array[0].is_string())
            DataTreeStorage::ThrowTypeError("cannot make an object of a list that is not of key-value pairs");
        tree._v.object.emplace_back(std::string_view(*element._v.array[0]._v.string), element._v.array[1]);
    }
    return tree;
}

DataTree DataTree::array(initializer_list_t init) {
    DataTree tree = array();
    tree._v.array.reserve(init.size());
    for (const DataTree& element : init) tree._v.array.emplace_back(element);
    return tree;
}

// Containers copy their elements through this same constructor, so the whole subtree is duplicated
// and shares no block with the source.
DataTree::DataTree(const DataTree& other) : _type(other._type) {
    switch (other._type) {
    case value_t::object:
        ::new (&_v.object) object_t(other._v.object);
        break;
    case value_t::array:
        ::new (&_v.array) array_t(other._v.array);
        break;
    case value_t::string:
        _v.string = DataTreeStorage::NewString(std::string_view(*other._v.string));
        break;
    case value_t::boolean:
        _v.boolean = other._v.boolean;
        break;
    case value_t::number_float:
        _v.floating = other._v.floating;
        break;
    // Null, discarded and both integer kinds land here; the unsigned value is carried over as the
    // same 64 bits.
    default:
        _v.integer = other._v.integer;
        break;
    }
}

void DataTree::Release(int depth) noexcept {
    switch (_type) {
    case value_t::string:
        DataTreeStorage::DeleteString(_v.string);
        break;
    case value_t::array: {
        // The limit lies above DataTreeMaxDepth (400 against 256), so a tree within that depth is
        // freed by plain recursion.
        if (depth >= RecursionLimit) {
            ReleaseIteratively();
            return;
        }
        array_t& items = _v.array;
        for (DataTree& item : items) ReleaseChild(item, depth + 1);
        // No item needs its destructor now.
        items._size = 0;
        items.~array_t();
        break;
    }
    case value_t::object: {
        if (depth >= RecursionLimit) {
            ReleaseIteratively();
            return;
        }
        object_t& entries = _v.object;
        for (DataTreeEntry& entry : entries) {
            ReleaseChild(entry.second, depth + 1);
            // The entry's destructor will not run, so a long key must give back its block here.
            entry.first.~DataTreeKey();
        }
        // With the size at zero the sequence's destructor skips its elements and just frees the
        // block. Otherwise it would release the same strings and children a second time.
        entries._size = 0;
        entries.~object_t();
        break;
    }
    default:
        break;
    }
    _type = value_t::null;
    _v.integer = 0;
}

DataTree& DataTree::MoveAssignHeld(DataTree& other) noexcept {
    if (this == &other) return *this;
    // Taken first: `other` may live inside this node.
    DataTree taken(std::move(other));
    // Releasing before the contents of `other` were taken would destroy them when it is a
    // descendant, as in node = std::move(node["child"]).
    Release(0);
    TakeFrom(taken);
    return *this;
}

void DataTree::ReleaseIteratively() noexcept {
    // Containers are moved out of their parents onto a list, so no teardown goes deeper than one level.
    std::vector<DataTree> pending;
    // Only containers are moved out, each leaving null in its place. Strings stay behind and are
    // freed with the parent.
    auto takeChildren = [&pending](DataTree& node) {
        if (node._type == value_t::array) {
            for (DataTree& item : node._v.array)
                if (item.is_structured()) pending.push_back(std::move(item));
        } else if (node._type == value_t::object) {
            for (DataTreeEntry& entry : node._v.object)
                if (entry.second.is_structured()) pending.push_back(std::move(entry.second));
        }
    };
    takeChildren(*this);
    while (!pending.empty()) {
        DataTree node = std::move(pending.back());
        pending.pop_back();
        // After this the node holds no container with content, so its destructor at the end of the
        // pass goes no further down.
        takeChildren(node);
    }
    // The children that were containers are null by now, so starting again at depth 0 cannot come
    // back to this function.
    Release(0);
}

const char* DataTree::type_name() const noexcept {
    switch (_type) {
    case value_t::null:
        return "null";
    case value_t::object:
        return "object";
    case value_t::array:
        return "array";
    case value_t::string:
        return "string";
    case value_t::boolean:
        return "boolean";
    case value_t::discarded:
        return "discarded";
    // Signed, unsigned and floating numbers share one name in messages.
    default:
        return "number";
    }
}

// Gives messages such as "data tree: type must be string, but is number".
void DataTree::ThrowKind(const char* expected) const {
    DataTreeStorage::ThrowTypeError(std::string("type must be ") + expected + ", but is " + type_name());
}

void DataTree::ThrowTypeErrorFor(const char* operation) const {
    DataTreeStorage::ThrowTypeError(std::string("cannot use ") + operation + " with " + type_name());
}

void DataTree::AsArray() {
    // Only null changes its kind on demand. A scalar, string or object throws, so a value already
    // held is not overwritten by a stray append.
    if (_type == value_t::null) {
        ::new (&_v.array) array_t();
        _type = value_t::array;
    } else if (_type != value_t::array) {
        ThrowTypeErrorFor("push_back()");
    }
}

void DataTree::AsObject() {
    if (_type == value_t::null) {
        ::new (&_v.object) object_t();
        _type = value_t::object;
    } else if (_type != value_t::object) {
        ThrowTypeErrorFor("operator[] with a key");
    }
}

DataTree& DataTree::operator[](std::string_view key) {
    AsObject();
    // The search comes first, so a key already there is reused and keeps its place in the order.
    if (const DataTree* found = FindValue(key)) return const_cast<DataTree&>(*found);
    // Appending may move the entries to a larger block, so references and iterators taken from
    // this object earlier must not be used afterwards.
    return _v.object.emplace_back(key, nullptr).second;
}

const DataTree& DataTree::operator[](std::string_view key) const {
    // Shared by all callers for absent keys, which is why it is handed out as const. A const null
    // node is not an object and throws below, unlike the mutable form.
    static const DataTree missing;
    if (_type != value_t::object) ThrowTypeErrorFor("operator[] with a key");
    const DataTree* found = FindValue(key);
    return found ? *found : missing;
}

DataTree& DataTree::operator[](size_t index) {
    AsArray();
    // On an array of 2 items, index 4 resizes to 5: items 2 and 3 become null and item 4 is
    // returned, null as well.
    if (index >= _v.array.size()) _v.array.resize(index + 1);
    return _v.array[index];
}

// A const array cannot grow, so an index past the end throws here instead of appending.
const DataTree& DataTree::operator[](size_t index) const { return at(index); }

// The const form does the lookup and the checks; dropping const again is fine because this node is
// not const.
DataTree& DataTree::at(std::string_view key) { return const_cast<DataTree&>(std::as_const(*this).at(key)); }

const DataTree& DataTree::at(std::string_view key) const {
    if (_type != value_t::object) ThrowTypeErrorFor("at() with a key");
    const DataTree* found = FindValue(key);
    if (!found) DataTreeStorage::ThrowOutOfRange("key '" + std::string(key) + "' not found");
    return *found;
}

DataTree& DataTree::at(size_t index) { return const_cast<DataTree&>(std::as_const(*this).at(index)); }

const DataTree& DataTree::at(size_t index) const {
    if (_type != value_t::array) ThrowTypeErrorFor("at() with an index");
    return _v.array.at(index);
}

DataTree::iterator DataTree::find(std::string_view key) {
    // A node that is not an object gives end() instead of throwing, so the caller compares against
    // end() in every case.
    if (_type != value_t::object) return end();
    for (DataTreeEntry& entry : _v.object)
        if (entry.first == key) return iterator(&entry);
    return end();
}

DataTree::const_iterator DataTree::find(std::string_view key) const { return const_cast<DataTree*>(this)->find(key); }

size_t DataTree::erase(std::string_view key) {
    if (_type != value_t::object) ThrowTypeErrorFor("erase() with a key");
    for (auto it = _v.object.begin(); it != _v.object.end(); ++it)
        if (it->first == key) {
            // Later entries move down by one, which keeps their order but leaves iterators at or
            // after this one pointing elsewhere. The loop must not go on after it.
            _v.object.erase(it);
            return 1;
        }
    return 0;
}

void DataTree::erase(size_t index) {
    if (_type != value_t::array) ThrowTypeErrorFor("erase() with an index");
    if (index >= _v.array.size())
        DataTreeStorage::ThrowOutOfRange("index " + std::to_string(index) + " is out of range");
    _v.array.erase(_v.array.begin() + static_cast<std::ptrdiff_t>(index));
}

DataTree::iterator DataTree::erase(iterator position) {
    if (_type == value_t::object) return iterator(_v.object.erase(position.entry()));
    if (_type == value_t::array) return iterator(_v.array.erase(&*position));
    // A scalar is a range of one, so begin() is its single valid position; erasing there leaves
    // the node null.
    if (_type == value_t::null || position != begin()) DataTreeStorage::ThrowOutOfRange("iterator out of range");
    *this = DataTree();
    return end();
}

size_t DataTree::size() const noexcept {
    switch (_type) {
    case value_t::null:
        return 0;
    case value_t::object:
        return _v.object.size();
    case value_t::array:
        return _v.array.size();
    // Strings count as scalars here: a node holding "" has size 1 and is not empty. For the text's
    // length, ask the string itself.
    default:
        return 1;
    }
}

bool DataTree::empty() const noexcept {
    switch (_type) {
    case value_t::null:
        return true;
    case value_t::object:
        return _v.object.empty();
    case value_t::array:
        return _v.array.empty();
    default:
        return false;
    }
}

void DataTree::clear() noexcept {
    switch (_type) {
    case value_t::object:
        // The elements go but the block stays, so refilling the container needs no new allocation
        // up to its old capacity.
        _v.object.clear();
        break;
    case value_t::array:
        _v.array.clear();
        break;
    case value_t::string:
        _v.string->clear();
        break;
    case value_t::boolean:
        _v.boolean = false;
        break;
    case value_t::number_float:
        _v.floating = 0.0;
        break;
    case value_t::number_integer:
    case value_t::number_unsigned:
        _v.integer = 0;
        break;
    default:
        break;
    }
}

// Must not be called on null or on an empty container, as there is no element to refer to. A
// scalar is its own front and back.
DataTree& DataTree::front() { return *begin(); }
const DataTree& DataTree::front() const { return *begin(); }
DataTree& DataTree::back() { return *(end() - 1); }
const DataTree& DataTree::back() const { return *(end() - 1); }

bool operator==(const DataTree& a, const DataTree& b) noexcept {
    using value_t = DataTree::value_t;
    // A discarded node equals nothing, not even another discarded node.
    if (a._type == value_t::discarded || b._type == value_t::discarded) return false;
    if (a._type == b._type) {
        switch (a._type) {
        case value_t::null:
            return true;
        case value_t::object:
            return a._v.object == b._v.object;
        case value_t::array:
            return a._v.array == b._v.array;
        case value_t::string:
            return *a._v.string == *b._v.string;
        case value_t::boolean:
            return a._v.boolean == b._v.boolean;
        case value_t::number_integer:
            return a._v.integer == b._v.integer;
        case value_t::number_unsigned:
            return a._v.unsigned_integer == b._v.unsigned_integer;
        // Plain floating comparison: NaN differs from itself, so a tree holding one is not equal
        // to its own copy.
        case value_t::number_float:
            return a._v.floating == b._v.floating;
        default:
            return false;
        }
    }
    // Numbers of different kinds compare by value, as the JSON library does.
    if (a._type == value_t::number_integer && b._type == value_t::number_float)
        return static_cast<double>(a._v.integer) == b._v.floating;
    // The integer is converted to double, so 2 equals 2.0. Beyond 2^53 neighbouring integers can
    // round to the same double and then compare equal to it.
    if (a._type == value_t::number_float && b._type == value_t::number_integer)
        return a._v.floating == static_cast<double>(b._v.integer);
    if (a._type == value_t::number_unsigned && b._type == value_t::number_float)
        return static_cast<double>(a._v.unsigned_integer) == b._v.floating;
    if (a._type == value_t::number_float && b._type == value_t::number_unsigned)
        return a._v.floating == static_cast<double>(b._v.unsigned_integer);
    if (a._type == value_t::number_unsigned && b._type == value_t::number_integer)
        return static_cast<int64_t>(a._v.unsigned_integer) == b._v.integer;
    if (a._type == value_t::number_integer && b._type == value_t::number_unsigned)
        return a._v.integer == static_cast<int64_t>(b._v.unsigned_integer);
    // Kinds that are not both numbers differ, so true is not equal to 1 and null is not equal to
    // an empty container.
    return false;
}

} // namespace Platform
