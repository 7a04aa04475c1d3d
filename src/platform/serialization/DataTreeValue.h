/*
 * Turns C++ values into tree nodes and reads nodes back into present values, choosing one branch
 * per type at compile time and recursing into items, pointees, map entries and variant
 * alternatives. The same Read code serves two passes: with a null target it checks that a node
 * fits, with a real one it fills. A false result travels straight up to the caller while the
 * context holds the message, so the Leave and PopPosition calls are made on the success path
 * alone. Shared objects meet through the context: writing remembers identities and emits
 * references, reading defines ids and looks them up again.
 */
#pragma once
#include <array>
#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/DateTime.h"
#include "platform/EnumInfo.h"
#include "platform/serialization/DataTree.h"
#include "platform/serialization/DataTreeReadContext.h"
#include "platform/serialization/DataTreeSchema.h"
#include "platform/serialization/DataTreeWriteContext.h"

// How each kind of member becomes a tree node, and how a node is read back into a member in place.
// Specialise Platform::DataTreeValue<V> (static Write and Read, as below) to save a kind not handled here;
// a Write that writes child values gives the context each child's position (PushPosition and the like),
// so that shared objects among them can get their "$id" later.
namespace Platform {

namespace DataTreeDetail {

// The double a 32-bit float is saved as: the shortest decimal that reads back as the same float
// (0.1f is saved as 0.1, never 0.100000001490116); the largest and lowest finite floats, the
// infinities and NaN widened unchanged.
double FloatToTree(float value);
// Rounds as the hardware does, to infinity beyond the largest float.
float NarrowToFloat(double value);
// Takes a node of any number kind as long as the value is whole and within the bounds: 3.0 reads
// as 3, while 3.5 fails. `value` may already be overwritten when an integer turns out not to fit,
// so callers use it after a true result only.
bool ReadSigned(const DataTree& node, int64_t min, int64_t max, int64_t& value, DataTreeReadContext& ctx);
// With a max of 255, the nodes 255 and 255.0 are read, while 256, -1 and 1.5 fail.
bool ReadUnsigned(const DataTree& node, uint64_t max, uint64_t& value, DataTreeReadContext& ctx);
// Null is accepted here and becomes NaN, as do the texts "NaN", "Infinity" and "-Infinity" for
// their values; other text is a mismatch. A floating member therefore takes a null node that an
// integer member refuses.
bool ReadFloating(const DataTree& node, double& value, DataTreeReadContext& ctx);
// Records the failure and hands back the context's result, so a reader can report and leave in one
// return statement.
bool KindMismatch(const char* expected, const DataTree& node, DataTreeReadContext& ctx);
// An object without "$content" comes back unchanged, which lets the caller's own kind check refuse
// it with a fitting message. The reference points into `node` and lives no longer than it.
const DataTree& UnwrappedObject(const DataTree& node);
// The node inside a {"$type": ..., "$content": value} wrapper, or the node itself.
inline const DataTree& Unwrapped(const DataTree& node) { return node.is_object() ? UnwrappedObject(node) : node; }
// The first entry under `key` of an object node; null for other nodes.
const DataTree* FindKey(const DataTree& node, std::string_view key);
// The first entry under each marker key of an object node, found in one look at its keys; all null
// for other nodes.
struct Markers {
    // These pointers are borrowed from the scanned node, so they hold only while that node stays
    // alive and unchanged.
    const DataTree* type = nullptr;
    const DataTree* content = nullptr;
    const DataTree* id = nullptr;
    // ReadShared looks at this one first: a node that has it is read as a reference and its other
    // markers are not used.
    const DataTree* ref = nullptr;
};
Markers FindMarkers(const DataTree& node);
// Appends without a duplicate check (the caller knows the key is new).
inline void Append(DataTree& object, std::string key, DataTree value) {
    // Entries stay in the order they are appended. WriteShared counts on that when it announces
    // position 1 for "$content", which goes in right after "$id".
    object.get_ref<DataTree::object_t&>().emplace_back(std::move(key), std::move(value));
}

// These traits match the exact type alone, so a const or reference type counts as none of them;
// callers strip qualifiers with remove_cvref_t first.
template <typename T>
struct IsOptional : std::false_type {};
template <typename U>
struct IsOptional<std::optional<U>> : std::true_type {};
template <typename T>
struct IsSharedPtr : std::false_type {};
template <typename U>
struct IsSharedPtr<std::shared_ptr<U>> : std::true_type {};
template <typename T>
struct IsVector : std::false_type {};
template <typename U, typename A>
struct IsVector<std::vector<U, A>> : std::true_type {};
template <typename T>
struct IsStdArray : std::false_type {};
template <typename U, size_t N>
struct IsStdArray<std::array<U, N>> : std::true_type {};
template <typename T>
struct IsVariant : std::false_type {};
template <typename... A>
struct IsVariant<std::variant<A...>> : std::true_type {};

template <typename T>
concept MapLike = requires {
    typename T::key_type;
    typename T::mapped_type;
}
&&requires(T& m, typename T::key_type k, typename T::mapped_type v) {
    // The operations asked for are those the readers use, so another map class with the same
    // interface is accepted without a change here.
    m.insert_or_assign(std::move(k), std::move(v));
    m.clear();
};
// Maps are ruled out first, and the key must be the value itself. A vector has no key_type, so it
// does not match and keeps its own trait.
template <typename T>
concept SetLike = !MapLike<T> && requires {
    typename T::key_type;
    typename T::value_type;
}
&&std::is_same_v<typename T::key_type, typename T::value_type>&& requires(T& s, typename T::value_type v) {
    s.insert(std::move(v));
    s.clear();
};
// bool is an integral type in C++ but is saved as a boolean node, so it is kept out. Character
// types do count and are saved as numbers.
template <typename T>
concept Integer = std::is_integral_v<T> && !std::is_same_v<T, bool>;
// Dictionaries with these keys are saved as object nodes keyed by text.
template <typename K>
concept TextKey = std::is_same_v<K, std::string> || ReflectedEnum<K>;

// Full name carried in "$type" when a value is held by a member of the general object type.
template <typename A>
std::string GeneralTypeName() {
    // An empty result means the type has no name: WriteVariant then writes the bare content, and
    // ReadVariantAt has to choose by node kind. Two alternatives may share a name, such as
    // DateTime and a clock time point; the earlier one in the variant is then chosen on load.
    if constexpr (std::is_same_v<A, bool>)
        return "System.Boolean";
    else if constexpr (Integer<A>) {
        constexpr bool s = std::is_signed_v<A>;
        // The name follows width and sign, not the C++ spelling, so a 4-byte signed type gives
        // "System.Int32" whichever keyword declared it.
        switch (sizeof(A)) {
        case 1:
            return s ? "System.SByte" : "System.Byte";
        case 2:
            return s ? "System.Int16" : "System.UInt16";
        case 4:
            return s ? "System.Int32" : "System.UInt32";
        default:
            return s ? "System.Int64" : "System.UInt64";
        }
    } else if constexpr (std::is_same_v<A, float>)
        return "System.Single";
    else if constexpr (std::is_same_v<A, double>)
        return "System.Double";
    else if constexpr (std::is_same_v<A, std::string>)
        return "System.String";
    else if constexpr (std::is_same_v<A, DateTime>)
        return "System.DateTime";
    else if constexpr (std::is_same_v<A, TimeSpan>)
        return "System.TimeSpan";
    else if constexpr (std::is_same_v<A, std::chrono::system_clock::time_point>)
        return "System.DateTime";
    else if constexpr (ReflectedEnum<A>)
        return EnumInfo<A>::FullName();
    else if constexpr (DataTreeRecordType<A>)
        return DataTreeSchemaOf<A>().FullName();
    else if constexpr (IsSharedPtr<A>::value) {
        // A pointer to a record goes by the name of its declared record type. Pointers to other
        // values stay nameless.
        if constexpr (DataTreeRecordType<typename A::element_type>)
            return DataTreeSchemaOf<typename A::element_type>().FullName();
        else
            return std::string();
    } else
        return std::string();
}

// How well a node of this kind suits alternative A when no "$type" names one: higher is better, 0 unfit.
template <typename A>
int KindFit(const DataTree& node) {
    // The scores only matter relative to each other. For the integer node 5, a variant of double
    // and int64_t scores 2 and 3, so the integer is taken; for 5.5 they score 3 and 0.
    switch (node.type()) {
    case DataTree::value_t::null:
        return std::is_same_v<A, std::monostate> || IsSharedPtr<A>::value || IsOptional<A>::value ? 3 : 0;
    case DataTree::value_t::boolean:
        return std::is_same_v<A, bool> ? 3 : 0;
    case DataTree::value_t::number_integer:
    case DataTree::value_t::number_unsigned:
        // A whole number may still go to a floating alternative when no integer one exists,
        // because printers may drop the fraction of 3.0. The reverse does not hold: a float node
        // scores 0 for integers.
        return Integer<A> ? 3 : (std::is_floating_point_v<A> ? 2 : 0);
    case DataTree::value_t::number_float:
        return std::is_floating_point_v<A> ? 3 : 0;
    case DataTree::value_t::string:
        // Dates, time spans and enumerations are saved as text too, but plain text cannot be told
        // from them by kind, so std::string wins whenever the variant has it.
        return std::is_same_v<A, std::string> ? 3
               : (std::is_enum_v<A> || std::is_same_v<A, DateTime> || std::is_same_v<A, TimeSpan> ||
                  std::is_same_v<A, std::chrono::system_clock::time_point>)
                   ? 1
                   : 0;
    case DataTree::value_t::array:
        // A map can be saved as an array of pairs, so it fits an array weakly and gives way to
        // real sequences.
        return IsVector<A>::value || IsStdArray<A>::value || SetLike<A> ? 3 : (MapLike<A> ? 1 : 0);
    case DataTree::value_t::object:
        return DataTreeRecordType<A> || MapLike<A> || IsSharedPtr<A>::value ? 3 : 0;
    default:
        // The remaining node kinds, such as binary data, fit no alternative.
        return 0;
    }
}

template <typename K>
std::string KeyText(const K& key) {
    if constexpr (std::is_same_v<K, std::string>)
        return key;
    else {
        // A value without a member name of its own falls back to ToString, the same rule that
        // Write applies to enumeration values.
        std::string name = EnumInfo<K>::NameOf(key);
        return name.empty() ? EnumInfo<K>::ToString(key) : name;
    }
}

// The whole text must be the number: "12" and "-12" pass, while "", "12a", " 12" and "+12" fail,
// as does a number beyond 64 bits. The range of the actual key type is left to ParseKey.
bool ParseIntegerKey(std::string_view text, int64_t& value);
// Follows the same rule without a sign, so "-1" fails instead of wrapping round to a huge key.
bool ParseUnsignedKey(std::string_view text, uint64_t& value);

// A dictionary key from the text of an object node's key.
template <typename K>
bool ParseKey(std::string_view text, K& key, DataTreeReadContext& ctx) {
    // Used for object nodes, where a key is bare text. Integer keys are accepted in that form as
    // well, although WriteMap saves a filled map of them as pairs.
    if constexpr (std::is_same_v<K, std::string>) {
        key = text;
        return true;
    } else if constexpr (ReflectedEnum<K>) {
        // An unknown name fails the read here, whereas ReadEnum merely warns: a value has a
        // present state to keep, but an entry without its key has no place to go.
        if (EnumInfo<K>::TryParse(text, key)) return true;
        return ctx.Fail("\"" + std::string(text) + "\" is no member of " + EnumInfo<K>::FullName());
    } else if constexpr (Integer<K>) {
        if constexpr (std::is_signed_v<K>) {
            int64_t v = 0;
            // The parse result is tested before the bounds, since `v` means nothing after a failed
            // parse. For an int8_t key, "300" parses and is then refused by the upper bound.
            if (ParseIntegerKey(text, v) && v >= std::numeric_limits<K>::min() && v <= std::numeric_limits<K>::max()) {
                key = static_cast<K>(v);
                return true;
            }
        } else {
            uint64_t v = 0;
            if (ParseUnsignedKey(text, v) && v <= std::numeric_limits<K>::max()) {
                key = static_cast<K>(v);
                return true;
            }
        }
        return ctx.Fail("the key \"" + std::string(text) + "\" is not an integer that fits");
    } else {
        return ctx.Fail("a dictionary with these keys must be an array of \"Key\"/\"Value\" objects");
    }
}

} // namespace DataTreeDetail

// The branches of Write and Read are tried from top to bottom and the first match wins. A kind
// added to one needs its counterpart in the other, and a type that matches several branches takes
// the earliest, so the order is part of the behaviour.
template <typename V, typename Enable>
struct DataTreeValue {
    // `out` is the node to fill, and its content can be used only after a true result: a container
    // whose item fails leaves a partly built array or object behind.
    static bool Write(const V& value, DataTree& out, DataTreeWriteContext& ctx) {
        using namespace DataTreeDetail;
        if constexpr (std::is_same_v<V, bool> || std::is_same_v<V, std::string> || std::is_same_v<V, double>) {
            out = value;
        } else if constexpr (Integer<V>) {
            // Integers are widened to 64 bits by their sign: an int8_t of -5 is held as the
            // int64_t -5, a uint8_t of 200 as the uint64_t 200. Read narrows them again behind a
            // range check.
            if constexpr (std::is_signed_v<V>)
                out = static_cast<int64_t>(value);
            else
                out = static_cast<uint64_t>(value);
        } else if constexpr (std::is_same_v<V, float>) {
            out = FloatToTree(value);
        } else if constexpr (std::is_enum_v<V>) {
            if constexpr (ReflectedEnum<V>) {
                std::string name = EnumInfo<V>::NameOf(value);
                if (name.empty()) name = EnumInfo<V>::ToString(value);
                out = std::move(name);
            } else {
                // Without reflected names the number is all there is to save; ReadEnum takes
                // numbers for both sorts of enumeration.
                out = static_cast<int64_t>(value);
            }
        } else if constexpr (std::is_same_v<V, DateTime>) {
            out = value.ToRoundTripString();
        } else if constexpr (std::is_same_v<V, TimeSpan>) {
            out = value.ToString();
        } else if constexpr (std::is_same_v<V, std::chrono::system_clock::time_point>) {
            // Goes through DateTime so that instants and DateTime members share one text form;
            // Read takes the same way back.
            out = DateTime::FromTimePoint(value).ToRoundTripString();
        } else if constexpr (IsOptional<V>::value) {
            // The held value is written without a wrapper of its own, so null is the one sign of
            // an empty optional.
            if (!value)
                out = nullptr;
            else
                return DataTreeValue<typename V::value_type>::Write(*value, out, ctx);
        } else if constexpr (IsSharedPtr<V>::value) {
            return WriteShared(value, out, ctx);
        } else if constexpr (IsVector<V>::value || IsStdArray<V>::value || SetLike<V>) {
            // Enter can refuse, and that ends the write before anything is built. It is paired
            // with the Leave below.
            if (!ctx.Enter()) return false;
            out = DataTree::array();
            auto& items = out.get_ref<DataTree::array_t&>();
            items.reserve(value.size());
            ctx.PushPosition(0);
            for (const auto& item : value) {
                // The position must be set before the item is appended, while the size still
                // equals the new item's index: with two items present, the third gets position 2.
                // Afterwards it would name the wrong node for a later "$id".
                ctx.SetPosition(items.size());
                if (!DataTreeValue<std::remove_cvref_t<decltype(item)>>::Write(item, items.emplace_back(), ctx))
                    return false;
            }
            ctx.PopPosition();
            // Leave and PopPosition are skipped when an item fails, since the false result ends
            // the write and Serialize makes a new context for another try.
            ctx.Leave();
        } else if constexpr (MapLike<V>) {
            return WriteMap(value, out, ctx);
        } else if constexpr (IsVariant<V>::value) {
            return WriteVariant(value, out, ctx);
        } else if constexpr (DataTreeRecordType<V>) {
            // A record held by value is written under its static type, without the reference
            // handling of WriteShared.
            return DataTreeSchemaOf<V>().WriteObject(&value, out, ctx);
        } else {
            // The condition depends on V, so it fires only when this branch is instantiated for a
            // type; a plain false could stop the compilation for every type.
            static_assert(sizeof(V) == 0, "no data-tree form for this type; give it a Describe or a DataTreeValue");
        }
        return true;
    }

