/*
 * Holds a value tree in memory: each node pairs a kind with a 16-byte union, and the kind decides
 * which member is live and who frees it. Objects and arrays are contiguous sequences that own
 * their elements, and object keys hold short text in place. Reading goes through typed getters,
 * lookups or iterators, while mutable access by key or index may turn a null node into a container
 * and move its elements. Iterators cover arrays, objects and scalars alike, and items() adds keys
 * for structured bindings. Adding or removing elements can therefore invalidate references taken
 * before.
 */
#pragma once
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iosfwd>
#include <iterator>
#include <new>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace Platform {

// The sequence, entry and iterator types refer to one another, so they are named here before their
// definitions.
class DataTree;
struct DataTreeEntry;
template <bool Const>
class DataTreeItem;

namespace DataTreeStorage {
// Blocks of the tree's containers, long keys and strings. Small blocks come from per-size free lists,
// so building and tearing down a tree of many small nodes rarely reaches the general allocator.
void* Allocate(size_t bytes);
// `bytes` must be the count given to Allocate, since no size is stored with the block. It may run
// on another thread than Allocate did.
void Free(void* block, size_t bytes) noexcept;
// The result is owned by the caller and goes back through DeleteString.
std::string* NewString(std::string_view text);
std::string* NewString(std::string&& text);
void DeleteString(std::string* text) noexcept;
// The three helpers throw std::domain_error, std::out_of_range and std::length_error, in this
// order.
[[noreturn]] void ThrowTypeError(const std::string& message);
[[noreturn]] void ThrowOutOfRange(const std::string& message);
[[noreturn]] void ThrowTooLarge();

// Matches bool itself and nothing that converts to it, so a pointer is not taken for true.
template <typename T>
concept Boolean = std::is_same_v<T, bool>;
// Leaves out bool, which has its own kind, but takes character types: a node made from 'A' holds a
// number, not text.
template <typename T>
concept Integer = std::is_integral_v<T> && !std::is_same_v<T, bool>;
// Scoped enumerations match too. DataTree::value_t has a constructor of its own that is no
// template and so wins, which makes DataTree(value_t::array) an empty array and not a number.
template <typename T>
concept Enumeration = std::is_enum_v<T>;
// An index of another integer type than size_t.
template <typename T>
concept OtherIndex = Integer<T> && !std::is_same_v<T, size_t>;
} // namespace DataTreeStorage

// An object node's key: up to 20 bytes are held in place, longer keys in a block of their own.
class DataTreeKey {
public:
    // With the 4-byte size behind it a key takes 24 bytes. The buffer must stay large enough for a
    // pointer, which it holds for longer keys.
    static constexpr size_t InlineCapacity = 20;

