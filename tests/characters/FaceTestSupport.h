/*
 * Builds a complete face for the expression tests and gives them short ways to read it. The
 * constructor works in a fixed order: slots first, then the controllers on the rig's root, then
 * the design sets and pupils handed to those controllers. It applies no design, so the face stays
 * bare until ShowDesigns, or the test itself, sends neutral data through the customizer. The names
 * made by MakeSet are what Shown and Overlay later return.
 */
#pragma once
// A rig with the three face slots and a set per design, each shape its own data, so a test can
// read which shape shows from the slot's sprite name.
#include <string>
#include <vector>

#include "RigTestSupport.h"
#include "characters/CharacterEmote.h"
#include "characters/EyebrowsController.h"
#include "characters/EyesController.h"
#include "characters/MouthController.h"

namespace FaceTest {

using namespace RigTest;

// Names are built from design and shape. For Eyes01 the Closed shape gives Eyes01_Closed with
// overlays Eyes01_Closed_ov0 and Eyes01_Closed_ov1, while Neutral keeps the bare name Eyes01.
// TShape needs a Neutral value and an EnumInfo that can name its values.
template <class TShape>
inline std::shared_ptr<ShapeSetData<TShape>> MakeSet(const std::string& design, const CustomizationTypePtr& kind,
                                                     const std::vector<TShape>& shapes, int overlays = 2) {
    auto set = std::make_shared<ShapeSetData<TShape>>(design);
    for (auto shape : shapes) {
        auto name = shape == TShape::Neutral ? design : design + "_" + Platform::EnumInfo<TShape>::NameOf(shape);
        std::vector<CustomizationOverlayDataPtr> variants;
        // With overlays at 0 the loop is skipped and the data gets an empty overlay list, as the
        // eyebrows do.
        for (int i = 0; i < overlays; ++i)
            variants.push_back(std::make_shared<CustomizationOverlayData>(std::vector<CustomizationSprite>{
                Entry(MakeSprite(name + "_ov" + std::to_string(i)), SpriteType::Overlay)}));
        set->Add(shape, MakeData(name, kind, {Entry(MakeSprite(name))}, {}, variants));
    }
    return set;
}

inline const std::vector<EyesShape> AllEyes{EyesShape::Neutral, EyesShape::WideOpen, EyesShape::Unsure,
                                            EyesShape::Closed,  EyesShape::Squint,   EyesShape::Wink};

// The raw pointers refer to objects made by AddSlot, AddComponent and Create, and FaceRig deletes
// none of them. The kinds are set by member initialisers, so they exist before the constructor
// body uses them for the slots.
struct FaceRig : Rig {
    CustomizationTypePtr eyesKind = Kind("Eyes"), browsKind = Kind("Eyebrows"), mouthKind = Kind("Mouth");
    CustomizationSlot *eyesSlot, *browsSlot, *mouthSlot;
    EyesController* eyes;
    EyebrowsController* brows;
    MouthController* mouth;
    CharacterEmote* emote;
    std::shared_ptr<EyesSetData> eyes1, eyes2;
    std::shared_ptr<EyebrowsSetData> brows1;
    std::shared_ptr<MouthSetData> mouth1;
    Engine::GameObject *frontPupil, *backPupil;

    FaceRig() {
        eyesSlot = AddSlot(eyesKind, {{}}, {}, {{SpriteType::Overlay}});
        // The eyebrows slot has no overlay record, in step with brows1, which is built with no
        // overlays.
        browsSlot = AddSlot(browsKind, {{}});
        mouthSlot = AddSlot(mouthKind, {{}}, {}, {{SpriteType::Overlay}});
        eyes = root->AddComponent<EyesController>();
        brows = root->AddComponent<EyebrowsController>();
        mouth = root->AddComponent<MouthController>();
        emote = root->AddComponent<CharacterEmote>();
        eyes->Setup(customizer, manager, eyesKind);
        brows->Setup(customizer, manager, browsKind);
        mouth->Setup(customizer, manager, mouthKind);
        emote->SetControllers(mouth, eyes, brows);
        eyes1 = MakeSet<EyesShape>("Eyes01", eyesKind, AllEyes);
        eyes2 = MakeSet<EyesShape>("Eyes02", eyesKind, AllEyes);
        // RaisedFront is left out, and a test relies on that to ask for a shape the set lacks.
        // Adding it here would break that test.
        brows1 = MakeSet<EyebrowsShape>(
            "Eyebrows01", browsKind,
            {EyebrowsShape::Neutral, EyebrowsShape::Frown, EyebrowsShape::RaisedBoth, EyebrowsShape::Curved}, 0);
        mouth1 = MakeSet<MouthShape>("Mouth01", mouthKind,
                                     {MouthShape::Neutral, MouthShape::Smile, MouthShape::Oh, MouthShape::Frown});
        eyes->SetSetDatas({eyes1, eyes2});
        brows->SetSetDatas({brows1});
        mouth->SetSetDatas({mouth1});
        // The pupils are children of the root, so the local positions the gaze tests read are
        // relative to it.
        frontPupil = Engine::GameObject::Create("PupilFront", &root->GetTransform());
        backPupil = Engine::GameObject::Create("PupilBack", &root->GetTransform());
        eyes->SetPupils(&frontPupil->GetTransform(), &backPupil->GetTransform());
    }
    // The designs go through the customizer and not straight to the controllers, so the
    // controllers have to pick up their current set from what was applied.
    void ShowDesigns() {
        customizer->ApplyCustomization(eyes1->NeutralData());
        customizer->ApplyCustomization(brows1->NeutralData());
        customizer->ApplyCustomization(mouth1->NeutralData());
    }
    static std::string Shown(CustomizationSlot* slot) { return Sprite(slot->SpriteRenderers()); }
    static std::string Overlay(CustomizationSlot* slot) { return Sprite(slot->OverlaySpriteRenderers()); }
    // Reads the first record of the set. An empty set or a missing sprite gives an empty string,
    // so a test fails on a readable comparison and not on a null pointer.
    static std::string Sprite(const RendererSet& renderers) {
        if (renderers.empty() || !renderers[0]->SpriteRenderer()->GetSprite()) return "";
        return renderers[0]->SpriteRenderer()->GetSprite()->Name();
    }
};

} // namespace FaceTest