    // A null `target` asks for the checks alone: the same path is walked, the same failures are
    // reported and nothing is stored. Each branch must therefore test `target` before writing
    // through it.
    static bool Read(V* target, const DataTree& node, DataTreeReadContext& ctx) {
        using namespace DataTreeDetail;
        if constexpr (std::is_same_v<V, bool>) {
            // Plain values are unwrapped first, so a member of type int also reads {"$type":
            // "System.Int32", "$content": 5}; the type name is not compared, only the kind of the
            // content counts.
            const DataTree& n = Unwrapped(node);
            if (!n.is_boolean()) return KindMismatch("a boolean", n, ctx);
            if (target) *target = n.get<bool>();
        } else if constexpr (Integer<V>) {
            const DataTree& n = Unwrapped(node);
            if constexpr (std::is_signed_v<V>) {
                int64_t v = 0;
                // A signed integer that fits, as the byte form holds them, is read inline; the rest converts
                // out of line.
                if (const int64_t* held = n.get_ptr<const int64_t*>();
                    held && *held >= std::numeric_limits<V>::min() && *held <= std::numeric_limits<V>::max())
                    v = *held;
                else if (!ReadSigned(n, std::numeric_limits<V>::min(), std::numeric_limits<V>::max(), v, ctx))
                    return false;
                // The range was checked above, so the cast loses nothing.
                if (target) *target = static_cast<V>(v);
            } else {
                uint64_t v = 0;
                if (!ReadUnsigned(n, std::numeric_limits<V>::max(), v, ctx)) return false;
                if (target) *target = static_cast<V>(v);
            }
        } else if constexpr (std::is_floating_point_v<V>) {
            double v = 0;
            if (!ReadFloating(Unwrapped(node), v, ctx)) return false;
            if (target) {
                // Converting a double beyond the float range with a plain cast is undefined in
                // C++, so floats go through NarrowToFloat, where 1e39 becomes infinity.
                if constexpr (std::is_same_v<V, float>)
                    *target = NarrowToFloat(v);
                else
                    *target = static_cast<V>(v);
            }
        } else if constexpr (std::is_same_v<V, std::string>) {
            const DataTree& n = Unwrapped(node);
            // Null reads as empty text rather than failing, unlike for booleans and integers,
            // which refuse it.
            if (n.is_null()) {
                if (target) target->clear();
            } else if (!n.is_string()) {
                return KindMismatch("a string", n, ctx);
            } else if (target) {
                *target = n.get_ref<const std::string&>();
            }
        } else if constexpr (std::is_enum_v<V>) {
            return ReadEnum(target, Unwrapped(node), ctx);
        } else if constexpr (std::is_same_v<V, DateTime>) {
            return ReadText(target, Unwrapped(node), ctx, "a date-time in round-trip form",
                            &DateTime::TryParseRoundTrip);
        } else if constexpr (std::is_same_v<V, TimeSpan>) {
            return ReadText(target, Unwrapped(node), ctx, "a time span", &TimeSpan::TryParse);
        } else if constexpr (std::is_same_v<V, std::chrono::system_clock::time_point>) {
            // Clock instants are saved as UTC date-times.
            DateTime v;
            // The local gets filled even when only checking, so the text is parsed in both passes.
            // The wrapped node is passed on as it is because the DateTime reader unwraps it
            // itself.
            if (!DataTreeValue<DateTime>::Read(&v, node, ctx)) return false;
            if (target) *target = v.ToTimePoint();
        } else if constexpr (IsOptional<V>::value) {
            using U = typename V::value_type;
            if (node.is_null()) {
                if (target) target->reset();
                return true;
            }
            // Checking needs no object, so the optional is neither inspected nor engaged.
            if (!target) return DataTreeValue<U>::Read(nullptr, node, ctx);
            // An empty optional first gets a default value, so there is something to fill in
            // place; a present value is kept and filled, and members absent from the tree keep
            // theirs.
            if (!target->has_value()) target->emplace();
            return DataTreeValue<U>::Read(&**target, node, ctx);
        } else if constexpr (IsSharedPtr<V>::value) {
            return ReadShared(target, node, ctx);
        } else if constexpr (IsVector<V>::value || IsStdArray<V>::value || SetLike<V>) {
            return ReadSequence(target, node, ctx);
        } else if constexpr (MapLike<V>) {
            return ReadMap(target, node, ctx);
        } else if constexpr (IsVariant<V>::value) {
            return ReadVariant(target, node, ctx);
        } else if constexpr (DataTreeRecordType<V>) {
            // Resolve can give null, which counts as a failed read. The record is then filled from
            // the node it returned, not from the one passed in.
            const DataTree* n = ctx.Resolve(node);
            return n && DataTreeSchemaOf<V>().ReadObject(target, *n, ctx);
        } else {
            static_assert(sizeof(V) == 0, "no data-tree form for this type; give it a Describe or a DataTreeValue");
        }
        return true;
    }

private:
    // A value saved as text in its own format.
    static bool ReadText(V* target, const DataTree& n, DataTreeReadContext& ctx, const char* expected,
                         bool (*parse)(std::string_view, V&)) {
        // Parsing goes into a local, so text that does not parse leaves the target as it was.
        V value{};
        if (!n.is_string() || !parse(n.get_ref<const std::string&>(), value))
            return DataTreeDetail::KindMismatch(expected, n, ctx);
        if (target) *target = value;
        return true;
    }

