#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/EnumInfo.h"
#include "platform/serialization/DataTree.h"

namespace Platform {

class DataTreeWriteContext;
class DataTreeReadContext;
template <typename T>
class DataTreeSchema;

// How one kind of value becomes a tree node and back; defined in DataTreeValue.h. Read takes a null target
// while the tree is only being checked.
template <typename V, typename Enable = void>
struct DataTreeValue;

// Specialise for a type whose saved members cannot be listed from inside it:
//     template <> struct Platform::DataTreeRecord<Foo> { static void Describe(DataTreeSchema<Foo>& s) {...} };
template <typename T>
struct DataTreeRecord {};

// A record: a class that lists its saved members with a static Describe(DataTreeSchema<T>&) or through
// DataTreeRecord<T>.
template <typename T>
concept DataTreeRecordType = std::is_class_v<T> &&(
    requires(DataTreeSchema<T>& s) { T::Describe(s); } ||
    requires(DataTreeSchema<T> & s) { DataTreeRecord<T>::Describe(s); });

// One saved member of a record.
class DataTreeMember {
public:
    explicit DataTreeMember(std::string name) : _name(std::move(name)) {}
    virtual ~DataTreeMember() = default;
    const std::string& Name() const { return _name; }
    virtual bool Write(const void* object, DataTree& out, DataTreeWriteContext& ctx) const = 0;
    virtual bool Read(void* object, const DataTree& node, DataTreeReadContext& ctx) const = 0;

private:
    std::string _name;
};

// Steps the serializer runs around writing and reading one record type (declare with Schema.Processor<P>()).
template <typename T>
class DataTreeProcessor {
public:
    virtual ~DataTreeProcessor() = default;
    virtual void OnBeforeSerialize(const T& /*object*/) {}
    // After the members were written into `tree`, an object node.
    virtual void OnAfterSerialize(const T& /*object*/, DataTree& /*tree*/) {}
    // True when OnAfterSerialize only sets entries of its own (adds keys, or replaces values that hold no
    // shared object) and neither reads nor moves the others. Its tree then shows no "$id" yet: the ids are
    // put in once the whole tree is written, on the objects reached twice. Otherwise every shared object
    // gets its id while writing, and the unused ones are taken off by a walk of the whole tree.
    virtual bool AfterSerializeSetsOwnEntriesOnly() const { return false; }
    // On the record's node before any member is read from it; the object exists but is not filled yet.
    virtual void OnBeforeDeserialize(DataTree& /*tree*/) {}
    // Whether OnBeforeDeserialize would change anything in `tree` (the record's node as read). When it
    // would not, the step is not run and nothing is copied for it.
    virtual bool BeforeDeserializeNeeded(const DataTree& /*tree*/) const { return true; }
    // The keys OnBeforeDeserialize reads or changes. When given, it works on an object node holding copies
    // of just these entries (those present), and members under other keys are read from the tree as it
    // is, so a large record is not copied whole. Empty: it works on a copy of the whole node.
    virtual std::vector<std::string> BeforeDeserializeKeys() const { return {}; }
    // After every member was read.
    virtual void OnAfterDeserialize(T& /*object*/) {}
};

// Everything the serializer knows of one record type, without its static type.
class DataTreeRecordSchema {
public:
    DataTreeRecordSchema(std::type_index type, std::string fullName);
    DataTreeRecordSchema(const DataTreeRecordSchema&) = delete;
    DataTreeRecordSchema& operator=(const DataTreeRecordSchema&) = delete;

    const std::string& FullName() const { return _fullName; }
    std::type_index Type() const { return _type; }
    const DataTreeRecordSchema* Base() const { return _base; }
    const std::vector<std::unique_ptr<DataTreeMember>>& Members() const { return _members; }

