#pragma once
#include "model/text/GameTextSubjectProvider.h"

namespace QOVA::Model {

// Subjects of a leaderboard letter: the other character named in its sentences.
class LetterFriendsLeaderboardGameTextSubjectProvider : public GameTextSubjectProvider {
public:
    Gender GetSubjectFromName(std::string_view subjectName) override;
    void SetOtherCharacterGender(Gender gender) { _otherCharacterGender = gender; }

private:
    Gender _otherCharacterGender = Gender::Female;
};

} // namespace QOVA::Model