    static bool ReadEnum(V* target, const DataTree& n, DataTreeReadContext& ctx) {
        // A number is checked against the underlying type, not against the list of members. For an
        // enumeration over uint8_t, 7 is taken even if no member has that value, while 300 fails.
        if (n.is_number_integer()) {
            int64_t v = 0;
            if (!DataTreeDetail::ReadSigned(n, std::numeric_limits<std::underlying_type_t<V>>::min(),
                                            std::numeric_limits<std::underlying_type_t<V>>::max(), v, ctx))
                return false;
            if (target) *target = static_cast<V>(v);
            return true;
        }
        if constexpr (ReflectedEnum<V>) {
            // Only text that names no member is forgiven below; a node of another kind, such as a
            // boolean, still fails the read.
            if (!n.is_string()) return DataTreeDetail::KindMismatch("an enumeration member name", n, ctx);
            V v{};
            // Saves hold bare member names: those are matched here in words in place, and only other text
            // goes through the general rules.
            const std::string& text = n.get_ref<const std::string&>();
            bool found = false;
            for (const EnumMember& member : EnumInfo<V>::Members()) {
                if (member.name.size() == text.size() &&
                    DataTreeKey::SameBytes(member.name.data(), text.data(), text.size())) {
                    // The listed value is narrowed to the underlying type first and then turned
                    // into the enumeration.
                    v = static_cast<V>(static_cast<std::underlying_type_t<V>>(member.value));
                    found = true;
                    break;
                }
            }
            // TryParse runs only when no bare name matched, so the common case skips the general
            // rules.
            if (found || EnumInfo<V>::TryParse(text, v)) {
                if (target) *target = v;
            } else {
                // A member renamed or removed since the save: keep the present value rather than lose the game.
                ctx.Warn("\"" + n.get_ref<const std::string&>() + "\" is no member of " + EnumInfo<V>::FullName() +
                         "; the value is left unchanged");
            }
            // An unknown name also ends here and counts as success, so one such member does not
            // fail the whole read.
            return true;
        } else {
            return DataTreeDetail::KindMismatch("an integer", n, ctx);
        }
    }

