#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "model/characters/Gender.h"
#include "model/matchmaking/CoupleRelationshipStatus.h"
#include "platform/Math.h"

namespace QOVA::Model {
class CharacterAppearance;
}

namespace QOVA {

// What a couple's photo shows, decided from the letter alone so the same letter always gives the
// same picture: the background, both faces, where each person stands and the wedding clothes.
namespace CouplePhotoRules {

enum class Outfit { None, Suit, BlackSuit, Dress, Waistcoat };

// The pictures a photo can stand in front of.
enum class Background {
    Baby1, Baby2, Marriage1, Marriage2, Engaged1, Engaged2, House1, House2, House3,
    GenericGood1, GenericGood2, GenericGood3, GenericGood4, GenericGood5,
    Negative1, Negative2, Negative3, Negative4,
};
constexpr int BackgroundCount = 18;
const char* BackgroundName(Background background);

struct Frame {
    Platform::Vector3 position;
    Platform::Vector3 scale{1, 1, 1};
};
inline constexpr Frame DefaultClientFrame{{-130, -176, 0}, {1, 1, 1}};
inline constexpr Frame DefaultCandidateFrame{{130, -176, 0}, {-1, 1, 1}};

struct PhotoPlan {
    // False when the letter's background index fits no picture: the previous one stays.
    bool hasBackground = true;
    Background background = Background::GenericGood1;
    std::string clientExpression;
    std::string candidateExpression;
    Frame clientFrame = DefaultClientFrame;
    Frame candidateFrame = DefaultCandidateFrame;
    bool weddingClothes = false;
};

// A happy couple by its relationship level (the wedding at 4).
PhotoPlan Positive(std::int32_t level, bool random1, bool random2, bool random3, std::int32_t backgroundIndex);
PhotoPlan Negative(Model::CoupleRelationshipStatus status, std::int32_t backgroundIndex);
// A friend's date: good dates smile, the others are sad.
PhotoPlan FriendDate(bool goodDate, bool random1, bool random2, std::int32_t backgroundIndex);

// The outfits of client and candidate for the wedding.
std::pair<Outfit, Outfit> WeddingOutfits(Model::Gender client, Model::Gender candidate, bool random1, bool random2,
                                         bool random3);
// One person's outfit from their own gender when the couple is not a man and a woman.
Outfit OutfitByGender(Model::Gender gender, bool a, bool b);
// Takes every piece of clothing off, then puts the outfit on.
void Dress(Model::CharacterAppearance& appearance, Outfit outfit);

} // namespace CouplePhotoRules

} // namespace QOVA
