/*
 * Records discussed subjects as bit flags, a type list and per-trait booleans, and merges the last
 * two into one list on request.
 */
#include "model/dates/ConversationHistory.h"

namespace QOVA::Model {

void ConversationHistory::AddFaceSpecificDiscussion(FaceSpecificDiscussions flag) {
    // ORing keeps the earlier flags, so adding the same one twice changes nothing.
    _faceSpecificDiscussions = static_cast<FaceSpecificDiscussions>(static_cast<int>(_faceSpecificDiscussions) |
                                                                    static_cast<int>(flag));
}

std::vector<ConversationType> ConversationHistory::GetAllDiscussedTopics() const {
    std::vector<ConversationType> topics = DiscussedTopics;
    // Index 0 becomes Activity and index 4 the fourth value after it, so the five personality
    // types must stay consecutive and in trait order in ConversationType.
    for (int i = 0; i < NUMBER_OF_PERSONALITY_TOPICS; ++i)
        if (Personality[static_cast<std::size_t>(i)])
            topics.push_back(static_cast<ConversationType>(static_cast<int>(ConversationType::Activity) + i));
    return topics;
}

} // namespace QOVA::Model