    static bool WriteShared(const V& pointer, DataTree& out, DataTreeWriteContext& ctx) {
        using U = typename V::element_type;
        // No identity is recorded for null: several empty pointers are simply several null nodes.
        if (!pointer) {
            out = nullptr;
            return true;
        }
        if constexpr (DataTreeRecordType<U>) {
            const DataTreeRecordSchema& declared = DataTreeSchemaOf<U>();
            const DataTreeRecordSchema* actual = &declared;
            const void* object = pointer.get();
            // Two addresses are tracked: `object` is what the chosen schema writes from,
            // `identity` is what tells whether two pointers share an object. For types that are
            // not polymorphic they are the same.
            const void* identity = object;
            if constexpr (std::is_polymorphic_v<U>) {
                // A dynamic_cast to void gives the start of the complete object. Pointers to one
                // object through different base classes then compare equal, where their own
                // addresses may differ.
                identity = dynamic_cast<const void*>(pointer.get());
                std::type_index dynamicType = typeid(*pointer);
                if (dynamicType != declared.Type()) {
                    if (const DataTreeRecordSchema* found = declared.FindDerived(dynamicType)) {
                        actual = found;
                        // The derived schema expects the address of the complete object, which may
                        // differ from that of the base part the pointer holds. In the other branch
                        // the base address stays, since the declared schema does the writing.
                        object = identity;
                    } else {
                        ctx.Warn("a " + declared.FullName() + " of a type without saved members was saved as " +
                                 declared.FullName());
                    }
                }
            }
            // True means the object was met before and `out` already holds the reference, so its
            // members are not written again.
            if (ctx.WriteReference(identity, out)) return true;
            out = DataTree::object();
            // The object is remembered before its members are written. If a member points back to
            // it, that pointer finds it known and becomes a reference; remembered afterwards, a
            // cycle would recurse without end. An empty id means that none is to be written at
            // this point.
            if (std::string id = ctx.Remember(identity, true); !id.empty())
                DataTreeDetail::Append(out, DataTreeKeys::Id, std::move(id));
            // The type is written only when it differs from the declared one, so a node without
            // "$type" stands for the declared type.
            if (actual != &declared) DataTreeDetail::Append(out, DataTreeKeys::Type, actual->FullName());
            return actual->WriteObject(object, out, ctx);
        } else {
            const void* identity = pointer.get();
            // Pointees that are not records follow the same order: look for a reference, remember,
            // then write. They have no members to put an "$id" beside, so an id needs the
            // "$content" wrapper.
            if (ctx.WriteReference(identity, out)) return true;
            std::string id = ctx.Remember(identity, false);
            if (id.empty()) return DataTreeValue<U>::Write(*pointer, out, ctx); // wrapped later if referenced
            // The value is built apart and moved in once it is complete, so a failed write leaves
            // `out` untouched here.
            DataTree content;
            ctx.PushPosition(1); // under "$content", behind "$id"
            bool ok = DataTreeValue<U>::Write(*pointer, content, ctx);
            ctx.PopPosition();
            if (!ok) return false;
            out = DataTree::object();
            DataTreeDetail::Append(out, DataTreeKeys::Id, id);
            DataTreeDetail::Append(out, DataTreeKeys::Content, std::move(content));
            return true;
        }
    }

