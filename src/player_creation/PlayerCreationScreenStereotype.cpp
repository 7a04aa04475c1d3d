/*
 * Scores ten stereotypes for a character, offers the best ones as buttons and keeps the player's
 * pick. The Setup overload with interests and occupation must run before Show, since it fills the
 * offers and buttons that Show only fades in. Show runs a chain of tweens, each started by the end
 * of the one before, and Reveal finally makes the buttons usable. A click goes to
 * SelectStereotype, which stores an index into the offers, and ApplyScreenToCharacter turns that
 * index into the character's stereotype.
 */
#include "player_creation/PlayerCreationScreenStereotype.h"

#include <algorithm>
#include <numeric>

#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetTable.h"
#include "core/toolbox/StringToolbox.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "model/characters/Character.h"
#include "model/characters/CharacterFeatureStrings.h"
#include "model/characters/StereotypeHelper.h"
#include "model/characters/generation/CharacterCreationParameters.h"
#include "model/characters/generation/CharacterCreator.h"
#include "model/matchmaking/CharacterScoring.h"
#include "model/progression/Player.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "player_creation/PlayerCreationArt.h"
#include "shell/Top.h"
#include "shell/audio/OneShotAudio.h"
#include "shell/audio/VocalTools.h"
#include "ui/BelvyMessageSpeech.h"

namespace QOVA {



namespace {
// Adds one table row to the running totals, so it can be called repeatedly on the same scores. An
// empty key, a null table, an unknown key or the header row adds nothing.
void AddRow(const SpreadsheetTable* table, const std::string& key, PlayerCreationScreenStereotype::Scores& scores) {
    if (!table || key.empty()) return;
    int row = table->GetRowIndexByKey(key);
    if (row <= 0) return;
    const auto& cells = table->Item(row);
    for (int s = 0; s < PlayerCreationScreenStereotype::StereotypeCount; ++s) {
        // Columns are found by name, so their order in the sheet need not follow the enumeration.
        // A missing column or a short row leaves that stereotype's total alone.
        int column = table->GetColumnIndexByName(Model::CharacterScoring::ColumnName(static_cast<Model::Stereotype>(s)));
        if (column < 0 || column >= static_cast<int>(cells.size())) continue;
        std::int32_t value = 0;
        if (VXToolbox::StringToolbox::TryParseInt(cells[static_cast<std::size_t>(column)], value))
            scores[static_cast<std::size_t>(s)] += value;
    }
}

// Alpha alone doesn't stop input: a group at alpha 0 would still catch clicks, so both input flags
// are set along with it.
void SetGroup(Engine::UI::CanvasGroup* group, float alpha, bool interactive) {
    if (!group) return;
    group->alpha = alpha;
    group->interactable = interactive;
    group->blocksRaycasts = interactive;
}
} // namespace

// Plain sum over the interests and the occupation. If a stereotype's cells hold 2 and 1 for two
// interests and 3 for the job, its score is 6. A key listed twice counts twice.
PlayerCreationScreenStereotype::Scores
PlayerCreationScreenStereotype::ScoreTablesByKey(const std::vector<std::string>& interestKeys,
                                                 const std::string& occupationKey) {
    Scores scores{};
    auto& db = SpreadsheetDatabase::Instance();
    auto interests = db.GetTable("interests");
    for (const auto& key : interestKeys) AddRow(interests.get(), key, scores);
    auto occupations = db.GetTable("occupations");
    AddRow(occupations.get(), occupationKey, scores);
    return scores;
}

// Builds one temporary character per stereotype, with the player's gender, and lets it judge the
// player's look. Each judge's rating becomes the score of its own stereotype.
PlayerCreationScreenStereotype::Scores PlayerCreationScreenStereotype::ScoreLook(const Model::Character& character) {
    Scores scores{};
    const auto& appearance = character.Appearance;
    for (int s = 0; s < StereotypeCount; ++s) {
        auto judgeRecord = Model::Character::Create(0);
        Model::Character& judge = *judgeRecord;
        Model::CharacterCreationParameters parameters;
        parameters.stereotype = static_cast<Model::Stereotype>(s);
        parameters.gender = character.Gender;
        Model::CharacterCreator::SetupSpecificCharacter(judge, parameters, false);
        int face = 0;
        // Just one face score counts: makeup comes before facial hair, and the clean face score
        // applies when there is neither.
        if (appearance.HasMakeup())
            face = Model::CharacterScoring::ScoreMakeup(judge, appearance);
        else if (appearance.Features.count(Model::CharacterFeatureStrings::facialHair) > 0)
            face = Model::CharacterScoring::ScoreFacialHair(judge, appearance);
        else
            face = Model::CharacterScoring::ScoreCleanFace(judge, character);
        scores[static_cast<std::size_t>(s)] = Model::CharacterScoring::ScoreHairstyle(judge, appearance, false) + face +
                                              Model::CharacterScoring::ScoreClothes(judge, appearance);
    }
    return scores;
}

std::vector<Model::Stereotype> PlayerCreationScreenStereotype::ChooseOffered(const Scores& scores) {
    std::vector<int> order(StereotypeCount);
    std::iota(order.begin(), order.end(), 0);
    // Sorts stereotype numbers, not scores. The sort must be stable so that equal scores stay in
    // enumeration order and the offers are the same each time.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return scores[static_cast<std::size_t>(a)] > scores[static_cast<std::size_t>(b)];
    });
    int best = scores[static_cast<std::size_t>(order[0])];
    std::vector<Model::Stereotype> offered{static_cast<Model::Stereotype>(order[0]), static_cast<Model::Stereotype>(order[1])};
    // With sorted scores 7, 5, 5 the third is offered, since 5 >= 7 - 2; with 7, 5, 4 it isn't.
    // The second is offered however far behind it is, and a fourth isn't offered even when it ties
    // with the third.
    if (scores[static_cast<std::size_t>(order[2])] >= best - 2) offered.push_back(static_cast<Model::Stereotype>(order[2]));
    return offered;
}

