/*
 * Defines the records that the serialization tests fill, save and read back. Each has a static
 * Describe that hands a schema the saved name of a member together with a pointer to it, and the
 * serializer works from that list. The listed order is the order of the saved keys, so renaming or
 * moving an entry changes the exact bytes and texts the tests expect. Members left out of Describe
 * are not saved. Records refer to each other through shared_ptr, which lets tests build shared
 * objects and cycles.
 */
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_set>
#include <variant>
#include <vector>

#include <tsl/ordered_map.h>

#include "platform/DateTime.h"
#include "platform/EnumInfo.h"
#include "platform/serialization/DataTreeSerializer.h"

// Small records standing for the game's own: a bit of everything the model saves.
namespace QOVA::Model {

// Saved by name, as in "Mood":"Calm". The jump to 5 means that an entry's position in the list is
// not its value.
QOVA_ENUM(Mood, Calm, Happy = 5, Sad)

struct History {
    int NumDates = 0;
    std::vector<int> Strikes;

    static void Describe(Platform::DataTreeSchema<History>& s) {
        s.Member("NumDates", &History::NumDates).Member("Strikes", &History::Strikes);
    }
};

// Feeling is saved under the key "Mood", so member and key names differ here. When Partner closes
// a cycle, reference counting never frees the objects; a test that builds one has to reset a link
// itself.
struct Person {
    int Id = 0;
    std::string Name;
    Mood Feeling = Mood::Calm;
    std::shared_ptr<History> DatingHistory;
    std::shared_ptr<Person> Partner; // may close a cycle
    int Cache = -1;                  // not saved

    static void Describe(Platform::DataTreeSchema<Person>& s) {
        s.Member("Id", &Person::Id)
            .Member("Name", &Person::Name)
            .Member("Mood", &Person::Feeling)
            .Member("DatingHistory", &Person::DatingHistory)
            .Member("Partner", &Person::Partner);
    }
};

// Base and derived letter name each other in their Describe functions, so one must be declared
// ahead.
struct LetterMatchedCouple;

struct LetterInformationBase {
    // Makes the type polymorphic; without a virtual function, dynamic_cast and typeid could not
    // tell a couple from a plain letter behind a base pointer.
    virtual ~LetterInformationBase() = default;
    Platform::DateTime LetterSendDateTime;
    bool Read = false;
    int GiftID = -1;
    std::string Text; // built at run time, not saved

    static void Describe(Platform::DataTreeSchema<LetterInformationBase>& s);
};

struct LetterMatchedCouple : LetterInformationBase {
    int LetterStyleIndex = 0;
    std::shared_ptr<Person> Client;

    static void Describe(Platform::DataTreeSchema<LetterMatchedCouple>& s) {
        s.Base<LetterInformationBase>()
            .Member("LetterStyleIndex", &LetterMatchedCouple::LetterStyleIndex)
            .Member("Client", &LetterMatchedCouple::Client);
    }
};

// Defined only here, where LetterMatchedCouple is a complete type. It must stay inline, since
// several test sources include this header and would otherwise each define it.
inline void LetterInformationBase::Describe(Platform::DataTreeSchema<LetterInformationBase>& s) {
    s.Member("LetterSendDateTime", &LetterInformationBase::LetterSendDateTime)
        .Member("Read", &LetterInformationBase::Read)
        .Member("GiftID", &LetterInformationBase::GiftID)
        .Derived<LetterMatchedCouple>();
}

struct Appearance {
    float BodyScale = 0.5f;
    // Iterates in insertion order, so "nose" added before "eyes" stays first; a std::map would
    // sort them.
    tsl::ordered_map<std::string, int> Features;
    int Listeners = 0; // not saved

    static void Describe(Platform::DataTreeSchema<Appearance>& s) {
        s.Member("BodyScale", &Appearance::BodyScale).Member("Features", &Appearance::Features);
    }
};

using StatValue = std::variant<int32_t, float>;

// One member of every kind.
class Everything {
public:
    int32_t Int = 0;
    int64_t Long = 0;
    float Float = 0;
    double Double = 0;
    bool Flag = false;
    std::string Text = "constructed";
    Mood Feeling = Mood::Calm;
    Platform::DateTime Utc, Local, Unspecified;
    Platform::TimeSpan Span, NegativeSpan;
    std::vector<int> List;
    std::set<std::string> Tags;
    std::unordered_set<int> Ids;
    std::map<std::string, int> ByText;
    tsl::ordered_map<int, std::string> ByInt;
    std::map<Mood, int> ByMood;
    std::map<int, int> EmptyByInt;
    std::vector<std::shared_ptr<LetterInformationBase>> Letters;
    StatValue IntStat = 0;
    // The literal 0 is an int, so this starts out holding int32_t despite its name; it holds a
    // float only once one is assigned.
    StatValue FloatStat = 0;
    std::shared_ptr<History> ClientHistory;
    std::shared_ptr<Person> Client;
    std::optional<int> Maybe;
    // Starts with a value, unlike Maybe, so a test has to reset it to get an empty optional.
    std::optional<int> Nothing = 3;
    Appearance Look;
    std::vector<Appearance> Looks;
    int NotSaved = 7;

    int Private() const { return _private; }
    void SetPrivate(int value) { _private = value; }
    int Setter() const { return _setter; }
    // Counts its calls, which makes a write through the setter distinguishable from one straight
    // to the field.
    void SetSetter(int value) {
        _setter = value;
        ++setterCalls;
    }
    int setterCalls = 0;

    // As a static member it may take the address of the private _private, which is saved as a
    // plain member. Setter goes through its getter and setter instead, so _setter is never named
    // here.
    static void Describe(Platform::DataTreeSchema<Everything>& s) {
        s.Member("Int", &Everything::Int)
            .Member("Long", &Everything::Long)
            .Member("Float", &Everything::Float)
            .Member("Double", &Everything::Double)
            .Member("Flag", &Everything::Flag)
            .Member("Text", &Everything::Text)
            .Member("Mood", &Everything::Feeling)
            .Member("Utc", &Everything::Utc)
            .Member("Local", &Everything::Local)
            .Member("Unspecified", &Everything::Unspecified)
            .Member("Span", &Everything::Span)
            .Member("NegativeSpan", &Everything::NegativeSpan)
            .Member("List", &Everything::List)
            .Member("Tags", &Everything::Tags)
            .Member("Ids", &Everything::Ids)
            .Member("ByText", &Everything::ByText)
            .Member("ByInt", &Everything::ByInt)
            .Member("ByMood", &Everything::ByMood)
            .Member("EmptyByInt", &Everything::EmptyByInt)
            .Member("Letters", &Everything::Letters)
            .Member("IntStat", &Everything::IntStat)
            .Member("FloatStat", &Everything::FloatStat)
            .Member("ClientHistory", &Everything::ClientHistory)
            .Member("Client", &Everything::Client)
            .Member("Maybe", &Everything::Maybe)
            .Member("Nothing", &Everything::Nothing)
            .Member("Look", &Everything::Look)
            .Member("Looks", &Everything::Looks)
            .Member("_private", &Everything::_private)
            .Property("Setter", &Everything::Setter, &Everything::SetSetter);
    }

private:
    int _private = 0;
    int _setter = 0;
};

// A chain of nodes, for nesting depth.
struct Link {
    int Value = 0;
    // Each node owns the next, so releasing the first one destroys the chain recursively, one
    // nested destructor call per node.
    std::shared_ptr<Link> Next;
    static void Describe(Platform::DataTreeSchema<Link>& s) {
        s.Member("Value", &Link::Value).Member("Next", &Link::Next);
    }
};

} // namespace QOVA::Model
