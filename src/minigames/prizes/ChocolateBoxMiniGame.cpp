/*
 * Deals the box, runs each pick from click to comment, and decides when the play is over. Setup
 * draws the flavours and fills the grid, Show slides the box in and opens it for picking, and
 * OnChocolateBoxClicked starts a tween sequence whose callbacks call PlayDialogue and then
 * FinishedChocolateSequence. That last step either ends the game or unlocks the box for another
 * pick. The box and the hint are locked while a pick plays, and the grid with each chocolate's
 * Available flag is the state that the counts, the hint and the selection marker all read.
 */
#include "minigames/prizes/ChocolateBoxMiniGame.h"
#include "minigames/frame/MiniGameServices.h"
#include "minigames/frame/MiniGameTuning.h"

#include <algorithm>
#include <numeric>

#include <fmt/format.h>

#include "characters/SceneCharacter.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/toolbox/ArrayToolbox.h"
#include "core/toolbox/RandomToolbox.h"
#include "engine/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "input/UISelectableCandidate.h"
#include "minigames/prizes/ChocolateBoxChocolateWrap.h"
#include "model/dates/Date.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "platform/Log.h"
#include "shell/achievements/ExtraCoinAnimation.h"
#include "shell/audio/OneShotAudio.h"
#include "ui/BelvyMessageTitle.h"
#include "ui/UISpeechBubble.h"

