/*
 * Draws up to three random questions from each trait table, walks the player through them and
 * turns the answers into five yes-or-no traits. Questions, trait groups and answers run in
 * parallel by question index, and an answer is 0 while open, else 1 or 2 for the option. ShowAt,
 * NextQuestion and PreviousQuestion move the index, switch Continue off and call ShowQuestion;
 * OnButtonClick records a choice and switches Continue on. The traits are computed from the
 * answers when asked for, not stored.
 */
#include "player_creation/PlayerCreationScreenPersonalityQuestions.h"

#include <algorithm>
#include <numeric>

#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetTable.h"
#include "core/toolbox/ArrayToolbox.h"
#include "engine/ui/EventSystem.h"
#include "input/InputManager.h"
#include "input/UISelectableCandidate.h"
#include "model/characters/Character.h"
#include "model/text/GameText.h"
#include "platform/Log.h"
#include "player_creation/PlayerCreationArt.h"
#include "player_creation/UIPersonalityQuestionsProgressBar.h"
#include "shell/Top.h"
#include "shell/audio/OneShotAudio.h"
#include "ui/BelvyPersonalityQuestion.h"

namespace QOVA {

void PlayerCreationScreenPersonalityQuestionsInfo::Show() {
    SetContinueInteractable(true);
    MakeVisible();
    if (!IsShowcaseMode) ShowBelvyMessage(BelvySpeech(), "#belvyNewPlayer08");
}

void PlayerCreationScreenPersonalityQuestions::DrawQuestions() {
    _questions.clear();
    _groups.clear();
    for (int group = 0; group < static_cast<int>(Tables.size()); ++group) {
        auto table = SpreadsheetDatabase::Instance().GetTable(Tables[static_cast<std::size_t>(group)]);
        // Row 0 is not drawn, so a table needs at least two rows to give a question. A skipped
        // table shortens the questionnaire instead of stopping it.
        if (!table || table->Length() < 2) {
            Platform::Log::Warning(std::string("[PlayerCreation] No questions in ") + Tables[static_cast<std::size_t>(group)]);
            continue;
        }
        std::vector<int> rows(static_cast<std::size_t>(table->Length() - 1));
        std::iota(rows.begin(), rows.end(), 1);
        VXToolbox::ArrayToolbox::Shuffle(rows, true);
        // A table of length 3 has only rows 1 and 2 to offer, so two questions are taken instead
        // of three.
        int take = std::min<int>(QuestionsPerTrait, static_cast<int>(rows.size()));
        for (int i = 0; i < take; ++i) {
            _questions.push_back(table->Item(rows[static_cast<std::size_t>(i)]));
            _groups.push_back(group);
        }
    }
    _answers.fill(0);
    _drawn = true;
}

int PlayerCreationScreenPersonalityQuestions::LastQuestionIndex() const {
    // Fifteen questions give 14. With none drawn the outer max turns -1 into 0, so the index stays
    // valid as a position.
    return std::max(0, std::min(TotalQuestions, QuestionCount()) - 1);
}

// The recorded group is needed because a short or missing table shifts later questions: without
// the first table, question 0 belongs to group 1, while 0 / 3 would say 0.
int PlayerCreationScreenPersonalityQuestions::GroupOf(int index) const {
    if (index >= 0 && index < static_cast<int>(_groups.size())) return _groups[static_cast<std::size_t>(index)];
    return index / QuestionsPerTrait;
}

// Answers 1, 2, 1 make the trait true; 1, 0, 2 do not, as an open question counts for nothing. A
// group with a single drawn question can't reach two.
bool PlayerCreationScreenPersonalityQuestions::TraitValue(int group) const {
    int firsts = 0;
    for (int i = 0; i < QuestionCount() && i < TotalQuestions; ++i)
        if (GroupOf(i) == group && _answers[static_cast<std::size_t>(i)] == 1) ++firsts;
    return firsts >= 2;
}

void PlayerCreationScreenPersonalityQuestions::Setup(const std::shared_ptr<Model::Character>& character) {
    PlayerCreationScreen::Setup(character);
    // Drawn once per screen object, so a later Setup keeps the same questions and the answers
    // given so far.
    if (!_drawn) DrawQuestions();
    if (IsShowcaseMode && character && character->Personality) {
        const auto& p = *character->Personality;
        // The order must match Tables, because GroupOf indexes this array. With full tables, a set
        // romantic trait answers questions 12 to 14 with option 1.
        const bool traits[] = {p.ActiveTrait(), p.ControllingTrait(), p.IntrovertTrait(), p.OldTrait(), p.RomanticTrait()};
        for (int i = 0; i < QuestionCount() && i < TotalQuestions; ++i)
            _answers[static_cast<std::size_t>(i)] = traits[GroupOf(i)] ? 1 : 2;
    }
}

void PlayerCreationScreenPersonalityQuestions::ShowAt(int questionIndex) {
    _questionIndex = std::clamp(questionIndex, 0, LastQuestionIndex());
    if (_parts.progressBar) _parts.progressBar->SetQuestionIndex(_questionIndex);
    // Must precede ShowQuestion, which switches Continue back on when the question already has an
    // answer.
    SetContinueInteractable(false);
    MakeVisible();
    ShowQuestion();
    if (_parts.progressBar) _parts.progressBar->Setup();
}

void PlayerCreationScreenPersonalityQuestions::ShowQuestion() {
    for (std::size_t i = 0; i < 2; ++i) {
        if (_parts.optionButtons[i]) PlayerCreationArt::SetChosenStyle(_parts.optionButtons[i], false);
        if (_parts.ticks[i]) _parts.ticks[i]->GetGameObject()->SetActive(false);
    }
    // With the index held to LastQuestionIndex, this happens only when no question was drawn; both
    // options are already unmarked by then.
    if (_questionIndex >= QuestionCount()) return;
    const auto& row = _questions[static_cast<std::size_t>(_questionIndex)];
    auto cell = [&](std::size_t column) {
        // A row too short for a column gives empty text instead of reading past its end.
        return column < row.size() ? Model::GameText::GetString(row[column]) : std::string();
    };
    if (_parts.question) _parts.question->Show(cell(2), cell(3), cell(4));
    int group = GroupOf(_questionIndex);
    for (std::size_t i = 0; i < 2; ++i) {
        if (_parts.optionButtons[i] && _parts.optionButtons[i]->Label())
            _parts.optionButtons[i]->Label()->SetText(cell(5 + i));
        if (_parts.optionImages[i]) _parts.optionImages[i]->sprite = PlayerCreationArt::TraitIcon(group, i == 0);
    }
    if (_parts.progressBar) _parts.progressBar->SetQuestionIndex(_questionIndex);
    // Replaying the stored answer marks its option and enables Continue, so going back to an
    // answered question does not demand a new choice.
    int answer = _answers[static_cast<std::size_t>(_questionIndex)];
    if (answer == 1 || answer == 2) OnButtonClick(answer);
    // Each question opens with the keys' and the pad's focus on its first answer.
    Top* top = Top::Instance();
    InputManager* input = top ? top->GetInputManager() : nullptr;
    auto* events = Engine::UI::EventSystem::Current();
    if (input && events && input->FollowsFocus() && _parts.optionButtons[0] &&
        _parts.optionButtons[0]->GetGameObject()->ActiveInHierarchy() && answer != 1 && answer != 2)
        events->SetSelectedGameObject(_parts.optionButtons[0]->GetGameObject());
}

// Options count from 1 and the arrays from 0: option 2 marks index 1 and unmarks index 0. Other
// values are ignored.
void PlayerCreationScreenPersonalityQuestions::OnButtonClick(int option) {
    if (option != 1 && option != 2) return;
    for (std::size_t i = 0; i < 2; ++i) {
        if (_parts.optionButtons[i])
            PlayerCreationArt::SetChosenStyle(_parts.optionButtons[i], static_cast<int>(i) + 1 == option);
        if (_parts.ticks[i]) _parts.ticks[i]->GetGameObject()->SetActive(static_cast<int>(i) + 1 == option);
    }
    OneShotAudio::Event("GenericMakeSelectionSFX")();
    if (_questionIndex < TotalQuestions) _answers[static_cast<std::size_t>(_questionIndex)] = option;
    SetContinueInteractable(true);
    Top* top = Top::Instance();
    InputManager* input = top ? top->GetInputManager() : nullptr;
    // Only the first choice after NextQuestion registers Continue with the input manager; changing
    // the answer afterwards does not repeat it.
    if (input && input->FollowsFocus() && _firstGamepadSelection) {
        if (UIButton* button = ContinueButton())
            if (auto* candidate = button->GetComponent<UISelectableCandidate>()) input->RegisterSelectable(candidate, true);
        _firstGamepadSelection = false;
    }
}

void PlayerCreationScreenPersonalityQuestions::NextQuestion() {
    // On the last question the index stays put, for example at 14 of 0 to 14.
    _questionIndex = std::min(_questionIndex + 1, LastQuestionIndex());
    SetContinueInteractable(false);
    // Set before ShowQuestion, since a replayed answer there may already use the flag up.
    _firstGamepadSelection = true;
    ShowQuestion();
}

void PlayerCreationScreenPersonalityQuestions::PreviousQuestion() {
    _questionIndex = std::max(_questionIndex - 1, 0);
    SetContinueInteractable(false);
    ShowQuestion();
}

// The five traits are written whatever was answered; one with fewer than two first-option answers
// is stored as false.
void PlayerCreationScreenPersonalityQuestions::ApplyScreenToCharacter(Model::Character& character) {
    character.AddPersonalityData();
    auto& p = *character.Personality;
    p.SetActiveTrait(ActiveTrait());
    p.SetControllingTrait(ControllingTrait());
    p.SetIntrovertTrait(IntrovertTrait());
    p.SetOldTrait(OldTrait());
    p.SetRomanticTrait(RomanticTrait());
}

} // namespace QOVA
