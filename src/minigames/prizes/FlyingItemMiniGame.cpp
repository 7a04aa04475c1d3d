/*
 * Runs a cycle of bonus flights: Setup prepares it, Show sends out an item, and FinishedMiniGame
 * reports the outcome through OnComplete. A caught coin or a missed item leads straight to the
 * end, while a caught cherub first unlocks a shot to the left or right. The item reports back
 * through events, and player input arrives through the subscriptions made in SubscribeInput.
 * _flyingItem and _cherubCanShoot decide which input counts at a given moment. Setup must come
 * before Show, since it sets the durations and resets the spawn counts.
 */
#include "minigames/prizes/FlyingItemMiniGame.h"
#include "minigames/frame/MiniGameTuning.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "characters/SceneCharacter.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/toolbox/ArrayToolbox.h"
#include "core/toolbox/RandomToolbox.h"
#include "engine/GameObject.h"
#include "engine/Wait.h"
#include "engine/audio/AudioManager.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputControl.h"
#include "engine/input/InputDevice.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "input/InputManager.h"
#include "input/InputReader.h"
#include "input/InputRoot.h"
#include "minigames/prizes/FlyingCherub.h"
#include "minigames/prizes/FlyingCoin.h"
#include "model/dates/Date.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "platform/Log.h"
#include "shell/audio/OneShotAudio.h"
#include "ui/BelvyMessageMultilineTitle.h"
#include "ui/UIButton.h"

