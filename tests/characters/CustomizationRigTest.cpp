/*
 * Checks how a customizer hands data, overlays and colours to the slot of the matching kind, and
 * how the slot gives each entry to a renderer record. A record is matched by sprite type, index
 * and sorting, and a slot keeps separate sets of records for first, second and overlay sprites.
 * Tests build a fresh Rig, add slots to it, drive it through the customizer or the slot, and then
 * read the sprites, colours, events and log. The last test stands apart and covers how an entry's
 * fields are read from a sprite's name.
 */
#include <gtest/gtest.h>

#include "RigTestSupport.h"
#include "engine/EngineFixture.h"
#include "support/LogCapture.h"

using namespace RigTest;
using EngineTest::EngineFixture;
using Platform::Color;

namespace {

// The log lives as long as the fixture, so a count taken in a test covers everything captured
// since the fixture was built, including lines from earlier steps of the same test.
class RigFixture : public EngineFixture {
protected:
    QOVATest::LogCapture log;
    CustomizationTypePtr hair = Kind("Hair");
    CustomizationTypePtr hat = Kind("Hat");
    Engine::SpritePtr a = MakeSprite("HairA"), b = MakeSprite("HairB"), c = MakeSprite("HairC");
};

} // namespace

TEST_F(RigFixture, DataOfAnotherKindWarnsAndIsStillShown) {
    Rig rig;
    // The lists passed to AddSlot are the first, second and overlay records. Here {{}} is one
    // record with default values, while {} would be an empty set.
    auto* slot = rig.AddSlot(hair, {{}});
    // A kind mismatch is a warning and not a refusal: the hat data still reaches the hair slot's
    // record because type and index match.
    slot->ApplyCustomization(MakeData("HatData", hat, {Entry(a)}));
    EXPECT_TRUE(log.Contains("The customization type was Hat, the slot expected Hair"));
    EXPECT_EQ(slot->SpriteRenderers()[0]->Sprite(), a);
    EXPECT_TRUE(slot->SpriteRenderers()[0]->SpriteRenderer()->Enabled());
}

TEST_F(RigFixture, NoDataLogsAndRaisesNothing) {
    Rig rig;
    auto* slot = rig.AddSlot(hair, {{}});
    int events = 0;
    auto s1 = slot->PreApplyCustomizationFromTo.Subscribe([&](auto, auto) { ++events; });
    auto s2 = slot->AppliedCustomizationFromTo.Subscribe([&](auto, auto) { ++events; });
    auto s3 = rig.customizer->AppliedCustomization.Subscribe([&](auto) { ++events; });
    slot->ApplyCustomization(nullptr);
    rig.customizer->ApplyCustomization(nullptr);
    // Two calls were made, one on the slot and one on the customizer, and each accounts for one
    // line.
    EXPECT_EQ(log.Count("Applied a null CustomizationData"), 2);
    EXPECT_EQ(events, 0);
    EXPECT_FALSE(slot->HasData());
}

TEST_F(RigFixture, EventsCarryOldAndNewDataAroundTheChange) {
    Rig rig;
    auto* slot = rig.AddSlot(hair, {{}});
    auto first = MakeData("One", hair, {Entry(a)});
    auto second = MakeData("Two", hair, {Entry(b)});
    std::vector<std::string> seen;
    // The handler reads the sprite at the moment of the event, which is what proves the order: in
    // the second change the pre event still shows HairA, so it is raised before the old sprite is
    // cleared.
    auto s1 = slot->PreApplyCustomizationFromTo.Subscribe([&](auto from, auto to) {
        seen.push_back("pre " + DataName(from) + ">" + DataName(to) + " showing " +
                       (slot->SpriteRenderers()[0]->Sprite() ? slot->SpriteRenderers()[0]->Sprite()->Name() : "none"));
    });
    // By the time this event is raised the new sprite is in place, so the handler reads its name
    // without the null check used above.
    auto s2 = slot->AppliedCustomizationFromTo.Subscribe([&](auto from, auto to) {
        seen.push_back("applied " + DataName(from) + ">" + DataName(to) + " showing " +
                       slot->SpriteRenderers()[0]->Sprite()->Name());
    });
    slot->ApplyCustomization(first);
    slot->ApplyCustomization(second);
    EXPECT_EQ(seen, (std::vector<std::string>{"pre None>One showing none", "applied None>One showing HairA",
                                              "pre One>Two showing HairA", "applied One>Two showing HairB"}));
}

