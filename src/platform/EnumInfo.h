#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Enumerations that know their members' names.
//
// Declare an enumeration once, with its members, through one of the macros:
//
//     namespace QOVA::Model {
//     QOVA_ENUM(Stereotype, Edgy, Sporty, Glam, Academic)
//     QOVA_ENUM(NonBinaryType, None = 0, Masculine = 1, Feminine = 2, Unisex = 3)
//     QOVA_FLAGS_ENUM(Extras, None = 0, A = 1 << 0, B = 1 << 1, AB = A | B)
//     }
//     struct Holder { QOVA_NESTED_ENUM(Kind, First, Second) };
//
// Each declares `enum class Name : int { members }` (the members exactly as written, so
// explicit values and references to earlier members work) and its reflection. Then:
//
//     Platform::EnumInfo<Stereotype>::FullName()          "QOVA.Model.Stereotype"
//     Platform::EnumInfo<Stereotype>::NameOf(Stereotype::Glam)   "Glam"
//     Platform::EnumInfo<Stereotype>::ToString(value)     name, "A, B" for flags, else the number
//     Platform::EnumInfo<Stereotype>::TryParse(" Glam ", out)
//     Platform::EnumInfo<Stereotype>::Members()           names and values in declaration order
//
// Parsing follows the usual enumeration text rules: white space around is ignored, a member
// name (case-sensitive), a comma-separated list of member names combined bit by bit, or an
// integer (any value, named or not).
namespace Platform {

struct EnumMember {
    std::string name;
    std::int64_t value = 0;
};

// Type-erased description of one enumeration.
class EnumDescriptor {
public:
    EnumDescriptor(std::string fullName, std::string_view memberList, std::vector<std::int64_t> values, bool isFlags);

    const std::string& FullName() const { return _fullName; }
    const std::vector<EnumMember>& Members() const { return _members; }
    bool IsFlags() const { return _isFlags; }

    // The first member declared with the value, or nullptr.
    const EnumMember* Find(std::int64_t value) const;
    const EnumMember* Find(std::string_view name) const;
    bool IsDefined(std::int64_t value) const { return Find(value) != nullptr; }

    std::string ToString(std::int64_t value) const;
    std::optional<std::int64_t> Parse(std::string_view text) const;

private:
    std::string _fullName;
    std::vector<EnumMember> _members;
    bool _isFlags = false;
};

// "QOVA::Model::Stereotype" -> "QOVA.Model.Stereotype"; used to name enumerations in messages.
std::string DottedTypeName(std::string_view cppName);

namespace EnumDetail {

// Records the value of each member in declaration order while a member list is replayed as
// fields of a scratch struct: a field without initialiser takes the previous value + 1, as
// an enumerator does.
struct Recorder {
    std::vector<std::int64_t> values;
    std::int64_t next = 0;
};
Recorder*& CurrentRecorder();

struct ValueCapture {
    std::int64_t value;
    ValueCapture() : value(CurrentRecorder()->next) { Record(); }
    ValueCapture(std::int64_t v) : value(v) { Record(); }
    ValueCapture(const ValueCapture& other) : value(other.value) { Record(); }
    ValueCapture& operator=(const ValueCapture&) = delete;
    operator std::int64_t() const { return value; }

private:
    void Record() {
        CurrentRecorder()->values.push_back(value);
        CurrentRecorder()->next = value + 1;
    }
};

template <typename Fields>
std::vector<std::int64_t> CaptureValues() {
    Recorder recorder;
    Recorder* previous = CurrentRecorder();
    CurrentRecorder() = &recorder;
    { [[maybe_unused]] Fields fields; }
    CurrentRecorder() = previous;
    return std::move(recorder.values);
}

template <typename T>
constexpr std::string_view RawTypeName() {
    std::string_view pretty = __PRETTY_FUNCTION__;
    auto start = pretty.find("T = ");
    if (start == std::string_view::npos) return "enum";
    start += 4;
    auto end = pretty.find_first_of(";]", start);
    return pretty.substr(start, end - start);
}

} // namespace EnumDetail

template <typename E>
concept ReflectedEnum = std::is_enum_v<E> && requires(E* p) {
    { QovaEnumDescriptor(p) } -> std::same_as<const EnumDescriptor&>;
};

template <typename E>
requires ReflectedEnum<E>
struct EnumInfo {
    using Underlying = std::underlying_type_t<E>;