// Stereotypes without a case of their own, Edgy among them, share the default message.
std::string PlayerCreationScreenStereotype::GetStereotypeMessageKey(Model::Stereotype stereotype) {
    switch (stereotype) {
    case Model::Stereotype::Vintage: return "#belvyNewPlayer25";
    case Model::Stereotype::Hipster: return "#belvyNewPlayer33";
    case Model::Stereotype::Chic: return "#belvyNewPlayer27";
    case Model::Stereotype::Arty: return "#belvyNewPlayer28";
    case Model::Stereotype::Practical: return "#belvyNewPlayer29";
    case Model::Stereotype::Sporty: return "#belvyNewPlayer30";
    case Model::Stereotype::Glam: return "#belvyNewPlayer31";
    case Model::Stereotype::Geeky: return "#belvyNewPlayer32";
    case Model::Stereotype::Academic: return "#belvyNewPlayer26";
    default: return "#belvyNewPlayer24";
    }
}

void PlayerCreationScreenStereotype::Setup(const std::vector<std::string>& interestKeys,
                                           const std::string& occupationKey,
                                           const std::shared_ptr<Model::Character>& character) {
    SetContinueInteractable(false);
    _scores = ScoreTablesByKey(interestKeys, occupationKey);
    if (character) {
        Scores look = ScoreLook(*character);
        // Look and table points weigh the same: 4 from the tables and 3 from the look make 7.
        for (std::size_t i = 0; i < _scores.size(); ++i) _scores[i] += look[i];
    }
    _offered = ChooseOffered(_scores);
    // The index refers to the list of offers, so an earlier pick means nothing once that list is
    // rebuilt.
    _selected = -1;
    // Only used to word the button labels.
    Model::Gender gender = character ? character->Gender : Model::Gender::Male;
    for (std::size_t i = 0; i < _parts.buttons.size(); ++i) {
        UIButton* button = _parts.buttons[i];
        if (!button) continue;
        bool used = i < _offered.size();
        button->GetGameObject()->SetActive(used);
        // Two or three offers sit centred, side by side.
        if (auto* rect = Engine::UI::RectTransform::Of(button->GetGameObject())) {
            // Offsets are counted from the middle: two offers give slots -0.5 and 0.5, so x is
            // -240 and 240; three give -480, 0 and 480. The vertical position is kept.
            float slot = static_cast<float>(i) - (static_cast<float>(_offered.size()) - 1) / 2;
            rect->SetAnchoredPosition({slot * 480, rect->AnchoredPosition().y});
        }
        if (used) {
            if (i < _parts.buttonImages.size() && _parts.buttonImages[i])
                _parts.buttonImages[i]->sprite = PlayerCreationArt::StereotypeIcon(_offered[i]);
            if (button->Label()) button->Label()->SetText(Model::StereotypeHelper::GetDisplayString(_offered[i], gender));
            // The handler holds a reference that can be checked instead of a bare this, because a
            // click could arrive after the screen is gone. The index is copied for each button.
            Engine::ObjectRef<PlayerCreationScreenStereotype> self(this);
            int index = static_cast<int>(i);
            button->AssignOnClick([self, index] {
                if (auto* screen = self.Get()) screen->SelectStereotype(index);
            });
        }
        PlayerCreationArt::SetChosenStyle(button, false);
    }
}

