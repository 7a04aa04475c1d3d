/*
 * Runs a coin-drop round from setup to verdict. Setup resets the counters, picks a peg layout by
 * difficulty and makes some pegs golden; SpawnCoin then turns the remaining count into live coins,
 * and each landing moves one shared balance that drives the needle, the face lights, the
 * expressions and the result. The round ends from CoinLandedInBin alone, once no coin is left to
 * drop or in play, and EndSequence shows the verdict and calls OnComplete. Tuning and parts must
 * be set before Setup, which reads both.
 */
#include "minigames/prizes/SplitTheBillMiniGame.h"
#include "minigames/frame/MiniGameServices.h"
#include "minigames/frame/MiniGameTuning.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "characters/CharacterEmote.h"
#include "characters/SceneCharacter.h"
#include "characters/UICharacter.h"
#include "core/toolbox/ColorToolbox.h"
#include "core/toolbox/RandomToolbox.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Wait.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "minigames/prizes/SplitTheBillBin.h"
#include "minigames/prizes/SplitTheBillCoinDropper.h"
#include "minigames/prizes/SplitTheBillPeg.h"
#include "model/characters/Character.h"
#include "model/dates/Date.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "platform/Log.h"
#include "platform/TextMarkup.h"
#include "shell/achievements/ExtraCoinAnimation.h"
#include "shell/audio/OneShotAudio.h"
#include "ui/UIButton.h"
#include "ui/UIButtonStateController.h"
#include "ui/UICheatButton.h"
#include "ui/UIResultLabel.h"

