/*
 * Dresses a built character from rows of the shipped tables and reads back what its slots draw, to
 * check how one slot's choice changes another. The helpers turn table names into row numbers and a
 * Person into a dressed rig: a test picks rows, hands them to Setup, then reads sprite names,
 * bounds or bone positions. Two kinds of expectation are kept apart, those worked out from the art
 * or the rig file and those read from the live renderers. One character is reused across the rows
 * of a sweep, so leftovers from the previous row would show up as failures. The last test asserts
 * nothing itself and takes a picture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <nlohmann/json.hpp>
#include <sstream>

#include "ShippedRigFixture.h"
#include "support/screen/ScreenCheck.h"
#include "characters/CharacterArt.h"
#include "characters/ColorData.h"
#include "characters/CustomizationCatalogue.h"
#include "characters/CustomizationManager.h"
#include "characters/FacialHairDeformController.h"
#include "characters/MouthController.h"
#include "characters/RendererStrategy.h"
#include "characters/SceneCharacterBuilder.h"
#include "engine/Application.h"
#include "engine/render/Camera.h"
#include "model/characters/generation/GenerationTable.h"
#include "model/characters/generation/GenerationTestSupport.h"
#include "platform/ContentIndex.h"
#include "platform/EnumInfo.h"
#include "support/LogCapture.h"

using namespace QOVA;
using Platform::Color;

namespace {

// The rules the shipped rig and catalogue make between slots, checked over every row of the
// shipped tables: hats flatten hair, what hides under a hat, where the crown sits on each head,
// and how beards bend with each mouth shape.
class RigContentRulesTest : public RigTest::ShippedRigFixture {
protected:
    RigContentRulesTest() : ShippedRigFixture(1600, 900) {}

    static std::string File(const std::string& table, int row) {
        auto t = Model::GenerationTable::Get(table);
        return t.Cell(row, t.ColumnIndex("Filename"));
    }
    static std::string RowName(const std::string& table, int row) {
        auto t = Model::GenerationTable::Get(table);
        return t.Cell(row, t.ColumnIndex("name"));
    }
    // The length counts row 0 as well, which the sweeps below skip by starting at 1. That is why
    // expected counts subtract 2: one for row 0 and one for the row that draws nothing.
    static int Rows(const std::string& table) { return Model::GenerationTable::Get(table).Length(); }

    // Starts from a fixed plain look and writes the caller's entries over it, so {"head", 3}
    // replaces the head of 1 while the other features stay. There is no hair, hat or beard entry
    // unless the caller gives one, which keeps a test's subject apart from the rest.
    static std::shared_ptr<Model::Character> Person(std::map<std::string, int> features,
                                                    std::map<std::string, int> clothing = {}) {
        auto person = Model::Character::Create(7);
        person->Gender = Model::Gender::Male;
        auto& a = person->Appearance;
        a.BodyType = Model::BodyType::Masculine;
        a.Features = {{"head", 1}, {"eyes", 2}, {"eyebrows", 2}, {"nose", 2}, {"mouth", 1}, {"hairColor", 2},
                      {"skinColor", 2}, {"eyeColor", 2}};
        for (auto& [key, value] : features) a.Features[key] = value;
        a.Clothing = {{"clothesInner", 2}, {"clothesInnerColor", 7}};
        for (auto& [key, value] : clothing) a.Clothing[key] = value;
        return person;
    }
    // The kind must name a slot the rig has, as the helpers below use the result without a check.
    static CustomizationSlot* Slot(SceneCharacter* c, const std::string& kind) {
        return c->GetCharacterCustomizer()->GetCustomizationManager()->FindSlotByTypeName(kind);
    }
    // The sprite names a slot's first set draws now ("" for a hidden or empty record).
    static std::vector<std::string> Drawn(SceneCharacter* c, const std::string& kind) {
        // One entry is kept for each record, even an undrawn one, so that index i means the same
        // part of the hair in two lists taken at different times.
        std::vector<std::string> names;
        for (auto& record : Slot(c, kind)->SpriteRenderers()) {
            auto* r = record->SpriteRenderer();
            names.push_back(r->Enabled() && r->GetSprite() ? r->GetSprite()->Name() : "");
        }
        return names;
    }
    static bool AnyDrawn(SceneCharacter* c, const std::string& kind) {
        for (auto& name : Drawn(c, kind))
            if (!name.empty()) return true;
        return false;
    }
    // Walks the tree with its own stack, starting with the root itself. The last child is looked
    // at first, so where names repeat the match is the first in that order, not the topmost in the
    // list. Gives null when no name matches.
    static Engine::Transform* Find(Engine::GameObject* root, const std::string& name) {
        std::vector<Engine::Transform*> open{&root->GetTransform()};
        while (!open.empty()) {
            auto* t = open.back();
            open.pop_back();
            if (t->GetGameObject()->Name() == name) return t;
            for (int i = 0; i < t->ChildCount(); ++i) open.push_back(t->GetChild(i));
        }
        return nullptr;
    }
    // Reads the offsets straight from the rig's file, so the expected bone positions don't come
    // from the controller being tested. Malformed JSON throws and fails the test.
    static nlohmann::json Rig() {
        auto path = Platform::ContentIndex::Resolve("characters/rig.json");
        std::ifstream in(*path);
        std::stringstream text;
        text << in.rdbuf();
        return nlohmann::json::parse(text.str());
    }

    // Lets a test end by asking whether a warning was logged on the way, which catches trouble
    // that leaves the drawn result looking right.
    QOVATest::LogCapture log;
};

} // namespace

// Every hat lies over every hairstyle with the hair pressed flat under it: nothing of the hair
// stands higher than without the hat, the tall styles are lower, hair accessories go under the
// hat and a turban covers the hair whole. Taking the hat off gives the hair back.
TEST_F(RigContentRulesTest, EveryHatFlattensEveryHairstyleAndCoversWhatItShould) {
    auto& catalogue = CustomizationCatalogue::Instance();
    const auto hats = catalogue.DrawnAssetsOfTable("hats");
    // The sweep below is only as good as this list: a hat that failed to draw would otherwise drop
    // out of it unnoticed.
    ASSERT_EQ(static_cast<int>(hats.size()), Rows("hats") - 2) << "every hat but \"none\" draws";
    CustomizationDataPtr noHat;
    // The "none" row has a record of its own, and applying it is how a hat is taken off.
    ASSERT_TRUE(catalogue.TryGetCustomizationDataByAssetName(File("hats", Row("hats", "none")), noHat));
    auto* person = SceneCharacterBuilder::Create(nullptr, "Person");
    auto* customizer = person->GetCharacterCustomizer();
    const std::set<std::string> tall{"quiff", "pompadour", "mohawk", "beehive", "messy bun", "big afro"};
    for (int hair = 1; hair < Rows("hairstyles"); ++hair) {
        const std::string hairName = RowName("hairstyles", hair), file = File("hairstyles", hair);
        if (hairName == "bald") continue;
        // Setup without a hat gives the baseline. The bow is worn so that there is an accessory to
        // vanish under each hat and return afterwards.
        person->Setup(Person({{"hair", hair}}, {{"hairAcc", Row("hair_accessories", "bow")}}));
        const auto bare = Drawn(person, "Hair");
        ASSERT_TRUE(AnyDrawn(person, "HairAccessory")) << hairName;
        CustomizationDataPtr data;
        ASSERT_TRUE(catalogue.TryGetCustomizationDataByAssetName(file, data));
        for (const auto& entry : data->CustomizationSprites())
            ASSERT_TRUE(entry.HasRenderStrategy()) << hairName << ": a part of the hair has no rule for hats";
        // How high each part of the hair reaches without a hat, from the art of the row.
        std::vector<float> ownTops;
        // -10 stands for "nothing drawn" and loses to any real top in the max calls.
        float ownTop = -10;
        for (std::size_t i = 0; i < bare.size(); ++i) {
            // The first record is asked for as the back of the hair and later ones as the front. A
            // top is stored even for a part that isn't drawn, to keep ownTops in step with bare,
            // but such a part doesn't raise ownTop.
            ArtRequest request{"Hair", file, "", i == 0 ? "_back" : "_front", hairName, "hairstyles"};
            const auto own = CharacterArt::Draw(request, "check");
            ownTops.push_back(own ? own->Bounds().yMax() : -10);
            if (!bare[i].empty()) ownTop = std::max(ownTop, ownTops.back());
        }
        for (const auto& hat : hats) {
            SCOPED_TRACE(hairName + " under " + hat->Name());
            // Hats are put on one after another with no bare head between, so changing straight
            // from one hat to the next is tested too. Each must work from the unflattened hair: a
            // second "_hat" on a name would fail the comparison below.
            customizer->ApplyCustomization(hat);
            EXPECT_FALSE(AnyDrawn(person, "HairAccessory")) << "a hair accessory shows through the hat";
            if (hat->Name() == File("hats", Row("hats", "turban"))) {
                EXPECT_FALSE(AnyDrawn(person, "Hair")) << "hair shows out of the turban";
                // With no hair drawn there is nothing to measure, so the height checks are left
                // out for the turban.
                continue;
            }
            const auto flat = Drawn(person, "Hair");
            float flatTop = -10;
            for (std::size_t i = 0; i < flat.size(); ++i) {
                if (bare[i].empty()) continue;
                // A part drawn bare as "A" may become "A_hat" or be hidden, but may not stay "A".
                EXPECT_TRUE(flat[i].empty() || flat[i] == bare[i] + "_hat") << flat[i];
                if (flat[i].empty()) continue;
                auto* renderer = Slot(person, "Hair")->SpriteRenderers()[i]->SpriteRenderer();
                const float top = renderer->GetSprite()->Bounds().yMax();
                flatTop = std::max(flatTop, top);
                // Compared part by part, so a low front can't make up for a back that rises. The
                // small margin takes up differences in how the bounds come out.
                EXPECT_LE(top, ownTops[i] + 0.011f) << "flattened hair stands higher";
            }
            if (tall.count(hairName)) {
                // Here the highest parts count: if the bare hair reaches 1.00, the flattened hair
                // must stay under 0.95. When each part is hidden flatTop is still -10 and the
                // check holds.
                EXPECT_LT(flatTop, ownTop - 0.05f) << "tall hair pokes out of the hat";
            }
        }
        customizer->ApplyCustomization(noHat);
        // The whole list is compared, so a part left flattened or hidden is found even if the
        // others came back.
        EXPECT_EQ(Drawn(person, "Hair"), bare) << hairName << ": the hair is back without the hat";
        EXPECT_TRUE(AnyDrawn(person, "HairAccessory")) << hairName;
    }
    // Both messages would mean that putting strategies on and taking them off got out of pairs
    // during the many hat changes.
    EXPECT_FALSE(log.Contains("Render Strategy already applied"));
    EXPECT_FALSE(log.Contains("Render Strategy was not applied"));
}

// The crown, where hair and hats sit, follows the top of each head shape as the art draws it, so a
// hat rests on a long head as on a round one.
TEST_F(RigContentRulesTest, TheCrownSitsOnTheTopOfEveryHeadShape) {
    auto* person = SceneCharacterBuilder::Create(nullptr, "Person");
    Engine::Transform* crown = Find(person->GetGameObject(), "Crown");
    ASSERT_NE(crown, nullptr);
    // Expected heights are measured from the oval head, whose row may come after others. So the
    // first pass gathers the tops and a second pass compares them.
    float ovalTop = 0;
    std::map<std::string, float> tops;
    for (int head = 1; head < Rows("heads"); ++head) {
        person->Setup(Person({{"head", head}}));
        auto* renderer = Slot(person, "Head")->SpriteRenderers()[0]->SpriteRenderer();
        ASSERT_TRUE(renderer->GetSprite());
        tops[RowName("heads", head)] = renderer->GetSprite()->Bounds().yMax();
        if (RowName("heads", head) == "oval") ovalTop = tops["oval"];
    }
    for (int head = 1; head < Rows("heads"); ++head) {
        const std::string name = RowName("heads", head);
        person->Setup(Person({{"head", head}}));
        // With an oval top at 0.50 and a long head's at 0.58, the crown should sit at 0.08, give
        // or take 0.015. The oval head itself should give 0.
        EXPECT_NEAR(crown->LocalPosition().y, tops[name] - ovalTop, 0.015f) << name;
        EXPECT_NEAR(crown->LocalPosition().x, 0, 1e-5f) << name;
    }
    // A person built with nobody starts from the default head's place.
    person->Setup(nullptr);
    // The loop ended on the last head of the table, so this also shows that an offset from an
    // earlier head isn't kept.
    EXPECT_NEAR(crown->LocalPosition().y, 0, 1e-5f);
}

// Every beard, moustache and stubble has the bones round the mouth, and with every mouth shape the
// bones move by the rig's offsets and the beard is drawn bent by them; the neutral mouth draws
// the beard as the catalogue gave it.
TEST_F(RigContentRulesTest, EveryFacialHairBendsWithEveryMouthShape) {
    const auto rig = Rig();
    // A reference into rig, which must stay alive as long as shapes is used.
    const auto& shapes = rig["facialHairDeformer"]["shapes"];
    for (MouthShape shape : Platform::EnumInfo<MouthShape>::Values())
        EXPECT_TRUE(shapes.contains(Platform::EnumInfo<MouthShape>::NameOf(shape)))
            << Platform::EnumInfo<MouthShape>::NameOf(shape) << " has no deform entry";
    auto* person = SceneCharacterBuilder::Create(nullptr, "Person");
    auto* mouth = person->GetGameObject()->GetComponent<MouthController>();
    auto* deformer = person->GetGameObject()->GetComponentInChildren<FacialHairDeformController>();
    ASSERT_TRUE(mouth && deformer);
    // Fetched once and used for each row, so the test relies on Setup changing the sprite of this
    // renderer and not replacing the renderer.
    auto* renderer = Slot(person, "FacialHair")->SpriteRenderers()[0]->SpriteRenderer();
    int bearded = 0;
    for (int row = 1; row < Rows("facial_hair"); ++row) {
        const std::string name = RowName("facial_hair", row);
        person->Setup(Person({{"facialHair", row}}));
        // Having no sprite is right for one row alone; any other row that draws nothing fails here
        // by its name.
        if (!renderer->GetSprite()) {
            EXPECT_EQ(name, "clean shaven");
            continue;
        }
        ++bearded;
        // The sprite as it is before bending, kept as the reference for the comparisons below.
        const auto rest = deformer->RestSprite(renderer);
        ASSERT_TRUE(rest) << name << " has no bones round the mouth";
        for (const char* bone : {"FrontMouthCorner", "BackMouthCorner", "Chin"})
            ASSERT_NE(deformer->FindBone(bone), nullptr) << name << " lacks " << bone;
        for (MouthShape shape : Platform::EnumInfo<MouthShape>::Values()) {
            const std::string shapeName = Platform::EnumInfo<MouthShape>::NameOf(shape);
            SCOPED_TRACE(name + " with " + shapeName);
            mouth->ChangeMouth(shape);
            bool moves = false;
            for (const char* bone : {"FrontMouthCorner", "BackMouthCorner", "Chin"}) {
                Platform::Vector2 offset{0, 0};
                // A bone the shape doesn't list is expected to stay put. The test for the key must
                // come first, because indexing a const JSON object with an absent key is
                // undefined.
                if (shapes[shapeName].contains(bone))
                    offset = {shapes[shapeName][bone][0].get<float>(), shapes[shapeName][bone][1].get<float>()};
                moves = moves || offset.x != 0 || offset.y != 0;
                auto* t = deformer->FindBone(bone);
                // Offsets count from the default position, not from where the last shape left the
                // bone. If they added up, the second shape in this loop would already miss.
                const auto from = deformer->DefaultPosition(t);
                EXPECT_NEAR(t->LocalPosition().x, from.x + offset.x, 1e-5f) << bone;
                EXPECT_NEAR(t->LocalPosition().y, from.y + offset.y, 1e-5f) << bone;
            }
            ASSERT_TRUE(renderer->GetSprite());
            EXPECT_EQ(renderer->GetSprite()->Name(), rest->Name());
            // Bent and unbent sprites share a name, so the pointers are compared: a bent beard is
            // a different sprite object, an unmoved one is the very same object as at rest.
            if (moves)
                EXPECT_NE(renderer->GetSprite().get(), rest.get()) << "the beard is drawn unbent";
            else
                EXPECT_EQ(renderer->GetSprite().get(), rest.get());
        }
        // A chin pulled down takes the beard's lowest hair with it.
        mouth->ChangeMouth(MouthShape::Ahh);
        // The lowest edge may stay where it was or go down; rising by 0.005 or more fails.
        EXPECT_LT(renderer->GetSprite()->Bounds().yMin(), rest->Bounds().yMin() + 0.005f) << name;
        // Puts the mouth back so the next row is dressed from an unbent start.
        mouth->ChangeMouth(MouthShape::Neutral);
    }
    EXPECT_EQ(bearded, Rows("facial_hair") - 2);
    EXPECT_FALSE(log.Contains("No MouthShapeData found"));
    // Shaving and growing the beard again reuses the bones.
    const int made = deformer->CreatedBoneCount();
    person->Setup(Person({{"facialHair", Row("facial_hair", "clean shaven")}}));
    EXPECT_EQ(renderer->GetSprite(), nullptr);
    person->Setup(Person({{"facialHair", Row("facial_hair", "full beard")}}));
    // An equal count means that the second beard found the bones of earlier ones and made none.
    EXPECT_EQ(deformer->CreatedBoneCount(), made);
}

// A picture to look at: hats over long and tall hair in the top row, a bearded face on every mouth
// shape below.
TEST_F(RigContentRulesTest, PeopleWithHatsOverLongHairAndBeardsOnEachMouthShape) {
    auto* camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    // Half the height of the view: 10.8 units over 900 pixels, so the 1600 pixels across show 19.2
    // units. The top row runs from -8.4 to 8.4 and fits within the 9.6 on either side.
    camera->orthographicSize = 5.4f;
    camera->backgroundColor = Color(0.9f, 0.88f, 0.84f);
    camera->GetTransform().SetPosition({0, 0.2f, -10});
    camera->SetMain(true);
    struct HatOnHair {
        const char* hair;
        const char* hat;
    };
    const HatOnHair top[] = {{"long and loose", "fedora"},  {"high ponytail", "beanie"},
                             {"beehive", "cowboy hat"},     {"long straight", "turban"},
                             {"quiff", "baseball cap"},     {"pigtails", "straw boater"},
                             {"mohawk", "top hat"},         {"messy bun", "wide-brim hat"}};
    int i = 0;
    for (const auto& p : top) {
        auto* person = SceneCharacterBuilder::Create(nullptr, std::string("Hat ") + p.hat);
        person->GetTransform().SetPosition({-8.4f + 2.4f * static_cast<float>(i), 0.9f, 0});
        // Head rows go from 1 to 8 along the row, so hats are seen on differing crowns.
        person->Setup(Person({{"hair", Row("hairstyles", p.hair)}, {"head", 1 + i % 8}},
                             {{"hat", Row("hats", p.hat)}, {"hatColor", 10 + i}}));
        ++i;
    }
    const char* beards[] = {"full beard", "long beard", "boxed beard", "van dyke", "goatee", "handlebar moustache"};
    i = 0;
    for (MouthShape shape : Platform::EnumInfo<MouthShape>::Values()) {
        auto* person = SceneCharacterBuilder::Create(nullptr, "Beard " + std::string(Platform::EnumInfo<MouthShape>::NameOf(shape)));
        person->GetTransform().SetPosition({-8.8f + 1.6f * static_cast<float>(i), -4.6f, 0});
        person->GetTransform().SetLocalScale({0.62f, 0.62f, 1});
        // The six beards repeat when there are more shapes than beards: the seventh shape gets
        // "full beard" again.
        person->Setup(Person({{"facialHair", Row("facial_hair", beards[i % 6])}, {"hair", Row("hairstyles", "side parting")}}));
        person->GetGameObject()->GetComponent<MouthController>()->ChangeMouth(shape);
        ++i;
    }
    // The people have to be drawn once before there is a picture to save.
    app.RunFrame();
    QOVATest::Screen::Shot("rig_hats_and_beards");
}
