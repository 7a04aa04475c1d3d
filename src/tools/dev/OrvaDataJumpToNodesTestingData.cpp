/*
 * Redirects a story under test: CheckAndDoJump asks FindMatch for the first entry that fits the
 * node being left, schedules a jump to that entry's target and returns true before the jump has
 * run.
 */
#include "tools/dev/OrvaDataJumpToNodesTestingData.h"

#include <memory>

#include "core/helpers/DelayedCall.h"
#include "core/story/StoryContext.h"
#include "platform/Log.h"

namespace QOVA::Tools {

const OrvaDataJumpToNodesTestingData::JumpToNodeData*
OrvaDataJumpToNodesTestingData::FindMatch(std::string_view storyName, std::string_view nodeId,
                                          std::string_view outputName) const {
    for (const auto& entry : _entries) {
        // List order settles overlaps: an entry for any story and any output from node "n1" hides
        // a later, exact entry for "n1". The node id has no such wildcard and must be equal.
        if (!entry.storyName.empty() && entry.storyName != storyName) continue;
        if (!entry.fromNodeOutput.empty() && entry.fromNodeOutput != outputName) continue;
        if (entry.fromNodeId == nodeId) return &entry;
    }
    return nullptr;
}

bool OrvaDataJumpToNodesTestingData::CheckAndDoJump(OrvaData::StoryContext& context, std::string_view outputName) {
    if (!_enabled) return false;
    const JumpToNodeData* match = FindMatch(context.StoryName(), context.CurrentNode().ID(), outputName);
    if (!match) return false;
    // The story finishes handling this node first; the context may be gone by then.
    std::weak_ptr<OrvaData::StoryContext> weak = context.shared_from_this();
    // Copied, because the lambda runs after this call, when the entry behind `match` may have
    // changed or gone.
    std::string target = match->toNodeId;
    DelayedCall::AfterSeconds(0, [weak, target] {
        if (auto story = weak.lock()) story->JumpToNode(target);
    });
    Platform::Log::Message("Interrupting story flow from node with id (" + match->fromNodeId +
                           "). Jumping to node with id (" + target + ")");
    return true;
}

} // namespace QOVA::Tools