    // Whether this type is `other` or derives from it.
    bool IsA(const DataTreeRecordSchema& other) const;
    // `object` points at this type; the result at the base `target` (IsA(target) must hold).
    void* CastTo(void* object, const DataTreeRecordSchema& target) const;
    const void* CastTo(const void* object, const DataTreeRecordSchema& target) const;

    bool CanCreate() const { return static_cast<bool>(_create); }
    // A new object of this type with its parameterless constructor.
    std::shared_ptr<void> Create() const { return _create(); }

    // This type or a known type derived from it with that full name / dynamic type; null when none.
    const DataTreeRecordSchema* FindDerived(std::string_view fullName) const;
    const DataTreeRecordSchema* FindDerived(std::type_index type) const;

    // Writes the members of the chain of bases, then of this type, into `out` (made an object node when
    // it is not one; keys already in it stay first), then runs the after-serialize steps.
    bool WriteObject(const void* object, DataTree& out, DataTreeWriteContext& ctx) const;
    // Reads every member present in `node` into `object` (null while checking); absent members keep
    // their values, unknown keys are ignored.
    bool ReadObject(void* object, const DataTree& node, DataTreeReadContext& ctx) const;

    // Building, used by DataTreeSchema<T>.
    void SetFullName(std::string fullName) { _fullName = std::move(fullName); }
    void SetBase(const DataTreeRecordSchema* base, void* (*upcast)(void*), const void* (*constUpcast)(const void*));
    void SetCreate(std::function<std::shared_ptr<void>()> create) { _create = std::move(create); }
    void AddDerived(const DataTreeRecordSchema& (*schemaOf)()) { _derived.push_back(schemaOf); }
    bool AddMember(std::unique_ptr<DataTreeMember> member);
    void AddBeforeSerialize(std::function<void(const void*)> step) { _beforeSerialize.push_back(std::move(step)); }
    // `ownEntriesOnly`: see DataTreeProcessor::AfterSerializeSetsOwnEntriesOnly.
    void AddAfterSerialize(std::function<void(const void*, DataTree&)> step, bool ownEntriesOnly = false) {
        _afterSerialize.push_back({std::move(step), ownEntriesOnly});
    }
    // `keys` and `needed` (null: always): see DataTreeProcessor::BeforeDeserializeKeys and
    // BeforeDeserializeNeeded.
    void AddBeforeDeserialize(std::function<void(DataTree&)> step, std::vector<std::string> keys = {},
                              std::function<bool(const DataTree&)> needed = {}) {
        _beforeDeserialize.push_back({std::move(step), std::move(keys), std::move(needed)});
    }
    void AddAfterDeserialize(std::function<void(void*)> step) { _afterDeserialize.push_back(std::move(step)); }
    // Makes the finished schema findable by type and by name.
    void Register();

private:
    bool HasMember(std::string_view name) const;
    void LoadDerived() const;