TEST_F(RigFixture, TwoEntriesForOneRecordKeepTheLater) {
    Rig rig;
    auto* slot = rig.AddSlot(hair, {{}, {SpriteType::Default, 1}});
    // Entries a and b both have the default type and index 0, so they aim at the same record and
    // the later one stays. Entry c has index 1 and goes to the second record.
    slot->ApplyCustomization(MakeData("Twice", hair, {Entry(a), Entry(b), Entry(c, SpriteType::Default, 1)}));
    EXPECT_EQ(slot->SpriteRenderers()[0]->Sprite(), b);
    EXPECT_EQ(slot->SpriteRenderers()[1]->Sprite(), c);
    // A record that gets two entries still counts as found, so no temporary renderer is asked for.
    EXPECT_FALSE(log.Contains("not found"));
}

TEST_F(RigFixture, UnusedRecordsAreHiddenAndOtherHidersStillHold) {
    Rig rig;
    auto* slot = rig.AddSlot(hair, {{}, {SpriteType::Default, 1}});
    auto both = MakeData("Both", hair, {Entry(a), Entry(b, SpriteType::Default, 1)});
    auto front = MakeData("Front", hair, {Entry(c)});
    slot->ApplyCustomization(both);
    auto& back = slot->SpriteRenderers()[1];
    // This data has an entry for index 0 alone, so the record with index 1 loses its sprite and is
    // switched off.
    slot->ApplyCustomization(front);
    EXPECT_FALSE(back->SpriteRenderer()->Enabled());
    EXPECT_EQ(back->Sprite(), nullptr);

    // A hider is identified by its address, and the int's value plays no part. The renderer is
    // enabled again once no hider is left, so Show must be called with the same address as Hide.
    int otherHider = 0;
    back->Hide(&otherHider);
    slot->ApplyCustomization(both);
    EXPECT_EQ(back->Sprite(), b);
    EXPECT_FALSE(back->SpriteRenderer()->Enabled()); // the slot let go, the other hider did not
    back->Show(&otherHider);
    EXPECT_TRUE(back->SpriteRenderer()->Enabled());
}

TEST_F(RigFixture, FirstColourNeedsDataWhileOverlayColourDoesNot) {
    Rig rig;
    auto* slot = rig.AddSlot(hair, {{}}, {{}}, {{SpriteType::Overlay}});
    Color red(1, 0, 0, 1), blue(0, 0, 1, 0.5f);
    // All three colours are sent before the slot has data. The first and second records stay
    // white, while the overlay record takes its colour, alpha included, even without a sprite.
    rig.customizer->SetCustomizationColor(hair, red);
    rig.customizer->SetSecondCustomizationColor(hair, red);
    rig.customizer->SetOverlayColor(hair, blue);
    EXPECT_EQ(slot->SpriteRenderers()[0]->SpriteRenderer()->color, Color::White());
    EXPECT_EQ(slot->SecondSpriteRenderers()[0]->SpriteRenderer()->color, Color::White());
    EXPECT_EQ(slot->OverlaySpriteRenderers()[0]->SpriteRenderer()->color, blue);

    slot->ApplyCustomization(MakeData("One", hair, {Entry(a)}));
    // The colour is sent again once data is present. The test leaves open whether the earlier call
    // was remembered.
    rig.customizer->SetCustomizationColor(hair, red);
    EXPECT_EQ(slot->SpriteRenderers()[0]->SpriteRenderer()->color, red);
}

TEST_F(RigFixture, SwitchedDataSendsEachColourToTheOtherSet) {
    Rig rig;
    auto* slot = rig.AddSlot(hair, {{}}, {{}});
    auto data = MakeData("Switched", hair, {Entry(a)}, {Entry(b)});
    // The switch belongs to the data and not to the slot, and it is set before the data is
    // applied. Red, sent as the first colour, then lands on the second record, and green on the
    // first.
    data->SetSwitchFirstAndSecondColors(true);
    slot->ApplyCustomization(data);
    Color red(1, 0, 0), green(0, 1, 0);
    rig.customizer->SetCustomizationColor(hair, red);
    rig.customizer->SetSecondCustomizationColor(hair, green);
    EXPECT_EQ(slot->SpriteRenderers()[0]->SpriteRenderer()->color, green);
    EXPECT_EQ(slot->SecondSpriteRenderers()[0]->SpriteRenderer()->color, red);
}