    DataTreeKey() noexcept : _bytes{}, _size(0) {}
    explicit DataTreeKey(std::string_view text) { Assign(text); }
    DataTreeKey(const DataTreeKey& other) { Assign(other.view()); }
    // The whole buffer is copied whichever form it holds, the text or the address of a block.
    // Setting the other size to 0 makes it an empty inline key, so the block has one owner.
    DataTreeKey(DataTreeKey&& other) noexcept : _size(other._size) {
        std::memcpy(_bytes, other._bytes, sizeof _bytes);
        other._size = 0;
    }
    DataTreeKey& operator=(const DataTreeKey& other) {
        if (this != &other) {
            // The copy is made first: if its allocation fails, this key still has its old text.
            DataTreeKey copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    DataTreeKey& operator=(DataTreeKey&& other) noexcept {
        if (this != &other) {
            // The old block must go before the buffer is overwritten, because its address is
            // stored there.
            Release();
            std::memcpy(_bytes, other._bytes, sizeof _bytes);
            _size = other._size;
            other._size = 0;
        }
        return *this;
    }
    ~DataTreeKey() { Release(); }

    // Not a terminated string: a key of 20 bytes fills the buffer and a block holds exactly the
    // text. Use it together with size().
    const char* data() const noexcept { return _size <= InlineCapacity ? _bytes : HeapText(); }
    size_t size() const noexcept { return _size; }
    size_t length() const noexcept { return _size; }
    bool empty() const noexcept { return _size == 0; }
    // For a short key the view points into the key object itself, so it ends when the key is
    // moved, for instance when its object grows.
    std::string_view view() const noexcept { return std::string_view(data(), _size); }
    std::string str() const { return std::string(view()); }
    operator std::string_view() const noexcept { return view(); }
    operator std::string() const { return str(); }
    const char* begin() const noexcept { return data(); }
    const char* end() const noexcept { return data() + _size; }

    // Most keys that differ already differ in length, first or last byte: those are compared before the rest.
    static bool SameText(std::string_view a, std::string_view b) noexcept {
        const size_t n = a.size();
        if (n != b.size()) return false;
        // Empty texts have no first or last byte for the next test to read.
        if (n == 0) return true;
        if (a[0] != b[0] || a[n - 1] != b[n - 1]) return false;
        return SameBytes(a.data(), b.data(), n);
    }
    // Whether `n` bytes at `a` and `b` are equal, in words that may overlap: keys and member names are
    // short, and a call to memcmp for each cost more than the comparison.
    static bool SameBytes(const char* a, const char* b, size_t n) noexcept {
        // For 11 bytes the loop compares bytes 0 to 7 and the last word covers 3 to 10. For
        // exactly 8 the loop does not run and the last word is the whole text.
        if (n >= 8) {
            const char* lastA = a + n - 8;
            const char* lastB = b + n - 8;
            for (; a < lastA; a += 8, b += 8)
                if (Word<uint64_t>(a) != Word<uint64_t>(b)) return false;
            return Word<uint64_t>(lastA) == Word<uint64_t>(lastB);
        }
        // For 6 bytes the two words cover 0 to 3 and 2 to 5; for 4 they are the same word.
        if (n >= 4) return Word<uint32_t>(a) == Word<uint32_t>(b) && Word<uint32_t>(a + n - 4) == Word<uint32_t>(b + n - 4);
        for (size_t i = 0; i < n; ++i)
            if (a[i] != b[i]) return false;
        return true;
    }
    friend bool operator==(const DataTreeKey& a, const DataTreeKey& b) noexcept { return SameText(a.view(), b.view()); }
    friend bool operator==(const DataTreeKey& a, std::string_view b) noexcept { return SameText(a.view(), b); }
    // `b` must be a terminated string and not null, as its length is measured.
    friend bool operator==(const DataTreeKey& a, const char* b) noexcept { return a.view() == std::string_view(b); }
    friend bool operator==(const DataTreeKey& a, const std::string& b) noexcept { return a.view() == b; }
    // Orders by bytes, not by any language's alphabet. Objects do not sort by it; they keep the
    // order in which keys were added.
    friend bool operator<(const DataTreeKey& a, const DataTreeKey& b) noexcept { return a.view() < b.view(); }
    friend std::string operator+(const std::string& a, const DataTreeKey& b) { return a + std::string(b.view()); }
    friend std::string operator+(const char* a, const DataTreeKey& b) { return a + std::string(b.view()); }
    friend std::string operator+(const DataTreeKey& a, const std::string& b) { return std::string(a.view()) + b; }
    friend std::string operator+(const DataTreeKey& a, const char* b) { return std::string(a.view()) + b; }
    friend std::ostream& operator<<(std::ostream& out, const DataTreeKey& key);

private:
    // Reads through memcpy, since text may start at any address and a direct load of a wider type
    // would need alignment.
    template <typename W>
    static W Word(const char* p) noexcept {
        W word;
        std::memcpy(&word, p, sizeof word);
        return word;
    }
    // Valid only while the size is above InlineCapacity; for a short key these bytes are text, not
    // an address.
    char* HeapText() const noexcept {
        char* text;
        std::memcpy(&text, _bytes, sizeof text);
        return text;
    }
    // For a key that holds no block yet: the old contents are overwritten without being freed.
    // Assignment therefore builds a new key and moves it in.
    void Assign(std::string_view text) {
        if (text.size() > InlineCapacity) return AssignLong(text);
        _size = static_cast<uint32_t>(text.size());
        // The unused tail is zeroed too, so the whole buffer may be copied as it stands.
        std::memset(_bytes, 0, sizeof _bytes);
        CopyShort(text.data(), _size);
    }
    // Up to InlineCapacity bytes, in copies of a fixed size that may overlap: a call to memcpy for each of
    // a save's many short keys cost more than the copy.
    void CopyShort(const char* from, size_t n) noexcept {
        // 20 bytes are copied as 0 to 7, 8 to 15 and 12 to 19; 10 bytes as 0 to 7 and 2 to 9. The
        // middle copy is needed only above 16, where the two outer ones leave a gap.
        if (n >= 8) {
            std::memcpy(_bytes, from, 8);
            if (n > 16) std::memcpy(_bytes + 8, from + 8, 8);
            std::memcpy(_bytes + n - 8, from + n - 8, 8);
        } else if (n >= 4) {
            // For 6 bytes the copies cover 0 to 3 and 2 to 5, so no byte past the source is read.
            std::memcpy(_bytes, from, 4);
            std::memcpy(_bytes + n - 4, from + n - 4, 4);
        } else {
            for (size_t i = 0; i < n; ++i) _bytes[i] = from[i];
        }
    }
    void AssignLong(std::string_view text);
    // Leaves size and buffer as they were, so the caller must overwrite both or let the key end.
    void Release() noexcept {
        if (_size > InlineCapacity) DataTreeStorage::Free(HeapText(), _size);
    }

    // In place: the text itself; longer: the address of its block.
    char _bytes[InlineCapacity];
    // Also tells which form the buffer has: up to 20 it is text, above that an address. It is the
    // byte count Free needs as well.
    uint32_t _size;
};

// The storage of an object's entries or an array's items: one block of contiguous elements, grown by
// doubling. Iterators are plain pointers (random access).
template <typename T>
class DataTreeSeq {
public:
    using value_type = T;
    using size_type = size_t;
    using difference_type = std::ptrdiff_t;
    using reference = T&;
    using const_reference = const T&;
    using pointer = T*;
    using const_pointer = const T*;
    using iterator = T*;
    using const_iterator = const T*;
    using reverse_iterator = std::reverse_iterator<iterator>;
    using const_reverse_iterator = std::reverse_iterator<const_iterator>;
    // The type itself: lets code written for a container adaptor reach the sequence.
    using Container = DataTreeSeq;

    DataTreeSeq() noexcept = default;
    // Reserves once for the exact count, so the copy has no spare capacity and no element moves
    // while it is filled.
    DataTreeSeq(const DataTreeSeq& other) {
        reserve(other._size);
        for (const T& item : other) emplace_back(item);
    }
    // Takes over the block, so the elements stay at their addresses and pointers to them remain
    // valid.
    DataTreeSeq(DataTreeSeq&& other) noexcept : _data(other._data), _size(other._size), _capacity(other._capacity) {
        other._data = nullptr;
        other._size = other._capacity = 0;
    }
    DataTreeSeq(std::initializer_list<T> items) {
        reserve(items.size());
        for (const T& item : items) emplace_back(item);
    }
    DataTreeSeq& operator=(const DataTreeSeq& other) {
        if (this != &other) {
            // The copy is complete before anything changes. A failure leaves this sequence as it
            // was, and the old elements end with `copy`.
            DataTreeSeq copy(other);
            swap(copy);
        }
        return *this;
    }
    DataTreeSeq& operator=(DataTreeSeq&& other) noexcept {
        if (this != &other) {
            // The contents are taken out before the old elements are destroyed, which matters when
            // `other` lies inside one of them.
            DataTreeSeq taken(std::move(other));
            swap(taken);
        }
        return *this;
    }
    ~DataTreeSeq() {
        clear();
        FreeBlock();
    }

    size_t size() const noexcept { return _size; }
    bool empty() const noexcept { return _size == 0; }
    size_t capacity() const noexcept { return _capacity; }
    // Size and capacity are kept in 32 bits; growth beyond this throws.
    static constexpr size_t max_size() noexcept { return UINT32_MAX; }
    T* data() noexcept { return _data; }
    const T* data() const noexcept { return _data; }
    iterator begin() noexcept { return _data; }
    iterator end() noexcept { return _data + _size; }
    const_iterator begin() const noexcept { return _data; }
    const_iterator end() const noexcept { return _data + _size; }
    const_iterator cbegin() const noexcept { return _data; }
    const_iterator cend() const noexcept { return _data + _size; }
    reverse_iterator rbegin() noexcept { return reverse_iterator(end()); }
    reverse_iterator rend() noexcept { return reverse_iterator(begin()); }
    const_reverse_iterator rbegin() const noexcept { return const_reverse_iterator(end()); }
    const_reverse_iterator rend() const noexcept { return const_reverse_iterator(begin()); }
    // The index is not checked here; at() is the checked form.
    T& operator[](size_t index) noexcept { return _data[index]; }
    const T& operator[](size_t index) const noexcept { return _data[index]; }
    T& at(size_t index) {
        if (index >= _size) DataTreeStorage::ThrowOutOfRange("index " + std::to_string(index) + " is out of range");
        return _data[index];
    }
    // Shares the range check with the mutable form, which changes nothing.
    const T& at(size_t index) const { return const_cast<DataTreeSeq*>(this)->at(index); }
    // Like back() and pop_back(), this needs at least one element.
    T& front() noexcept { return _data[0]; }
    const T& front() const noexcept { return _data[0]; }
    T& back() noexcept { return _data[_size - 1]; }
    const T& back() const noexcept { return _data[_size - 1]; }

    // Allocates exactly `count` when it must grow and never shrinks. References and iterators into
    // the sequence are lost when it does reallocate.
    void reserve(size_t count) {
        if (count > _capacity) Reallocate(count);
    }
    template <typename... A>
    T& emplace_back(A&&... args) {
        // A full sequence takes a separate path, because there the new element has to be built
        // before the old ones move.
        if (_size == _capacity) return GrowAndEmplace(std::forward<A>(args)...);
        T* item = ::new (static_cast<void*>(_data + _size)) T(std::forward<A>(args)...);
        ++_size;
        return *item;
    }
    void push_back(const T& item) { emplace_back(item); }
    void push_back(T&& item) { emplace_back(std::move(item)); }
    void pop_back() noexcept { _data[--_size].~T(); }
    iterator erase(const_iterator position) { return erase(position, position + 1); }
    iterator erase(const_iterator first, const_iterator last) {
        auto from = static_cast<size_t>(first - _data);
        auto count = static_cast<size_t>(last - first);
        // Stops here also because the loop below would otherwise move each element onto itself.
        if (count == 0) return _data + from;
        // Erasing positions 1 and 2 of a, b, c, d, e moves d and e down to 1 and 2. The two slots
        // left at the end are then destroyed and the size becomes 3.
        for (size_t i = from; i + count < _size; ++i) _data[i] = std::move(_data[i + count]);
        for (size_t i = _size - count; i < _size; ++i) _data[i].~T();
        _size -= static_cast<uint32_t>(count);
        return _data + from;
    }
    // The item is taken by value, so it may be a copy of an element of this same sequence.
    iterator insert(const_iterator position, T item) {
        // Kept as an index, since appending may move the block and make `position` stale.
        auto at = static_cast<size_t>(position - _data);
        emplace_back(std::move(item));
        // The new item sits at the end and is swapped down to its place: inserting x at 1 in a, b,
        // c gives a, b, x, c and then a, x, b, c.
        for (size_t i = _size - 1; i > at; --i) std::swap(_data[i], _data[i - 1]);
        return _data + at;
    }
    void clear() noexcept {
        // Ends the elements from last to first. The block and its capacity are kept.
        for (size_t i = _size; i > 0; --i) _data[i - 1].~T();
        _size = 0;
    }
    void resize(size_t count) {
        if (count < _size) {
            erase(_data + count, _data + _size);
            return;
        }
        // Reserves once, then appends default elements, which for tree items are nulls.
        reserve(count);
        while (_size < count) emplace_back();
    }
    void swap(DataTreeSeq& other) noexcept {
        std::swap(_data, other._data);
        std::swap(_size, other._size);
        std::swap(_capacity, other._capacity);
    }
    friend void swap(DataTreeSeq& a, DataTreeSeq& b) noexcept { a.swap(b); }

    friend bool operator==(const DataTreeSeq& a, const DataTreeSeq& b) {
        if (a._size != b._size) return false;
        for (size_t i = 0; i < a._size; ++i)
            if (!(a._data[i] == b._data[i])) return false;
        return true;
    }

private:
    // Lets the tree set the size to zero after it has released the elements itself.
    friend class DataTree;

    static size_t Grown(size_t capacity, size_t needed) {
        // Capacities run 4, 8, 16 and so on, unless more is needed at once. Doubling keeps the
        // cost of many appends in proportion to their number.
        size_t grown = capacity < 4 ? 4 : capacity * 2;
        return grown < needed ? needed : grown;
    }
    // `capacity` must not be less than the current size, as every element is moved into the new
    // block.
    void Reallocate(size_t capacity) {
        if (capacity > max_size()) DataTreeStorage::ThrowTooLarge();
        T* block = static_cast<T*>(DataTreeStorage::Allocate(capacity * sizeof(T)));
        MoveInto(block);
        Adopt(block, capacity);
    }
    template <typename... A>
    T& GrowAndEmplace(A&&... args) {
        size_t capacity = Grown(_capacity, _size + 1);
        if (capacity > max_size()) DataTreeStorage::ThrowTooLarge();
        T* block = static_cast<T*>(DataTreeStorage::Allocate(capacity * sizeof(T)));
        // Made before the present items move, since the arguments may refer to one of them.
        T* item;
        // If building the element throws, the new block is freed and the sequence is unchanged,
        // because nothing has been moved yet.
        try {
            item = ::new (static_cast<void*>(block + _size)) T(std::forward<A>(args)...);
        } catch (...) {
            DataTreeStorage::Free(block, capacity * sizeof(T));
            throw;
        }
        MoveInto(block);
        Adopt(block, capacity);
        // Counted only now: MoveInto goes by the old size, and the new element already stands in
        // its slot.
        ++_size;
        return *item;
    }
    // Each source element ends right after it is moved, so the old block is raw memory afterwards
    // and may be freed without destructors. Nothing may throw here, or the elements would be split
    // between two blocks.
    void MoveInto(T* block) noexcept {
        for (size_t i = 0; i < _size; ++i) {
            ::new (static_cast<void*>(block + i)) T(std::move(_data[i]));
            _data[i].~T();
        }
    }
    void Adopt(T* block, size_t capacity) noexcept {
        // The old block is freed by the old capacity, so this comes before both are replaced. The
        // size is left to the caller.
        FreeBlock();
        _data = block;
        _capacity = static_cast<uint32_t>(capacity);
    }
    // Frees memory only; the elements must have been destroyed or moved out before.
    void FreeBlock() noexcept {
        if (_data) DataTreeStorage::Free(_data, _capacity * sizeof(T));
        _data = nullptr;
        _capacity = 0;
    }

    T* _data = nullptr;
    uint32_t _size = 0;
    // Counts elements, not bytes. Multiplied by the element size it gives back the byte count of
    // the allocation.
    uint32_t _capacity = 0;
};

// The serializer's data tree: arrays, objects (keys kept in writing order), numbers, booleans, strings,
// nulls. A value type: copies are deep, moves take the contents and leave null behind.
class DataTree {
public:
    // The kind is the tag of the payload union. Null, discarded and the integer kinds hold nothing
    // that must be freed, and neither do booleans and floats.
    enum class value_t : uint8_t {
        null,
        object,
        array,
        string,
        boolean,
        number_integer,
        number_unsigned,
        number_float,
        discarded
    };
    enum class error_handler_t { strict, replace, ignore };

    using object_t = DataTreeSeq<DataTreeEntry>;
    using array_t = DataTreeSeq<DataTree>;
    using string_t = std::string;
    using boolean_t = bool;
    using number_integer_t = int64_t;
    using number_unsigned_t = uint64_t;
    using number_float_t = double;
    using size_type = size_t;
    using difference_type = std::ptrdiff_t;
    using value_type = DataTree;
    using reference = DataTree&;
    using const_reference = const DataTree&;
    using initializer_list_t = std::initializer_list<DataTree>;

    template <bool Const>
    class basic_iterator;
    using iterator = basic_iterator<false>;
    using const_iterator = basic_iterator<true>;
    template <bool Const>
    class item_range;

    DataTree() noexcept : _type(value_t::null) { _v.integer = 0; }
    DataTree(std::nullptr_t) noexcept : DataTree() {}
    DataTree(value_t kind);
    template <DataTreeStorage::Boolean B>
    DataTree(B value) noexcept : _type(value_t::boolean) {
        _v.boolean = value;
    }
    // The type decides the kind, not the value: 5 is stored as a signed integer and 5u as an
    // unsigned one. The two compare equal but are read by different get_ref types.
    template <DataTreeStorage::Integer I>
    DataTree(I value) noexcept {
        if constexpr (std::is_signed_v<I>) {
            _type = value_t::number_integer;
            _v.integer = static_cast<int64_t>(value);
        } else {
            _type = value_t::number_unsigned;
            _v.unsigned_integer = static_cast<uint64_t>(value);
        }
    }
    // The numeric value is stored and not the name, so changing an enumerator's number changes
    // what is written.
    template <DataTreeStorage::Enumeration E>
    DataTree(E value) noexcept : _type(value_t::number_integer) {
        _v.integer = static_cast<int64_t>(value);
    }
    // A float is widened to double, so 0.1f is kept as about 0.10000000149, not as 0.1.
    template <std::floating_point F>
    DataTree(F value) noexcept : _type(value_t::number_float) {
        _v.floating = static_cast<double>(value);
    }
    // The pointer must not be null; the text up to its terminator is copied.
    DataTree(const char* text) : _type(value_t::string) {
        _v.string = DataTreeStorage::NewString(std::string_view(text));
    }
    DataTree(std::string_view text) : _type(value_t::string) { _v.string = DataTreeStorage::NewString(text); }
    DataTree(const std::string& text) : _type(value_t::string) {
        _v.string = DataTreeStorage::NewString(std::string_view(text));
    }
    // Takes over the string's buffer, so a long text is not copied.
    DataTree(std::string&& text) : _type(value_t::string) { _v.string = DataTreeStorage::NewString(std::move(text)); }
    DataTree(const object_t& entries) : _type(value_t::object) { ::new (&_v.object) object_t(entries); }
    DataTree(object_t&& entries) noexcept : _type(value_t::object) { ::new (&_v.object) object_t(std::move(entries)); }
    DataTree(const array_t& items) : _type(value_t::array) { ::new (&_v.array) array_t(items); }
    DataTree(array_t&& items) noexcept : _type(value_t::array) { ::new (&_v.array) array_t(std::move(items)); }
    // As the JSON library reads braces: a list of two-element lists each led by a string is an object,
    // anything else an array.
    DataTree(initializer_list_t init);

    DataTree(const DataTree& other);
    // TakeFrom sets the kind itself; the payload is still empty at this point, as it requires.
    DataTree(DataTree&& other) noexcept { TakeFrom(other); }
    DataTree& operator=(const DataTree& other) {
        if (this != &other) {
            // Copying first makes assignment from a descendant work, as in node = node["child"]:
            // the old contents end after the copy exists.
            DataTree copy(other);
            swap(copy);
        }
        return *this;
    }
    DataTree& operator=(DataTree&& other) noexcept {
        // Tested inline so that filling a null or scalar node, the common case while building,
        // needs no call to release anything.
        if (_type != value_t::string && _type != value_t::object && _type != value_t::array) {
            // Nothing is held here, so `other` cannot live inside this node.
            if (this != &other) TakeFrom(other);
            return *this;
        }
        return MoveAssignHeld(other);
    }
    // Scalars own nothing and skip the call. Everything else is freed from depth 0.
    ~DataTree() {
        if (_type == value_t::string || _type == value_t::object || _type == value_t::array) Release(0);
    }

    static DataTree object() { return DataTree(value_t::object); }
    static DataTree array() { return DataTree(value_t::array); }
    static DataTree object(initializer_list_t init);
    static DataTree array(initializer_list_t init);

    // JSON text through the project's JSON library (text and failures as it gives them).
    static DataTree parse(std::string_view text, std::nullptr_t = nullptr, bool allow_exceptions = true);
    std::string dump(int indent = -1, char indent_char = ' ', bool ensure_ascii = false,
                     error_handler_t error_handler = error_handler_t::strict) const;

    value_t type() const noexcept { return _type; }
    bool is_null() const noexcept { return _type == value_t::null; }
    bool is_object() const noexcept { return _type == value_t::object; }
    bool is_array() const noexcept { return _type == value_t::array; }
    bool is_string() const noexcept { return _type == value_t::string; }
    bool is_boolean() const noexcept { return _type == value_t::boolean; }
    bool is_number() const noexcept { return is_number_integer() || _type == value_t::number_float; }
    // True for both integer kinds, so it does not tell them apart; is_number_unsigned or type()
    // does.
    bool is_number_integer() const noexcept {
        return _type == value_t::number_integer || _type == value_t::number_unsigned;
    }
    bool is_number_unsigned() const noexcept { return _type == value_t::number_unsigned; }
    bool is_number_float() const noexcept { return _type == value_t::number_float; }
    bool is_structured() const noexcept { return _type == value_t::object || _type == value_t::array; }
    // Null counts as primitive, as do strings.
    bool is_primitive() const noexcept { return !is_structured() && _type != value_t::discarded; }
    bool is_discarded() const noexcept { return _type == value_t::discarded; }
    // "null", "object", "array", "string", "boolean", "number" or "discarded".
    const char* type_name() const noexcept;

    // Values: numbers convert between kinds (and booleans to numbers); other mismatches throw.
    template <typename T>
    T get() const {
        using U = std::remove_cvref_t<T>;
        if constexpr (std::is_same_v<U, DataTree>) {
            return *this;
        } else if constexpr (std::is_same_v<U, bool>) {
            // Stricter than for numbers: 1 does not read as true, although true reads as 1 in the
            // branch below.
            if (_type != value_t::boolean) ThrowKind("boolean");
            return _v.boolean;
        } else if constexpr (std::is_arithmetic_v<U> || std::is_enum_v<U>) {
            // The cast is a plain static_cast without a range check: 3.7 read as int gives 3, and
            // 300 read as uint8_t gives 44.
            switch (_type) {
            case value_t::number_integer:
                return static_cast<U>(_v.integer);
            case value_t::number_unsigned:
                return static_cast<U>(_v.unsigned_integer);
            case value_t::number_float:
                return static_cast<U>(_v.floating);
            case value_t::boolean:
                return static_cast<U>(_v.boolean);
            default:
                ThrowKind("number");
            }
        } else if constexpr (std::is_same_v<U, std::string>) {
            if (_type != value_t::string) ThrowKind("string");
            return *_v.string;
        } else if constexpr (std::is_same_v<U, std::string_view>) {
            if (_type != value_t::string) ThrowKind("string");
            // The view refers to the node's own string and ends when the node is changed, moved
            // into or destroyed.
            return std::string_view(*_v.string);
        } else if constexpr (std::is_same_v<U, object_t>) {
            if (_type != value_t::object) ThrowKind("object");
            return _v.object;
        } else if constexpr (std::is_same_v<U, array_t>) {
            if (_type != value_t::array) ThrowKind("array");
            return _v.array;
        } else {
            // The condition depends on U, so it fails only when such a type is really asked for
            // and not whenever the template is read.
            static_assert(sizeof(U) == 0, "no such conversion of a data tree");
        }
    }
    template <typename T>
    void get_to(T& value) const {
        value = get<T>();
    }

    // A reference to the held value; throws when the node holds another kind.
    template <typename R>
    R get_ref() {
        // The kind must match exactly, with no conversion: asking for int64_t& on a node that
        // holds an unsigned number throws.
        static_assert(std::is_reference_v<R>, "get_ref takes a reference type");
        return *Held<std::remove_cvref_t<R>>(*this);
    }
    template <typename R>
    R get_ref() const {
        // A const tree must not hand out a way to change it, so a request without const fails to
        // compile.
        static_assert(std::is_reference_v<R> && std::is_const_v<std::remove_reference_t<R>>,
                      "get_ref on a const tree takes a const reference type");
        return *Held<std::remove_cvref_t<R>>(*this);
    }
    // The held value, or null when the node holds another kind.
    template <typename P>
    auto get_ptr() noexcept {
        // P is a pointer type such as const std::string*; its const and pointer parts are stripped
        // to find the held type.
        return HeldOrNull<std::remove_cv_t<std::remove_pointer_t<P>>>(*this);
    }
    template <typename P>
    auto get_ptr() const noexcept {
        return HeldOrNull<std::remove_cv_t<std::remove_pointer_t<P>>>(*this);
    }
    // The text of a string node without a copy; throws for other kinds.
    std::string_view get_string_view() const {
        if (_type != value_t::string) ThrowKind("string");
        return *_v.string;
    }

    // Objects: a null node becomes an object; a missing key is appended with a null value.
    DataTree& operator[](std::string_view key);
    // A missing key reads as null.
    const DataTree& operator[](std::string_view key) const;
    // Without the forms for literals and std::string, a quoted key would fit both text conversions
    // equally well and fail to compile.
    DataTree& operator[](const char* key) { return (*this)[std::string_view(key)]; }
    const DataTree& operator[](const char* key) const { return (*this)[std::string_view(key)]; }
    DataTree& operator[](const std::string& key) { return (*this)[std::string_view(key)]; }
    const DataTree& operator[](const std::string& key) const { return (*this)[std::string_view(key)]; }
    DataTree& operator[](const DataTreeKey& key) { return (*this)[key.view()]; }
    const DataTree& operator[](const DataTreeKey& key) const { return (*this)[key.view()]; }
    // Arrays: a null node becomes an array; writing past the end appends nulls up to the index.
    DataTree& operator[](size_t index);
    const DataTree& operator[](size_t index) const;
    // Makes tree[0] an exact match. A literal 0 could otherwise become a size_t or a null const
    // char* equally well, and the call would be ambiguous.
    template <DataTreeStorage::OtherIndex I>
    DataTree& operator[](I index) {
        return (*this)[static_cast<size_t>(index)];
    }
    template <DataTreeStorage::OtherIndex I>
    const DataTree& operator[](I index) const {
        return (*this)[static_cast<size_t>(index)];
    }
    // None of the at() forms adds anything: a node of the wrong kind throws std::domain_error, a
    // missing key or index std::out_of_range.
    DataTree& at(std::string_view key);
    const DataTree& at(std::string_view key) const;
    DataTree& at(size_t index);
    const DataTree& at(size_t index) const;

    // The entry's value converted to the default's type, or the default when the key is absent.
    template <typename V>
    std::remove_cvref_t<V> value(std::string_view key, V&& fallback) const {
        // On a node that is no object this gives null, and the test after it then throws; the
        // fallback is not used to hide a wrong kind.
        const DataTree* found = FindValue(key);
        if (!is_object()) ThrowTypeErrorFor("value()");
        // The fallback covers absence alone. A key that is present but holds null or text still
        // throws when a number is asked for. Its type also steers the conversion: 2.9 read with a
        // fallback of 0 gives 2.
        return found ? found->template get<std::remove_cvref_t<V>>() : std::forward<V>(fallback);
    }
    // A quoted fallback would otherwise ask for a character array, which the tree cannot give; it
    // is turned into std::string first.
    std::string value(std::string_view key, const char* fallback) const { return value(key, std::string(fallback)); }

    // The value under `key` of an object node; null when absent or for other kinds.
    const DataTree* find_value(std::string_view key) const noexcept { return FindValue(key); }
    // Points into the entry list, so the result is lost when the object gains or loses entries.
    DataTree* find_value(std::string_view key) noexcept { return const_cast<DataTree*>(FindValue(key)); }
    // The same, looking first at entry `hint` (and on after it), then from the start: for reading keys
    // in the order they were written. `hint` is moved past the entry found.
    const DataTree* find_value(std::string_view key, size_t& hint) const noexcept;
    iterator find(std::string_view key);
    const_iterator find(std::string_view key) const;
    bool contains(std::string_view key) const noexcept { return FindValue(key) != nullptr; }
    size_t count(std::string_view key) const noexcept { return contains(key) ? 1 : 0; }
    // Removes the entry under `key` of an object; returns how many were removed.
    size_t erase(std::string_view key);
    void erase(size_t index);
    // Returns the position after the removed element, so a loop that erases must go on from the
    // result and not advance its old iterator.
    iterator erase(iterator position);

    // Null: 0, scalars: 1, containers: their element count.
    size_t size() const noexcept;
    bool empty() const noexcept;
    // Empties a container, or sets a scalar to its kind's zero.
    void clear() noexcept;

    void push_back(const DataTree& item) { emplace_back(item); }
    void push_back(DataTree&& item) { emplace_back(std::move(item)); }
    // A null node becomes an array first. The arguments may refer to an item of this same array,
    // even when it has to grow. The returned reference holds until the next growth.
    template <typename... A>
    DataTree& emplace_back(A&&... args) {
        AsArray();
        return _v.array.emplace_back(std::forward<A>(args)...);
    }
    DataTree& front();
    const DataTree& front() const;
    DataTree& back();
    const DataTree& back() const;

    // Defined further down, since walking an object needs the complete entry type.
    iterator begin() noexcept;
    iterator end() noexcept;
    const_iterator begin() const noexcept;
    const_iterator end() const noexcept;
    const_iterator cbegin() const noexcept;
    const_iterator cend() const noexcept;
    // Entries with key() and value(): an array's keys are its indices as text.
    item_range<false> items() noexcept;
    item_range<true> items() const noexcept;

    void swap(DataTree& other) noexcept {
        if (this == &other) return;
        // Each TakeFrom needs a target that holds nothing: moving `other` out empties it, filling
        // it empties this node, and this node then gets the saved contents.
        DataTree taken(std::move(other));
        other.TakeFrom(*this);
        TakeFrom(taken);
    }
    friend void swap(DataTree& a, DataTree& b) noexcept { a.swap(b); }

    // As the JSON library compares: numbers by value across kinds, objects entry by entry in order.
    friend bool operator==(const DataTree& a, const DataTree& b) noexcept;
    friend std::ostream& operator<<(std::ostream& out, const DataTree& tree);

private:
    template <bool>
    friend class basic_iterator;
    template <bool>
    friend class DataTreeItem;
    // Builds nodes in place: it writes the kind and value of a null node as they stand.
    friend class DataTreeBinaryParser;

    // Moves `other`'s payload and kind into this node (which holds nothing) and leaves `other` null.
    void TakeFrom(DataTree& other) noexcept {
        _type = other._type;
        switch (other._type) {
        case value_t::object:
            ::new (&_v.object) object_t(std::move(other._v.object));
            // The moved-from sequence has no block left, so this frees nothing; it ends the
            // member's life before the union is used as an integer.
            other._v.object.~object_t();
            break;
        case value_t::array:
            ::new (&_v.array) array_t(std::move(other._v.array));
            other._v.array.~array_t();
            break;
        case value_t::string:
            // Only the pointer changes hands. Marking `other` null below keeps its destructor from
            // freeing the same string.
            _v.string = other._v.string;
            break;
        case value_t::boolean:
            _v.boolean = other._v.boolean;
            break;
        case value_t::number_float:
            _v.floating = other._v.floating;
            break;
        default:
            // Also carries unsigned numbers, whose 64 bits are taken as they are.
            _v.integer = other._v.integer;
            break;
        }
        other._type = value_t::null;
        other._v.integer = 0;
    }
    // Frees what the node holds and leaves it null; `depth` bounds the recursion into children.
    void Release(int depth) noexcept;
    // Does not reset the child, so it must not be destroyed or read afterwards; the parent drops
    // its element count instead.
    static void ReleaseChild(DataTree& child, int depth) noexcept;
    void ReleaseIteratively() noexcept;
    DataTree& MoveAssignHeld(DataTree& other) noexcept;
    // A linear scan from the first entry: there is no index beside the list, so looking up many
    // keys in a large object costs time for each.
    const DataTree* FindValue(std::string_view key) const noexcept;
    void AsArray();
    void AsObject();
    [[noreturn]] void ThrowKind(const char* expected) const;
    [[noreturn]] void ThrowTypeErrorFor(const char* operation) const;

    template <typename U, typename Self>
    static auto Held(Self& self) {
        // Both get_ref forms come through here, so their result is never null; a mismatch throws
        // and names the wanted kind.
        auto* held = HeldOrNull<U>(self);
        if (!held) self.ThrowKind(KindName<U>());
        return held;
    }
    template <typename U, typename Self>
    static auto HeldOrNull(Self& self) noexcept {
        using Q = std::conditional_t<std::is_const_v<Self>, const U, U>;
        // Tests the kind before it touches the union, so a member that is not live is not read. A
        // const Self gives a pointer to const, which keeps const trees read-only.
        Q* held = nullptr;
        if constexpr (std::is_same_v<U, std::string>) {
            // The payload is already a pointer to the string, while the other branches take the
            // address of the value inside the node.
            if (self._type == value_t::string) held = self._v.string;
        } else if constexpr (std::is_same_v<U, object_t>) {
            if (self._type == value_t::object) held = &self._v.object;
        } else if constexpr (std::is_same_v<U, array_t>) {
            if (self._type == value_t::array) held = &self._v.array;
        } else if constexpr (std::is_same_v<U, bool>) {
            if (self._type == value_t::boolean) held = &self._v.boolean;
        } else if constexpr (std::is_same_v<U, int64_t>) {
            // Signed and unsigned are separate kinds here: a node made from 5u gives null for
            // int64_t and a pointer for uint64_t.
            if (self._type == value_t::number_integer) held = &self._v.integer;
        } else if constexpr (std::is_same_v<U, uint64_t>) {
            if (self._type == value_t::number_unsigned) held = &self._v.unsigned_integer;
        } else if constexpr (std::is_same_v<U, double>) {
            if (self._type == value_t::number_float) held = &self._v.floating;
        } else {
            static_assert(sizeof(U) == 0, "a data tree holds no value of this type");
        }
        return held;
    }
    template <typename U>
    static const char* KindName() noexcept {
        if constexpr (std::is_same_v<U, std::string>)
            return "string";
        else if constexpr (std::is_same_v<U, object_t>)
            return "object";
        else if constexpr (std::is_same_v<U, array_t>)
            return "array";
        else if constexpr (std::is_same_v<U, bool>)
            return "boolean";
        else
            return "number";
    }

    // Two words that together span 16 bytes, the size of a sequence with a 64-bit pointer, so that
    // the whole payload starts as zero.
    struct Zero {
        uint64_t low, high;
    };
    // The union has members with constructors, so it needs its own constructor and destructor. The
    // destructor does nothing because the union cannot know its live member; the tree ends it
    // according to _type.
    union Payload {
        Payload() noexcept : zero{0, 0} {}
        ~Payload() {}
        bool boolean;
        int64_t integer;
        uint64_t unsigned_integer;
        double floating;
        std::string* string;
        object_t object;
        array_t array;
        Zero zero;
    };

    Payload _v;
    // Must change together with _v. A wrong kind would make the destructor free something that is
    // not there.
    value_t _type;
};

// One entry of an object node.
struct DataTreeEntry {
    // Changing a key in place is not checked against the other entries, so a duplicate would hide
    // the later one from lookup.
    DataTreeKey first;
    DataTree second;

    DataTreeEntry() = default;
    template <typename K, typename V>
    DataTreeEntry(K&& key, V&& value) : first(MakeKey(std::forward<K>(key))), second(std::forward<V>(value)) {}

    friend bool operator==(const DataTreeEntry& a, const DataTreeEntry& b) noexcept {
        return a.first == b.first && a.second == b.second;
    }

private:
    template <typename K>
    static DataTreeKey MakeKey(K&& key) {
        // A key passed as an rvalue hands over its block. Anything else must convert to a
        // string_view, whose text is copied.
        if constexpr (std::is_same_v<std::remove_cvref_t<K>, DataTreeKey>)
            return DataTreeKey(std::forward<K>(key));
        else
            return DataTreeKey(std::string_view(key));
    }
};

// Walks an array's items or an object's values (with key()); a scalar is a range of itself, null is empty.
template <bool Const>
class DataTree::basic_iterator {
public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = DataTree;
    using difference_type = std::ptrdiff_t;
    using pointer = std::conditional_t<Const, const DataTree*, DataTree*>;
    using reference = std::conditional_t<Const, const DataTree&, DataTree&>;
    using EntryPointer = std::conditional_t<Const, const DataTreeEntry*, DataTreeEntry*>;

    // Both pointers null: the iterator of a null node, for begin and end alike.
    basic_iterator() noexcept = default;
    basic_iterator(EntryPointer entry) noexcept : _entry(entry) {}
    basic_iterator(pointer item) noexcept : _item(item) {}
    // A mutable iterator converts to a const one.
    template <bool C = Const, std::enable_if_t<C, int> = 0>
    basic_iterator(const basic_iterator<false>& other) noexcept : _entry(other._entry), _item(other._item) {}

    // Callers see the value in both cases; for an object the key is reached through key().
    reference operator*() const noexcept { return _entry ? _entry->second : *_item; }
    pointer operator->() const noexcept { return &**this; }
    reference value() const noexcept { return **this; }
    // The key of an object's entry; throws for an array's item.
    const DataTreeKey& key() const {
        // Throws for a scalar's iterator too, since that one also has no entry. Use items() where
        // arrays need keys.
        if (!_entry) DataTreeStorage::ThrowTypeError("cannot use key() for an array's items");
        return _entry->first;
    }
    // Null when the iterator walks items.
    EntryPointer entry() const noexcept { return _entry; }

    basic_iterator& operator++() noexcept {
        if (_entry)
            ++_entry;
        else
            ++_item;
        return *this;
    }
    basic_iterator operator++(int) noexcept {
        basic_iterator before = *this;
        ++*this;
        return before;
    }
    basic_iterator& operator--() noexcept {
        if (_entry)
            --_entry;
        else
            --_item;
        return *this;
    }
    basic_iterator operator--(int) noexcept {
        basic_iterator before = *this;
        --*this;
        return before;
    }
    // Moves whichever pointer is in use. An iterator of a null node has none and must not be
    // advanced.
    basic_iterator& operator+=(difference_type n) noexcept {
        if (_entry)
            _entry += n;
        else
            _item += n;
        return *this;
    }
    basic_iterator& operator-=(difference_type n) noexcept { return *this += -n; }
    friend basic_iterator operator+(basic_iterator it, difference_type n) noexcept { return it += n; }
    friend basic_iterator operator+(difference_type n, basic_iterator it) noexcept { return it += n; }
    friend basic_iterator operator-(basic_iterator it, difference_type n) noexcept { return it -= n; }
    friend difference_type operator-(const basic_iterator& a, const basic_iterator& b) noexcept {
        // Both iterators must come from the same node; the left one decides which pointers are
        // subtracted.
        return a._entry ? a._entry - b._entry : a._item - b._item;
    }
    reference operator[](difference_type n) const noexcept { return *(*this + n); }
    friend bool operator==(const basic_iterator& a, const basic_iterator& b) noexcept {
        return a._entry == b._entry && a._item == b._item;
    }
    // Built on the difference, so it holds the same condition, and the other three orderings
    // follow from it.
    friend bool operator<(const basic_iterator& a, const basic_iterator& b) noexcept { return b - a > 0; }
    friend bool operator>(const basic_iterator& a, const basic_iterator& b) noexcept { return b < a; }
    friend bool operator<=(const basic_iterator& a, const basic_iterator& b) noexcept { return !(b < a); }
    friend bool operator>=(const basic_iterator& a, const basic_iterator& b) noexcept { return !(a < b); }

private:
    template <bool>
    friend class basic_iterator;
    // At most one of the two is set: this one for objects, _item for arrays and scalars.
    EntryPointer _entry = nullptr;
    pointer _item = nullptr;
};

// One element of items(): key() and value(); splits as `auto& [key, value]`.
template <bool Const>
class DataTreeItem {
public:
    using Iterator = DataTree::basic_iterator<Const>;
    DataTreeItem(Iterator it, size_t index) : _it(it), _index(index) {}
    // An object's key, or an array item's index as text.
    const DataTreeKey& key() const {
        // An object's key is returned by reference from the entry itself, without a copy.
        if (_it.entry()) return _it.entry()->first;
        // The text is made when first asked for and again after the index has moved on, so loops
        // that use only values build no keys. The reference returned for an array item shows the
        // new index after the next such call; copy the key to keep it.
        if (!_indexKeySet || _indexKeyFor != _index) {
            _indexKey = DataTreeKey(std::to_string(_index));
            _indexKeyFor = _index;
            _indexKeySet = true;
        }
        return _indexKey;
    }
    typename Iterator::reference value() const noexcept { return *_it; }
    // What structured bindings call: part 0 is the key and part 1 the value, both as references.
    template <size_t N>
    decltype(auto) get() const {
        if constexpr (N == 0)
            return key();
        else
            return value();
    }
    // The object is iterator and element at once. It returns itself, so `auto& [key, value]` binds
    // to the loop's own iterator and not to a temporary.
    DataTreeItem& operator*() noexcept { return *this; }
    DataTreeItem& operator++() noexcept {
        ++_it;
        // Kept in step with the iterator, since the index is the key of an array's item.
        ++_index;
        return *this;
    }
    // The index is left out, so the end made with index 0 still matches when the walk arrives
    // there.
    friend bool operator==(const DataTreeItem& a, const DataTreeItem& b) noexcept { return a._it == b._it; }

private:
    Iterator _it;
    size_t _index;
    // These three are a cache filled by a const method, so one item must not be asked for its key
    // from two threads at once.
    mutable DataTreeKey _indexKey;
    mutable size_t _indexKeyFor = 0;
    mutable bool _indexKeySet = false;
};

// Holds two iterators and no elements, so the tree must outlive the loop and must not gain or lose
// elements during it.
template <bool Const>
class DataTree::item_range {
public:
    item_range(basic_iterator<Const> first, basic_iterator<Const> last) : _first(first), _last(last) {}
    DataTreeItem<Const> begin() const { return DataTreeItem<Const>(_first, 0); }
    DataTreeItem<Const> end() const { return DataTreeItem<Const>(_last, 0); }

private:
    basic_iterator<Const> _first;
    basic_iterator<Const> _last;
};

inline DataTree::iterator DataTree::begin() noexcept {
    if (_type == value_t::object) return iterator(_v.object.begin());
    if (_type == value_t::array) return iterator(_v.array.begin());
    // Equal to what end() gives, so a loop over a null node has no passes.
    if (_type == value_t::null) return iterator();
    return iterator(this);
}
inline DataTree::iterator DataTree::end() noexcept {
    if (_type == value_t::object) return iterator(_v.object.end());
    if (_type == value_t::array) return iterator(_v.array.end());
    if (_type == value_t::null) return iterator();
    // A scalar is treated like an array of one node, from this to this + 1; the end must not be
    // dereferenced.
    return iterator(this + 1);
}
// The mutable form only reads, and its result is turned into a const iterator on return.
inline DataTree::const_iterator DataTree::begin() const noexcept { return const_cast<DataTree*>(this)->begin(); }
inline DataTree::const_iterator DataTree::end() const noexcept { return const_cast<DataTree*>(this)->end(); }
inline DataTree::const_iterator DataTree::cbegin() const noexcept { return begin(); }
inline DataTree::const_iterator DataTree::cend() const noexcept { return end(); }
inline DataTree::item_range<false> DataTree::items() noexcept { return item_range<false>(begin(), end()); }
inline DataTree::item_range<true> DataTree::items() const noexcept { return item_range<true>(begin(), end()); }

// Returns the first match, so with duplicate keys the later ones are not reachable by name. The
// result points into the entry list.
inline const DataTree* DataTree::FindValue(std::string_view key) const noexcept {
    if (_type != value_t::object) return nullptr;
    for (const DataTreeEntry& entry : _v.object)
        if (entry.first == key) return &entry.second;
    return nullptr;
}

inline const DataTree* DataTree::find_value(std::string_view key, size_t& hint) const noexcept {
    if (_type != value_t::object) return nullptr;
    const object_t& entries = _v.object;
    const size_t count = entries.size();
    // With entries a, b, c, d and hint 2, asking for b checks c and d, then a and b, and sets the
    // hint to 2. Each entry is compared at most once.
    for (size_t pass = 0; pass < 2; ++pass) {
        size_t from = pass == 0 ? hint : 0;
        // The second pass stops where the first began. A hint at or past the end makes the first
        // pass empty and the second one covers the whole list.
        size_t to = pass == 0 ? count : (hint < count ? hint : count);
        for (size_t i = from; i < to; ++i) {
            if (entries[i].first == key) {
                // Moved only on success; after a miss the next lookup starts from the same place.
                // Keys asked for in stored order are each found at the first comparison.
                hint = i + 1;
                return &entries[i].second;
            }
        }
    }
    return nullptr;
}

// Deepest nesting of tree nodes that is written, read or parsed; deeper input is refused.
inline constexpr int DataTreeMaxDepth = 256;

// Keys with a meaning of their own in any object node; no saved member or text key may use them.
namespace DataTreeKeys {
inline constexpr const char* Type = "$type";
inline constexpr const char* Content = "$content";
inline constexpr const char* Id = "$id";
inline constexpr const char* Ref = "$ref";
inline constexpr const char* Version = "$version";
bool IsMarker(std::string_view key);
// Inline: every key of a read dictionary is checked, and few start with '$'.
inline bool IsReserved(std::string_view key) { return !key.empty() && key[0] == '$' && IsMarker(key); }
} // namespace DataTreeKeys

} // namespace Platform

// These specialisations, together with get<N>(), are what let an item be split into two names.
template <bool Const>
struct std::tuple_size<Platform::DataTreeItem<Const>> : std::integral_constant<size_t, 2> {};
template <bool Const>
struct std::tuple_element<0, Platform::DataTreeItem<Const>> {
    using type = const Platform::DataTreeKey&;
};
// Follows the iterator's constness: the value is a mutable reference for items() of a mutable tree
// and a const one otherwise, while the key above is const in both.
template <bool Const>
struct std::tuple_element<1, Platform::DataTreeItem<Const>> {
    using type = typename Platform::DataTree::basic_iterator<Const>::reference;
};