    static bool ReadShared(V* target, const DataTree& node, DataTreeReadContext& ctx) {
        using U = typename V::element_type;
        // Resetting drops this member's share only; other owners of the present object keep it.
        if (node.is_null()) {
            if (target) target->reset();
            return true;
        }
        if constexpr (DataTreeRecordType<U>) {
            const DataTreeRecordSchema& declared = DataTreeSchemaOf<U>();
            if (!node.is_object()) return DataTreeDetail::KindMismatch("an object", node, ctx);
            const DataTreeDetail::Markers markers = DataTreeDetail::FindMarkers(node);
            if (const DataTree* ref = markers.ref) {
                std::string id = DataTreeReadContext::IdText(*ref);
                // An id that yields no text is treated like an unknown one, so both end in the
                // same failure.
                DataTreeReadContext::Definition* definition = id.empty() ? nullptr : ctx.Find(id);
                if (!definition) return ctx.Fail("\"$ref\" to the unknown id \"" + id + "\"");
                if (!definition->schema) {
                    // Defined by a value that was not shared: make the shared object from its node.
                    if (!declared.CanCreate())
                        return ctx.Fail("cannot create a " + declared.FullName() + " for a \"$ref\"");
                    // Schema and object are entered before the node is read, so a "$ref" to the
                    // same id inside it finds them instead of starting this step again. While
                    // checking, no object is made and the read gets a null pointer.
                    definition->schema = &declared;
                    if (!ctx.Checking()) definition->object = declared.Create();
                    // Node and object are copied out because the read below may define more ids,
                    // after which a pointer into the context's table is not relied on; hence the
                    // second Find.
                    const DataTree* source = definition->node;
                    std::shared_ptr<void> object = definition->object;
                    if (!declared.ReadObject(object.get(), *source, ctx)) return false;
                    definition = ctx.Find(id);
                } else if (!definition->schema->IsA(declared)) {
                    return ctx.Fail("\"$ref\" to a " + definition->schema->FullName() + " where a " +
                                    declared.FullName() + " is declared");
                }
                // The id can be known while its object is missing, when the record could not be
                // created at its definition. The reference then warns and leaves the member alone,
                // as the definition did.
                if (target && !ctx.Checking() && !definition->object) {
                    ctx.Warn("\"$ref\" to an object that could not be created; the member is left as it was");
                    return true;
                }
                // The new pointer shares ownership with the defined object but points to its U
                // part, whose address can differ. All members with this reference thus own one and
                // the same object.
                if (target && !ctx.Checking())
                    *target = std::shared_ptr<U>(definition->object, static_cast<U*>(definition->schema->CastTo(
                                                                         definition->object.get(), declared)));
                return true;
            }
            // Without a "$type", or with a name that is not found, the declared type is read; the
            // second case adds a warning but does not fail.
            const DataTreeRecordSchema* selected = &declared;
            if (const DataTree* type = markers.type; type && type->is_string()) {
                if (const DataTreeRecordSchema* found = declared.FindDerived(type->get_ref<const std::string&>()))
                    selected = found;
                else
                    ctx.Warn("\"$type\" " + type->get_ref<const std::string&>() + " names no " + declared.FullName() +
                             "; read as " + declared.FullName());
            }
            const DataTree* content = markers.content ? markers.content : &node;
            std::shared_ptr<void> object;
            void* objectPointer = nullptr;
            // The checking pass can arrive with a target too, because ReadMap reads pair keys into
            // a local, so both conditions are tested before objects are touched.
            if (target && !ctx.Checking()) {
                if (*target) {
                    // Keep the present object when it is of the type to read (its identity and unsaved state stay).
                    const DataTreeRecordSchema* present = &declared;
                    void* presentPointer = target->get();
                    if constexpr (std::is_polymorphic_v<U>) {
                        // An object whose type has no schema gives null here and is replaced
                        // below, as no known conversion leads to the type to read.
                        present = declared.FindDerived(std::type_index(typeid(**target)));
                        presentPointer = dynamic_cast<void*>(target->get());
                    }
                    // A present object more derived than the saved type is kept as well: a
                    // LetterMatchedCouple read from a Letter node has its Letter members filled
                    // and keeps the rest.
                    if (present && present->IsA(*selected)) {
                        objectPointer = present->CastTo(presentPointer, *selected);
                        // Shares ownership with the present pointer while holding the address the
                        // selected schema works on.
                        object = std::shared_ptr<void>(*target, objectPointer);
                    }
                }
            }
            // A record without a parameterless constructor can only be filled in place. Whether one is present
            // is known in the filling pass only; without one the member is left as it was.
            bool skip = false;
            if (!object && target && !ctx.Checking()) {
                if (selected->CanCreate()) {
                    object = selected->Create();
                    objectPointer = object.get();
                } else {
                    ctx.Warn("cannot create a " + selected->FullName() + "; the member is left as it was");
                    skip = true;
                }
            }
            // The id is defined before the members are read, so a "$ref" back to this object from
            // inside it finds this very object. It is defined even when the object could not be
            // created; later references then warn instead of failing on an unknown id.
            if (const DataTree* idNode = markers.id) {
                DataTreeReadContext::Definition definition;
                definition.node = content;
                definition.schema = selected;
                definition.object = object;
                if (!ctx.Define(*idNode, std::move(definition))) return false;
            }
            if (skip) return true;
            // In the checking pass the pointer is null, so the members are checked against the
            // schema and nothing is filled.
            if (!selected->ReadObject(objectPointer, *content, ctx)) return false;
            // The member gets its pointer after the read has succeeded. A failure leaves it at its
            // former object, although a present object filled in place may be partly changed.
            if (target && !ctx.Checking())
                *target = std::shared_ptr<U>(object, static_cast<U*>(selected->CastTo(objectPointer, declared)));
            return true;
        } else {
            const DataTreeDetail::Markers markers = DataTreeDetail::FindMarkers(node);
            if (node.is_object()) {
                if (const DataTree* ref = markers.ref) {
                    std::string id = DataTreeReadContext::IdText(*ref);
                    DataTreeReadContext::Definition* definition = id.empty() ? nullptr : ctx.Find(id);
                    if (!definition) return ctx.Fail("\"$ref\" to the unknown id \"" + id + "\"");
                    // An id that belongs to a shared record cannot also serve a plain value, so
                    // the kinds are not mixed.
                    if (definition->schema) {
                        return ctx.Fail("\"$ref\" to a " + definition->schema->FullName() +
                                        " where another value is declared");
                    } else if (definition->type == std::type_index(typeid(void))) {
                        // A type of void marks a definition that no shared pointer has claimed
                        // yet. The first reference claims it for U, before the read, so that
                        // references inside the value find it; later ones get the same object.
                        definition->type = typeid(U);
                        if (!ctx.Checking()) definition->object = std::make_shared<U>();
                        std::shared_ptr<void> object = definition->object;
                        if (!DataTreeValue<U>::Read(static_cast<U*>(object.get()), *definition->node, ctx))
                            return false;
                        definition = ctx.Find(id);
                    } else if (definition->type != std::type_index(typeid(U))) {
                        // The types must be equal, with no conversion: an id claimed by a pointer
                        // to int cannot be used by a pointer to double.
                        return ctx.Fail("\"$ref\" to a value of another type");
                    }
                    // The stored pointer has lost its type, and the comparison with U above is
                    // what makes this cast valid.
                    if (target && !ctx.Checking()) *target = std::static_pointer_cast<U>(definition->object);
                    return true;
                }
            }
            std::shared_ptr<U> object;
            // A present object is kept and filled, so other owners see the new value. In the
            // checking pass the pointer stays null, which makes the read below check only.
            if (target && !ctx.Checking()) object = *target ? *target : std::make_shared<U>();
            const DataTree* content = &node;
            if (node.is_object()) {
                // A map pointee may itself be saved as an object node, so the node is used
                // directly unless a wrapper is found.
                if (const DataTree* wrapped = markers.content) content = wrapped;
                if (const DataTree* idNode = markers.id) {
                    DataTreeReadContext::Definition definition;
                    definition.node = content;
                    definition.type = typeid(U);
                    definition.object = object;
                    if (!ctx.Define(*idNode, std::move(definition))) return false;
                }
            }
            if (!DataTreeValue<U>::Read(object.get(), *content, ctx)) return false;
            if (target && !ctx.Checking()) *target = std::move(object);
            return true;
        }
    }

