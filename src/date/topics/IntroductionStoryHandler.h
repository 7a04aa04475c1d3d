#pragma once
#include "date/topics/DateStoryHandler.h"

namespace QOVA {

// The couple meet: whether the client came too late, and whether the two share a name.
class IntroductionStoryHandler : public DateStoryHandler {
public:
    IntroductionStoryHandler();
    std::string StoryName() const override { return "Introduction"; }
};

} // namespace QOVA
