#pragma once
// Helpers of the character-generation tests: small tables written in the test, a database that
// the generators read while a test runs, the shipped content pack, and the model's log lines.
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetDatabaseAddressLoader.h"
#include "core/toolbox/Logger.h"
#include "core/toolbox/RandomToolbox.h"
#include "core/toolbox/StringToolbox.h"
#include "model/characters/generation/CharacterCreator.h"
#include "model/characters/generation/CharacterPersonalityCreator.h"
#include "model/characters/generation/ColorData.h"
#include "model/characters/generation/GenerationTable.h"
#include "platform/ContentIndex.h"
#include "platform/MainQueue.h"
#include "support/LogCapture.h"
#include "support/ShippedPack.h"

#include <gtest/gtest.h>

namespace GenerationTest {

// How many seeded draws the generators have made so far.
inline std::int32_t Events() { return VXToolbox::RandomToolbox::DeterministicEventCount(); }

// A table from CSV lines; the named columns also become integer columns (cells that are not
// whole numbers count as 0), as the JSON form of the pack carries them.
inline std::shared_ptr<QOVA::SpreadsheetTable> MakeTable(const std::string& name, const std::vector<std::string>& lines,
                                                         const std::vector<std::string>& intColumns = {}) {
    std::string text;
    for (auto& line : lines) text += line + "\n";
    auto table = std::make_shared<QOVA::SpreadsheetTable>(QOVA::SpreadsheetTable::FromCSV(text));
    table->name = name;
    if (!intColumns.empty()) {
        table->intDataColumnsDict.emplace();
        for (auto& column : intColumns) {
            auto index = table->GetColumnIndexByName(column);
            std::vector<std::int32_t> values;
            for (int r = 0; r < table->Length(); ++r) {
                std::int32_t v = 0;
                auto& row = table->Item(r);
                if (r > 0 && index >= 0 && static_cast<size_t>(index) < row.size())
                    VXToolbox::StringToolbox::TryParseInt(row[static_cast<size_t>(index)], v);
                values.push_back(v);
            }
            (*table->intDataColumnsDict)[column] = values;
        }
    }
    return table;
}

// The ten stereotype columns with one weight for all, for tables that do not care about type.
inline std::string AllTypes(int weight) {
    std::string out;
    for (int i = 0; i < 10; ++i) out += (i ? "," : "") + std::to_string(weight);
    return out;
}
inline const std::string TypeHeader = "edgy,vintage,hipster,chic,arty,practical,sporty,glam,geeky,academic";
inline const std::vector<std::string> TypeColumns{"edgy",      "vintage", "hipster", "chic",  "arty",
                                                  "practical", "sporty",  "glam",    "geeky", "academic"};

inline std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline void ForgetCaches() {
    QOVA::Model::CharacterCreator::ClearCachedProbabilities();
    QOVA::Model::CharacterPersonalityCreator::ClearCachedTopics();
}

// The generators read this database while it lives.
class FixtureDatabase {
public:
    FixtureDatabase() {
        QOVA::Model::GenerationTable::UseDatabase(&_db);
        ForgetCaches();
    }
    ~FixtureDatabase() {
        QOVA::Model::GenerationTable::UseDatabase(nullptr);
        ForgetCaches();
    }
    FixtureDatabase(const FixtureDatabase&) = delete;
    FixtureDatabase& operator=(const FixtureDatabase&) = delete;

    void Add(std::shared_ptr<QOVA::SpreadsheetTable> table) { _db.RegisterTable(std::move(table)); }
    // After the colour-combination tables are in.
    void ConvertColours() { QOVA::Model::ColorData::Init(); }
    QOVA::SpreadsheetDatabase& Database() { return _db; }

private:
    QOVA::SpreadsheetDatabase _db;
};

// Loads the shipped content pack the way the game does at start-up; false when it did not finish.
using QOVATest::LoadShippedPack;

// The model's log lines while alive.
class ModelLog : public QOVATest::ModelLines {
public:
    static int Count(const std::vector<std::string>& lines, const std::string& fragment) {
        int n = 0;
        for (auto& line : lines)
            if (line.find(fragment) != std::string::npos) ++n;
        return n;
    }
};

// Tests that generate from the shipped pack, loaded once per suite.
class ShippedPackTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        pack = new QOVA::SpreadsheetDatabase();
        packLoaded = LoadShippedPack(*pack);
    }
    static void TearDownTestSuite() {
        delete pack;
        pack = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(packLoaded) << "the shipped tables did not load";
        QOVA::Model::GenerationTable::UseDatabase(pack);
        ForgetCaches();
        QOVA::Model::ColorData::Init();
    }
    void TearDown() override {
        QOVA::Model::GenerationTable::UseDatabase(nullptr);
        ForgetCaches();
    }

    static inline QOVA::SpreadsheetDatabase* pack = nullptr;
    static inline bool packLoaded = false;
};

// Every member the generators set, as one text, so two characters compare member by member.
inline std::string Fingerprint(const QOVA::Model::Character& c) {
    std::ostringstream out;
    out << c.FirstName() << "|" << c.LastName() << "|" << int(c.Gender) << "|" << int(c.NonBinaryType) << "|"
        << int(c.AttractedTo) << "|" << int(c.Stereotype) << "|" << c.BirthdayDay << "/" << c.BirthdayMonth << "|"
        << int(c.SpeechVoice) << "|" << c.SpeechPitch << "|" << int(c.SpeechGender) << "\n";
    auto& a = c.Appearance;
    out << a.BodyScale << "," << a.NoseScale << "," << a.EarsScale << "," << a.EyesScale << "," << int(a.BodyType)
        << "\n";
    for (auto& [k, v] : a.Features) out << k << "=" << v << " ";
    out << "\n";
    for (auto& [k, v] : a.Clothing) out << k << "=" << v << " ";
    out << "\n";
    if (auto& p = c.Personality) {
        out << p->EyeColourPreference << "|" << p->HairColourPreference << "|" << p->Occupation() << "|";
        for (auto& h : p->Hobbies) out << h << ",";
        for (bool t : p->Traits) out << t;
        out << "|" << p->IsVegetarian << p->IsFussyEater << p->HoroscopeBelief << "|";
        for (auto& s : p->JuicySecrets)
            if (s) out << s->Key << ":" << s->Topics[0] << "/" << s->Topics[1] << "/" << s->Topics[2] << ";";
    }
    return out.str();
}

} // namespace GenerationTest