namespace QOVA {

namespace {
constexpr const char* SplitTheBillPrefix = "[SplitTheBill] ";

// "#RRGGBB" or "#RRGGBBAA"; anything else keeps the default.
void ReadTextColour(const MiniGameTuningReader& file, const char* name, Platform::Color& colour) {
    std::string text;
    file.Text(name, text);
    Platform::Color read;
    if (!text.empty() && VXToolbox::ColorToolbox::TryHexToColor(text, read))
        colour = read;
    else if (file.IsLoaded())
        file.Warn(std::string("tuning has no colour \"") + name + "\"; using the default.");
}

} // namespace

// Starts from the member defaults and overwrites them from the file. The two colours are stored as
// text, so they are read apart from the table of numbers.
SplitTheBillTuning SplitTheBillTuning::Load(const std::string& address) {
    SplitTheBillTuning tuning;
    MiniGameTuningReader file(SplitTheBillPrefix, address);
    using T = SplitTheBillTuning;
    // Each value once: its name in the file, its place and its range (the default is the member's).
    static const TuningField<T> fields[] = {
        {"startingCoins", &T::startingCoins, 1, 14},
        {"spawnCoinCooldown", &T::spawnCoinCooldown, 0.0f, 5.0f},
        {"goldenPegsCount", &T::goldenPegsCount, 0, 5},
        {"extraCoinsPerGoldenPegHit", &T::extraCoinsPerGoldenPegHit, 1, 10},
        {"easyDropperDuration", &T::easyDropperDuration, 0.5f, 2.0f},
        {"mediumDropperDuration", &T::mediumDropperDuration, 0.5f, 2.0f},
        {"hardDropperDuration", &T::hardDropperDuration, 0.5f, 2.0f},
        {"needleSegmentsPerSide", &T::needleSegmentsPerSide, 1, 4},
        {"needleMiddleSegments", &T::needleMiddleSegments, 1, 3},
        {"maxNeedleAngle", &T::maxNeedleAngle, 30.0f, 90.0f},
        {"needleMoveSpeed", &T::needleMoveSpeed, 1.0f, 15.0f},
        {"timesCanCheat", &T::timesCanCheat, -1, 5},
        {"cheatCost", &T::cheatCost, 0, 1000},
    };
    ReadFields(file, tuning, fields);
    ReadTextColour(file, "coinsLeftColor", tuning.coinsLeftColor);
    ReadTextColour(file, "noCoinsLeftColor", tuning.noCoinsLeftColor);
    return tuning;
}

// Starting coins, golden pegs and dropper durations are read in Setup, so a change made after it
// reaches them only in the next round, while the needle and bin rules follow at once.
void SplitTheBillMiniGame::SetTuning(const SplitTheBillTuning& tuning) {
    _tuning = tuning;
    SetTimesCanCheat(tuning.timesCanCheat);
    SetCheatCost(tuning.cheatCost);
}

void SplitTheBillMiniGame::SetParts(const Parts& parts) {
    _parts = parts;
    // The board's place at this moment becomes the spot the intro slides back to, so call this
    // while the board is at rest, not in mid-slide.
    if (parts.pachinkoGame) _boardRest = parts.pachinkoGame->LocalPosition();
    // The handler holds a bare this, so the button must not fire after the game is destroyed.
    if (UIButton* button = parts.spawnCoinButton) button->AssignOnClick([this] { SpawnCoin(); });
}

// Integer division counts the middle segments on one side of the centre: with 2 per side and 3 in
// the middle, 2 + 3 / 2 = 3 coins reach the end of the scale.
int SplitTheBillMiniGame::MaxCoinsPerSide() const {
    return _tuning.needleSegmentsPerSide + _tuning.needleMiddleSegments / 2;
}

void SplitTheBillMiniGame::OnSceneLoaded() {
    MiniGameObject::OnSceneLoaded();
    if (UICheatButton* hint = CheatButton()) hint->GetGameObject()->SetActive(false);
}

Engine::GameObject* SplitTheBillMiniGame::ActivePegs() const {
    for (Engine::GameObject* layout : {_parts.easyPegs, _parts.mediumPegs, _parts.hardPegs})
        if (layout && layout->ActiveSelf()) return layout;
    return nullptr;
}

// Walks rows and then their children, the same two levels Setup walks, so a peg nested deeper is
// not found.
std::vector<SplitTheBillPeg*> SplitTheBillMiniGame::Pegs() const {
    std::vector<SplitTheBillPeg*> pegs;
    if (Engine::GameObject* layout = ActivePegs())
        for (int r = 0; r < layout->GetTransform().ChildCount(); ++r) {
            Engine::Transform* row = layout->GetTransform().GetChild(r);
            for (int p = 0; p < row->ChildCount(); ++p)
                if (auto* component = row->GetChild(p)->GetGameObject()->GetComponent<SplitTheBillPeg>())
                    pegs.push_back(component);
        }
    return pegs;
}

void SplitTheBillMiniGame::Setup(const CharactersMiniGameParams& params) {
    MiniGameObject::Setup(params);
    _client = params.Character1;
    _candidate = params.Character2;
    if (SceneCharacter* client = _parts.clientCharacter) client->Setup(_client);
    if (SceneCharacter* candidate = _parts.candidateCharacter) candidate->Setup(_candidate);
    if (_parts.clientUICharacter && _parts.clientCharacter)
        _parts.clientUICharacter->Setup(_parts.clientCharacter->GetCharacterCustomizer());
    if (_parts.candidateUICharacter && _parts.candidateCharacter)
        _parts.candidateUICharacter->Setup(_parts.candidateCharacter->GetCharacterCustomizer());

    // Coins still falling from an earlier round would otherwise score in the new one.
    for (auto& coin : _coinsInPlay)
        if (coin) Engine::Destroy(coin.Get());
    _coinsInPlay.clear();
    _coinResult = 0;
    _targetNeedleAngle = 0;
    _currentCoinCooldown = 0;
    _endStarted = false;
    _dropButtonState = -1;
    if (Engine::Transform* needle = _parts.scaleNeedle) needle->SetLocalRotation(0);
    if (auto* group = _parts.worldCanvasGroup) group->interactable = true;
    SetRemainingCoins(_tuning.startingCoins);

    // A difficulty other than Hard or Medium gets the easy pegs. If the chosen layout is null, the
    // loop below hides the others and the board has no pegs.
    Engine::GameObject* chosen = params.Difficulty == Model::Difficulty::Hard     ? _parts.hardPegs
                                 : params.Difficulty == Model::Difficulty::Medium ? _parts.mediumPegs
                                                                                  : _parts.easyPegs;
    for (Engine::GameObject* layout : {_parts.easyPegs, _parts.mediumPegs, _parts.hardPegs})
        if (layout) layout->SetActive(layout == chosen);
    std::vector<std::vector<SplitTheBillPeg*>> rows;
    std::size_t pegCount = 0;
    if (chosen)
        for (int r = 0; r < chosen->GetTransform().ChildCount(); ++r) {
            Engine::Transform* row = chosen->GetTransform().GetChild(r);
            std::vector<SplitTheBillPeg*> pegs;
            for (int p = 0; p < row->ChildCount(); ++p)
                if (auto* component = row->GetChild(p)->GetGameObject()->GetComponent<SplitTheBillPeg>()) {
                    component->Setup(this);
                    pegs.push_back(component);
                }
            pegCount += pegs.size();
            // Empty rows are left out: the draw below picks a row first and then a peg in it,
            // which needs at least one.
            if (!pegs.empty()) rows.push_back(std::move(pegs));
        }
    // A board with fewer pegs than asked for gets them all golden rather than drawing forever.
    const std::size_t golden = std::min(static_cast<std::size_t>(std::max(_tuning.goldenPegsCount, 0)), pegCount);
    if (golden < static_cast<std::size_t>(std::max(_tuning.goldenPegsCount, 0)))
        Platform::Log::Warning(std::string(SplitTheBillPrefix) + "the board has fewer pegs than golden pegs asked for.");
    // Drawing a row before a peg favours short rows: with rows of 3 and 6 and even draws, the
    // first pick has odds of 1/6 for a peg in the short row and 1/12 in the long one. Indexing
    // relies on Range leaving out its upper bound.
    for (std::size_t made = 0; made < golden;) {
        auto& row = rows[static_cast<std::size_t>(VXToolbox::RandomToolbox::Range(0, static_cast<int>(rows.size())))];
        SplitTheBillPeg* peg =
            row[static_cast<std::size_t>(VXToolbox::RandomToolbox::Range(0, static_cast<int>(row.size())))];
        // A repeat does not count towards made, so the loop needs the cap on golden to finish on a
        // small board.
        if (peg->IsGolden()) continue;
        peg->MakeGolden();
        ++made;
    }

    if (SplitTheBillCoinDropper* dropper = _parts.coinDropper)
        dropper->SetDuration(params.Difficulty == Model::Difficulty::Hard     ? _tuning.hardDropperDuration
                             : params.Difficulty == Model::Difficulty::Medium ? _tuning.mediumDropperDuration
                                                                              : _tuning.easyDropperDuration);
    SetCanCheatInner(true);
    if (UICheatButton* hint = CheatButton()) hint->GetGameObject()->SetActive(true);
    if (_parts.clientEmoteController) _parts.clientEmoteController->SetActive(false);
    if (_parts.candidateEmoteController) _parts.candidateEmoteController->SetActive(false);
    ShowCurrentResult();
}

void SplitTheBillMiniGame::ShowTutorialThenPlay(bool enableButtons) {
    if (IMiniGameServices* services = MiniGameServices::Current()) services->ShowTutorial(TutorialKey);
    if (!enableButtons) return;
    if (UIButton* drop = _parts.spawnCoinButton)
        if (auto* inner = drop->Button()) inner->SetInteractable(true);
    if (UICheatButton* hint = CheatButton())
        if (auto* inner = hint->UIButton() ? hint->UIButton()->Button() : nullptr) inner->SetInteractable(true);
}

// Without animation the tutorial comes at once and the buttons are left as they are. With it, both
// buttons are locked while the board slides up, and the tween's callback unlocks them through
// ShowTutorialThenPlay(true).
void SplitTheBillMiniGame::Show(bool animate) {
    MiniGameObject::Show(animate);
    if (auto* glow = _parts.cheatButtonNeonPurpleImage) {
        Engine::GameObject* object = glow->GetGameObject();
        // The glow tween loops without end, so a second Show has to kill the first one or two
        // would drive the same alpha.
        Engine::Tweens::Kill(object);
        glow->SetAlpha(0);
        Engine::ObjectTweens::Alpha(object, 1, 1)->SetEase(Engine::Ease::Linear).SetLoops(-1, Engine::LoopType::Yoyo);
    }
    OneShotAudio::Event("SplitBillAppearSFX")();
    Engine::Transform* board = _parts.pachinkoGame;
    if (!animate || !board) {
        ShowTutorialThenPlay(false);
        return;
    }
    if (UIButton* drop = _parts.spawnCoinButton)
        if (auto* inner = drop->Button()) inner->SetInteractable(false);
    if (UICheatButton* hint = CheatButton())
        if (auto* inner = hint->UIButton() ? hint->UIButton()->Button() : nullptr) inner->SetInteractable(false);
    Engine::GameObject* boardObject = board->GetGameObject();
    Engine::Tweens::Kill(boardObject);
    // From a rest y of 0, the board rises from -30 to 0 in 0.7 seconds.
    board->SetLocalPosition({_boardRest.x, _boardRest.y - IntroDistance, _boardRest.z});
    Engine::ObjectRef<SplitTheBillMiniGame> self(this);
    Engine::ObjectTweens::MoveLocal(boardObject, _boardRest, IntroSeconds)
        ->SetEase(Engine::Ease::OutSine)
        .OnComplete([self] {
            if (self) self->ShowTutorialThenPlay(true);
        });
}

// Each change of the count goes through here, which keeps the dropper and the label in step with
// it. Reaching 0 does not end the round, as coins may still be falling.
void SplitTheBillMiniGame::SetRemainingCoins(std::int32_t coins) {
    _remainingCoins = coins;
    if (SplitTheBillCoinDropper* dropper = _parts.coinDropper) dropper->SetCanMove(coins > 0);
    Engine::UI::Label* label = _parts.coinCounterLabel;
    if (!label) return;
    label->SetText(std::to_string(coins));
    Engine::GameObject* object = label->GetGameObject();
    // The pulse started at 0 coins has no end of its own; without the kill and the scale reset, a
    // coin gained by a cheat would leave the label pulsing.
    Engine::Tweens::Kill(object);
    object->GetTransform().SetLocalScale({1, 1, 1});
    if (coins > 0) {
        label->SetColor(_tuning.coinsLeftColor);
    } else {
        label->SetColor(_tuning.noCoinsLeftColor);
        Engine::ObjectTweens::Scale(object, {1.25f, 1.25f, 1}, 0.4f)->SetLoops(-1, Engine::LoopType::Yoyo);
    }
}

void SplitTheBillMiniGame::SpawnCoin() {
    // Refuses when no coin is left, while the cooldown runs and once the ending has begun.
    if (_remainingCoins <= 0 || _currentCoinCooldown > 0 || _endStarted) return;
    if (!_parts.coinTemplate) {
        Platform::Log::Error(std::string(SplitTheBillPrefix) + "no coin template.");
        return;
    }
    Engine::Transform* holder = _parts.coinsHolder ? _parts.coinsHolder : &GetGameObject()->GetTransform();
    Engine::GameObject* coin = _parts.coinTemplate(holder);
    if (Engine::Transform* spawn = _parts.coinSpawnPoint) coin->GetTransform().SetPosition(spawn->Position());
    coin->GetTransform().SetRotation(0);
    // CoinLandedInBin waits for this list to empty, so after the last drop the round goes on until
    // that coin lands.
    _coinsInPlay.emplace_back(coin);
    SetRemainingCoins(_remainingCoins - 1);
    _currentCoinCooldown = _tuning.spawnCoinCooldown;
    OneShotAudio::Event("SplitBillDropCoinSFX")();
}

void SplitTheBillMiniGame::RestyleDropButton() {
    UIButton* button = _parts.spawnCoinButton;
    if (!button) return;
    // Running out wins over the cooldown, so after the last coin the button shows no countdown.
    const int state = _remainingCoins <= 0 ? 0 : _currentCoinCooldown <= 0 ? 1 : 2;
    if (state != _dropButtonState) {
        _dropButtonState = state;
        const UIButtonStyle& style = state == 1 ? _parts.defaultButtonStyle : _parts.inactiveButtonStyle;
        if (auto* controller = button->ButtonStateController(); controller && style) {
            controller->ChangeStyle(style);
        } else if (auto* face = button->GetGameObject()->GetTransform().ChildCount() > 0
                                    ? button->GetGameObject()
                                          ->GetTransform()
                                          .GetChild(0)
                                          ->GetGameObject()
                                          ->GetComponent<Engine::UI::Image>()
                                    : nullptr) {
            // Without authored styles the face alone tells ready from waiting.
            face->SetColor(state == 1 ? Platform::Color{0.5f, 0.9f, 0.5f, 1} : Platform::Color{0.65f, 0.65f, 0.68f, 1});
        }
    }
    Engine::UI::Label* label = button->Label();
    if (!label) return;
    // The wait is rounded to whole seconds: 1.5 shows as 2, 1.4 as 1 and anything under 0.5 as 0.
    if (state == 0)
        label->SetText(Model::GameText::GetString("#split06"));
    else if (state == 1)
        label->SetText(Model::GameText::GetString("#split03"));
    else
        label->SetText(Platform::TextMarkup::ReplaceWithLiteral(Model::GameText::GetString("#split05"), "@time",
                                                                fmt::format("{0}", std::lround(_currentCoinCooldown))));
}

void SplitTheBillMiniGame::Update() {
    RestyleDropButton();
    _currentCoinCooldown = std::max(0.0f, _currentCoinCooldown - Engine::Time::DeltaTime());
    if (Engine::Transform* needle = _parts.scaleNeedle) {
        const float a = needle->LocalRotation();
        // Shortest signed turn to the target, so the needle does not take the long way round: from
        // 330 to 30 it is fmod(240, 360) - 180 = 60, not -300.
        const float d = std::fmod(_targetNeedleAngle - a + 540.0f, 360.0f) - 180.0f;
        // The step is a share of the remaining turn: at 60 frames a second and speed 6 it is a
        // tenth. The cap at 1 stops a long frame from overshooting.
        float next = a + d * std::min(1.0f, Engine::Time::DeltaTime() * _tuning.needleMoveSpeed);
        if (std::fabs(next - _targetNeedleAngle) < 0.1f) next = _targetNeedleAngle;
        needle->SetLocalRotation(next);
    }
    // Picks the highlight by counting from the client's end: with 2 segments per side, a balance
    // of 3 lights index 0, 0 lights index 3 and -3 lights index 6.
    const int lit = std::abs(_coinResult - _tuning.needleSegmentsPerSide - 1);
    for (std::size_t i = 0; i < _parts.scaleSegmentHighlightRenderers.size(); ++i)
        if (auto* highlight = _parts.scaleSegmentHighlightRenderers[i])
            highlight->GetGameObject()->SetActive(static_cast<int>(i) == lit);
}

void SplitTheBillMiniGame::CoinLandedInBin(SplitTheBillBin* bin, Engine::GameObject* coin) {
    const int k = MaxCoinsPerSide();
    // Only the left bin is compared: a hit from any other bin counts as right.
    if (bin == _parts.leftBin) {
        ++_coinResult;
        Platform::Log::Message(fmt::format("Coin landed in left bin: {0}", _coinResult));
    } else {
        --_coinResult;
        Platform::Log::Message(fmt::format("Coin landed in right bin: {0}", _coinResult));
    }
    // Surplus is lost, not stored: with k = 3, another left coin at 3 changes nothing, and the
    // next right coin gives 2.
    _coinResult = std::clamp(_coinResult, -k, k);
    // Also drops references whose coin is already gone, which would otherwise keep the round from
    // ending.
    std::erase_if(_coinsInPlay,
                  [coin](const Engine::ObjectRef<Engine::GameObject>& c) { return !c || c.Get() == coin; });
    // Left is positive. With a limit of 60 degrees and k = 3, a balance of 2 aims at 40. The test
    // on k avoids a division by zero.
    _targetNeedleAngle = k > 0 ? _tuning.maxNeedleAngle * static_cast<float>(_coinResult) / static_cast<float>(k) : 0;
    if (coin) Engine::Destroy(coin);
    // Has to come before the end test, as EndSequence takes its text and verdict from the _result
    // set here.
    ShowCurrentResult();
    OneShotAudio::Event("SplitBillCoinInHoleSFX")();
    if (_coinsInPlay.empty() && _remainingCoins <= 0 && !_endStarted) {
        // Set before the routine starts, so that no later landing can start a second one and
        // SpawnCoin refuses further drops.
        _endStarted = true;
        StartRoutine(EndSequence());
    }
}

void SplitTheBillMiniGame::SetExpressions(const char* candidate, const char* client) {
    if (SceneCharacter* c = _parts.candidateCharacter; c && c->Emote()) c->Emote()->ChangeExpression(candidate);
    if (SceneCharacter* c = _parts.clientCharacter; c && c->Emote()) c->Emote()->ChangeExpression(client);
}

// Recomputes the result from the balance, so the faces show the verdict the round would get if it
// ended now. The pleased case has to agree with IsSuccess, which judges by the same trait.
void SplitTheBillMiniGame::ShowCurrentResult() {
    const int c = _coinResult;
    auto light = [this](Engine::SpriteRenderer* background, bool lit) {
        if (background)
            background->SetSprite(lit ? _parts.faceIconBackgroundLitSprite : _parts.faceIconBackgroundUnlitSprite);
    };
    // The split zone depends on the middle segments: 3 of them give 3 / 2 + 1 = 2, so -1, 0 and 1
    // split the bill and 2 tips it; with 1 segment only 0 splits.
    if (std::abs(c) < _tuning.needleMiddleSegments / 2 + 1) {
        _result = SplitTheBillMiniGameResult::SplitEvenly;
        light(_parts.leftFaceIconBackground, false);
        light(_parts.rightFaceIconBackground, false);
        SetExpressions("default player", "default player");
        return;
    }
    const bool old = _candidate && _candidate->Personality && _candidate->Personality->OldTrait();
    const bool clientPays = c > 0;
    _result = clientPays ? SplitTheBillMiniGameResult::ClientPays : SplitTheBillMiniGameResult::DatePays;
    light(_parts.leftFaceIconBackground, clientPays);
    light(_parts.rightFaceIconBackground, !clientPays);
    // The old-fashioned candidate likes to see the client pay; the others like to pay themselves.
    if (clientPays == old)
        SetExpressions("happy player", "content player");
    else
        SetExpressions("irritated player", "worried player");
}

bool SplitTheBillMiniGame::IsSuccess(SplitTheBillMiniGameResult result, const Model::Character* candidate) {
    // A missing candidate or personality counts as not old, so the date paying is then the
    // success.
    const bool old = candidate && candidate->Personality && candidate->Personality->OldTrait();
    switch (result) {
    case SplitTheBillMiniGameResult::SplitEvenly:
        return true;
    case SplitTheBillMiniGameResult::ClientPays:
        return old;
    case SplitTheBillMiniGameResult::DatePays:
        return !old;
    }
    return false;
}

Engine::Routine SplitTheBillMiniGame::EndSequence() {
    SetCanCheatInner(false);
    if (UICheatButton* hint = CheatButton()) hint->GetGameObject()->SetActive(true);
    if (auto* group = _parts.worldCanvasGroup) group->interactable = false;
    std::string text;
    if (_result == SplitTheBillMiniGameResult::SplitEvenly)
        text = Model::GameText::GetString("#split02");
    else {
        const auto& payer = _result == SplitTheBillMiniGameResult::ClientPays ? _client : _candidate;
        text = Platform::TextMarkup::ReplaceWithLiteral(Model::GameText::GetString("#split01"), "@BillPayerName",
                                                        payer ? payer->FirstName() : "");
    }
    // Text and success are both fixed before the first wait, so nothing that happens during the
    // pause alters them.
    const bool success = IsSuccess(_result, _candidate.get());
    co_await Engine::Wait::Seconds(0.75f);
    if (success) {
        // Only a success is reported; without a game state or a date the verdict is just shown.
        const auto& state = Model::GameState::Current();
        if (state && state->Date) state->Date->ReportMinigameSuccess(SuccessKey, state->Player);
    }
    // The result label plays the verdict's sound as it moves in; only a scene without one plays it here.
    if (!_parts.resultLabel) {
        if (success)
            OneShotAudio::Event("PositiveResultSFX")();
        else
            OneShotAudio::Event("NegativeResultSFX")();
    }
    // The callbacks below may run after the game is gone, so they hold a checked reference instead
    // of this.
    Engine::ObjectRef<SplitTheBillMiniGame> self(this);
    auto finish = [self] {
        Engine::Tweens::DelayedCall(1.5f, [self] {
            SplitTheBillMiniGame* game = self.Get();
            if (!game) return;
            // Hidden first, callback last: OnComplete may lead to the game being destroyed, and
            // nothing here touches it afterwards.
            game->GetGameObject()->SetActive(false);
            if (game->OnComplete) game->OnComplete(game->_result);
        });
    };
    // The label is handed finish to run; without a label it is called here, or OnComplete would
    // not be reached.
    if (UIResultLabel* label = _parts.resultLabel)
        label->ShowResultMoveToPositionFadeOut(success ? ResultLabelType::Correct : ResultLabelType::Wrong, {0, 0},
                                               true, finish, text);
    else
        finish();
}

// With a canvas and a peg the amount goes to a coin flight and AddCoins is not called here;
// otherwise the player is credited directly.
void SplitTheBillMiniGame::GoldenPegHit(Engine::Transform* peg) {
    Platform::Log::Message("<color=#FFD700>Golden peg hit!</color>");
    Engine::GameObject* canvas = _parts.canvas;
    if (!canvas || !peg) {
        if (_player) _player->AddCoins(_tuning.extraCoinsPerGoldenPegHit);
        return;
    }
    ExtraCoinAnimation* flight = ExtraCoinAnimation::Create(canvas);
    Engine::Camera* camera = Engine::Camera::Main();
    const Platform::Vector3 world = peg->Position();
    // The flight starts from a screen point, so the peg's world position is projected; with no
    // main camera the raw position is used.
    const Platform::Vector3 screen = camera ? camera->WorldToScreenPoint(world) : world;
    Engine::ObjectRef<Engine::GameObject> copy(flight->GetGameObject());
    flight->PlayAnimationFromScreenPoint(
        {screen.x, screen.y}, _tuning.extraCoinsPerGoldenPegHit,
        [copy] {
            if (copy) Engine::Destroy(copy.Get());
        },
        true);
}

// A cheat is worth one more coin. Applied while the last coin is falling, it makes the count 1, so
// that landing does not end the round; from 0 it also lets the dropper move again.
void SplitTheBillMiniGame::OnCheatApplied() { SetRemainingCoins(_remainingCoins + 1); }

} // namespace QOVA
