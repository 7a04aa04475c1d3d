#pragma once
#include <array>
#include <string>
#include <vector>

#include "model/progression/ConversationType.h"
#include "platform/EnumInfo.h"
#include "platform/serialization/DataTreeValue.h"

namespace QOVA::Model {

// What a client and a candidate have talked about over their dates.
class ConversationHistory {
public:
    QOVA_NESTED_FLAGS_ENUM(FaceSpecificDiscussions, None = 0, ClientFacialHair = 1, ClientMakeup = 2,
                           CandidateFacialHair = 4, CandidateMakeup = 8)

    static constexpr int NUMBER_OF_PERSONALITY_TOPICS = 5;

    // Interest keys already discussed.
    std::vector<std::string> Hobbies;
    // Each conversation type once.
    std::vector<ConversationType> DiscussedTopics;
    // The personality topics discussed, by trait index.
    std::array<bool, NUMBER_OF_PERSONALITY_TOPICS> Personality{};

    FaceSpecificDiscussions FaceDiscussions() const { return _faceSpecificDiscussions; }
    void AddFaceSpecificDiscussion(FaceSpecificDiscussions flag);
    bool DiscussedClientFacialHair() const { return Has(FaceSpecificDiscussions::ClientFacialHair); }
    bool DiscussedClientMakeup() const { return Has(FaceSpecificDiscussions::ClientMakeup); }
    bool DiscussedCandidateFacialHair() const { return Has(FaceSpecificDiscussions::CandidateFacialHair); }
    bool DiscussedCandidateMakeup() const { return Has(FaceSpecificDiscussions::CandidateMakeup); }

    // DiscussedTopics, then the personality type of each personality topic had.
    std::vector<ConversationType> GetAllDiscussedTopics() const;

    static void Describe(Platform::DataTreeSchema<ConversationHistory>& s) {
        s.Member("Hobbies", &ConversationHistory::Hobbies)
            .Member("DiscussedTopics", &ConversationHistory::DiscussedTopics)
            .Member("_faceSpecificDiscussions", &ConversationHistory::_faceSpecificDiscussions)
            .Member("Personality", &ConversationHistory::Personality);
    }

private:
    bool Has(FaceSpecificDiscussions flag) const {
        return (static_cast<int>(_faceSpecificDiscussions) & static_cast<int>(flag)) != 0;
    }

    FaceSpecificDiscussions _faceSpecificDiscussions = FaceSpecificDiscussions::None;
};

} // namespace QOVA::Model