namespace QOVA {

namespace {
constexpr const char* ChocolateBoxPrefix = "[ChocolateBox] ";
}

ChocolateBoxTuning ChocolateBoxTuning::Load(const std::string& address) {
    ChocolateBoxTuning tuning;
    MiniGameTuningReader file(ChocolateBoxPrefix, address);
    using T = ChocolateBoxTuning;
    // Each value once: its name in the file, its place and its range (the default is the member's).
    static const TuningField<T> fields[] = {
        {"easyWrongChocolateCount", &T::easyWrongChocolateCount, 2, 6},
        {"mediumWrongChocolateCount", &T::mediumWrongChocolateCount, 2, 6},
        {"hardWrongChocolateCount", &T::hardWrongChocolateCount, 2, 6},
        {"chocolateCountToEndGame", &T::chocolateCountToEndGame, 1, 6},
        {"updateWrapsOnChocolateSelect", &T::updateWrapsOnChocolateSelect},
        {"updateWrapsOnCheat", &T::updateWrapsOnCheat},
        {"ignoreSelectedChocolates", &T::ignoreSelectedChocolates},
        {"extraCoinsPerFavouriteSelected", &T::extraCoinsPerFavouriteSelected, 1, 20},
        {"timesCanCheat", &T::timesCanCheat, -1, 5},
        {"cheatCost", &T::cheatCost, 0, 1000},
    };
    ReadFields(file, tuning, fields);
    return tuning;
}

// Keeps the values and passes the hint's limit and cost on to the base class. The counts of wrong
// chocolates are read in Setup, so a change to them takes effect with the next play.
void ChocolateBoxMiniGame::SetTuning(const ChocolateBoxTuning& tuning) {
    _tuning = tuning;
    SetTimesCanCheat(tuning.timesCanCheat);
    SetCheatCost(tuning.cheatCost);
}

// With no wrong chocolate left the hint would have nothing to take away, so it is refused before
// the base class applies its own conditions.
bool ChocolateBoxMiniGame::CanCheat() const {
    if (_remainingWrongChocolates <= 0) return false;
    return MiniGameObject::CanCheat();
}

// Changes to the number go through here because CanCheat depends on it and the button has to
// follow.
void ChocolateBoxMiniGame::SetRemainingWrongChocolates(int remaining) {
    _remainingWrongChocolates = remaining;
    RefreshCheatButton();
}

// A difficulty other than Hard or Medium gets the easy count.
int ChocolateBoxMiniGame::GetWrongChocolateCount(Model::Difficulty difficulty) const {
    if (difficulty == Model::Difficulty::Hard) return _tuning.hardWrongChocolateCount;
    if (difficulty == Model::Difficulty::Medium) return _tuning.mediumWrongChocolateCount;
    return _tuning.easyWrongChocolateCount;
}

std::string ChocolateBoxMiniGame::GetChocolateName(ChocolateFlavour flavour) const {
    // Row 0 is skipped: flavour 0 reads row 1 and flavour 11 reads row 12, so the table needs 13
    // rows to name them all. A missing table or row gives an empty name.
    const int row = static_cast<int>(flavour) + 1;
    if (!_chocolateNamesTable || row >= _chocolateNamesTable->Length() || _chocolateNamesTable->Item(row).empty())
        return {};
    return Model::GameText::GetString(_chocolateNamesTable->Item(row)[0]);
}

// Returns an empty key for a missing table, a row out of range or an empty row, which PlayDialogue
// takes as having no comment.
std::string ChocolateBoxMiniGame::CommentKeyAt(int row) const {
    if (!_table || row < 0 || row >= _table->Length() || _table->Item(row).empty()) return {};
    return _table->Item(row)[0];
}

// Prepares a whole new play: counters, flavours, the grid and every chocolate in it. SetParts must
// have run before, as the chocolates and wraps come from _parts, and the tuning must be set too if
// the defaults are not wanted.
void ChocolateBoxMiniGame::Setup(const SceneCharacterMiniGameParams& params) {
    MiniGameObject::Setup(params);
    _sceneCharacter = params.SceneCharacter;
    _table = SpreadsheetDatabase::Instance().GetTable(CommentsTable);
    _chocolateNamesTable = SpreadsheetDatabase::Instance().GetTable(NamesTable);
    _correctChocolatesSelected = 0;
    _wrongChocolatesSelected = 0;
    _favoriteChocolateSelected = false;
    _lastCommentKey.clear();

    std::vector<ChocolateFlavour> flavours;
    for (int f = 0; f < ChocolateBoxChocolate::FlavourCount; ++f) flavours.push_back(static_cast<ChocolateFlavour>(f));
    // After the shuffle the first flavour is the favourite, the second the disliked one, and the
    // other ten are the liked ones, so no flavour can play two roles.
    VXToolbox::ArrayToolbox::Shuffle(flavours, true);
    _favoriteChocolateFlavour = flavours[0];
    _wrongChocolateFlavour = flavours[1];
    _correctChocolateFlavours.assign(flavours.begin() + 2, flavours.end());

    constexpr int cells = RowCount * ColumnCount;
    // One cell must stay free for the favourite.
    const int wrongCount = std::clamp(GetWrongChocolateCount(params.Difficulty), 0, cells - 1);
    SetRemainingWrongChocolates(wrongCount);
    // The shuffled cell numbers hand out the types without repeats. With three wrong chocolates,
    // order[0] to order[2] become Wrong, order[3] becomes Favorite, and the remaining eight cells
    // keep Correct.
    std::vector<int> order(cells);
    std::iota(order.begin(), order.end(), 0);
    VXToolbox::ArrayToolbox::Shuffle(order, true);
    std::vector<ChocolateBoxChocolateType> types(cells, ChocolateBoxChocolateType::Correct);
    for (int i = 0; i < wrongCount; ++i)
        types[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])] = ChocolateBoxChocolateType::Wrong;
    types[static_cast<std::size_t>(order[static_cast<std::size_t>(wrongCount)])] = ChocolateBoxChocolateType::Favorite;

    std::string layout = "Chocolate box:\n";
    for (int index = 0; index < cells; ++index) {
        const auto i = static_cast<std::size_t>(index);
        ChocolateBoxChocolate* chocolate = i < _parts.chocolates.size() ? _parts.chocolates[i] : nullptr;
        ChocolateBoxChocolateWrap* wrap = i < _parts.wraps.size() ? _parts.wraps[i] : nullptr;
        // Turns the running index into row and column: index 6 gives row 1, column 2. A missing
        // chocolate is stored as null, which the loops over the grid have to skip.
        _chocolates[index / ColumnCount][index % ColumnCount] = chocolate;
        const ChocolateBoxChocolateType type = types[i];
        ChocolateFlavour flavour = type == ChocolateBoxChocolateType::Wrong ? _wrongChocolateFlavour
                                   : type == ChocolateBoxChocolateType::Favorite
                                       ? _favoriteChocolateFlavour
                                       : VXToolbox::ArrayToolbox::GetRandom(_correctChocolateFlavours, true);
        if (chocolate) {
            // Brings back a chocolate that an earlier play moved to the canvas, shrank or hid,
            // before it gets its new type and flavour.
            chocolate->ResetPlace();
            chocolate->Setup(this, type, wrap, flavour);
        } else {
            Platform::Log::Error(std::string(ChocolateBoxPrefix) + "the box has fewer than twelve chocolates.");
        }
        layout += " " + Platform::EnumInfo<ChocolateFlavour>::ToString(flavour) + " (" +
                  Platform::EnumInfo<ChocolateBoxChocolateType>::ToString(type) + ")";
        if (index % ColumnCount == ColumnCount - 1) layout += "\n";
    }
    Platform::Log::Message(layout);
    // The box stays locked until Show or BeginPicking opens it, so nothing can be picked during
    // the slide or the tutorial.
    SetBoxClickable(false);
}

