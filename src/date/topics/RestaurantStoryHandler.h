#pragma once
#include "date/topics/DateStoryHandler.h"
#include "model/dates/DateVenue.h"

namespace QOVA {

// Whether the venue suits the candidate's wealth, and whether the couple came back to it.
class RestaurantStoryHandler : public DateStoryHandler {
public:
    RestaurantStoryHandler();
    std::string StoryName() const override { return "Restaurant"; }
    // Reads the candidate's affluence and the venue's difficulty for this run.
    void Setup(INodeHandlerRegister& handlerRegister) override;

    // The candidate job's "Success" value in "occupations"; 0 when it is missing or not a number.
    static int CandidateAffluence();
    // "Yes 2 Star", "Yes 3 Star" or "No".
    static std::string Unimpressed(int affluence, int difficulty);
    // The score level of an impressed candidate, 0 when not impressed.
    static int ImpressedScoreLevel(int affluence, int difficulty);
    // "No", "Back to Back", "Three Times" or "Date 1 and 3 Revisit" over the venues of the
    // couple's dates, the current one last.
    static std::string Revisit(const std::vector<Model::DateVenue>& venues);

    int CandidateAffluenceLevel() const { return _candidateAffluenceLevel; }
    int RestaurantDifficultyLevel() const { return _restaurantDifficultyLevel; }

private:
    int _candidateAffluenceLevel = 1;
    int _restaurantDifficultyLevel = 1;
};

} // namespace QOVA