    static bool ReadSequence(V* target, const DataTree& node, DataTreeReadContext& ctx) {
        using U = typename V::value_type;
        const DataTree* n = ctx.Resolve(node);
        if (!n) return false;
        if (!n->is_array()) return DataTreeDetail::KindMismatch("an array", *n, ctx);
        if (!ctx.Enter()) return false;
        const auto& items = n->get_ref<const DataTree::array_t&>();
        if constexpr (DataTreeDetail::SetLike<V>) {
            // A set has no positions: it is emptied and refilled.
            if (target) target->clear();
            // Items go through a local because the elements of a set cannot be changed in place.
            // Repeated items collapse: [1, 1, 2] fills a std::set with two elements.
            for (const auto& item : items) {
                if (!target) {
                    if (!DataTreeValue<U>::Read(nullptr, item, ctx)) return false;
                    continue;
                }
                U value{};
                if (!DataTreeValue<U>::Read(&value, item, ctx)) return false;
                target->insert(std::move(value));
            }
        } else {
            // Filled by position: saved items overwrite present ones (records in place), the rest are appended,
            // present items beyond the saved count stay.
            size_t index = 0;
            // With {a, b, c} present, the saved items [x, y] give {x, y, c}. A std::array cannot
            // grow, so in the filling pass items beyond its size match no branch and are passed
            // over.
            for (const auto& item : items) {
                bool ok = true;
                if (!target) {
                    ok = DataTreeValue<U>::Read(nullptr, item, ctx);
                } else if (index < target->size()) {
                    if constexpr (std::is_same_v<V, std::vector<bool>>) {
                        // A vector of bool hands out proxies rather than addresses, so the item is
                        // read through a local and stored back.
                        bool value = (*target)[index];
                        ok = DataTreeValue<bool>::Read(&value, item, ctx);
                        (*target)[index] = value;
                    } else {
                        ok = DataTreeValue<U>::Read(&(*target)[index], item, ctx);
                    }
                } else if constexpr (std::is_same_v<V, std::vector<bool>>) {
                    bool value{};
                    ok = DataTreeValue<bool>::Read(&value, item, ctx);
                    target->push_back(value);
                } else if constexpr (DataTreeDetail::IsVector<V>::value) {
                    // Appended as a new item and read in place (as a failed read kept its item before), with
                    // room for the rest made once.
                    if (index == target->size()) target->reserve(target->size() + (items.size() - index));
                    U& value = target->emplace_back();
                    // An exception removes the item just appended before it travels on, whereas a
                    // plain false leaves it in place.
                    try {
                        ok = DataTreeValue<U>::Read(&value, item, ctx);
                    } catch (...) {
                        target->pop_back();
                        throw;
                    }
                }
                if (!ok) return false;
                ++index;
            }
        }
        ctx.Leave();
        return true;
    }