    static const EnumDescriptor& Descriptor() { return QovaEnumDescriptor(static_cast<E*>(nullptr)); }
    static const std::string& FullName() { return Descriptor().FullName(); }
    static const std::vector<EnumMember>& Members() { return Descriptor().Members(); }
    static bool IsFlags() { return Descriptor().IsFlags(); }

    static std::vector<E> Values() {
        std::vector<E> result;
        result.reserve(Members().size());
        for (auto& m : Members()) result.push_back(static_cast<E>(m.value));
        return result;
    }
    static bool IsDefined(E value) { return Descriptor().IsDefined(static_cast<std::int64_t>(value)); }
    // The member's own name; the empty text for a value without a member.
    static std::string NameOf(E value) {
        auto* m = Descriptor().Find(static_cast<std::int64_t>(value));
        return m ? m->name : std::string();
    }
    static std::string ToString(E value) { return Descriptor().ToString(static_cast<std::int64_t>(value)); }
    static bool TryParse(std::string_view text, E& result) {
        auto parsed = Descriptor().Parse(text);
        if (!parsed) return false;
        result = static_cast<E>(static_cast<Underlying>(*parsed));
        return true;
    }
    static std::optional<E> Parse(std::string_view text) {
        E value{};
        if (!TryParse(text, value)) return std::nullopt;
        return value;
    }
};

} // namespace Platform

#define QOVA_ENUM_REFLECTION_(LINKAGE, Name, isFlags, ...)                                                             \
    LINKAGE const ::Platform::EnumDescriptor& QovaEnumDescriptor(Name*) {                                              \
        struct QovaEnumFields_ {                                                                                       \
            ::Platform::EnumDetail::ValueCapture __VA_ARGS__;                                                          \
        };                                                                                                             \
        static const ::Platform::EnumDescriptor descriptor(                                                            \
            ::Platform::DottedTypeName(::Platform::EnumDetail::RawTypeName<Name>()), #__VA_ARGS__,                     \
            ::Platform::EnumDetail::CaptureValues<QovaEnumFields_>(), isFlags);                                        \
        return descriptor;                                                                                             \
    }

#define QOVA_ENUM_FLAG_OPERATORS_(LINKAGE, Name)                                                                       \
    LINKAGE constexpr Name operator|(Name a, Name b) { return Name(int(a) | int(b)); }                                 \
    LINKAGE constexpr Name operator&(Name a, Name b) { return Name(int(a) & int(b)); }                                 \
    LINKAGE constexpr Name operator^(Name a, Name b) { return Name(int(a) ^ int(b)); }                                 \
    LINKAGE constexpr Name operator~(Name a) { return Name(~int(a)); }                                                 \
    LINKAGE constexpr Name& operator|=(Name& a, Name b) { return a = a | b; }                                          \
    LINKAGE constexpr Name& operator&=(Name& a, Name b) { return a = a & b; }

// At namespace scope.
#define QOVA_ENUM(Name, ...)                                                                                           \
    enum class Name : int { __VA_ARGS__ };                                                                             \
    QOVA_ENUM_REFLECTION_(inline, Name, false, __VA_ARGS__)

#define QOVA_FLAGS_ENUM(Name, ...)                                                                                     \
    enum class Name : int { __VA_ARGS__ };                                                                             \
    QOVA_ENUM_FLAG_OPERATORS_(inline, Name)                                                                            \
    QOVA_ENUM_REFLECTION_(inline, Name, true, __VA_ARGS__)

// Inside a class or struct.
#define QOVA_NESTED_ENUM(Name, ...)                                                                                    \
    enum class Name : int { __VA_ARGS__ };                                                                             \
    QOVA_ENUM_REFLECTION_(friend, Name, false, __VA_ARGS__)

#define QOVA_NESTED_FLAGS_ENUM(Name, ...)                                                                              \
    enum class Name : int { __VA_ARGS__ };                                                                             \
    QOVA_ENUM_FLAG_OPERATORS_(friend, Name)                                                                            \
    QOVA_ENUM_REFLECTION_(friend, Name, true, __VA_ARGS__)