Model::Stereotype PlayerCreationScreenStereotype::Stereotype() const {
    // Edgy stands in when nothing is picked, so callers who must tell the difference ask
    // HasSelection first.
    return HasSelection() ? _offered[static_cast<std::size_t>(_selected)] : Model::Stereotype::Edgy;
}

void PlayerCreationScreenStereotype::Show() {
    if (auto* speech = BelvySpeech()) speech->GetGameObject()->SetActive(false);
    const auto& state = Model::GameState::Current();
    // This is the base class overload, which takes only the character; the scores and offers from
    // the other Setup stay as they are.
    PlayerCreationScreen::Setup(state ? state->Player.Avatar : nullptr);
    MakeVisible();
    SetContinueInteractable(false);
    _revealed = false;
    // All three groups start invisible and closed to input. The fades below change alpha only, so
    // the buttons can't be pressed until Reveal opens them.
    SetGroup(_parts.buttonsGroup, 0, false);
    SetGroup(_parts.calculatingGroup, 0, false);
    SetGroup(_parts.calculatedGroup, 0, false);
    if (!IsShowcaseMode) ShowBelvyMessage(BelvySpeech(), "#belvyNewPlayer07");
    if (_parts.calculatingText) {
        _parts.calculatingText->SetText(Model::GameText::GetString("#playerCreationCalculateTypes"));
        _parts.calculatingText->SetAlpha(0);
    }
    // "Working out your type...": in, a pulse of the text, out, then the offers.
    Engine::ObjectRef<PlayerCreationScreenStereotype> self(this);
    // Order of the chain: 1 second in, the text pulses, half a second out, then the result and the
    // buttons, the latter delayed by another half second. Each step fetches the screen again,
    // because it may have been destroyed while a tween ran.
    FadeGroup(_parts.calculatingGroup, 1, 1.0f, 0, [self] {
        auto* screen = self.Get();
        if (!screen) return;
        screen->PulseText(2, [self] {
            auto* screen = self.Get();
            if (!screen) return;
            // With 0 no ping-pong is set, so the text fades once to full alpha before its group
            // fades out.
            screen->PulseText(0, [self] {
                auto* screen = self.Get();
                if (!screen) return;
                screen->FadeGroup(screen->_parts.calculatingGroup, 0, 0.5f, 0, [self] {
                    auto* screen = self.Get();
                    if (!screen) return;
                    screen->FadeGroup(screen->_parts.calculatedGroup, 1, 0.5f, 0, {});
                    screen->FadeGroup(screen->_parts.buttonsGroup, 1, 0.5f, 0.5f, [self] {
                        if (auto* screen = self.Get()) screen->Reveal();
                    });
                });
            });
        });
    });
}