    static bool WriteMap(const V& map, DataTree& out, DataTreeWriteContext& ctx) {
        using K = typename V::key_type;
        using M = typename V::mapped_type;
        if (!ctx.Enter()) return false;
        // An empty map becomes an empty object whatever its keys are; ReadMap accepts both forms.
        bool asObject = map.empty();
        if constexpr (DataTreeDetail::TextKey<K>) {
            // A text key that collides with a reserved key would be taken for a marker: use the pair form then.
            asObject = true;
            // The first reserved key ends the loop and switches the whole map to pairs, since one
            // node cannot mix the two forms.
            for (auto it = map.begin(); it != map.end() && asObject; ++it) {
                if constexpr (std::is_same_v<K, std::string>)
                    asObject = !DataTreeKeys::IsReserved(it->first);
                else
                    asObject = !DataTreeKeys::IsReserved(DataTreeDetail::KeyText<K>(it->first));
            }
        }
        if (asObject) {
            out = DataTree::object();
            // A map with other keys gets here only when it is empty, and KeyText is not meant for
            // its key type, so the loop is compiled for text keys alone.
            if constexpr (DataTreeDetail::TextKey<K>) {
                auto& entries = out.get_ref<DataTree::object_t&>();
                entries.reserve(map.size());
                ctx.PushPosition(0);
                for (auto it = map.begin(); it != map.end(); ++it) {
                    // As with sequences, the position is taken before the entry is appended, so it
                    // equals the entry's coming index.
                    ctx.SetPosition(entries.size());
                    DataTree* value;
                    // The entry starts with a null value that is then written in place, which
                    // saves moving a finished subtree.
                    if constexpr (std::is_same_v<K, std::string>)
                        value = &entries.emplace_back(it->first, nullptr).second;
                    else
                        value = &entries.emplace_back(DataTreeDetail::KeyText<K>(it->first), nullptr).second;
                    if (!DataTreeValue<M>::Write(it->second, *value, ctx)) return false;
                }
                ctx.PopPosition();
            }
        } else {
            out = DataTree::array();
            auto& items = out.get_ref<DataTree::array_t&>();
            items.reserve(map.size());
            ctx.PushPosition(0);
            for (auto it = map.begin(); it != map.end(); ++it) {
                DataTree key;
                DataTree value;
                ctx.SetPosition(items.size());
                // A second level tells key and value apart within the pair: the value of the third
                // entry lies at 2, then 1. The numbers must match the order of the two Append
                // calls below.
                ctx.PushPosition(0); // "Key"
                bool ok = DataTreeValue<K>::Write(it->first, key, ctx);
                ctx.SetPosition(1); // "Value"
                ok = ok && DataTreeValue<M>::Write(it->second, value, ctx);
                ctx.PopPosition();
                if (!ok) return false;
                DataTree pair = DataTree::object();
                DataTreeDetail::Append(pair, "Key", std::move(key));
                DataTreeDetail::Append(pair, "Value", std::move(value));
                items.push_back(std::move(pair));
            }
            ctx.PopPosition();
        }
        ctx.Leave();
        return true;
    }

    // Each saved entry is put by key, a new value replacing a present one; entries of other keys stay.
    static bool ReadMap(V* target, const DataTree& node, DataTreeReadContext& ctx) {
        using K = typename V::key_type;
        using M = typename V::mapped_type;
        const DataTree* n = ctx.Resolve(node);
        if (!n) return false;
        if (!n->is_object() && !n->is_array())
            return DataTreeDetail::KindMismatch("an object or an array of \"Key\"/\"Value\" objects", *n, ctx);
        if (!ctx.Enter()) return false;
        // The value starts from its defaults and not from the present entry, so members missing in
        // the tree get default values. The entry is replaced only after its value was read whole.
        auto put = [&](K key, const DataTree& valueNode) {
            if (!target) return DataTreeValue<M>::Read(nullptr, valueNode, ctx);
            M value{};
            if (!DataTreeValue<M>::Read(&value, valueNode, ctx)) return false;
            target->insert_or_assign(std::move(key), std::move(value));
            return true;
        };
        if (n->is_object()) {
            const auto& entries = n->get_ref<const DataTree::object_t&>();
            if constexpr (requires { target->reserve(size_t{}); }) {
                if (target) {
                    // This is an upper bound, as keys already present are counted twice.
                    const size_t needed = target->size() + entries.size();
                    // A map kept in insertion order that already has the room keeps its buckets: reserving a
                    // smaller count than it was made with would build a smaller table anew. (Other hashed
                    // maps reserve as before, since their buckets decide the order they are walked in.)
                    if constexpr (requires { target->values_container(); target->bucket_count(); }) {
                        // With 64 buckets and a load factor of 0.5 there is room for 32 entries:
                        // 20 needed entries leave the table alone, 40 make it grow.
                        if (static_cast<float>(needed) > static_cast<float>(target->bucket_count()) * target->max_load_factor())
                            target->reserve(needed);
                    } else {
                        target->reserve(needed);
                    }
                }
            }
            for (const auto& entry : entries) {
                std::string_view text = entry.first;
                // Reserved keys belong to the node and not to the map; WriteMap uses the pair form
                // when a real key would look like one.
                if (DataTreeKeys::IsReserved(text)) continue;
                if constexpr (std::is_same_v<K, std::string>) {
                    // Made in place from the text: a look reads thousands of these keys.
                    if (!put(K(text), entry.second)) return false;
                } else {
                    K key{};
                    if (!DataTreeDetail::ParseKey<K>(text, key, ctx) || !put(std::move(key), entry.second)) return false;
                }
            }
        } else {
            // Stands in for an absent "Value" and reads as null does for the mapped type: a shared
            // pointer becomes empty, a string is cleared, an integer fails.
            static const DataTree missing;
            for (const auto& pair : n->get_ref<const DataTree::array_t&>()) {
                // An array item that is not an object ends in the same failure as one without
                // "Key".
                const DataTree* keyNode = pair.is_object() ? DataTreeDetail::FindKey(pair, "Key") : nullptr;
                if (!keyNode) return ctx.Fail("a dictionary entry without \"Key\"");
                const DataTree* valueNode = DataTreeDetail::FindKey(pair, "Value");
                K key{};
                // The key is read into a local in the checking pass too, and the value is looked
                // at only once the key was read.
                if (!DataTreeValue<K>::Read(&key, *keyNode, ctx) ||
                    !put(std::move(key), valueNode ? *valueNode : missing))
                    return false;
            }
        }
        ctx.Leave();
        return true;
    }

