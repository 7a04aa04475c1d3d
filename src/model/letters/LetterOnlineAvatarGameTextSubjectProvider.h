#pragma once
#include "model/letters/LetterGameTextSubjectProvider.h"

namespace QOVA::Model {

// Subjects of a letter about a date with a friend's character: the couple, the other player and
// the player's ex.
class LetterOnlineAvatarGameTextSubjectProvider : public LetterGameTextSubjectProvider {
public:
    LetterOnlineAvatarGameTextSubjectProvider(std::shared_ptr<Character> client, std::shared_ptr<Character> candidate,
                                              Gender otherPlayerGender);

    Gender GetSubjectFromName(std::string_view subjectName) override;

    // The gender the player's avatar is attracted to; female without an avatar.
    static Gender GetExGender();

private:
    Gender _otherPlayerGender;
};

} // namespace QOVA::Model
