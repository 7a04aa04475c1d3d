#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "tools/dev/OrvaDebugTestingData.h"

namespace OrvaData {
class StoryContext;
}

namespace QOVA::Tools {

// Skips part of a story while testing: leaving a node by an output jumps to another node instead.
class OrvaDataJumpToNodesTestingData : public OrvaDebugTestingData<OrvaDataJumpToNodesTestingData> {
public:
    struct JumpToNodeData {
        // Empty story name or output: any story, any output.
        std::string storyName;
        std::string fromNodeId;
        std::string fromNodeOutput;
        std::string toNodeId;
    };
    std::vector<JumpToNodeData> _entries;

    // Whether a jump was scheduled for the context's current node; the jump runs a frame later.
    bool CheckAndDoJump(OrvaData::StoryContext& context, std::string_view outputName);
    // The first entry matching the story, node and output, or none.
    const JumpToNodeData* FindMatch(std::string_view storyName, std::string_view nodeId,
                                    std::string_view outputName) const;
};

} // namespace QOVA::Tools
