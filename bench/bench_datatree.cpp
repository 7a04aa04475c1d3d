// Data tree: writing, reading, JSON text and deep copies of a save-sized record.
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <benchmark/benchmark.h>
#include <tsl/ordered_map.h>

#include "platform/EnumInfo.h"
#include "platform/serialization/DataTreeCloner.h"
#include "platform/serialization/DataTreeJson.h"
#include "platform/serialization/DataTreeSerializer.h"

namespace BenchModel {

// Three kinds, though MakeSave leaves each Person at the default Client, so the enum adds the same
// value to every record.
QOVA_ENUM(Kind, Client, Candidate, Staff)

struct Look {
    float BodyScale = 0.5f, NoseScale = 0.5f;
    tsl::ordered_map<std::string, int> Features, Clothing;
    static void Describe(Platform::DataTreeSchema<Look>& s) {
        s.Member("BodyScale", &Look::BodyScale)
            .Member("NoseScale", &Look::NoseScale)
            .Member("Features", &Look::Features)
            .Member("Clothing", &Look::Clothing);
    }
};

// One person as saved. The fields mix the shapes a record can hold: a number, text, an enum, a
// date, a nested struct and a list, so a single Person takes the serializer through all of them.
struct Person {
    int Id = 0;
    std::string FirstName, LastName;
    Kind Role = Kind::Client;
    Platform::DateTime EnterTime;
    Look Appearance;
    std::vector<int> Hobbies;
    static void Describe(Platform::DataTreeSchema<Person>& s) {
        s.Member("Id", &Person::Id)
            .Member("FirstName", &Person::FirstName)
            .Member("LastName", &Person::LastName)
            .Member("Role", &Person::Role)
            .Member("EnterTime", &Person::EnterTime)
            .Member("Appearance", &Person::Appearance)
            .Member("Hobbies", &Person::Hobbies);
    }
};

// Letters are held through pointers to this base, so the type is polymorphic, and the virtual
// destructor also lets a CoupleLetter be destroyed through it. Describe is only declared here
// because its body names CoupleLetter, which comes later.
struct Letter {
    virtual ~Letter() = default;
    bool Read = false;
    int GiftID = -1;
    static void Describe(Platform::DataTreeSchema<Letter>& s);
};

struct CoupleLetter : Letter {
    std::shared_ptr<Person> Client, Candidate;
    static void Describe(Platform::DataTreeSchema<CoupleLetter>& s) {
        // The link between the two types is stated from both sides: Base here, and Derived in
        // Letter::Describe.
        s.Base<Letter>().Member("Client", &CoupleLetter::Client).Member("Candidate", &CoupleLetter::Candidate);
    }
};

void Letter::Describe(Platform::DataTreeSchema<Letter>& s) {
    s.Member("Read", &Letter::Read).Member("GiftID", &Letter::GiftID).Derived<CoupleLetter>();
}

struct Save {
    std::vector<std::shared_ptr<Person>> Lobby, Candidates;
    std::vector<std::shared_ptr<Letter>> Letters;
    std::map<std::string, std::map<std::string, std::variant<int32_t, float>>> Stats;
    static void Describe(Platform::DataTreeSchema<Save>& s) {
        s.Member("Lobby", &Save::Lobby)
            .Member("Candidates", &Save::Candidates)
            .Member("Letters", &Save::Letters)
            .Member("Stats", &Save::Stats);
    }
};

// Builds 93 people: 3 in the lobby, 30 candidates and one new client for each of the 60 letters.
// The contents are fixed, so every benchmark here works on the same data.
Save MakeSave() {
    Save save;
    auto person = [](int id) {
        auto p = std::make_shared<Person>();
        p->Id = id;
        p->FirstName = "First" + std::to_string(id);
        p->LastName = "Last" + std::to_string(id);
        p->EnterTime = Platform::DateTime(2024, 5, 17, 9, 0, 0, 0, Platform::DateTimeKind::Utc);
        // Forty map entries per person, which makes 3,720 over the 93 people and is the bulk of
        // the record.
        for (int i = 0; i < 20; ++i) {
            p->Appearance.Features["feature" + std::to_string(i)] = i;
            p->Appearance.Clothing["clothing" + std::to_string(i)] = i * 2;
        }
        p->Hobbies = {1, 2, 3};
        return p;
    };
    for (int i = 0; i < 3; ++i) save.Lobby.push_back(person(i));
    for (int i = 0; i < 30; ++i) save.Candidates.push_back(person(100 + i));
    for (int i = 0; i < 60; ++i) {
        auto letter = std::make_shared<CoupleLetter>();
        letter->Client = person(1000 + i);
        // Points at a person already in Candidates instead of making another, so the record holds
        // shared objects. Letters 0 and 30 both refer to the candidate with id 100.
        letter->Candidate = save.Candidates[i % save.Candidates.size()];
        save.Letters.push_back(letter);
    }
    // 450 stats in three groups. Every third one is a float and the others are integers: stat3
    // holds 1.5f and stat4 holds 4. Both arms name the variant type because a bare int and float
    // would meet as float, and no integers would be left.
    for (const char* group : {"master", "currentPrestige", "minigameTracking"})
        for (int i = 0; i < 150; ++i)
            save.Stats[group]["stat" + std::to_string(i)] = i % 3 ? std::variant<int32_t, float>(int32_t{i})
                                                                  : std::variant<int32_t, float>(i * 0.5f);
    return save;
}

} // namespace BenchModel

// The record is built once outside the loop. Each pass fills a new tree, and the destruction of
// that tree falls inside the timing too.
static void BM_DataTreeSerialize(benchmark::State& state) {
    auto save = BenchModel::MakeSave();
    for (auto _ : state) {
        Platform::DataTree tree;
        benchmark::DoNotOptimize(Platform::DataTreeSerializer::Serialize(save, tree));
    }
}
BENCHMARK(BM_DataTreeSerialize);

// One tree is read over and over, each time into an empty Save, so no pass finds objects left by
// the one before.
static void BM_DataTreeDeserialize(benchmark::State& state) {
    Platform::DataTree tree = Platform::DataTreeSerializer::ToTree(BenchModel::MakeSave());
    for (auto _ : state) {
        BenchModel::Save save;
        benchmark::DoNotOptimize(Platform::DataTreeSerializer::Deserialize(tree, save));
    }
}
BENCHMARK(BM_DataTreeDeserialize);

// Gives one figure for both directions: the printed text of each pass is what that pass parses.
static void BM_DataTreeJsonPrintAndParse(benchmark::State& state) {
    Platform::DataTree tree = Platform::DataTreeSerializer::ToTree(BenchModel::MakeSave());
    for (auto _ : state) {
        std::string text = Platform::DataTreeJson::ToText(tree);
        Platform::DataTree parsed;
        benchmark::DoNotOptimize(Platform::DataTreeJson::Parse(text, parsed));
    }
}
BENCHMARK(BM_DataTreeJsonPrintAndParse);

// Copies only the Look of the first candidate, two floats and two maps of 20 entries, not the
// whole Person.
static void BM_DataTreeDeepCopyOfOneRecord(benchmark::State& state) {
    auto save = BenchModel::MakeSave();
    for (auto _ : state) benchmark::DoNotOptimize(Platform::DataTreeCloner::DeepCopy(save.Candidates[0]->Appearance));
}
BENCHMARK(BM_DataTreeDeepCopyOfOneRecord);

BENCHMARK_MAIN();