void ChocolateBoxMiniGame::SetBoxClickable(bool clickable) {
    if (auto* group = _parts.chocolateBoxCanvasGroup) {
        group->interactable = clickable;
        group->blocksRaycasts = clickable;
    }
}

void ChocolateBoxMiniGame::ShowBanner() {
    if (auto* banner = _parts.belvyMessageTitle) banner->Show(Model::GameText::GetString(BannerKey));
}

void ChocolateBoxMiniGame::BeginPicking() {
    ShowBanner();
    SetBoxClickable(true);
}

// Without animation, or without a box or lid to move, the box is opened at once, and neither
// banner nor tutorial is shown. Otherwise picking begins after the lid has landed and the tutorial
// step has called back.
void ChocolateBoxMiniGame::Show(bool animate) {
    MiniGameObject::Show(animate);
    if (_parts.chocolateBox) _parts.chocolateBox->GetGameObject()->SetActive(true);
    SetCanCheatInner(true);
    if (!animate || !_parts.chocolateBox || !_parts.chocolateLid) {
        SetBoxClickable(true);
        return;
    }
    Engine::ObjectRef<ChocolateBoxMiniGame> self(this);
    // Starts the part SlideDistance above its resting place and brings it back there. The target
    // is the stored rest position and not the current one, so showing the box again in mid-slide
    // can't shift where it ends.
    auto slide = [](Engine::UI::RectTransform* rect, Platform::Vector2 rest, float seconds) {
        Engine::Tweens::Kill(rect->GetGameObject());
        rect->SetAnchoredPosition({rest.x, rest.y + SlideDistance});
        auto tween = Engine::ObjectTweens::AnchoredPosition(rect->GetGameObject(), rest, seconds);
        tween->SetEase(Engine::Ease::OutBack);
        return tween;
    };
    slide(_parts.chocolateBox, _boxRest, 0.7f);
    // The lid takes 0.9 seconds against the box's 0.7, so its end marks the end of the whole
    // entrance.
    slide(_parts.chocolateLid, _lidRest, 0.9f)->OnComplete([self] {
        if (!self) return;
        IMiniGameServices* services = MiniGameServices::Current();
        // Without services there is no tutorial to wait for, so picking begins directly.
        if (!services) {
            self->BeginPicking();
            return;
        }
        // The game may be destroyed while the tutorial is open, so the reference is checked again
        // here.
        services->ShowTutorial(TutorialKey, [self] {
            if (self) self->BeginPicking();
        });
    });
    OneShotAudio::Event("GenericHUDAppearSFX")();
}

// Reads the resting positions of box and lid, so both must be in their final places when this is
// called. Later the slide moves them away from there.
void ChocolateBoxMiniGame::SetParts(const Parts& parts) {
    _parts = parts;
    if (parts.chocolateBox) _boxRest = parts.chocolateBox->AnchoredPosition();
    if (parts.chocolateLid) _lidRest = parts.chocolateLid->AnchoredPosition();
}