TEST_F(RigFixture, SkinAndUntintedRecordsKeepTheirColourUnderEverySlotColour) {
    struct Case {
        SpriteType type;
        bool tinted;
    };
    // Whether a record is tinted depends on its sprite type and not on the set it sits in. Each
    // case therefore puts the same type in all three sets, so that each of the three colour calls
    // meets a record of that type.
    const Case cases[] = {{SpriteType::Default, true},
                          {SpriteType::Skin, false},
                          {SpriteType::Untinted, false},
                          {SpriteType::Overlay, true},
                          {SpriteType::Masked, true}};
    for (auto& tc : cases) {
        Rig rig;
        auto* slot = rig.AddSlot(hair, {{tc.type}}, {{tc.type}}, {{tc.type}});
        slot->ApplyCustomization(MakeData("D", hair, {Entry(a, tc.type)}, {Entry(b, tc.type)}));
        // One tint goes to all three sets, so a single expected colour fits a record whichever set
        // it came from. An untinted record must still be white after all three calls.
        Color tint(0.2f, 0.3f, 0.4f, 0.5f);
        rig.customizer->SetCustomizationColor(hair, tint);
        rig.customizer->SetSecondCustomizationColor(hair, tint);
        rig.customizer->SetOverlayColor(hair, tint);
        for (auto& record : slot->GetAllSpriteRenderers())
            EXPECT_EQ(record->SpriteRenderer()->color, tc.tinted ? tint : Color::White()) << SpriteTypeName(tc.type);
    }
}

TEST_F(RigFixture, AMissingRecordGetsOneTemporaryRendererPerKindThatIsClearedAndReused) {
    Rig rig;
    // The one authored record has default sorting and sorting order 7. An entry asking for Behind
    // differs from it in sorting alone, and that is enough to count as a miss.
    auto* slot = rig.AddSlot(hair, {{SpriteType::Default, 0, SpriteSorting::Default, 7}});
    auto behind = MakeData("Behind", hair, {Entry(a, SpriteType::Default, 0, SpriteSorting::Behind)});
    slot->ApplyCustomization(behind);
    EXPECT_TRUE(
        log.Contains("Renderer for the sprite HairA not found, make sure the slot has one assigned. A temporary "
                     "sprite renderer will be added, but it might now be configured correctly.Values was "
                     "SpriteType: Default, Index: 0, Sorting: Behind"));
    ASSERT_EQ(slot->TemporaryRenderers(RendererSetKind::First).size(), 1u);
    auto temporary = slot->TemporaryRenderers(RendererSetKind::First)[0];
    EXPECT_EQ(temporary->Sprite(), a);
    // The temporary renderer's order is one above the authored record's: 7 + 1 = 8.
    EXPECT_EQ(temporary->SpriteRendererSortingOrder(), 8);

    // The next outfit takes the old sprite away; a later miss of the same kind reuses the renderer.
    slot->ApplyCustomization(MakeData("Plain", hair, {Entry(b)}));
    EXPECT_EQ(temporary->Sprite(), nullptr);
    EXPECT_FALSE(temporary->SpriteRenderer()->Enabled());
    // This entry has the same type, index and sorting as the first miss, so the pointer taken
    // earlier must be the renderer that now shows c, with the list still at one.
    slot->ApplyCustomization(MakeData("Behind2", hair, {Entry(c, SpriteType::Default, 0, SpriteSorting::Behind)}));
    EXPECT_EQ(slot->TemporaryRenderers(RendererSetKind::First).size(), 1u);
    EXPECT_EQ(temporary->Sprite(), c);
    EXPECT_TRUE(temporary->SpriteRenderer()->Enabled());
    EXPECT_EQ(slot->GetGameObject()->GetTransform().ChildCount(), 2); // the authored record and one temporary
}

TEST_F(RigFixture, OverlaysStayAcrossDataAndANoneOverlayEmptiesTheSet) {
    Rig rig;
    auto* slot = rig.AddSlot(hair, {{}}, {}, {{SpriteType::Overlay}});
    auto gloss = std::make_shared<CustomizationOverlayData>(
        std::vector<CustomizationSprite>{Entry(c, SpriteType::Overlay)});
    // The overlay at index 0 is built without entries and stands for no overlay, and gloss sits at
    // index 1. The index given to ApplyOverlay picks from this list.
    auto data = MakeData("Lips", hair, {Entry(a)}, {}, {std::make_shared<CustomizationOverlayData>(), gloss});
    slot->ApplyCustomization(data);
    rig.customizer->ApplyOverlay(data, 1);
    // The new data brings no overlays of its own, yet the gloss sprite stays: applying data
    // replaces the first sprites and leaves the overlay set alone.
    slot->ApplyCustomization(MakeData("Other", hair, {Entry(b)}));
    auto& overlay = slot->OverlaySpriteRenderers()[0];
    EXPECT_EQ(overlay->Sprite(), c);

    // A null overlay is logged and takes the sprite away, but the slot goes on reporting gloss as
    // its overlay data. Code that reads that value cannot take it as proof that an overlay is
    // visible.
    slot->ApplyOverlay(nullptr);
    EXPECT_TRUE(log.Contains("CustomizationOverlayData was null."));
    EXPECT_EQ(overlay->Sprite(), nullptr);
    EXPECT_EQ(slot->GetCustomizationOverlayData(), gloss);
}

