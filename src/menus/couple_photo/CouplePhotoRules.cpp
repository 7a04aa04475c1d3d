/*
 * Decides what a couple photo shows: background, expressions, frames and clothes. Positive,
 * Negative and FriendDate each turn a relationship or date result into a PhotoPlan. WeddingOutfits
 * picks a pair of outfits, and Dress writes one onto an appearance. Random values come in as
 * arguments, so the same input gives the same result.
 */
#include "menus/couple_photo/CouplePhotoRules.h"

#include "model/characters/CharacterAppearance.h"
#include "platform/Log.h"

namespace QOVA::CouplePhotoRules {

namespace {
// The index counts from 1: 1 gives GenericGood1 and 3 gives GenericGood3. It is not checked here,
// so callers test for 1 to 5 first, and the five enum values must stay consecutive.
Background GenericGood(std::int32_t index) {
    return static_cast<Background>(static_cast<int>(Background::GenericGood1) + index - 1);
}
} // namespace

const char* BackgroundName(Background background) {
    // Looked up by enum value, so the names must keep the order of Background; a new background
    // needs its name at the same position.
    static const char* const names[BackgroundCount] = {
        "Baby1",        "Baby2",        "Marriage1",    "Marriage2",    "Engaged1",  "Engaged2",
        "House1",       "House2",       "House3",       "GenericGood1", "GenericGood2", "GenericGood3",
        "GenericGood4", "GenericGood5", "Negative1",    "Negative2",    "Negative3", "Negative4",
    };
    const int i = static_cast<int>(background);
    // The range check keeps a value cast from a bad number from reading outside the table.
    return i >= 0 && i < BackgroundCount ? names[i] : "";
}

PhotoPlan Positive(std::int32_t level, bool random1, bool random2, bool random3, std::int32_t backgroundIndex) {
    PhotoPlan plan;
    // Takes two choices for the client, then two for the candidate; false picks the first of a
    // pair. At level 3, random1 true and random2 false give "worried up" and "surprised down".
    auto faces = [&](const char* c0, const char* c1, const char* d0, const char* d1) {
        plan.clientExpression = random1 ? c1 : c0;
        plan.candidateExpression = random2 ? d1 : d0;
    };
    switch (level) {
    case 2:
        // random1 also picks the client's face, so House1 comes with "ecstatic" and the other two
        // houses with "happy". random3 matters only when random1 is false.
        plan.background = random1 ? Background::House1 : random3 ? Background::House2 : Background::House3;
        faces("happy", "ecstatic", "ecstatic", "happy");
        break;
    case 3:
        plan.background = random3 ? Background::Engaged1 : Background::Engaged2;
        faces("happy up", "worried up", "surprised down", "ecstatic down");
        plan.clientFrame = {{-99, -284, 0}, {1, 1, 1}};
        // The negative x scale mirrors the candidate, while the client keeps its own direction.
        plan.candidateFrame = {{150, -176, 0}, {-1, 1, 1}};
        break;
    case 4:
        plan.background = random3 ? Background::Marriage1 : Background::Marriage2;
        faces("content player", "ecstatic player", "ecstatic player", "happy player");
        // Only a flag; the outfits themselves come from WeddingOutfits and Dress.
        plan.weddingClothes = true;
        break;
    case 5:
        plan.background = random3 ? Background::Baby1 : Background::Baby2;
        faces("ecstatic down", "scared down", "ooh down", "ecstatic down");
        // The baby's picture takes the right half, so both stand on the left, neither mirrored.
        plan.clientFrame = {{-200, -176, 0}, {1, 1, 1}};
        plan.candidateFrame = {{-32, -176, 0}, {0.97f, 0.97f, 0.97f}};
        break;
    // Levels outside 2 to 5 land here, and only here does backgroundIndex count. Index 3 gives
    // GenericGood3; 0 or 6 gives a plan without a background and logs an error, though the
    // expressions are still set.
    default:
        faces("content", "happy", "content", "happy");
        if (backgroundIndex >= 1 && backgroundIndex <= 5) {
            plan.background = GenericGood(backgroundIndex);
        } else {
            plan.hasBackground = false;
            Platform::Log::Error("Invalid relationship level for photo background.");
        }
        break;
    }
    return plan;
}

PhotoPlan Negative(Model::CoupleRelationshipStatus status, std::int32_t backgroundIndex) {
    PhotoPlan plan;
    using S = Model::CoupleRelationshipStatus;
    // The side named by the status looks "sad" and the other "distraught": CandidateNegative gives
    // a distraught client and a sad candidate. With other statuses both are sad.
    plan.clientExpression = status == S::CandidateNegative ? "distraught" : "sad";
    plan.candidateExpression = status == S::ClientNegative ? "distraught" : "sad";
    switch (backgroundIndex) {
    case 1: plan.background = Background::Negative1; break;
    case 2: plan.background = Background::Negative2; break;
    case 3: plan.background = Background::Negative3; break;
    // Takes every index other than 1 to 3, including 0 and negative ones.
    default: plan.background = Background::Negative4; break;
    }
    return plan;
}

PhotoPlan FriendDate(bool goodDate, bool random1, bool random2, std::int32_t backgroundIndex) {
    PhotoPlan plan;
    if (goodDate) {
        plan.clientExpression = random1 ? "happy" : "content";
        plan.candidateExpression = random2 ? "happy" : "content";
        // Unlike Positive, an index outside 1 to 5 falls back to the first background without
        // logging.
        plan.background = backgroundIndex >= 1 && backgroundIndex <= 5 ? GenericGood(backgroundIndex)
                                                                        : Background::GenericGood1;
        return plan;
    }
    plan.clientExpression = plan.candidateExpression = "sad";
    switch (backgroundIndex) {
    case 1: plan.background = Background::Negative1; break;
    case 2: plan.background = Background::Negative2; break;
    case 3: plan.background = Background::Negative3; break;
    // The index may run to 5, as for good dates, but there are four negative backgrounds, so 4 and
    // 5 share the last. Other values get the first one, where Negative would use the fourth.
    case 4:
    case 5: plan.background = Background::Negative4; break;
    default: plan.background = Background::Negative1; break;
    }
    return plan;
}

// For Male only a counts. For the others, a true means a suit whose colour b picks; with a false,
// b chooses between dress and waistcoat, and the default case has those two the other way round
// from Female.
Outfit OutfitByGender(Model::Gender gender, bool a, bool b) {
    switch (gender) {
    case Model::Gender::Male: return a ? Outfit::BlackSuit : Outfit::Suit;
    case Model::Gender::Female:
        if (a) return b ? Outfit::BlackSuit : Outfit::Suit;
        return b ? Outfit::Dress : Outfit::Waistcoat;
    default:
        if (a) return b ? Outfit::BlackSuit : Outfit::Suit;
        return b ? Outfit::Waistcoat : Outfit::Dress;
    }
}

std::pair<Outfit, Outfit> WeddingOutfits(Model::Gender client, Model::Gender candidate, bool random1, bool random2,
                                         bool random3) {
    using Model::Gender;
    // A man and a woman get a fixed pair, whatever the random values are.
    if (client == Gender::Female && candidate == Gender::Male) return {Outfit::Dress, Outfit::BlackSuit};
    if (client == Gender::Male && candidate == Gender::Female) return {Outfit::BlackSuit, Outfit::Dress};
    // random2 serves both sides, so the outfits are linked. For two women with false, true, false,
    // the client gets Dress and the candidate Suit.
    return {OutfitByGender(client, random1, random2), OutfitByGender(candidate, random2, random3)};
}

void Dress(Model::CharacterAppearance& appearance, Outfit outfit) {
    // Returns before the clearing below, so None keeps the clothes already worn.
    if (outfit == Outfit::None) return;
    // An outfit sets only some of the slots, Dress just two, so earlier pieces would show through
    // without this.
    appearance.ClearClothing();
    auto& c = appearance.Clothing;
    switch (outfit) {
    case Outfit::Suit:
    case Outfit::BlackSuit: {
        // Both suits use the same pieces and differ only in the three colours chosen by this flag.
        const bool black = outfit == Outfit::BlackSuit;
        c["clothesInner"] = 19;
        c["clothesInnerColor"] = 1;
        c["clothesOuter"] = 18;
        c["innerBodyAcc"] = 37;
        c["clothesOuterColor"] = black ? 2 : 1;
        c["clothesOuterColor2"] = black ? 2 : 1;
        c["innerBodyAccColor"] = black ? 2 : 47;
        break;
    }
    case Outfit::Dress:
        c["clothesInner"] = 28;
        c["clothesInnerColor"] = 1;
        break;
    case Outfit::Waistcoat:
        c["clothesInner"] = 14;
        c["clothesInnerColor"] = 2;
        c["clothesInnerColor2"] = 1;
        c["outerBodyAcc"] = 33;
        c["outerBodyAccColor"] = 2;
        break;
    case Outfit::None: break;
    }
}

} // namespace QOVA::CouplePhotoRules