    static bool WriteVariant(const V& value, DataTree& out, DataTreeWriteContext& ctx) {
        return std::visit(
            [&](const auto& alternative) {
                using A = std::remove_cvref_t<decltype(alternative)>;
                if constexpr (std::is_same_v<A, std::monostate>) {
                    out = nullptr;
                    return true;
                } else {
                    DataTree content;
                    // The mark is taken before the content is written, so the ids noted while
                    // writing it can be told from earlier ones. Their positions need correcting
                    // once the content is wrapped below.
                    const int mark = ctx.IdMark();
                    if (!DataTreeValue<A>::Write(alternative, content, ctx)) return false;
                    std::string name = DataTreeDetail::GeneralTypeName<A>();
                    if (name.empty()) {
                        out = std::move(content);
                    } else if (content.is_object()) {
                        // Object content keeps its entries and gets "$type" in front instead of a
                        // "$content" wrapper, so a record looks the same as elsewhere apart from
                        // the type name.
                        out = DataTree::object();
                        auto& entries = content.get_ref<DataTree::object_t&>();
                        out.get_ref<DataTree::object_t&>().reserve(entries.size() + 1);
                        DataTreeDetail::Append(out, DataTreeKeys::Type, std::move(name));
                        auto& merged = out.get_ref<DataTree::object_t&>();
                        for (auto& entry : entries)
                            merged.emplace_back(std::move(entry.first), std::move(entry.second));
                        // What was entry 0 is now entry 1, so positions noted since the mark have
                        // to follow. A false result ends this write; Serialize starts over with
                        // eager ids when the context asks for them.
                        if (!ctx.MovedBehindType(mark)) return false;
                    } else {
                        // Other content cannot hold a "$type" itself, so it is wrapped: the int 5
                        // becomes {"$type": "System.Int32", "$content": 5}. The content lies one
                        // level deeper then, which the context is told below.
                        out = DataTree::object();
                        DataTreeDetail::Append(out, DataTreeKeys::Type, std::move(name));
                        DataTreeDetail::Append(out, DataTreeKeys::Content, std::move(content));
                        if (!ctx.MovedUnderContent(mark)) return false;
                    }
                    return true;
                }
            },
            value);
    }

    template <size_t I>
    static bool ReadAlternative(V* target, const DataTree& node, DataTreeReadContext& ctx) {
        using A = std::variant_alternative_t<I, V>;
        if constexpr (std::is_same_v<A, std::monostate>) {
            // The empty alternative takes nothing from the node; choosing it is the whole read.
            if (target) target->template emplace<I>();
            return true;
        } else {
            if (!target) return DataTreeValue<A>::Read(nullptr, node, ctx);
            // If the variant already holds the chosen alternative, it is filled in place and keeps
            // what the tree does not mention.
            if (target->index() == I) return DataTreeValue<A>::Read(&std::get<I>(*target), node, ctx);
            // Changing to another alternative goes through a local, so the former value survives a
            // failed read.
            A value{};
            if (!DataTreeValue<A>::Read(&value, node, ctx)) return false;
            target->template emplace<I>(std::move(value));
            return true;
        }
    }

    // "$type" picks the alternative; without one (or naming none of them) the node's kind does.
    static bool ReadVariant(V* target, const DataTree& node, DataTreeReadContext& ctx) {
        // The sequence gives ReadVariantAt one index per alternative, over which it runs its
        // choices.
        return ReadVariantAt(target, node, ctx, std::make_index_sequence<std::variant_size_v<V>>());
    }

    template <size_t... I>
    static bool ReadVariantAt(V* target, const DataTree& node, DataTreeReadContext& ctx, std::index_sequence<I...>) {
        std::string name;
        const DataTreeDetail::Markers markers = DataTreeDetail::FindMarkers(node);
        if (const DataTree* type = markers.type; type && type->is_string()) name = type->get<std::string>();
        // A record saved with "$type" among its members has no "$content" and is passed on whole.
        const DataTree& valueNode = markers.content ? *markers.content : node;
        int chosen = -1;
        // Alternatives without a type name report empty text, so an empty name must not be
        // compared or it would pick the first of them. On equal names the earlier alternative
        // wins.
        if (!name.empty())
            ((chosen < 0 && DataTreeDetail::GeneralTypeName<std::variant_alternative_t<I, V>>() == name
                  ? (chosen = static_cast<int>(I))
                  : 0),
             ...);
        if (chosen < 0) {
            // Only a strictly better score replaces the choice, so the earlier alternative wins a
            // tie: 1.5 goes to float in a variant of float and double.
            int best = 0;
            ((DataTreeDetail::KindFit<std::variant_alternative_t<I, V>>(valueNode) > best
                  ? (best = DataTreeDetail::KindFit<std::variant_alternative_t<I, V>>(valueNode),
                     chosen = static_cast<int>(I))
                  : 0),
             ...);
        }
        // Reached when all alternatives score 0, such as a boolean node for a variant of int and
        // string.
        if (chosen < 0) return DataTreeDetail::KindMismatch("a value this member can hold", valueNode, ctx);
        // The chosen index is a runtime value but ReadAlternative needs it as a constant, so the
        // indexes are compared in turn and just the equal one runs.
        bool ok = false;
        ((chosen == static_cast<int>(I) ? (ok = ReadAlternative<I>(target, valueNode, ctx), 0) : 0), ...);
        return ok;
    }
};

} // namespace Platform