// Counts the up to eight neighbours of a chocolate, diagonals included. A chocolate that is null
// or not in the grid logs an error and gives zero counts.
ChocolatesAround ChocolateBoxMiniGame::GetRightAndWrongChocolatesAround(const ChocolateBoxChocolate* chocolate,
                                                                        bool ignoreUnavailable) const {
    ChocolatesAround around;
    int row = -1, column = -1;
    // The row < 0 test in the outer loop stops the search once the chocolate is found, as the
    // break leaves only the inner loop.
    for (int r = 0; r < RowCount && row < 0; ++r)
        for (int c = 0; c < ColumnCount; ++c)
            if (chocolate && _chocolates[r][c] == chocolate) {
                row = r;
                column = c;
                break;
            }
    if (row < 0) {
        Platform::Log::Error("Chocolate not found in the chocolates array.");
        return around;
    }
    for (int r = row - 1; r <= row + 1; ++r)
        for (int c = column - 1; c <= column + 1; ++c) {
            // Skips cells outside the grid and the place itself. In the 3 by 4 box a corner has 3
            // neighbours, (0,1) has 5 and (1,1) has 8.
            if (r < 0 || r >= RowCount || c < 0 || c >= ColumnCount || (r == row && c == column)) continue;
            const ChocolateBoxChocolate* other = _chocolates[r][c];
            if (!other || (ignoreUnavailable && !other->Available())) continue;
            switch (other->Type()) {
            case ChocolateBoxChocolateType::Wrong:
                ++around.wrong;
                break;
            case ChocolateBoxChocolateType::Favorite:
                // The favourite counts both as favourite and as right, so right + wrong is the
                // number of neighbours counted.
                ++around.favourite;
                ++around.right;
                break;
            case ChocolateBoxChocolateType::Correct:
                ++around.right;
                break;
            }
        }
    return around;
}

void ChocolateBoxMiniGame::UpdateWrap(ChocolateBoxChocolate* chocolate) {
    ChocolatesAround around = GetRightAndWrongChocolatesAround(chocolate, _tuning.ignoreSelectedChocolates);
    chocolate->ShowResultAround(around.favourite, around.wrong);
}

// Refreshes the places already picked or taken by the hint. Those still available are passed over,
// since showing their counts would give away what lies around them before they are picked.
void ChocolateBoxMiniGame::UpdateAllWraps() {
    for (auto& row : _chocolates)
        for (ChocolateBoxChocolate* chocolate : row)
            if (chocolate && !chocolate->Available()) UpdateWrap(chocolate);
}

// Handles a pick that OnClicked has let through; the chocolate is already unavailable by then. The
// counters change right away, while the comment and the check for the end wait for the tweens, so
// PlayDialogue can rely on the new numbers.
void ChocolateBoxMiniGame::OnChocolateBoxClicked(ChocolateBoxChocolate* chocolate) {
    if (auto* banner = _parts.belvyMessageTitle) banner->Hide(false);
    // Hint and box are both locked for the length of the sequence; FinishedChocolateSequence
    // unlocks them if the game goes on.
    SetCanCheatInner(false);
    SetBoxClickable(false);
    switch (chocolate->Type()) {
    case ChocolateBoxChocolateType::Wrong:
        ++_wrongChocolatesSelected;
        // One wrong chocolate fewer for the hint to find; at 0 CanCheat refuses it.
        SetRemainingWrongChocolates(_remainingWrongChocolates - 1);
        break;
    case ChocolateBoxChocolateType::Favorite:
        ++_correctChocolatesSelected;
        _favoriteChocolateSelected = true;
        PlayExtraCoinAnimation(chocolate);
        break;
    case ChocolateBoxChocolateType::Correct:
        ++_correctChocolatesSelected;
        break;
    }
    OneShotAudio::Event("PickChocolateSFX")();
    // The picked place shows its counts whatever the tuning says; the setting only decides whether
    // the other open places are refreshed as well.
    UpdateWrap(chocolate);
    if (_tuning.updateWrapsOnChocolateSelect) UpdateAllWraps();
    OneShotAudio::Event("PickChocolateSFX")();

    Engine::GameObject* object = chocolate->GetGameObject();
    // Leaves the box for the canvas while it is eaten. ResetPlace takes it back to its home parent
    // for the next play.
    if (_parts.canvas) object->GetTransform().SetParent(&_parts.canvas->GetTransform(), true);
    Engine::Tweens::Kill(object);
    // Without a final position the target is where the chocolate already is, so the move keeps its
    // half second but goes nowhere.
    Platform::Vector3 target = _parts.finalChocolatePosition ? _parts.finalChocolatePosition->GetTransform().Position()
                                                             : object->GetTransform().Position();
    Engine::ObjectRef<ChocolateBoxMiniGame> self(this);
    Engine::ObjectRef<ChocolateBoxChocolate> eaten(chocolate);
    auto step = [](Engine::TweenPtr tween, Engine::Ease ease) {
        tween->SetEase(ease);
        return tween;
    };
    // The steps run one after another: 0.5 + 0.5 + 0.15 puts the bite at 1.15 seconds, the comment
    // follows at 1.5, and after the 2 second pause the pick is finished at 3.5.
    auto sequence = Engine::Tweens::Sequence();
    sequence->Append(step(Engine::ObjectTweens::Move(object, target, 0.5f), Engine::Ease::OutSine));
    sequence->Append(step(Engine::ObjectTweens::Scale(object, {1.2f, 1.2f, 1}, 0.5f), Engine::Ease::OutSine));
    sequence->Append(step(Engine::ObjectTweens::Scale(object, {0.8f, 0.8f, 1}, 0.15f), Engine::Ease::OutSine));
    sequence->AppendCallback([eaten] {
        if (eaten) eaten->ShowFlavour();
        OneShotAudio::Event("EatChocolateSFX")();
    });
    sequence->Append(step(Engine::ObjectTweens::Scale(object, {1, 1, 1}, 0.35f), Engine::Ease::OutBack));
    sequence->AppendCallback([self, eaten] {
        if (self && eaten) self->PlayDialogue(eaten.Get());
    });
    sequence->AppendInterval(2);
    // The image is hidden even if the game itself is gone by now; only a lost chocolate skips the
    // whole step.
    sequence->AppendCallback([self, eaten] {
        if (!eaten) return;
        if (self) self->FinishedChocolateSequence(eaten.Get());
        if (auto* image = eaten->Image()) image->SetEnabled(false);
    });
    // Ties the sequence to the chocolate's object, the same one that ResetPlace passes to Kill.
    Engine::ObjectTweens::Own(sequence, object);
}

