#pragma once
#include "model/characters/Character.h"

namespace QOVA::Model {

// The salon's stylist.
class StylistCharacterCreator {
public:
    // How often make-up is drawn again for a stylist who came out without any.
    static constexpr int MaxMakeupTries = 100;

    static void SetupStylist(Character& character);
    // Edgy, Arty, Chic or Hipster with one chance in eight each, Glam otherwise.
    static Model::Stereotype GetStereotype();
};

} // namespace QOVA::Model
