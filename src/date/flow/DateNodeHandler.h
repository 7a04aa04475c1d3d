#pragma once
#include <string>

#include "core/story/INodeHandlerRegister.h"

namespace OrvaData {
class StoryContext;
}

namespace QOVA {

// The story nodes that ask about the date in progress: "dateNumber", "checkCandidateWalkout" and
// "updateWorstFailStat". Keeps no state; the facts are read from the current game when a node runs.
class DateNodeHandler {
public:
    static constexpr const char* DateNumberNode = "dateNumber";
    static constexpr const char* CheckCandidateWalkoutNode = "checkCandidateWalkout";
    static constexpr const char* UpdateWorstFailStatNode = "updateWorstFailStat";
    static constexpr const char* WorstFailStat = "worstFail";

    void Setup(INodeHandlerRegister& nodeRegister);

    static void GetDateNumberHandler(OrvaData::StoryContext& context);
    static void CheckCandidateWalkoutHandler(OrvaData::StoryContext& context);
    static void UpdateWorstMinigameFailStatHandler(OrvaData::StoryContext& context);

    // "Ex Game Fail" -> "ex_game_fail".
    static std::string WorstFailKey(const std::string& storyName);
};

} // namespace QOVA