    std::type_index _type;
    std::string _fullName;
    const DataTreeRecordSchema* _base = nullptr;
    void* (*_upcast)(void*) = nullptr;
    const void* (*_constUpcast)(const void*) = nullptr;
    std::function<std::shared_ptr<void>()> _create;
    std::vector<const DataTreeRecordSchema& (*)()> _derived;
    mutable bool _derivedLoaded = false;
    std::vector<std::unique_ptr<DataTreeMember>> _members;
    std::vector<const DataTreeRecordSchema*> _chain; // root base first, this last
    std::vector<std::function<void(const void*)>> _beforeSerialize;
    struct AfterSerializeStep {
        std::function<void(const void*, DataTree&)> step;
        bool ownEntriesOnly = false;
    };
    std::vector<AfterSerializeStep> _afterSerialize;
    struct BeforeDeserializeStep {
        std::function<void(DataTree&)> step;
        std::vector<std::string> keys;
        std::function<bool(const DataTree&)> needed;
    };
    std::vector<BeforeDeserializeStep> _beforeDeserialize;
    bool _hasBeforeDeserialize = false; // at any level of the chain
    // Where ReadObject reads the members from, after the before-deserialize steps; false after failing.
    bool PrepareSource(const DataTree& node, DataTreeReadContext& ctx, const DataTree*& source,
                       const DataTree*& changed, std::vector<std::string_view>& changedKeys) const;
    std::vector<std::function<void(void*)>> _afterDeserialize;
};

namespace DataTreeDetail {

template <typename T>
std::string DefaultFullName() {
    return DottedTypeName(EnumDetail::RawTypeName<T>());
}

template <typename T, typename M>
class FieldMember final : public DataTreeMember {
public:
    FieldMember(std::string name, M T::*field) : DataTreeMember(std::move(name)), _field(field) {}
    bool Write(const void* object, DataTree& out, DataTreeWriteContext& ctx) const override {
        return DataTreeValue<M>::Write(static_cast<const T*>(object)->*_field, out, ctx);
    }
    bool Read(void* object, const DataTree& node, DataTreeReadContext& ctx) const override {
        return DataTreeValue<M>::Read(object ? &(static_cast<T*>(object)->*_field) : nullptr, node, ctx);
    }

private:
    M T::*_field;
};

// A member reached through a getter and a setter: reading takes the present value, reads into it and
// stores the result back.
template <typename T, typename V, typename Get, typename Set>
class PropertyMember final : public DataTreeMember {
public:
    PropertyMember(std::string name, Get get, Set set)
        : DataTreeMember(std::move(name)), _get(std::move(get)), _set(std::move(set)) {}
    bool Write(const void* object, DataTree& out, DataTreeWriteContext& ctx) const override {
        const V& value = std::invoke(_get, *static_cast<const T*>(object));
        return DataTreeValue<V>::Write(value, out, ctx);
    }
    bool Read(void* object, const DataTree& node, DataTreeReadContext& ctx) const override {
        if (!object) return DataTreeValue<V>::Read(nullptr, node, ctx);
        T& target = *static_cast<T*>(object);
        V value = std::invoke(_get, std::as_const(target));
        if (!DataTreeValue<V>::Read(&value, node, ctx)) return false;
        std::invoke(_set, target, std::move(value));
        return true;
    }

private:
    Get _get;
    Set _set;
};

} // namespace DataTreeDetail

template <typename T>
const DataTreeRecordSchema& DataTreeSchemaOf();

// The list of a record's saved members, filled once by the record's Describe:
//
//     static void Describe(Platform::DataTreeSchema<Letter>& s) {
//         s.Member("Read", &Letter::Read).Member("GiftID", &Letter::GiftID);
//     }
//
// The saved name is the name written in the tree. The full name ("QOVA.Model.Letter") comes from the C++
// type unless Name() gives another.
template <typename T>
class DataTreeSchema {
public:
    explicit DataTreeSchema(DataTreeRecordSchema& schema) : _schema(schema) {}

    DataTreeSchema& Name(std::string fullName) {
        _schema.SetFullName(std::move(fullName));
        return *this;
    }

    template <typename M>
    DataTreeSchema& Member(std::string name, M T::*field) {
        static_assert(!std::is_function_v<M>, "Member takes a data member; use Property for accessors");
        _schema.AddMember(std::make_unique<DataTreeDetail::FieldMember<T, M>>(std::move(name), field));
        return *this;
    }

    // get: callable on const T& (a member function or a lambda); set: callable with (T&, value).
    template <typename Get, typename Set>
    DataTreeSchema& Property(std::string name, Get get, Set set) {
        using V = std::remove_cvref_t<std::invoke_result_t<Get, const T&>>;
        _schema.AddMember(std::make_unique<DataTreeDetail::PropertyMember<T, V, Get, Set>>(
            std::move(name), std::move(get), std::move(set)));
        return *this;
    }

