#pragma once
#include <string>
#include <vector>

#include "characters/FacialHairDeformController.h"

#include "engine/GameObject.h"

namespace QOVA {

// Builds the layered character rig described by the content file "characters/rig": groups,
// slots and their renderer records, manager, customizer, skin, proportions, colour mixers and
// spring bones. The rig shows nothing until data is applied.
class CharacterRigBuilder {
public:
    static Engine::GameObject* Build(Engine::Transform* parent = nullptr, const std::string& name = "Character");
    // Reads the description again on the next build (tests and tools).
    static void Forget();
    // How the facial hair bends with each mouth shape, and the kind of its slot; the face
    // controllers are added with the scene character, so the deformer is too.
    static std::vector<MouthShapeDeformData> FacialHairDeformDatas(std::string& slotKind);
};

} // namespace QOVA
