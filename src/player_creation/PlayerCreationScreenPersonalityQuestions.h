#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "player_creation/PlayerCreationScreen.h"

namespace QOVA {

class BelvyPersonalityQuestion;
class UIPersonalityQuestionsProgressBar;

// The introduction to the questions: a line of the hostess.
class PlayerCreationScreenPersonalityQuestionsInfo : public PlayerCreationScreen {
public:
    void Show() override;
    void ApplyScreenToCharacter(Model::Character&) override {}
};

enum class QuestionType { ActiveRelaxed = 0, ControlledCarefree = 1, IntrovertExtrovert = 2, OldNew = 3, RomanticSpicy = 4 };

// Fifteen two-option questions, three drawn from each trait's table; a trait is set when at least
// two of its three answers chose the first option.
class PlayerCreationScreenPersonalityQuestions : public PlayerCreationScreen {
public:
    static constexpr int QuestionsPerTrait = 3;
    static constexpr int TotalQuestions = 15;
    static constexpr std::array<const char*, 5> Tables = {
        "personality_questions_active_relaxed", "personality_questions_controlled_carefree",
        "personality_questions_introvert_extrovert", "personality_questions_oldschool_newschool",
        "personality_questions_romantic_spicy"};

    struct Parts {
        BelvyPersonalityQuestion* question = nullptr;
        UIPersonalityQuestionsProgressBar* progressBar = nullptr;
        std::array<UIButton*, 2> optionButtons{};
        std::array<Engine::UI::Image*, 2> ticks{};
        std::array<Engine::UI::Image*, 2> optionImages{};
    };
    void SetScreenParts(const Parts& parts) { _parts = parts; }

    void Setup(const std::shared_ptr<Model::Character>& character) override;
    void Show() override { ShowAt(0); }
    void ShowAt(int questionIndex);
    void ApplyScreenToCharacter(Model::Character& character) override;

    bool IsOnFirstQuestion() const { return _questionIndex == 0; }
    // Past the last drawn question too, so a short table never leaves the player stuck.
    bool IsOnLastQuestion() const { return _questionIndex >= LastQuestionIndex(); }
    void NextQuestion();
    void PreviousQuestion();
    void OnButtonClick(int option);

    int QuestionIndex() const { return _questionIndex; }
    int QuestionCount() const { return static_cast<int>(_questions.size()); }
    int Answer(int index) const { return _answers[static_cast<std::size_t>(index)]; }
    const std::vector<std::string>& QuestionRow(int index) const { return _questions[static_cast<std::size_t>(index)]; }
    static QuestionType GetQuestionType(int index) { return static_cast<QuestionType>(index / QuestionsPerTrait); }

    bool TraitValue(int group) const;
    bool ActiveTrait() const { return TraitValue(0); }
    bool ControllingTrait() const { return TraitValue(1); }
    bool IntrovertTrait() const { return TraitValue(2); }
    bool OldTrait() const { return TraitValue(3); }
    bool RomanticTrait() const { return TraitValue(4); }

private:
    void DrawQuestions();
    void ShowQuestion();
    int LastQuestionIndex() const;
    int GroupOf(int index) const;

    Parts _parts;
    // Each drawn row with the trait group it belongs to.
    std::vector<std::vector<std::string>> _questions;
    std::vector<int> _groups;
    std::array<int, TotalQuestions> _answers{};
    bool _drawn = false;
    int _questionIndex = 0;
    bool _firstGamepadSelection = true;
};

} // namespace QOVA