// The continuation runs on every path: at once when there is no group or no tween, otherwise when
// the tween completes. A missing part therefore shortens the reveal instead of stopping it, and
// its delay is skipped too.
void PlayerCreationScreenStereotype::FadeGroup(Engine::UI::CanvasGroup* group, float to, float seconds, float delay,
                                               std::function<void()> then) {
    if (!group) {
        if (then) then();
        return;
    }
    Engine::ObjectRef<Engine::UI::CanvasGroup> ref(group);
    auto tween = Engine::Tweens::Value(group, group->alpha, to, seconds, [ref](const float& alpha) {
        if (auto* g = ref.Get()) g->alpha = alpha;
    });
    if (!tween) {
        group->alpha = to;
        if (then) then();
        return;
    }
    tween->SetDelay(delay);
    if (then) tween->OnComplete(std::move(then));
}

// Starts from the label's present alpha, which Show has set to 0, and takes half a second to reach
// 1. Like FadeGroup, it calls the continuation at once when it has nothing to animate.
void PlayerCreationScreenStereotype::PulseText(int roundTrips, std::function<void()> then) {
    Engine::UI::Label* text = _parts.calculatingText;
    if (!text) {
        if (then) then();
        return;
    }
    Engine::ObjectRef<Engine::UI::Label> ref(text);
    auto tween = Engine::Tweens::Value(text, text->Alpha(), 1.0f, 0.5f, [ref](const float& alpha) {
        if (auto* label = ref.Get()) label->SetAlpha(alpha);
    });
    if (!tween) {
        if (then) then();
        return;
    }
    if (roundTrips > 0) tween->SetPingPong(roundTrips);
    if (then) tween->OnComplete(std::move(then));
}

void PlayerCreationScreenStereotype::Reveal() {
    // The last tween may end after the page has been hidden; then the buttons stay closed and the
    // focus isn't taken from another page.
    if (!GetGameObject()->ActiveInHierarchy()) return;
    SetGroup(_parts.buttonsGroup, 1, true);
    _revealed = true;
    if (auto* events = Engine::UI::EventSystem::Current())
        if (!_parts.buttons.empty() && _parts.buttons[0]) events->SetSelectedGameObject(_parts.buttons[0]->GetGameObject());
}

// Takes a button position, which is also a position in the offers, not a stereotype number. Other
// positions are ignored and leave the earlier pick in place.
void PlayerCreationScreenStereotype::SelectStereotype(int buttonIndex) {
    if (buttonIndex < 0 || buttonIndex >= static_cast<int>(_offered.size())) return;
    _selected = buttonIndex;
    // Restyles all buttons, so the previous choice loses its mark.
    for (std::size_t i = 0; i < _parts.buttons.size(); ++i)
        PlayerCreationArt::SetChosenStyle(_parts.buttons[i], static_cast<int>(i) == buttonIndex);
    SetContinueInteractable(true);
    OneShotAudio::Event("GenericGUISelectSFX")();
    std::string key = GetStereotypeMessageKey(Stereotype());
    ShowBelvyMessage(BelvySpeech(), key);
    // Uses the key of the message just shown, so the replayed voice line belongs to the current
    // pick.
    if (Top* top = Top::Instance())
        if (VocalTools* voice = top->GetVocalTools()) voice->AllowBelvyVOToBeReplayed(key);
}

void PlayerCreationScreenStereotype::ApplyScreenToCharacter(Model::Character& character) {
    // Without a pick the character keeps its stereotype, and the Edgy fallback is never written.
    if (HasSelection()) character.Stereotype = Stereotype();
}

} // namespace QOVA
