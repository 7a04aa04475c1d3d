#pragma once
#include <array>
#include <string>

#include "date/topics/DateStoryHandler.h"

namespace QOVA {

// Jobs: the client judges the candidate's job (truth or a flattering lie) and says what they do
// themselves, their real job or one of two invented ones; the income question then rates the
// job the client claimed.
class OccupationStoryHandler : public DateStoryHandler {
public:
    static constexpr const char* Story = "Occupation";
    static constexpr const char* Table = "occupations";
    // Gives up drawing invented jobs after this many tries, for a table with too few jobs.
    static constexpr int MaxJobDraws = 200;

    // A job of "occupations" that is neither of the two real jobs nor already offered; empty
    // when the table has no such job.
    static std::string GetRandomOccupationForClient(const std::string& clientJob, const std::string& candidateJob,
                                                    const std::array<std::string, 3>& offered);
    // The job's "Success" cell, at least 1 (a cell that is not a number counts 0).
    static int IncomeRatingForJob(const std::string& jobKey);

    OccupationStoryHandler();

    std::string StoryName() const override { return Story; }
    void Setup(INodeHandlerRegister& handlerRegister) override;
    void Cleanup() override;

    const std::array<std::string, 3>& OccupationChoices() const { return _occupationChoices; }
    // The job the client claimed in this run, else the client's real job.
    std::string ClaimedOccupation() const;

private:
    void Choice(OrvaData::StoryContext& context);
    void ClientJobChoice(OrvaData::StoryContext& context, StoryHandlerChoiceBubbleHelper::ChoiceBubbleContext& bubble);
    void IncomeRating(OrvaData::StoryContext& context);

    std::array<std::string, 3> _occupationChoices;
    bool _clientOccupationChoicesGenerated = false;
    std::string _chosenClientOccupation;
    bool _occupationClaimed = false;
};

} // namespace QOVA
