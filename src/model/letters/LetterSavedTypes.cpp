/*
 * Requests the schemas of three letter kinds and ignores the results; the calls matter only for
 * making the kinds known before a mailbox is read.
 */
#include "model/letters/LetterSavedTypes.h"

#include "model/letters/LetterFriendsLeaderboard.h"
#include "model/letters/LetterMatchedCouple.h"
#include "model/letters/LetterOnlineAvatar.h"
#include "platform/serialization/DataTreeSerializer.h"

namespace QOVA::Model {

void LetterSavedTypes::Register() {
    Platform::DataTreeSchemaOf<LetterMatchedCouple>();
    Platform::DataTreeSchemaOf<LetterOnlineAvatar>();
    Platform::DataTreeSchemaOf<LetterFriendsLeaderboard>();
}

} // namespace QOVA::Model
