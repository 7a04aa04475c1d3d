/*
 * Answers "other_character" with the stored gender and passes other subject names on to the base
 * provider.
 */
#include "model/letters/LetterFriendsLeaderboardGameTextSubjectProvider.h"

namespace QOVA::Model {

Gender LetterFriendsLeaderboardGameTextSubjectProvider::GetSubjectFromName(std::string_view subjectName) {
    if (subjectName == "other_character") return _otherCharacterGender;
    return GameTextSubjectProvider::GetSubjectFromName(subjectName);
}

} // namespace QOVA::Model
