#pragma once
#include <array>
#include <memory>

#include "date/topics/DateStoryHandler.h"

namespace QOVA {

class SpreadsheetTable;

// The client guesses one of the candidate's interests, gives an opinion of it, and names an
// interest of their own, true or invented; the real interests talked about are remembered.
class InterestsStoryHandler : public DateStoryHandler {
public:
    static constexpr int NumChoices = 5;
    using Choices = std::array<std::string, NumChoices>;

    InterestsStoryHandler();
    ~InterestsStoryHandler() override;
    std::string StoryName() const override { return "Interests"; }
    void Setup(INodeHandlerRegister& handlerRegister) override;
    void OnStoryStarted() override;
    void Cleanup() override;

    // German: puts the interest's grammatical form where `symbol` stands in the line (first
    // occurrence); "_b" after the symbol asks for the alternative form, which also settles a
    // "@aufDarauf" or "@fürDafür" marker just before it.
    static void ReplaceGermanDialogueInterest(std::string& line, const std::string& symbol, const std::string& key,
                                              const SpreadsheetTable& forms);

    const Choices& CandidateInterestChoices() const { return _candidateInterestChoices; }
    const Choices& ClientInterestChoices() const { return _clientInterestChoices; }
    const std::string& ChosenCandidateInterest() const { return _chosenCandidateInterest; }
    const std::string& ChosenClientInterest() const { return _chosenClientInterest; }

private:
    void Choice(OrvaData::StoryContext& context);
    void ShowCandidateInterests(OrvaData::StoryContext& context);
    void ShowClientInterests(OrvaData::StoryContext& context);
    // A random interest key not among `taken`; empty when the table has none left.
    std::string GetRandomInterest(const std::vector<std::string>& taken) const;

    // Each list keeps its own options, so showing one never changes the other.
    Choices _candidateInterestChoices;
    Choices _clientInterestChoices;
    bool _candidateInterestChoicesGenerated = false;
    bool _clientInterestChoicesGenerated = false;
    std::string _chosenCandidateInterest;
    std::string _chosenClientInterest;
    bool _choseActualCandidateInterest = false;
    bool _choseActualClientInterest = false;
    bool _installedLineProcessor = false;
    std::shared_ptr<SpreadsheetTable> _interestsTable;
};

} // namespace QOVA