TEST_F(RigFixture, AnOverlayIndexOutsideTheListIsLoggedAndChangesNothing) {
    Rig rig;
    auto* slot = rig.AddSlot(hair, {{}}, {}, {{SpriteType::Overlay}});
    auto gloss = std::make_shared<CustomizationOverlayData>(
        std::vector<CustomizationSprite>{Entry(c, SpriteType::Overlay)});
    auto data = MakeData("Lips", hair, {Entry(a)}, {}, {gloss});
    // A valid overlay goes on first, so that sprite c still being there afterwards shows the bad
    // indexes cleared nothing. This happens before the subscription, so it is not counted as an
    // event.
    rig.customizer->ApplyOverlay(data, 0);
    int events = 0;
    auto sub = rig.customizer->AppliedOverlay.Subscribe([&](auto, int) { ++events; });
    // With one overlay the valid range is index 0 alone. The values cover the first index past the
    // end, one below zero and one far outside.
    for (int index : {1, -1, 7}) rig.customizer->ApplyOverlay(data, index);
    EXPECT_EQ(log.Count("is outside the 1 overlays of Lips"), 3);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(slot->OverlaySpriteRenderers()[0]->Sprite(), c);
}

TEST_F(RigFixture, AnUnknownKindWarnsAndTheCustomizerStillAnnounces) {
    Rig rig;
    rig.AddSlot(hair, {{}});
    std::vector<std::string> seen;
    auto s1 = rig.customizer->AppliedCustomization.Subscribe([&](auto d) { seen.push_back("applied " + d->Name()); });
    auto s2 = rig.customizer->SetColor.Subscribe([&](auto t, Color) { seen.push_back("colour " + t->Name()); });
    // The rig has no hat slot, so applying the data and setting the colour each log one warning,
    // giving two. Both events are still raised, so a listener cannot take them as proof that a
    // slot changed.
    rig.customizer->ApplyCustomization(MakeData("Cap", hat, {Entry(a)}));
    rig.customizer->SetCustomizationColor(hat, Color(1, 0, 0));
    EXPECT_EQ(log.Count("No slot with customization type Hat was found."), 2);
    EXPECT_EQ(seen, (std::vector<std::string>{"applied Cap", "colour Hat"}));
}

TEST_F(RigFixture, SlotsRelayEveryRecordsSpriteChange) {
    Rig rig;
    auto* slot = rig.AddSlot(hair, {{}}, {{}}, {{SpriteType::Overlay}});
    int relayed = 0;
    auto sub = slot->ChangedRendererSprite.Subscribe([&](CustomizationSpriteRenderer*) { ++relayed; });
    // The first and second sets have one record each, and each raises one change for the clear and
    // one for the new sprite, 2 x 2 = 4. The clear counts even though the records were empty, and
    // the untouched overlay record adds nothing.
    slot->ApplyCustomization(MakeData("D", hair, {Entry(a)}, {Entry(b)}));
    EXPECT_EQ(relayed, 4); // two clears, two sprites
}

TEST(CustomizationDataNames, EntriesFollowTheSpriteName) {
    struct Case {
        const char* name;
        SpriteType type;
        int index;
        SpriteSorting sorting;
    };
    // Where a name holds several markers, one wins: overlay beats skin, and behind beats infront.
    // The marker for back sets the index and not the sorting, so Ear_skin_back becomes type Skin
    // with index 1 and default sorting.
    const Case cases[] = {
        {"Hair01", SpriteType::Default, 0, SpriteSorting::Default},
        {"Mouth_overlay_skin", SpriteType::Overlay, 0, SpriteSorting::Default},
        {"Ear_skin_back", SpriteType::Skin, 1, SpriteSorting::Default},
        {"Top_masked", SpriteType::Masked, 0, SpriteSorting::Default},
        {"Eye_untinted_infront", SpriteType::Untinted, 0, SpriteSorting::InFront},
        {"Hair_behind_infront", SpriteType::Default, 0, SpriteSorting::Behind},
        {"Hair_Back", SpriteType::Default, 0, SpriteSorting::Default}, // tests are case-sensitive
    };
    for (auto& tc : cases) {
        auto entry = CustomizationData::CreateCustomizationSprite(MakeSprite(tc.name));
        EXPECT_EQ(entry.GetSpriteType(), tc.type) << tc.name;
        EXPECT_EQ(entry.SpriteIndex(), tc.index) << tc.name;
        EXPECT_EQ(entry.Sorting(), tc.sorting) << tc.name;
        EXPECT_FALSE(entry.HasRenderStrategy());
    }
}