    // T derives from B: B's members are saved first, and a member declared as B can hold a T (its node
    // carries "$type" with T's full name).
    template <typename B>
    DataTreeSchema& Base() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>, "Base names a base class of the record");
        _schema.SetBase(
            &DataTreeSchemaOf<B>(), [](void* p) -> void* { return static_cast<B*>(static_cast<T*>(p)); },
            [](const void* p) -> const void* { return static_cast<const B*>(static_cast<const T*>(p)); });
        return *this;
    }

    // Makes the derived record D known to "$type" reading before D was ever written or read.
    template <typename D>
    DataTreeSchema& Derived() {
        static_assert(std::is_base_of_v<T, D>, "Derived names a class derived from the record");
        _schema.AddDerived(&DataTreeSchemaOf<D>);
        return *this;
    }

    // How reading makes a new T when no present object is filled (default: the parameterless constructor).
    DataTreeSchema& Factory(std::function<std::shared_ptr<T>()> make) {
        _schema.SetCreate([make = std::move(make)]() -> std::shared_ptr<void> { return make(); });
        return *this;
    }

    // P derives from DataTreeProcessor<T>; one instance serves every object of T.
    template <typename P>
    DataTreeSchema& Processor() {
        static_assert(std::is_base_of_v<DataTreeProcessor<T>, P>, "a processor derives from DataTreeProcessor<T>");
        auto processor = std::make_shared<P>();
        _schema.AddBeforeSerialize(
            [processor](const void* o) { processor->OnBeforeSerialize(*static_cast<const T*>(o)); });
        _schema.AddAfterSerialize(
            [processor](const void* o, DataTree& tree) {
                processor->OnAfterSerialize(*static_cast<const T*>(o), tree);
            },
            processor->AfterSerializeSetsOwnEntriesOnly());
        _schema.AddBeforeDeserialize(
            [processor](DataTree& tree) { processor->OnBeforeDeserialize(tree); }, processor->BeforeDeserializeKeys(),
            [processor](const DataTree& tree) { return processor->BeforeDeserializeNeeded(tree); });
        _schema.AddAfterDeserialize([processor](void* o) { processor->OnAfterDeserialize(*static_cast<T*>(o)); });
        return *this;
    }

    DataTreeSchema& AfterSerialize(std::function<void(const T&, DataTree&)> step) {
        _schema.AddAfterSerialize(
            [step = std::move(step)](const void* o, DataTree& tree) { step(*static_cast<const T*>(o), tree); });
        return *this;
    }
    DataTreeSchema& BeforeDeserialize(std::function<void(DataTree&)> step) {
        _schema.AddBeforeDeserialize(std::move(step));
        return *this;
    }
    DataTreeSchema& AfterDeserialize(std::function<void(T&)> step) {
        _schema.AddAfterDeserialize([step = std::move(step)](void* o) { step(*static_cast<T*>(o)); });
        return *this;
    }

private:
    DataTreeRecordSchema& _schema;
};

namespace DataTreeDetail {

template <typename T>
void Describe(DataTreeSchema<T>& schema) {
    if constexpr (requires { T::Describe(schema); })
        T::Describe(schema);
    else
        DataTreeRecord<T>::Describe(schema);
}

template <typename T>
std::unique_ptr<DataTreeRecordSchema> BuildSchema() {
    auto schema = std::make_unique<DataTreeRecordSchema>(std::type_index(typeid(T)), DefaultFullName<T>());
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
        schema->SetCreate([] { return std::static_pointer_cast<void>(std::make_shared<T>()); });
    DataTreeSchema<T> builder(*schema);
    Describe(builder);
    schema->Register();
    return schema;
}

} // namespace DataTreeDetail

// The schema of record T, built from its Describe on first use and kept for the whole run.
template <typename T>
const DataTreeRecordSchema& DataTreeSchemaOf() {
    static_assert(DataTreeRecordType<T>, "T lists no saved members (no Describe)");
    static const std::unique_ptr<DataTreeRecordSchema> schema = DataTreeDetail::BuildSchema<T>();
    return *schema;
}

} // namespace Platform
