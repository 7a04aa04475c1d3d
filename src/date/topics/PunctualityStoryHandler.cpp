/*
 * Sorts the client's arrival into on time, slightly late or very late, and sends the story on by
 * that and by the candidate's affluence.
 */
#include "date/topics/PunctualityStoryHandler.h"

#include "core/story/StoryContext.h"
#include "date/topics/RestaurantStoryHandler.h"
#include "model/dates/PreDateInfo.h"

namespace QOVA {

PunctualityStoryHandler::PunctualityStoryHandler() {
    AddPrototype("Client On Time?", [](OrvaData::StoryContext& context) {
        // The limit itself still counts as slight: 14 minutes gives "Slightly Late", 15 gives
        // "Very Late".
        const int late = MinutesLate();
        context.GoToNamedOutput(late <= 0 ? "On Time" : late > SlightlyLateMaxMinutes ? "Very Late" : "Slightly Late");
    });
    AddPrototype("Candidate Cares?", [](OrvaData::StoryContext& context) {
        GoToYesNo(context, RestaurantStoryHandler::CandidateAffluence() >= 2);
    });
    AddPrototype("Did Use Salon?", [](OrvaData::StoryContext& context) { context.GoToNamedOutput("No"); });
}

void PunctualityStoryHandler::Setup(INodeHandlerRegister& handlerRegister) {
    DateStoryHandler::Setup(handlerRegister);
    AddLocalisedStringForGameTextSymbol("@minutesLate", std::to_string(MinutesLate()));
}

int PunctualityStoryHandler::MinutesLate() {
    const auto* preDate = CurrentPreDateInfo();
    if (!preDate) return 0;
    // The countdown goes negative once the agreed time has passed, so -20 means 20 minutes late;
    // zero or more is on time.
    const int minutes = preDate->MinutesUntilDate;
    return minutes < 0 ? -minutes : 0;
}

} // namespace QOVA
