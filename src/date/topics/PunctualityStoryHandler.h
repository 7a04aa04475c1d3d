#pragma once
#include "date/topics/DateStoryHandler.h"

namespace QOVA {

// The client arrived late: how late, and whether the candidate minds.
class PunctualityStoryHandler : public DateStoryHandler {
public:
    static constexpr int SlightlyLateMaxMinutes = 14;

    PunctualityStoryHandler();
    std::string StoryName() const override { return "Punctuality"; }
    // Sets "@minutesLate".
    void Setup(INodeHandlerRegister& handlerRegister) override;

    // How many minutes after the agreed time the client arrived; 0 when on time.
    static int MinutesLate();
};

} // namespace QOVA
