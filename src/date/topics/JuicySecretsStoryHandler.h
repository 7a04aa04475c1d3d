#pragma once
#include <array>
#include <memory>

#include "date/topics/DateStoryHandler.h"

namespace QOVA {

class SpreadsheetTable;
class UIChemistryDisplay;

namespace Model {
class JuicySecret;
}

// The client uncovers the candidate's embarrassing secrets, one level of topic per question;
// the progress lives in the client's history with the candidate, so it goes on next date.
class JuicySecretsStoryHandler : public DateStoryHandler {
public:
    static constexpr float SIXTEEN_NINE_ASPECT = 16.0f / 9.0f;
    static constexpr const char* TopicsTable = "juicy_secrets_topics";
    static constexpr const char* FirstQuestionSheet = "secrets_questions_first";
    static constexpr const char* FirstTryAchievement = "#achievement4";
    static constexpr const char* AllSecretsAchievement = "#achievement6";
    static constexpr const char* BubbleTutorial = "#tutorial107";
    static constexpr const char* RevealedStat = "juicySecretsRevealed";
    static constexpr float GameOverAnswerDelay = 1.0f;
    // On a screen narrower than 16:9 the vials move aside before the first question.
    static constexpr float NarrowMoveDelay = 0.3f, NarrowMoveSeconds = 0.5f, NarrowBubbleDelay = 1.2f;
    static constexpr float NarrowReturnSeconds = 0.3f;

    JuicySecretsStoryHandler();
    std::string StoryName() const override { return "Embarrassing"; }
    void Setup(INodeHandlerRegister& handlerRegister) override;
    void Cleanup() override;

    // The sheet of question `number` (1..3) about the root topic of that name.
    static std::string QuestionSheetName(const std::string& rootTopicName, int number);

    const std::shared_ptr<Model::JuicySecret>& CurrentJuicySecret() const { return _currentJuicySecret; }

private:
    void CheckStartQuestion(OrvaData::StoryContext& context);
    void Choice(OrvaData::StoryContext& context);
    void ShowQuestion(OrvaData::StoryContext& context, int number);
    void PickQuestion(OrvaData::StoryContext& context, int number, const std::string& option, bool correct,
                      const std::string& parentKey, const std::string& rootKey);
    void ShowContinue(OrvaData::StoryContext& context);
    void ClientHasTopic(OrvaData::StoryContext& context);
    void ClientMatchesSecret(OrvaData::StoryContext& context);
    void SetClientMatchLines(const std::string& condition, const std::string& clientSecretKey);
    bool AllSecretsRevealed() const;
    void IsGameOver(OrvaData::StoryContext& context);
    void PresentBubble(OrvaData::StoryContext& context, const ChoiceBubbleContext& bubble);
    static UIChemistryDisplay* ChemistryDisplay();
    static bool IsNarrowScreen();
    void SetSymbol(const std::string& symbol, const std::string& text);
    void RemoveTopicSymbols();

    std::shared_ptr<Model::JuicySecret> _currentJuicySecret;
    bool _startedFromFirstQuestion = false;
    bool _startedFromSecondQuestionWithOneAnswer = false;
    bool _hasAnsweredIncorrectly = false;
    bool _movedChemistryDisplay = false;
    std::array<std::string, 3> _initialTopicsKeyForCandidateArray;
};

} // namespace QOVA
