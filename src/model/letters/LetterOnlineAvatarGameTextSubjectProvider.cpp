/*
 * Resolves the gender behind a subject name in a letter's text. The other player and the ex are
 * answered here, and the remaining names go to the base provider, which was built with the client
 * and the candidate.
 */
#include "model/letters/LetterOnlineAvatarGameTextSubjectProvider.h"

#include "model/characters/Character.h"

namespace QOVA::Model {

LetterOnlineAvatarGameTextSubjectProvider::LetterOnlineAvatarGameTextSubjectProvider(
    std::shared_ptr<Character> client, std::shared_ptr<Character> candidate, Gender otherPlayerGender)
    : LetterGameTextSubjectProvider(std::move(client), std::move(candidate)), _otherPlayerGender(otherPlayerGender) {}

Gender LetterOnlineAvatarGameTextSubjectProvider::GetSubjectFromName(std::string_view subjectName) {
    if (subjectName == "other_player") return _otherPlayerGender;
    if (subjectName == "ex") return GetExGender();
    return LetterGameTextSubjectProvider::GetSubjectFromName(subjectName);
}

Gender LetterOnlineAvatarGameTextSubjectProvider::GetExGender() {
    auto& lookup = Lookups().PlayerAvatar;
    // The lookup is a callable that may be unset, so it is tested before the call; an unset lookup
    // and a null result both end in Female.
    std::shared_ptr<Character> avatar = lookup ? lookup() : nullptr;
    if (!avatar) return Gender::Female;
    // Mixed attractions need a single answer: MenWomen gives Male, and the mixed non-binary values
    // give NonBinary.
    switch (avatar->AttractedTo) {
    case AttractedTo::Men:
    case AttractedTo::MenWomen:
        return Gender::Male;
    case AttractedTo::Women:
        return Gender::Female;
    case AttractedTo::NonBinary:
    case AttractedTo::NonBinaryAndMen:
    case AttractedTo::NonBinaryAndWomen:
        return Gender::NonBinary;
    default:
        return Gender::Female;
    }
}

} // namespace QOVA::Model