namespace QOVA {

namespace {
constexpr const char* FlyingItemPrefix = "[FlyingItem] ";

InputManager* Manager() { return InputRoot::CurrentInputManager(); }
InputReader* Reader() {
    InputRoot* root = InputRoot::Current();
    return root ? root->GetInputReader() : nullptr;
}
} // namespace

// Starts from the member defaults and gives the reader each member along with its range. The lower
// limit above zero matters for gamepadSpeedModifier, which is later a divisor.
FlyingItemTuning FlyingItemTuning::Load(const std::string& address) {
    FlyingItemTuning tuning;
    MiniGameTuningReader file(FlyingItemPrefix, address);
    for (auto [name, value] : {std::pair{"xEasyMoveDuration", &tuning.xEasyMoveDuration},
                               {"xMediumMoveDuration", &tuning.xMediumMoveDuration},
                               {"xHardMoveDuration", &tuning.xHardMoveDuration},
                               {"yEasyMoveDuration", &tuning.yEasyMoveDuration},
                               {"yMediumMoveDuration", &tuning.yMediumMoveDuration},
                               {"yHardMoveDuration", &tuning.yHardMoveDuration}})
        file.Number(name, *value, 0.1f, 5.0f);
    using T = FlyingItemTuning;
    // Each value once: its name in the file, its place and its range (the default is the member's).
    static const TuningField<T> fields[] = {
        {"buttonChangeInterval", &T::buttonChangeInterval, 0.1f, 3.0f},
        {"gamepadSpeedModifier", &T::gamepadSpeedModifier, 0.1f, 1.0f},
        {"promptTimingVariance", &T::promptTimingVariance, 0.0f, 0.5f},
        {"minSpawnPositionY", &T::minSpawnPositionY, -10.0f, 10.0f},
        {"maxSpawnPositionY", &T::maxSpawnPositionY, -10.0f, 10.0f},
        {"characterArrowHeight", &T::characterArrowHeight, 0.0f, 10.0f},
        {"arrowMoveTime", &T::arrowMoveTime, 0.1f, 5.0f},
    };
    ReadFields(file, tuning, fields);
    file.Number("cherubCenterX", tuning.cherubCenterPosition.x, -10.0f, 10.0f);
    file.Number("cherubCenterY", tuning.cherubCenterPosition.y, -10.0f, 10.0f);
    return tuning;
}

void FlyingItemMiniGame::SetParts(const Parts& parts) {
    _parts = parts;
    // The left button means the client, the right one the candidate; both take the same path as a
    // gamepad confirm.
    if (UIButton* left = parts.leftButton) left->AssignOnClick([this] { ShootCherubAtTarget(true, 0.5f); });
    if (UIButton* right = parts.rightButton) right->AssignOnClick([this] { ShootCherubAtTarget(false, 0.5f); });
}

bool FlyingItemMiniGame::UsingGamepad() const {
    InputManager* manager = Manager();
    return manager && manager->CurrentInputType() == InputType::Gamepad;
}

// An action already set on the game wins over the lookup by name. With null no button can be
// expected, which leaves the tap as the way to catch the item.
Engine::InputAction* FlyingItemMiniGame::ButtonPressAction() const {
    if (_buttonPressAction) return _buttonPressAction;
    InputReader* reader = Reader();
    return reader ? reader->GetControls().FindAction("ButtonPromptMiniGame/ButtonPress") : nullptr;
}

void FlyingItemMiniGame::Setup(const FlyingItemMiniGameParams& params) {
    MiniGameObject::Setup(params);
    _currentDifficulty = params.Difficulty;
    // Has to run before the counts are reset below: they still tell whether the last cycle spawned
    // anything.
    if (_spawnedCoins <= 0 && _spawnedCherubs <= 0) {
        // Keeps the game at a world scale of one under a scaled parent, and its canvas as it was.
        Engine::Transform& own = GetGameObject()->GetTransform();
        const Platform::Vector3 world = own.LossyScale();
        // Under a parent scaled by 2, a local scale of 1 becomes 0.5 and the canvas is given 2.
        // Only x serves as the divisor, so it alone is tested for zero.
        if (world.x != 0) {
            own.SetLocalScale(Platform::Vector3{own.LocalScale().x / world.x, own.LocalScale().y / world.x,
                                                own.LocalScale().z / world.x});
            if (_parts.canvas) _parts.canvas->GetTransform().SetLocalScale(world);
        }
    }
    _spawnedCoins = 0;
    _spawnedCherubs = 0;
    _cherubCanShoot = false;
    _clientCharacter = params.SceneCharacter1;
    _candidateCharacter = params.SceneCharacter2;
    _dateStrikes = params.DateStrikes;
    switch (params.Difficulty) {
    case Model::Difficulty::Hard:
        _xMoveDuration = _tuning.xHardMoveDuration;
        _yMoveDuration = _tuning.yHardMoveDuration;
        break;
    case Model::Difficulty::Medium:
        _xMoveDuration = _tuning.xMediumMoveDuration;
        _yMoveDuration = _tuning.yMediumMoveDuration;
        break;
    default:
        _xMoveDuration = _tuning.xEasyMoveDuration;
        _yMoveDuration = _tuning.yEasyMoveDuration;
        break;
    }
    // The date passes 1 to 3; anything else reads the easy column rather than a missing one.
    _cherubScoreTable = SpreadsheetDatabase::Instance().GetTable(ScoringTable);
    const int difficulty = static_cast<int>(params.Difficulty);
    const int column = difficulty >= 1 && difficulty <= 3 ? difficulty : 1;
    _cherubIntensity = 0;
    auto row = _cherubScoreTable ? _cherubScoreTable->GetRowByKey(CherubScoreRow) : std::nullopt;
    const std::string cell = row ? row->GetValueFromColumnIndex(column) : std::string();
    std::int32_t value = 0;
    // The whole cell must be a 32-bit integer: "12" is taken, while "12a" stops short of the end,
    // and "+12" or a number out of range yields an error. A missing table or row gives an empty
    // cell and ends in the same warning.
    auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    if (!cell.empty() && error == std::errc() && end == cell.data() + cell.size())
        _cherubIntensity = value;
    else
        Platform::Log::Warning(std::string(FlyingItemPrefix) + "no whole number for the cherub in \"" + ScoringTable +
                               "\" row \"" + CherubScoreRow + "\" column " + std::to_string(column) +
                               "; the cherub scores 0.");
    SetButtonsActive(false);
}

// The first item of a cycle is drawn at random and the second is the other kind. With both already
// flown it would still answer Cherub, so Show asks CanSpawn first.
FlyingItemMiniGame::SpawnType FlyingItemMiniGame::GetSpawnType() {
    if (_spawnedCoins > 0) return SpawnType::Cherub;
    if (_spawnedCherubs <= 0)
        return VXToolbox::RandomToolbox::Range(0, 2, true) == 0 ? SpawnType::Coin : SpawnType::Cherub;
    return SpawnType::Coin;
}

void FlyingItemMiniGame::Show(bool animate) {
    // One coin and one cherub per cycle: a further show waits for the next set-up.
    if (!CanSpawn()) {
        Platform::Log::Warning(std::string(FlyingItemPrefix) + "both items of this cycle have flown; nothing to spawn.");
        return;
    }
    MiniGameObject::Show(animate);
    // The spawn comes before the prompt, because it stores the new item's prompt renderer, which
    // ShowPrompt then switches.
    SpawnItem(GetSpawnType());
    ShowPrompt(UsingGamepad());
    // A routine left from an earlier item would otherwise keep running beside the new one.
    StopRoutine(_promptRoutine);
    _promptRoutine = StartRoutine(PromptRoutine());
}

// Forces a kind but keeps its limit: a refused request logs a warning and leaves the game as it
// was.
void FlyingItemMiniGame::Show(bool animate, SpawnType spawnType) {
    if (spawnType == SpawnType::Cherub && !CanSpawnCherub()) {
        Platform::Log::Warning("Forced spawn for Cherub failed: CanSpawnCherub is false.");
        return;
    }
    if (spawnType == SpawnType::Coin && !CanSpawnCoin()) {
        Platform::Log::Warning("Forced spawn for Coin failed: CanSpawnCoin is false.");
        return;
    }
    MiniGameObject::Show(animate);
    SpawnItem(spawnType);
    ShowPrompt(UsingGamepad());
    StopRoutine(_promptRoutine);
    _promptRoutine = StartRoutine(PromptRoutine());
}

void FlyingItemMiniGame::SpawnItem(SpawnType spawnType) {
    // One item at a time: the previous one goes, even when the new one then fails to be made.
    if (FlyingItem* old = _flyingItem.Get()) Engine::Destroy(old->GetGameObject());
    const ItemTemplate& make = spawnType == SpawnType::Cherub ? _parts.cherubTemplate : _parts.coinTemplate;
    FlyingItem* item = make ? make(&GetGameObject()->GetTransform()) : nullptr;
    if (!item) {
        Platform::Log::Error(std::string(FlyingItemPrefix) + "no template for the item to spawn.");
        // The counts stay as they are, so a failed spawn does not use up that kind.
        return;
    }
    // Setup draws the start height from this band, so it has to be in place first.
    item->SetSpawnBand(_tuning.minSpawnPositionY, _tuning.maxSpawnPositionY);
    SetupFlyingItem(item);
    if (spawnType == SpawnType::Cherub) {
        ++_spawnedCherubs;
        SetupCherubSpecifics(static_cast<FlyingCherub*>(item));
    } else {
        ++_spawnedCoins;
        SetupCoinSpecifics(static_cast<FlyingCoin*>(item));
    }
    // Stopped before the handle is overwritten; afterwards nothing here could reach the old loop.
    _flyingLoopSFX.Stop();
    _flyingLoopSFX = Engine::AudioManager::Play(FlyLoopSound);
}

void FlyingItemMiniGame::SetupFlyingItem(FlyingItem* item) {
    _flyingItem = item;
    _inputPromptSpriteRenderer = item->PromptSpriteRenderer();
    // Subscribed before the item's Setup below, which raises OnItemSpawned itself.
    item->OnItemSpawned.Subscribe([this] { PlayCharactersDistractedAnimation(); }).Detach();
    item->OnItemMissed
        .Subscribe([this] {
            float seconds = PlayCharactersItemMissedAnimation();
            FinishedMiniGame(seconds, FlyingItemMiniGameResult::Missed);
        })
        .Detach();
    item->OnItemCaught
        .Subscribe([this] {
            // A catch does not finish the game here; the coin does so when its flight ends, and
            // the cherub once its shot has hit.
            PlayCharactersItemPickedAnimation();
            HideButtonPrompt();
            StopFlyingLoopSFX();
        })
        .Detach();
    float x = _xMoveDuration, y = _yMoveDuration;
    if (UsingGamepad() && _tuning.gamepadSpeedModifier > 0) {
        // Dividing by a modifier below 1 slows the item: 2 s at 0.5 become 4 s. The input type is
        // read once, at spawn, so a later switch of device leaves the speed alone.
        x /= _tuning.gamepadSpeedModifier;
        y /= _tuning.gamepadSpeedModifier;
    }
    if (item->GetComponent<FlyingCherub>()) {
        auto* cherub = static_cast<FlyingCherub*>(item);
        cherub->SetFlight(_tuning.cherubCenterPosition, _tuning.characterArrowHeight, _tuning.arrowMoveTime);
    }
    item->Setup(x, y, this);
}

void FlyingItemMiniGame::SetupCoinSpecifics(FlyingCoin* coin) {
    coin->OnItemCaught.Subscribe([] { OneShotAudio::Event("CatchCoinSFX")(); }).Detach();
}

void FlyingItemMiniGame::SetupCherubSpecifics(FlyingCherub* cherub) {
    cherub->OnItemCaught.Subscribe([this] { CherubPicked(); }).Detach();
    cherub->OnAtCanFirePosition.Subscribe([this] { CherubReadyToFire(); }).Detach();
}

void FlyingItemMiniGame::CherubPicked() { OneShotAudio::Event("CatchCherubSFX")(); }

void FlyingItemMiniGame::CherubReadyToFire() {
    SetButtonsActive(true);
    ShowBelvyMessage();
    // Has to be set before the call to CaughtCherubThatCanShoot, which returns null without it.
    _cherubCanShoot = true;
    // The aim starts on the right, on the candidate, and the cherub is turned to match, so a
    // confirm without any navigation goes to the side it faces.
    _cherubAimTargetIsClient = false;
    if (FlyingCherub* cherub = CaughtCherubThatCanShoot()) cherub->SetFacing(false);
}

void FlyingItemMiniGame::ShowBelvyMessage() {
    if (auto* title = _parts.belvyMessage)
        title->Show(Model::GameText::GetString("#belvycherub01"), Model::GameText::GetString("#belvycherub01a"));
}

void FlyingItemMiniGame::SetButtonsActive(bool active) {
    if (UIButton* left = _parts.leftButton) left->GetGameObject()->SetActive(active);
    if (UIButton* right = _parts.rightButton) right->GetGameObject()->SetActive(active);
}

// One gate for buttons, navigation and confirm: it gives the cherub only between its report that
// it can fire and the shot.
FlyingCherub* FlyingItemMiniGame::CaughtCherubThatCanShoot() const {
    FlyingItem* item = _flyingItem.Get();
    if (!item || !item->Caught() || !_cherubCanShoot) return nullptr;
    return item->GetComponent<FlyingCherub>();
}

void FlyingItemMiniGame::HandleNavigate(Platform::Vector2 direction) {
    FlyingCherub* cherub = CaughtCherubThatCanShoot();
    if (!cherub) return;
    // Pushes within 0.5 either way keep the last aim: -0.7 turns to the client, 0.3 changes
    // nothing.
    if (direction.x < -0.5f) {
        _cherubAimTargetIsClient = true;
        cherub->SetFacing(true);
    } else if (direction.x > 0.5f) {
        _cherubAimTargetIsClient = false;
        cherub->SetFacing(false);
    }
}

void FlyingItemMiniGame::HandleConfirmCherub() {
    if (!CaughtCherubThatCanShoot()) return;
    ShootCherubAtTarget(_cherubAimTargetIsClient, 0.5f);
}

void FlyingItemMiniGame::ShootCherubAtTarget(bool isLeftTarget, float shootingDelay) {
    FlyingCherub* cherub = CaughtCherubThatCanShoot();
    if (!cherub) return;
    // Cleared at once, so a second press during the shooting delay is dropped by the gate above.
    _cherubCanShoot = false;
    cherub->StartRoutine(cherub->AimAndFire(isLeftTarget, shootingDelay));
    if (auto* title = _parts.belvyMessage) title->Hide(false);
    SetButtonsActive(false);
}

void FlyingItemMiniGame::OnFaceButtonPressed(Engine::InputControl* control) {
    FlyingItem* item = _flyingItem.Get();
    // The test of control matters: while no control is expected, a null one would compare equal
    // and count as a catch.
    if (!item || item->Caught() || !control) return;
    if (control == _expectedControl)
        HandleCorrectButtonPress();
    else
        HandleIncorrectButtonPress();
}

void FlyingItemMiniGame::HandleCorrectButtonPress() {
    if (FlyingItem* item = _flyingItem.Get()) item->OnCaught();
}

void FlyingItemMiniGame::ShowPrompt(bool visible) {
    if (auto* prompt = _inputPromptSpriteRenderer.Get()) prompt->GetGameObject()->SetActive(visible);
}

// The prompt belongs to a gamepad and an item still in flight; a change of input after the catch
// must not bring it back.
void FlyingItemMiniGame::HandleInputTypeChanged(InputType type) {
    FlyingItem* item = _flyingItem.Get();
    ShowPrompt(type == InputType::Gamepad && item && !item->Caught());
}

void FlyingItemMiniGame::HandleInputDeviceChanged(Engine::InputDevice* device) {
    FlyingItem* item = _flyingItem.Get();
    ShowPrompt(device && device->IsLayout("Gamepad") && item && !item->Caught());
}

void FlyingItemMiniGame::HideButtonPrompt() {
    // Stopped as well as hidden, or the routine would go on setting the sprite of a caught item.
    StopRoutine(_promptRoutine);
    _promptRoutine = {};
    ShowPrompt(false);
}

void FlyingItemMiniGame::InitializeControlSubset() {
    _activeControlsSubset.clear();
    Engine::InputAction* action = ButtonPressAction();
    if (!action) return;
    std::vector<Engine::InputControl*> controls = action->Controls();
    if (controls.empty()) return;
    // Shuffles a local copy and keeps its first entry, so one button is asked for per item. With
    // no bound controls the subset stays empty.
    VXToolbox::ArrayToolbox::Shuffle(controls, true);
    _activeControlsSubset.push_back(controls.front());
}

void FlyingItemMiniGame::SetPromptSpriteForExpected() {
    InputManager* manager = Manager();
    auto* prompt = _inputPromptSpriteRenderer.Get();
    if (!manager || !prompt || !_expectedControl) return;
    if (auto sprite = manager->GetBindingSprite(_expectedControl)) prompt->SetSprite(sprite);
}

float FlyingItemMiniGame::NextPromptInterval() {
    float interval = _tuning.buttonChangeInterval;
    if (_currentDifficulty != Model::Difficulty::Easy)
        interval *= VXToolbox::RandomToolbox::Range(1 - _tuning.promptTimingVariance, 1 + _tuning.promptTimingVariance,
                                                    true);
    _lastPromptInterval = interval;
    return interval;
}

// Picks the expected button once, then refreshes its picture after each interval, so a player who
// changes to a gamepad in mid-flight gets the right sprite at the next pass. It does not return by
// itself; HideButtonPrompt or the next Show stops it.
Engine::Routine FlyingItemMiniGame::PromptRoutine() {
    InitializeControlSubset();
    _expectedControl = _activeControlsSubset.empty() ? nullptr : _activeControlsSubset.front();
    if (_expectedControl && UsingGamepad()) SetPromptSpriteForExpected();
    co_await Engine::Wait::Seconds(NextPromptInterval());
    while (true) {
        if (UsingGamepad() && !_activeControlsSubset.empty()) {
            Platform::Log::Message("Expected button: " + _expectedControl->Name());
            SetPromptSpriteForExpected();
        }
        co_await Engine::Wait::Seconds(NextPromptInterval());
    }
}

void FlyingItemMiniGame::StopFlyingLoopSFX(bool fadeout) {
    if (fadeout)
        _flyingLoopSFX.FadeOut(1);
    else
        _flyingLoopSFX.Stop();
}

// Returns the client's length alone; the candidate plays along unmeasured. Without a client the
// result is 0 even if the candidate plays.
float FlyingItemMiniGame::PlayBoth(const std::string& clip, bool vocals) {
    float seconds = 0;
    if (SceneCharacter* client = _clientCharacter.Get()) seconds = client->PlayAnimation(clip, vocals, 1);
    if (SceneCharacter* candidate = _candidateCharacter.Get()) candidate->PlayAnimation(clip, vocals, 1);
    return seconds;
}

void FlyingItemMiniGame::PlayCharactersDistractedAnimation() { PlayBoth("characterAnim_distracted", false); }
float FlyingItemMiniGame::PlayCharactersItemPickedAnimation() { return PlayBoth("characterAnim_happy02", false); }
float FlyingItemMiniGame::PlayCharactersItemMissedAnimation() { return PlayBoth("characterAnim_indifferent", true); }
float FlyingItemMiniGame::PlayCharactersLookAtPlayer() { return PlayBoth("characterAnim_happyPlayer01", false); }

void FlyingItemMiniGame::CherubHitClient() {
    float client = 0, candidate = 0;
    if (SceneCharacter* c = _clientCharacter.Get()) client = c->PlayAnimation("characterAnim_happy03", false, 1);
    if (SceneCharacter* c = _candidateCharacter.Get()) candidate = c->PlayAnimation("characterAnim_happy01", false, 1);
    // The two clips differ, so the longer one counts: 2.0 s and 1.4 s report 2.0. A missing
    // character adds 0.
    FinishedMiniGame(std::max(client, candidate), FlyingItemMiniGameResult::CherubHitClient);
}

void FlyingItemMiniGame::CherubHitCandidate() {
    float client = 0, candidate = 0;
    if (SceneCharacter* c = _clientCharacter.Get()) client = c->PlayAnimation("characterAnim_happy01", false, 1);
    if (SceneCharacter* c = _candidateCharacter.Get()) candidate = c->PlayAnimation("characterAnim_happy03", false, 1);
    FinishedMiniGame(std::max(client, candidate), FlyingItemMiniGameResult::CherubHitCandidate);
}

void FlyingItemMiniGame::CherubHitStrikes() {
    const auto& state = Model::GameState::Current();
    // The strike goes at once, while the reaction and the result wait half a second; the ObjectRef
    // covers the game's removal in between.
    if (state && state->Date) state->Date->RemoveStrike();
    Engine::ObjectRef<FlyingItemMiniGame> self(this);
    Engine::Tweens::DelayedCall(0.5f, [self] {
        if (!self) return;
        self->PlayBoth("characterAnim_happy02", false);
        self->FinishedMiniGame(0, FlyingItemMiniGameResult::CherubHitStrikes);
    });
}

// OnComplete comes last, when the game is already inactive. It receives the cherub's score for
// every result, coin and miss included, so the receiver has to go by the result.
void FlyingItemMiniGame::FinishedMiniGame(float animationTime, FlyingItemMiniGameResult result) {
    GetGameObject()->SetActive(false);
    // Only a miss fades the loop out; the other endings cut it off.
    StopFlyingLoopSFX(result == FlyingItemMiniGameResult::Missed);
    if (OnComplete) OnComplete(result, _cherubIntensity, animationTime);
}

void FlyingItemMiniGame::SubscribeInput() {
    MiniGameObject::SubscribeInput();
    // Dropping the old handles first keeps a repeated call from handling each press twice.
    _inputSubscriptions.clear();
    if (InputReader* reader = Reader()) {
        reader->EnableButtonPromptMiniGameControls();
        _inputSubscriptions.push_back(
            reader->OnFaceButtonPressed.Subscribe([this](Engine::InputControl* c) { OnFaceButtonPressed(c); }));
        _inputSubscriptions.push_back(reader->OnConfirmCherub.Subscribe([this] { HandleConfirmCherub(); }));
        _inputSubscriptions.push_back(reader->OnNavigate.Subscribe([this](Platform::Vector2 d) { HandleNavigate(d); }));
    }
    if (InputManager* manager = Manager()) {
        _inputSubscriptions.push_back(
            manager->OnInputDeviceChanged.Subscribe([this](Engine::InputDevice* d) { HandleInputDeviceChanged(d); }));
        _inputSubscriptions.push_back(
            manager->OnInputTypeChanged.Subscribe([this](InputType t) { HandleInputTypeChanged(t); }));
    }
}

void FlyingItemMiniGame::UnsubscribeInput() {
    MiniGameObject::UnsubscribeInput();
    // Tested before the clear, so that the controls are disabled only when something had been
    // subscribed.
    if (!_inputSubscriptions.empty())
        if (InputReader* reader = Reader()) reader->DisableButtonPromptMiniGameControls();
    _inputSubscriptions.clear();
}

} // namespace QOVA