// Picks a comment row and an animation by type, then has the candidate say the comment with the
// chocolate's name filled in. Without a candidate the normal voice is used and the animation is
// left out, but the bubble still speaks.
void ChocolateBoxMiniGame::PlayDialogue(ChocolateBoxChocolate* chocolate) {
    int row = 0;
    std::string animation;
    switch (chocolate->Type()) {
    case ChocolateBoxChocolateType::Wrong:
        // The counter already includes this pick, so the first wrong chocolate reads row 11, the
        // second row 12, and so on.
        row = FavouriteCommentRow + _wrongChocolatesSelected;
        animation = "characterAnim_irritated01_speech";
        break;
    case ChocolateBoxChocolateType::Favorite:
        row = FavouriteCommentRow;
        animation = "characterAnim_happy03_speech";
        break;
    case ChocolateBoxChocolateType::Correct:
        row = VXToolbox::RandomToolbox::Range(1, FavouriteCommentRow, false);
        animation = "characterAnim_happy02_speech";
        break;
    }
    _lastCommentKey = CommentKeyAt(row);
    SceneCharacter* candidate = _sceneCharacter.Get();
    const Model::VoiceType voice = candidate && candidate->Character() ? candidate->Character()->SpeechVoice
                                                                       : Model::VoiceType::Normal;
    std::string text;
    if (!_lastCommentKey.empty()) {
        // A comment written without voice variants is said as it stands.
        auto voiced = Model::GameText::GetStringOrNull(Model::GameText::ConvertKeyForVoiceType(_lastCommentKey, voice));
        text = voiced ? *voiced : Model::GameText::GetString(_lastCommentKey);
    }
    // Through the text service, so "a" before the name becomes "an" where it must.
    Model::GameText::AddLocalisedStringForSymbol("@DefaultString", GetChocolateName(chocolate->Flavour()));
    // The name has to be registered under its symbol before this call, as the replacement looks it
    // up there.
    text = Model::GameText::ReplaceSymbols(text);
    // Taken out again, so this chocolate's name doesn't stay behind for later texts.
    Model::GameText::RemoveSymbolProcessor("@DefaultString");
    if (auto* bubble = _parts.speechBubble) bubble->Speech(text, true, false);
    if (candidate) candidate->PlayAnimation(animation, true, 1);
}

// Closes a pick: hides the bubble, then either ends the game or makes the box ready for the next
// one.
void ChocolateBoxMiniGame::FinishedChocolateSequence(ChocolateBoxChocolate* chocolate) {
    if (auto* bubble = _parts.speechBubble) bubble->Hide(false);
    Platform::Log::Message(fmt::format("Chocolate {0} destroyed.",
                                       Platform::EnumInfo<ChocolateBoxChocolateType>::ToString(chocolate->Type())));
    // Liked, favourite and wrong picks all count. With the default of 3, two right and one wrong
    // end the game; chocolates taken by the hint are in neither counter.
    if (_correctChocolatesSelected + _wrongChocolatesSelected >= _tuning.chocolateCountToEndGame) {
        EndGame();
        return;
    }
    // Must follow the test for the end, so the selection marker is handed on only when another
    // pick is coming.
    CheckAssignSelectableCandidate(chocolate);
    SetBoxClickable(true);
    ShowBanner();
    SetCanCheatInner(true);
}

