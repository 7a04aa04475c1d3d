#pragma once
#include "characters/ColorData.h"
#include "characters/CustomizationCatalogue.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "model/characters/Character.h"
#include "model/characters/generation/ColorData.h"
#include "model/characters/generation/GenerationTable.h"
#include "model/characters/generation/GenerationTestSupport.h"
#include "support/ShippedPack.h"

namespace MiniGameTest {

// The shipped tables in a database of their own, loaded once per suite, so people are generated
// and coloured as in the game without disturbing suites that expect the empty one.
struct ShippedPeople {
    static void Load() {
        pack = new QOVA::SpreadsheetDatabase();
        loaded = QOVATest::LoadShippedPack(*pack);
    }
    static void Unload() {
        delete pack;
        pack = nullptr;
    }
    // Generation and colours read from the pack, with no cached picks from earlier tests.
    static void Use() {
        QOVA::Model::GenerationTable::UseDatabase(pack);
        GenerationTest::ForgetCaches();
        QOVA::Model::ColorData::Init();
        QOVA::ColorData::Clear();
        QOVA::ColorData::Init();
    }
    // The tables a person is drawn from, copied into a test's own database beside its fixture tables,
    // so a screen that mirrors a person shows one with a face; the rig's art is read again from them.
    static void CopyCharacterTables(QOVA::SpreadsheetDatabase& db) {
        for (const char* name : {"heads", "face_detail", "noses", "eyes", "eyebrows", "mouths", "hairstyles",
                                 "facial_hair", "blush", "eyeshadow", "inner_clothes", "outer_clothes", "hats",
                                 "glasses", "earrings", "hair_accessories", "body_accessories", "waiter_clothes",
                                 "stylist_clothes", "skin_colour", "eye_colour", "clothes_colour", "hair_colour",
                                 "blush_colour", "eyeshadow_colour", "lipstick_colour", "makeup_heaviness"})
            if (auto table = pack ? pack->GetTable(name) : nullptr) db.RegisterTable(table);
        QOVA::ColorData::Clear();
        QOVA::ColorData::Init();
        QOVA::CustomizationCatalogue::Instance().Forget();
    }
    static void Forget() {
        QOVA::ColorData::Clear();
        QOVA::Model::GenerationTable::UseDatabase(nullptr);
        GenerationTest::ForgetCaches();
    }
    static inline QOVA::SpreadsheetDatabase* pack = nullptr;
    static inline bool loaded = false;
};

// A look drawn from the shipped tables, as the date's people have.
inline void GiveALook(QOVA::Model::Character& person, bool masculine) {
    auto& a = person.Appearance;
    a.BodyType = masculine ? QOVA::Model::BodyType::Masculine : QOVA::Model::BodyType::Feminine;
    a.Features = {{"head", masculine ? 3 : 2}, {"eyes", 2},      {"eyebrows", 2},  {"nose", 2},     {"mouth", 2},
                  {"hair", masculine ? 3 : 21}, {"hairColor", 2}, {"skinColor", masculine ? 4 : 2}, {"eyeColor", 2}};
    a.Clothing = {{"clothesInner", 2}, {"clothesInnerColor", masculine ? 1 : 9}};
}

} // namespace MiniGameTest
