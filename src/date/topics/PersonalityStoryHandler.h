#pragma once
#include <string>

#include "date/topics/DateStoryHandler.h"
#include "engine/ObjectRef.h"
#include "model/progression/ConversationType.h"

namespace QOVA {

class UIClientCandidatePersonalityTraits;

// One of the five personality categories per run: a two-answer question from the category's
// table, the client's answer (a lie when the candidate would answer otherwise), the candidate's
// trait revealed and the match shown on the trait panels beside the table.
class PersonalityStoryHandler : public DateStoryHandler {
public:
    static constexpr const char* Story = "Personality";
    static constexpr const char* CategoryVariable = "persCategory";
    static constexpr int NumberOfCategories = 5;

    struct CategoryInfo {
        const char* questionTable;
        int trait;       // index into CharacterPersonality::Traits
        int responseKey; // first of the four "#presponse" keys
        Model::ConversationType conversationType;
    };
    // None outside 0..4.
    static const CategoryInfo* GetCategoryInfo(int category);
    // "#presponse" and the number in two digits.
    static std::string ResponseKey(int number);
    // The conversation type of a category; Unknown outside 0..4.
    static Model::ConversationType ConversationTypeForCategory(int category);

    explicit PersonalityStoryHandler(UIClientCandidatePersonalityTraits* personalityTraitsUI);

    std::string StoryName() const override { return Story; }
    void Setup(INodeHandlerRegister& handlerRegister) override;
    void Cleanup() override;

    int Category() const { return _personalityCategory; }
    bool ChosenClientPersonalityValue() const { return _chosenClientPersonalityValue; }
    const std::string& AnswerA() const { return _answerA; }
    const std::string& AnswerB() const { return _answerB; }

private:
    void SetupPersonalityCategory(OrvaData::StoryContext& context);
    void HadPersonalityConversation(OrvaData::StoryContext& context);
    void UpdateCandidatePersonality(OrvaData::StoryContext& context);
    void PersonalityOutcome(OrvaData::StoryContext& context);
    void TruthOrLieChoice(OrvaData::StoryContext& context);
    void GiveAnswer(OrvaData::StoryContext& context, bool answerA);

    int _personalityCategory = -1;
    std::string _personalityQuestionsTable;
    bool _clientPersonalityValue = false;
    bool _candidatePersonalityValue = false;
    bool _chosenClientPersonalityValue = false;
    std::string _answerA;
    std::string _answerB;
    std::string _buttonTextA;
    std::string _buttonTextB;
    std::string _buttonIconA;
    std::string _buttonIconB;
    Engine::ObjectRef<UIClientCandidatePersonalityTraits> _personalityTraitsUI;
};

} // namespace QOVA