void ChocolateBoxMiniGame::PlayExtraCoinAnimation(ChocolateBoxChocolate* chocolate) {
    Engine::GameObject* parent = _parts.canvas ? _parts.canvas : GetGameObject();
    ExtraCoinAnimation* flight = ExtraCoinAnimation::Create(parent);
    // The coins start from the chocolate's place in the box, as the pick has not yet begun to move
    // it.
    Platform::Vector3 from = chocolate->GetGameObject()->GetTransform().Position();
    flight->GetGameObject()->GetTransform().SetPosition(from);
    // The end callback destroys the flight through a reference, since its object may already be
    // gone by then.
    Engine::ObjectRef<Engine::GameObject> flightObject(flight->GetGameObject());
    flight->PlayAnimation(
        from, _tuning.extraCoinsPerFavouriteSelected,
        [flightObject] {
            if (flightObject) Engine::Destroy(flightObject.Get());
        },
        true);
}

void ChocolateBoxMiniGame::EndGame() {
    // Success needs strictly more right picks than wrong ones: 2 to 1 is reported, 1 to 1 is not.
    // The favourite counts as one right pick.
    if (_wrongChocolatesSelected < _correctChocolatesSelected) {
        const auto& state = Model::GameState::Current();
        if (state && state->Date) state->Date->ReportMinigameSuccess(SuccessKey, state->Player);
    }
    // The game's object is switched off before OnComplete, so the listener finds it already
    // hidden. It gets the number of right picks.
    GetGameObject()->SetActive(false);
    if (OnComplete) OnComplete(_correctChocolatesSelected);
}

// Hands the selection marker on when the chocolate that just went was carrying it. The first
// available chocolate in row order gets it, and if none is left nothing happens.
void ChocolateBoxMiniGame::CheckAssignSelectableCandidate(ChocolateBoxChocolate* chocolate) {
    if (!chocolate || !chocolate->GetComponent<UISelectableCandidate>()) return;
    for (int r = 0; r < RowCount; ++r)
        for (int c = 0; c < ColumnCount; ++c) {
            ChocolateBoxChocolate* other = _chocolates[r][c];
            if (!other || other == chocolate || !other->Available()) continue;
            // Checked first, so a chocolate that carries the component from an earlier hand-over
            // doesn't get a second one.
            if (!other->GetComponent<UISelectableCandidate>())
                other->GetGameObject()->AddComponent<UISelectableCandidate>();
            Platform::Log::Message(fmt::format("Adding UISelectableCandidate to chocolate ({0},{1}) ", r, c));
            return;
        }
}

// Takes one random wrong chocolate out of the box. Only those still available are candidates, so a
// place already picked or hinted away can't be drawn again.
void ChocolateBoxMiniGame::OnCheatApplied() {
    std::vector<ChocolateBoxChocolate*> wrong;
    for (auto& row : _chocolates)
        for (ChocolateBoxChocolate* chocolate : row)
            if (chocolate && chocolate->Available() && chocolate->Type() == ChocolateBoxChocolateType::Wrong)
                wrong.push_back(chocolate);
    if (wrong.empty()) return;
    // The hint is locked while the chocolate shrinks; the end of CheatDisable's sequence releases
    // it.
    SetCanCheatInner(false);
    ChocolateBoxChocolate* removed = VXToolbox::ArrayToolbox::GetRandom(wrong, true);
    // Comes before the wraps are refreshed, because it marks the chocolate unavailable:
    // UpdateAllWraps visits only such places, and ignoreSelectedChocolates leaves them out of the
    // counts.
    removed->CheatDisable();
    SetRemainingWrongChocolates(_remainingWrongChocolates - 1);
    if (_tuning.updateWrapsOnCheat) {
        UpdateWrap(removed);
        UpdateAllWraps();
    }
    CheckAssignSelectableCandidate(removed);
}

} // namespace QOVA
