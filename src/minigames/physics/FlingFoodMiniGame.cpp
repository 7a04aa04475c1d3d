/*
 * Runs a game of flinging food over an obstacle onto a plate or bowl, from loading its tuning to
 * reporting the result. Setup prepares the table, Show plays the camera intro, and each throw then
 * goes through SetupRound, StartRound, aiming, OnFireClicked and Launch. _inputState is the shared
 * guard: the handlers check it, so a late click or key press has no effect. The flying food
 * reports back through events, and OnFinishedMoving either ends the game or, through Fail, leads
 * to another throw. Delayed steps hold an ObjectRef and check it, because the game may be gone by
 * then.
 */
#include "minigames/physics/FlingFoodMiniGame.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "characters/CharacterAnimationPlayer.h"
#include "characters/CharacterEmote.h"
#include "characters/SceneCharacter.h"
#include "core/helpers/AspectRatioRenderTextureCamera.h"
#include "core/toolbox/ArrayToolbox.h"
#include "core/toolbox/ColorToolbox.h"
#include "core/toolbox/RandomToolbox.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/audio/AudioManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "input/InputManager.h"
#include "input/InputRoot.h"
#include "minigames/frame/KeyboardStick.h"
#include "minigames/frame/MiniGameServices.h"
#include "minigames/frame/MiniGameTuning.h"
#include "minigames/physics/FlingFoodMiniGameFoodSplat.h"
#include "minigames/physics/FlingFoodMiniGameProjectile.h"
#include "minigames/physics/Projectile.h"
#include "minigames/physics/TrajectoryAim.h"
#include "model/characters/generation/GenerationTable.h"
#include "model/dates/Date.h"
#include "model/dates/Food.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "platform/Log.h"
#include "shell/audio/OneShotAudio.h"
#include "ui/BelvyMessageTitle.h"
#include "ui/UIButton.h"
#include "ui/UICheatButton.h"
#include "ui/UIResultLabel.h"

namespace QOVA {

namespace {
constexpr const char* FlingFoodPrefix = "[FlingFoodMiniGame] ";
constexpr const char* FoodColorsTable = "food_colors";

// Exactly `count` numbers under the name, else the default stays (logged).
bool ReadNumbers(const MiniGameTuningReader& reader, const char* name, std::size_t count, std::vector<float>& out) {
    // Emptied first, so a refused read leaves an empty list rather than old numbers from the
    // caller's vector.
    out.clear();
    const Platform::ContentJson field = reader[name];
    if (!field.Exists()) return false; // logged by the reader when the file was read
    std::vector<float> read;
    // Callers index the result without a further check, so a list is taken only if it has the
    // right length, reads within the limits and yields the full count.
    if (field.Size() == count && field.Get(read, -1e6f, 1e6f) && read.size() == count) {
        out = std::move(read);
        return true;
    }
    field.Warn("expected a list of " + std::to_string(count) + " numbers, found " + field.Describe() +
               "; keeping the default");
    return false;
}

// A (min, max) range; a reversed pair is put in order.
void ReadRange(const MiniGameTuningReader& reader, const char* name, Platform::Vector2& value) {
    reader.Point(name, value);
    // Keeps x as the lower end for the random draws in PlaceObstacleAndTarget: a file that says 6,
    // 4 is used as 4, 6.
    if (value.x > value.y) std::swap(value.x, value.y);
}

void ReadBounds(const MiniGameTuningReader& reader, const char* name, FlingFoodMiniGameFollowCamera::Bounds& value) {
    std::vector<float> n;
    // The last two numbers are raised to at least the first two, so the area cannot turn inside
    // out: 2, 0, 1, 5 becomes 2, 0, 2, 5.
    if (ReadNumbers(reader, name, 4, n)) value = {n[0], n[1], std::max(n[0], n[2]), std::max(n[1], n[3])};
}

void ReadScales(const MiniGameTuningReader& reader, const char* name, std::vector<Platform::Vector2>& value) {
    if (!reader.IsLoaded()) return;
    const Platform::ContentJson field = reader[name];
    std::vector<Platform::Vector2> read;
    // A list shorter than the number of difficulties is accepted, as TargetScaleIndex falls back
    // to the last entry. An entry that cannot be read is left out.
    for (const auto& entry : field.Items()) {
        Platform::Vector2 scale{1, 1};
        if (entry.Get(scale, 0.05f, 1000.0f)) read.push_back(scale);
    }
    // One entry per difficulty level: an empty list would leave nothing to scale the target by.
    if (read.empty())
        field.Warn("no usable scale; keeping the default");
    else
        value = std::move(read);
}

using MiniGameHelpers::CurrentInputType;
using MiniGameHelpers::SetActive;

void Tint(Engine::SpriteRenderer* renderer, Platform::Color colour) {
    // Parts may be absent from a scene, so the tinting helpers take null and do nothing.
    if (renderer) renderer->color = colour;
}

void TintParticles(Engine::ParticleSystem* particles, Platform::Color colour) {
    if (particles) particles->startColor = colour;
}

// To be called after an object has been scaled or moved by hand, so its colliders match the new
// shape. The search includes switched-off children, and the check below then passes over those not
// in use.
void RefreshColliders(Engine::GameObject* object) {
    for (Engine::Collider2D* collider : object->GetComponentsInChildren<Engine::Collider2D>(true))
        if (collider->IsActiveAndEnabled()) collider->Refresh();
}

// The result label plays the verdict's sound as it moves in; only a scene without one plays it here.
void VerdictSoundWithoutLabel(const UIResultLabel* label, bool right) {
    if (label) return;
    if (right)
        OneShotAudio::Event("PositiveResultSFX")();
    else
        OneShotAudio::Event("NegativeResultSFX")();
}

} // namespace

// Starts from the defaults of the struct and replaces what the file gives, so a missing file or
// field still leaves a playable set. Pairs that depend on each other are put right after the
// single fields have been read.
FlingFoodTuning FlingFoodTuning::Load(const std::string& address) {
    FlingFoodTuning t;
    const MiniGameTuningReader r(FlingFoodPrefix, address);
    if (!r.IsLoaded()) return t;
    ReadScales(r, "plateScaleForDifficultyLevels", t.plateScaleForDifficultyLevels);
    ReadScales(r, "bowlScaleForDifficultyLevels", t.bowlScaleForDifficultyLevels);
    ReadRange(r, "minMaxTargetDistanceFromObstacle", t.minMaxTargetDistanceFromObstacle);
    using T = FlingFoodTuning;
    // Each value once: its name in the file, its place and its range (the default is the member's).
    static const TuningField<T> fields[] = {
        {"maxTargetPositionX", &T::maxTargetPositionX, -20.0f, 20.0f},
        {"dodgeDuckOffsetPosY", &T::dodgeDuckOffsetPosY, 0.0f, 5.0f},
        {"dodgeDuckRotation", &T::dodgeDuckRotation, -90.0f, 90.0f},
        {"nudgeAngleDegrees", &T::nudgeAngleDegrees, 0.1f, 45.0f},
        {"forkFullyRetractedRotation", &T::forkFullyRetractedRotation, 0.0f, 359.0f},
        {"forkStartRotation", &T::forkStartRotation, 0.0f, 359.0f},
        {"forkEndRotation", &T::forkEndRotation, -180.0f, 359.0f},
        {"forkRotationSpeed", &T::forkRotationSpeed, 1.0f, 2000.0f},
        {"cheatTrajectoryDotSpread", &T::cheatTrajectoryDotSpread, 0.001f, 50.0f},
        {"cheatTrajectoryNumDots", &T::cheatTrajectoryNumDots, 1, 1000},
        {"projectileStartPos", &T::projectileStartPos},
        {"projectileMaxPosXForAnimatedForkReset", &T::projectileMaxPosXForAnimatedForkReset, -50.0f, 50.0f},
        {"mouthOpenProjectilePosY", &T::mouthOpenProjectilePosY, -50.0f, 50.0f},
        {"hideOnFinish", &T::hideOnFinish},
        {"timesCanCheat", &T::timesCanCheat, -1, 3},
        {"cheatCost", &T::cheatCost, 0, 1000},
        {"sensitivity", &T::sensitivity, 0.1f, 10.0f},
        {"minMoveMagnitude", &T::minMoveMagnitude, 0.0f, 20.0f},
        {"maxMoveMagnitude", &T::maxMoveMagnitude, 0.01f, 40.0f},
        {"minShotSpeed", &T::minShotSpeed, 0.0f, 100.0f},
        {"maxShotSpeed", &T::maxShotSpeed, 0.1f, 200.0f},
        {"minAngle", &T::minAngle, -180.0f, 180.0f},
        {"maxAngle", &T::maxAngle, -180.0f, 180.0f},
        {"touchRadius", &T::touchRadius, 0.1f, 20.0f},
        {"dots", &T::dots, 1, 1000},
        {"dotSpread", &T::dotSpread, 0.001f, 50.0f},
        {"minOrthoSize", &T::minOrthoSize, 0.5f, 50.0f},
        {"maxOrthoSize", &T::maxOrthoSize, 0.5f, 50.0f},
        {"timeToMaxOrtho", &T::timeToMaxOrtho, 0.01f, 10.0f},
        {"timeToReturnToStart", &T::timeToReturnToStart, 0.01f, 10.0f},
        {"cameraOffset", &T::cameraOffset},
        {"raycastCollisionCheckInterval", &T::raycastCollisionCheckInterval, 0.1f, 50.0f},
        {"numRaycastSamples", &T::numRaycastSamples, 0, 200},
        {"preHitCondimentSFXOffset", &T::preHitCondimentSFXOffset, 0.0f, 5.0f},
        {"preHitSFXOffset", &T::preHitSFXOffset, 0.0f, 5.0f},
    };
    ReadFields(r, t, fields);
    ReadRange(r, "obstacleLocalPosMinMaxX", t.obstacleLocalPosMinMaxX);
    std::vector<float> n;
    if (ReadNumbers(r, "obstacleScale", 3, n)) t.obstacleScale = {n[0], n[1], n[2]};
    // The three numbers are used in the order they stand in the file, each held between 0.2 and 5:
    // a height of 9 becomes 5.
    if (ReadNumbers(r, "obstacleHeights", 3, n))
        for (std::size_t i = 0; i < 3; ++i) t.obstacleHeights[i] = std::clamp(n[i], 0.2f, 5.0f);
    // Each field was checked on its own, so the maximum can still be under the minimum here. The
    // pull range must not be empty, hence the extra 0.01: a minimum of 5 with a maximum of 3 gives
    // 5 to 5.01.
    if (t.maxMoveMagnitude <= t.minMoveMagnitude) t.maxMoveMagnitude = t.minMoveMagnitude + 0.01f;
    // Equal speeds are allowed, unlike equal pulls: a minimum of 10 with a maximum of 4 gives one
    // speed of 10 for all throws.
    if (t.maxShotSpeed < t.minShotSpeed) t.maxShotSpeed = t.minShotSpeed;
    ReadBounds(r, "boundsMinOrtho", t.boundsMinOrtho);
    ReadBounds(r, "boundsMaxOrtho", t.boundsMaxOrtho);
    return t;
}

// Keeps a copy and passes values on to the parts that have their own settings. The parts must
// therefore be set before this is called. Values read from _tuning at the time of use, such as the
// fork angles, need no passing on.
void FlingFoodMiniGame::SetTuning(const FlingFoodTuning& tuning) {
    _tuning = tuning;
    SetTimesCanCheat(tuning.timesCanCheat);
    SetCheatCost(tuning.cheatCost);
    // Looked up from the food here instead of through _projectile, because that member is filled
    // in OnSceneLoaded, which may not have run yet.
    if (Projectile* aim = _parts.flingFoodProjectile ? _parts.flingFoodProjectile->GetComponent<Projectile>()
                                                     : nullptr) {
        aim->sensitivity = tuning.sensitivity;
        aim->minMoveMagnitude = tuning.minMoveMagnitude;
        aim->maxMoveMagnitude = tuning.maxMoveMagnitude;
        aim->minShotSpeed = tuning.minShotSpeed;
        aim->maxShotSpeed = tuning.maxShotSpeed;
        aim->minAngle = tuning.minAngle;
        aim->maxAngle = tuning.maxAngle;
        aim->touchRadius = tuning.touchRadius;
    }
    if (FlingFoodMiniGameProjectile* food = _parts.flingFoodProjectile) {
        food->SetHitChecks(tuning.raycastCollisionCheckInterval, tuning.numRaycastSamples,
                           tuning.preHitCondimentSFXOffset, tuning.preHitSFXOffset);
    }
    if (FlingFoodMiniGameFollowCamera* camera = _parts.followCamera) {
        // A fresh View is filled and handed over whole, so a field that is not set below goes back
        // to its own default.
        FlingFoodMiniGameFollowCamera::View view;
        view.boundsMinOrtho = tuning.boundsMinOrtho;
        view.boundsMaxOrtho = tuning.boundsMaxOrtho;
        view.minOrthoSize = tuning.minOrthoSize;
        view.maxOrthoSize = tuning.maxOrthoSize;
        view.timeToMaxOrtho = tuning.timeToMaxOrtho;
        view.timeToReturnToStart = tuning.timeToReturnToStart;
        view.offset = tuning.cameraOffset;
        camera->SetView(view);
    }
}

// Salt and pepper are on every table, and the venue adds what suits it. A French venue offers
// three kinds, a Swedish one two, and a venue not named here four.
std::vector<FlingFoodObstacle> FlingFoodMiniGame::OfferedObstacles(Model::DateVenue venue) {
    using V = Model::DateVenue;
    std::vector<FlingFoodObstacle> offered{FlingFoodObstacle::Salt, FlingFoodObstacle::Pepper};
    switch (venue) {
    case V::French:
    case V::Italian:
    case V::Spanish:
    case V::Greek:
        offered.push_back(FlingFoodObstacle::OliveOil);
        break;
    case V::Chinese:
    case V::Japanese:
    case V::Thai:
        offered.push_back(FlingFoodObstacle::SoySauce);
        break;
    case V::Jamaican:
    case V::Indian:
        offered.push_back(FlingFoodObstacle::HotSauce);
        break;
    case V::Swedish:
        break;
    // Also reached by DateVenue::Unknown, which SetupFood passes when there is no date.
    default:
        offered.push_back(FlingFoodObstacle::Ketchup);
        offered.push_back(FlingFoodObstacle::Mustard);
        break;
    }
    return offered;
}

// Turns a difficulty into a position in a scale list. Levels 0 and 1 both use entry 0, and level 2
// uses entry 1. The result is capped at the last entry, so a list with one scale gives 0 for each
// level.
std::size_t FlingFoodMiniGame::TargetScaleIndex(Model::Difficulty difficulty, std::size_t entries) {
    const int level = static_cast<int>(difficulty);
    // A difficulty outside the known ones plays as easy rather than reading past the list.
    if (level < 0 || level > static_cast<int>(Model::Difficulty::Hard)) return 0;
    const auto index = static_cast<std::size_t>(std::max(level - 1, 0));
    // An empty list also gives 0, which is not a valid position in it, so the caller tests for
    // empty before indexing.
    return entries == 0 ? 0 : std::min(index, entries - 1);
}

// Depends on _isBowlMeal, so it gives the right object only after SetupFood has looked up the
// meal. The result may be null.
Engine::GameObject* FlingFoodMiniGame::Target() const { return _isBowlMeal ? _parts.bowlGO : _parts.plateGO; }

// Connects the game to its parts once, before Setup. The subscriptions are kept in members because
// resetting such a handle ends the subscription. The scales of the art are noted here too, while
// no tween has changed them yet.
void FlingFoodMiniGame::OnSceneLoaded() {
    MiniGameObject::OnSceneLoaded();
    FlingFoodMiniGameProjectile* food = _parts.flingFoodProjectile;
    SetActive(food, false);
    SetActive(_parts.belvyMessageTitle, false);
    SetActive(CheatButton(), false);
    if (food) {
        _startedMoving = food->OnStartedMoving.Subscribe([this] { OnStartedMoving(); });
        _finishedMoving = food->OnFinishedMoving.Subscribe(
            [this](FlingFoodMiniGameTriggerType t) { OnFinishedMoving(t); });
        _triggerChanged = food->OnTriggerChanged.Subscribe(
            [this](FlingFoodMiniGameTriggerType t) { OnTriggerChanged(t); });
        _newColliderHit = food->OnNewColliderHit.Subscribe(
            [this](FlingFoodMiniGameColliderType t) { OnNewColliderHit(t); });
        _duck = food->OnWillHitCandidateShouldDuckTrigger.Subscribe(
            [this](float s) { OnWillHitCandidateShouldDuck(s); });
        _projectile = food->GetComponent<Projectile>();
        auto* keys = food->GetComponent<KeyboardStick>();
        // Keyboard aiming needs this component on the food, so it is added when the scene does not
        // bring one.
        if (!keys) keys = food->GetGameObject()->AddComponent<KeyboardStick>();
        _keyStick = keys->OnStick.Subscribe([this](Platform::Vector2 held) { OnKeyStick(held); });
        _keyPress = keys->OnPress.Subscribe([this] { OnKeyPress(); });
        // The food was switched off a few lines above, so the search has to include inactive
        // children.
        _projectileFoodSpriteRenderer = food->GetComponentInChildren<Engine::SpriteRenderer>(true);
    }
    if (Projectile* aim = _projectile.Get()) {
        _shootReady = aim->OnShootReady.Subscribe([this] { OnShootReady(); });
        _cancelled = aim->OnCancelled.Subscribe([this](bool outside) { OnAimCancelled(outside); });
        // No aiming until StartRound allows it; otherwise the food could be pulled during the
        // intro.
        aim->SetCanShoot(false);
    }
    if (UIButton* fire = _parts.fireButton) fire->AssignOnClick([this] { OnFireClicked(); });
    // Left adds nudgeAngleDegrees to the shot's angle and right takes it away, hence 1 here and -1
    // in the next line.
    if (UIButton* left = _parts.nudgeLeftButton) left->AssignOnClick([this] { Nudge(1); });
    if (UIButton* right = _parts.nudgeRightButton) right->AssignOnClick([this] { Nudge(-1); });
    if (UIButton* cancel = _parts.cancelButton) cancel->AssignOnClick([this] { OnCancelClicked(); });
    SetButtonsVisible(false);
    if (Engine::SpriteRenderer* bite = _parts.forkFoodSpriteRenderer)
        _forkFoodScale = bite->GetTransform().LocalScale();
    // The art's own sizes, which the shrinking tweens put back.
    _portionScales.clear();
    // An absent portion still adds an entry, so that _portionScales and the renderer list keep the
    // same positions. Setup relies on that when it puts the scales back.
    for (Engine::SpriteRenderer* portion : _parts.backgroundFoodSpriteRenderers)
        _portionScales.push_back(portion ? portion->GetTransform().LocalScale() : Platform::Vector3{1, 1, 1});
    if (Engine::SpriteRenderer* sprite = _projectileFoodSpriteRenderer.Get())
        _foodSpriteScale = sprite->GetTransform().LocalScale();
    FollowRenderTexture(true);
}

// Connects the background image to the camera's picture, or with false disconnects it. After
// disconnecting, the image keeps the last texture it was given.
void FlingFoodMiniGame::FollowRenderTexture(bool follow) {
    // Ends the former subscription first, so repeated calls do not leave two of them writing to
    // the image.
    _textureUpdated.Reset();
    AspectRatioRenderTextureCamera* camera = _parts.renderTextureCamera;
    Engine::UI::RawImage* image = _parts.backgroundRawImage;
    if (!follow || !camera || !image) return;
    Engine::ObjectRef<Engine::UI::RawImage> ref(image);
    _textureUpdated = camera->OnRenderTextureUpdated.Subscribe([ref](const Engine::RenderTexturePtr& texture) {
        if (Engine::UI::RawImage* live = ref.Get()) live->renderTexture = texture;
    });
    // The event tells of later updates only, so a texture that exists already is taken over here.
    if (camera->RenderTexture()) image->renderTexture = camera->RenderTexture();
    image->SetEnabled(true);
}

void FlingFoodMiniGame::SetRenderTextureCameraPosition(Platform::Vector3 position) {
    if (AspectRatioRenderTextureCamera* camera = _parts.renderTextureCamera)
        camera->GetTransform().SetPosition(position);
}

// Prepares a new game and undoes what an earlier one left behind: a ducked candidate, shrunken
// portions, the old arc and the longer cheat arc. It can therefore run again on the same scene.
void FlingFoodMiniGame::Setup(const CharacterMiniGameParams& params) {
    MiniGameObject::Setup(params);
    if (SceneCharacter* candidate = _parts.candidateSceneCharacter) {
        // Noted the first time only. On a later call the candidate may still be ducking, and that
        // lower place would become the new rest position.
        if (!_candidateRestKnown) {
            _candidateRestPosition = candidate->GetTransform().LocalPosition();
            _candidateRestKnown = true;
        }
        // Running tweens are stopped before the candidate is put back; a duck still in progress
        // would move it away again in the next frame.
        Engine::Tweens::Kill(candidate->GetGameObject());
        candidate->GetTransform().SetLocalPosition(_candidateRestPosition);
        candidate->GetTransform().SetLocalRotation(0);
        if (params.Character) candidate->Setup(params.Character);
    }
    // OnWillHitCandidateShouldDuck turns these off. Without this, food in a new game would fly
    // through the head.
    for (Engine::Collider2D* head : _parts.collidersToDisableOnDuck)
        if (head) head->SetEnabled(true);
    HidePullIndicator();
    // The arc shows at load so that it starts; it goes away one frame later.
    Engine::ObjectRef<FlingFoodMiniGame> ref(this);
    After(0, [ref] {
        if (FlingFoodMiniGame* game = ref.Get(); game && game->_parts.trajectoryAim) game->_parts.trajectoryAim->Hide();
    });
    SetActive(_parts.foodSplat, false);
    _numFailures = 0;
    _usedCheat = false;
    _candidateDidDuck = false;
    _completed = false;
    _result = FlingFoodMiniGameResult::Unknown;
    _animateForkResetOnNextRound = false;
    // This arc is the copy made in OnStartedMoving, so the game has to destroy it. The arc in
    // _parts belongs to the scene and stays.
    if (TrajectoryAim* previous = _prevTrajectoryAim.Get()) Engine::Destroy(previous->GetGameObject());
    _prevTrajectoryAim.Reset();
    if (TrajectoryAim* arc = _parts.trajectoryAim) {
        // Puts back the normal arc, since OnCheatApplied changes the spread and number of dots and
        // they would otherwise carry over into the next game.
        arc->SetDotSpread(_tuning.dotSpread);
        arc->SetDots(_tuning.dots);
    }
    for (std::size_t i = 0; i < _parts.backgroundFoodSpriteRenderers.size(); ++i)
        if (Engine::SpriteRenderer* portion = _parts.backgroundFoodSpriteRenderers[i]) {
            // MoveNextPortionOntoFork shrinks one portion to nothing per refill. Its tween is
            // stopped before the portion gets back the scale noted at load.
            Engine::Tweens::Kill(portion->GetGameObject());
            portion->GetGameObject()->SetActive(true);
            if (i < _portionScales.size()) portion->GetTransform().SetLocalScale(_portionScales[i]);
        }
    SetupFood(params.Difficulty);
}

// Finds out what the date ordered, which decides plate or bowl, fork or spoon and the colour of
// the food. If there is no date, no chosen food or no matching colour row, the meal is a grey one;
// the plate is used unless a food was found that is served in a bowl.
void FlingFoodMiniGame::SetupFood(Model::Difficulty difficulty) {
    _foodColor = {0.5f, 0.5f, 0.5f, 1};
    _isBowlMeal = false;
    const auto& state = Model::GameState::Current();
    const std::shared_ptr<Model::Date> date = state ? state->Date : nullptr;
    const Model::DateVenue venue = date ? date->Venue : Model::DateVenue::Unknown;
    if (date && !date->ChosenFoodKey.empty()) {
        if (std::optional<Model::Food> food = Model::FoodSheet::FindFood(venue, date->ChosenFoodKey)) {
            _isBowlMeal = food->IsBowl;
            if (!food->SpriteName.empty()) {
                Model::GenerationTable colours = Model::GenerationTable::Get(FoodColorsTable);
                const std::int32_t spriteColumn = colours.ColumnIndex("sprite");
                // Begins at row 1, leaving out row 0. When there is no "sprite" column the index
                // is negative, the loop does not run at all and the grey stays. The first matching
                // row ends the search, even if its colour cannot be read.
                for (std::int32_t row = 1; spriteColumn >= 0 && row < colours.Length(); ++row) {
                    if (colours.Cell(row, spriteColumn) != food->SpriteName) continue;
                    const std::string& text = colours.Cell(row, 1);
                    Platform::Color parsed;
                    if (VXToolbox::ColorToolbox::TryHexToColor(text, parsed))
                        _foodColor = {parsed.r, parsed.g, parsed.b, 1};
                    else
                        Platform::Log::Error("Failed to parse color " + text + " for food " + date->ChosenFoodKey +
                                             " (" + food->SpriteName + ")");
                    break;
                }
            }
        }
    }
    // Plate goes with fork and bowl with spoon. Both pairs are set in each game, so the pair of an
    // earlier meal does not stay visible.
    if (_parts.plateGO) _parts.plateGO->SetActive(!_isBowlMeal);
    SetActive(_parts.forkSpriteRenderer, !_isBowlMeal);
    if (_parts.bowlGO) _parts.bowlGO->SetActive(_isBowlMeal);
    SetActive(_parts.spoonSpriteRenderer, _isBowlMeal);

    Tint(_parts.forkFoodSpriteRenderer, _foodColor);
    // This writes the alpha as well, which undoes the 0.25 that OnArcShown may have left on the
    // sprite.
    Tint(_projectileFoodSpriteRenderer.Get(), _foodColor);
    Tint(_parts.dirtyPlateFoodSpriteRenderer, _foodColor);
    Tint(_parts.dirtyBowlFoodSpriteRenderer, _foodColor);
    for (Engine::SpriteRenderer* portion : _parts.backgroundFoodSpriteRenderers) Tint(portion, _foodColor);
    for (Engine::ParticleSystem* particles : {_parts.trailPFX, _parts.eatPFX, _parts.hitPFX, _parts.collidePFX})
        TintParticles(particles, _foodColor);
    PlaceObstacleAndTarget(difficulty, venue);
}

// Puts a random obstacle on the table and then the plate or bowl behind it. The obstacle comes
// first because the target's place is measured from it.
void FlingFoodMiniGame::PlaceObstacleAndTarget(Model::Difficulty difficulty, Model::DateVenue venue) {
    // Any difficulty other than hard or medium uses the easy set.
    const FlingFoodObstacleSet& set = difficulty == Model::Difficulty::Hard     ? _parts.hardObstacles
                                      : difficulty == Model::Difficulty::Medium ? _parts.mediumObstacles
                                                                                : _parts.easyObstacles;
    const std::vector<FlingFoodObstacle> offered = OfferedObstacles(venue);
    _obstacleKind = VXToolbox::ArrayToolbox::GetRandom(offered, true);
    // Removed at once rather than at the end of the frame, so the old obstacle's colliders are
    // gone before the new one is placed.
    if (Engine::GameObject* old = _obstacle.Get()) Engine::DestroyImmediate(old);
    _obstacle.Reset();
    // The lower end of the range stands in when no obstacle can be made, so the target still gets
    // a sensible place.
    float obstacleX = _tuning.obstacleLocalPosMinMaxX.x;
    const Engine::ObjectTemplate& recipe = set.obstacles[static_cast<std::size_t>(_obstacleKind)];
    Engine::GameObject* parent = _parts.obstaclesParentGO;
    if (recipe.IsValid() && parent) {
        Engine::GameObject* obstacle = Engine::GameObject::Instantiate(recipe, &parent->GetTransform());
        obstacle->GetTransform().SetLocalScale(_tuning.obstacleScale);
        obstacleX = VXToolbox::RandomToolbox::Range(_tuning.obstacleLocalPosMinMaxX.x,
                                                    _tuning.obstacleLocalPosMinMaxX.y, true);
        obstacle->GetTransform().SetLocalPosition({obstacleX, 0, 0});
        // After both scale and position are set, since the colliders have to fit the final shape.
        RefreshColliders(obstacle);
        _obstacle = obstacle;
    } else {
        Platform::Log::Error(std::string(FlingFoodPrefix) + "the obstacle set has no " +
                             Platform::EnumInfo<FlingFoodObstacle>::ToString(_obstacleKind) + ".");
    }
    Engine::GameObject* target = Target();
    if (!target) return;
    const float distance = VXToolbox::RandomToolbox::Range(_tuning.minMaxTargetDistanceFromObstacle.x,
                                                           _tuning.minMaxTargetDistanceFromObstacle.y, true);
    Engine::Transform& t = target->GetTransform();
    const Platform::Vector3 p = t.LocalPosition();
    // The limit keeps the target on the table: an obstacle at 3 and a distance of 4 give 7, which
    // a maximum of 6 cuts to 6. Height and depth stay as the scene has them.
    t.SetLocalPosition({std::min(obstacleX + distance, _tuning.maxTargetPositionX), p.y, p.z});
    const std::vector<Platform::Vector2>& scales = _isBowlMeal ? _tuning.bowlScaleForDifficultyLevels
                                                               : _tuning.plateScaleForDifficultyLevels;
    // The test for an empty list must stay in front of the indexing, because TargetScaleIndex
    // returns 0 for an empty list too.
    const Platform::Vector2 s = scales.empty() ? Platform::Vector2{1, 1}
                                               : scales[TargetScaleIndex(difficulty, scales.size())];
    t.SetLocalScale({s.x, s.y, 1});
    RefreshColliders(target);
}

// The first round is set up when the camera's intro is over, or at once in a scene without a
// follow camera. Cheating stays off until StartRound, as there is nothing to aim during the intro.
void FlingFoodMiniGame::Show(bool animate) {
    MiniGameObject::Show(animate);
    GetGameObject()->SetActive(true);
    SetCanCheatInner(false);
    Engine::ObjectRef<FlingFoodMiniGame> ref(this);
    auto roundSetUp = [ref] {
        if (FlingFoodMiniGame* game = ref.Get()) game->SetupRound();
    };
    if (FlingFoodMiniGameFollowCamera* camera = _parts.followCamera)
        camera->DoIntroCameraSequence(roundSetUp, IntroHoldSeconds);
    else
        roundSetUp();
}

void FlingFoodMiniGame::SetButtonsVisible(bool visible) {
    for (UIButton* button : {_parts.fireButton, _parts.nudgeLeftButton, _parts.nudgeRightButton, _parts.cancelButton})
        SetActive(button, visible);
}

float FlingFoodMiniGame::ForkRotation() const {
    return _parts.forkTransform ? _parts.forkTransform->LocalRotation() : 0;
}

void FlingFoodMiniGame::SetForkRotation(float degrees) {
    if (Engine::Transform* fork = _parts.forkTransform) fork->SetLocalRotation(degrees);
}

// Clears the state of the last throw and leads up to the next. The first throw begins at once;
// after a miss the candidate straightens up, the camera returns, and a new portion goes onto the
// fork before StartRound is called.
void FlingFoodMiniGame::SetupRound() {
    // Paused is a state that the aim, nudge, cancel and fire handlers all refuse, so input during
    // the camera move and the refill does nothing.
    _inputState = FlingFoodInputState::Paused;
    _hasCurrentTrigger = false;
    _currentTriggerType = FlingFoodMiniGameTriggerType::Unknown;
    _hasHitTable = false;
    _launched = false;
    SetButtonsVisible(false);
    if (FlingFoodMiniGameProjectile* food = _parts.flingFoodProjectile) {
        food->GetTransform().SetLocalPosition({_tuning.projectileStartPos.x, _tuning.projectileStartPos.y, 0});
        food->ResetForNextTurn();
    }
    if (Projectile* aim = _projectile.Get()) {
        // Letting go only makes the shot ready. The throw itself waits for Launch, which calls
        // Shoot when the fork swings forward.
        aim->shootOnRelease = false;
        aim->SetShot(false);
    }
    Engine::ObjectRef<FlingFoodMiniGame> ref(this);
    if (_numFailures == 0) {
        SetForkRotation(_tuning.forkStartRotation);
        StartRound();
        return;
    }
    // Otherwise the fork keeps its angle here, and MoveNextPortionOntoFork turns it back where the
    // player can see it.
    if (!_animateForkResetOnNextRound) SetForkRotation(_tuning.forkStartRotation);
    if (_candidateDidDuck) {
        if (SceneCharacter* candidate = _parts.candidateSceneCharacter) {
            Engine::GameObject* object = candidate->GetGameObject();
            // The duck went down from the candidate's place by dodgeDuckOffsetPosY, so adding the
            // same amount brings it back: 1 went to 0.5 with an offset of 0.5 and returns to 1.
            // The flag is then cleared so that this happens once per duck.
            const Platform::Vector3 p = candidate->GetTransform().LocalPosition();
            Engine::ObjectTweens::MoveLocalY(object, p.y + _tuning.dodgeDuckOffsetPosY, 1)
                ->SetEase(Engine::Ease::OutCubic);
            Engine::ObjectTweens::RotateZ(object, 0, 1)->SetEase(Engine::Ease::OutCubic);
        }
        _candidateDidDuck = false;
        for (Engine::Collider2D* head : _parts.collidersToDisableOnDuck)
            if (head) head->SetEnabled(true);
    }
    // Both steps check the reference anew, as the camera move and the refill each take time in
    // which the game may be destroyed.
    auto next = [ref] {
        FlingFoodMiniGame* game = ref.Get();
        if (!game) return;
        game->MoveNextPortionOntoFork([ref] {
            if (FlingFoodMiniGame* g = ref.Get()) g->StartRound();
        });
    };
    if (FlingFoodMiniGameFollowCamera* camera = _parts.followCamera)
        camera->ReturnToStartPosition(next);
    else
        next();
}

// Plays the refill as one sequence: turn the fork back if that was asked for, shrink a portion on
// the plate, let the bite grow on the fork, then call done. With all steps it takes 0.3 + 0.35 +
// 0.1 + 0.35 + 0.25 = 1.35 seconds.
void FlingFoodMiniGame::MoveNextPortionOntoFork(std::function<void()> done) {
    // The first miss takes portion 0, the second portion 1. When there are more misses than
    // portions, the shrinking step is left out and the bite still appears.
    const std::size_t index = static_cast<std::size_t>(std::max(_numFailures - 1, 0));
    Engine::SpriteRenderer* portion = index < _parts.backgroundFoodSpriteRenderers.size()
                                          ? _parts.backgroundFoodSpriteRenderers[index]
                                          : nullptr;
    OneShotAudio::Event("FlingFoodRemoveFromPlateSFX")();
    auto sequence = Engine::Tweens::Sequence();
    if (_animateForkResetOnNextRound && _parts.forkTransform)
        sequence->Append(
            Engine::ObjectTweens::RotateZ(_parts.forkTransform->GetGameObject(), _tuning.forkStartRotation, 0.3f)
                ->SetEase(Engine::Ease::InOutCubic)
                .shared_from_this());
    if (portion)
        sequence->Append(Engine::ObjectTweens::Scale(portion->GetGameObject(), {0, 0, 1}, 0.35f)
                             ->SetEase(Engine::Ease::InBack)
                             .SetOvershoot(1.75f)
                             .shared_from_this());
    Engine::SpriteRenderer* bite = _parts.forkFoodSpriteRenderer;
    const Platform::Vector3 full{_forkFoodScale.x, _forkFoodScale.y, 1};
    Engine::ObjectRef<Engine::SpriteRenderer> biteRef(bite);
    // Set to zero size inside the sequence, not before it, so the bite does not show on the fork
    // until the portion has gone from the plate.
    sequence->AppendCallback([biteRef] {
        if (Engine::SpriteRenderer* b = biteRef.Get()) {
            b->GetGameObject()->SetActive(true);
            b->GetTransform().SetLocalScale({0, 0, 1});
        }
        OneShotAudio::Event("FlingFoodAppearOnForkSFX")();
    });
    sequence->AppendInterval(0.1f);
    if (bite)
        sequence->Append(Engine::ObjectTweens::Scale(bite->GetGameObject(), full, 0.35f)
                             ->SetEase(Engine::Ease::OutBack)
                             .shared_from_this());
    sequence->AppendInterval(0.25f);
    // The only way on to StartRound after a miss, so it is called even when the portion, the bite
    // or the fork is absent.
    sequence->OnComplete([done] {
        if (done) done();
    });
    Engine::ObjectTweens::Own(sequence, GetGameObject());
}

// Opens a round to input: allows shooting, shows the last throw's arc as a guide, connects the
// aiming arc and offers the cheat and the instruction.
void FlingFoodMiniGame::StartRound() {
    const auto& state = Model::GameState::Current();
    IMiniGameServices* services = MiniGameServices::Current();
    // Until the tutorial message counts as seen, it is shown first and the round is not opened.
    // Its callback enters this method again from the top, so this test is made a second time.
    if (services && state && !state->Tutorial.HasSeenMessage(TutorialKey)) {
        Engine::ObjectRef<FlingFoodMiniGame> ref(this);
        services->ShowTutorial(TutorialKey, [ref] {
            if (FlingFoodMiniGame* game = ref.Get()) game->StartRound();
        });
        return;
    }
    _inputState = FlingFoodInputState::WaitingForInput;
    if (Projectile* aim = _projectile.Get()) aim->SetCanShoot(true);
    if (TrajectoryAim* previous = _prevTrajectoryAim.Get()) {
        previous->GetGameObject()->SetActive(true);
        previous->UpdateTint(_previousTrajectoryTintColor);
    }
    if (TrajectoryAim* arc = _parts.trajectoryAim) {
        // OnStartedMoving takes the food away from the arc and drops these two subscriptions, so
        // they have to be made again for each throw.
        if (_parts.flingFoodProjectile) arc->SetProjectile(_parts.flingFoodProjectile->GetGameObject());
        _arcShown = arc->OnShow.Subscribe([this] { OnArcShown(); });
        _arcHidden = arc->OnHide.Subscribe([this] { OnArcHidden(); });
    }
    SetActive(_parts.flingFoodProjectile, true);
    SetActive(_projectileFoodSpriteRenderer.Get(), true);
    SetActive(_parts.forkFoodSpriteRenderer, true);
    ShowPullIndicator();
    // _usedCheat is cleared only in Setup, so after a cheat the button stays away for the
    // remaining throws.
    if (!_usedCheat) {
        SetActive(CheatButton(), true);
        SetCanCheatInner(true);
    }
    ShowInstruction();
    TakeKeys();
}

// Starts a keyboard pull from nothing and, if the keyboard is in use, gives the keys to the fork.
// Without the reset, a new aim would begin with the pull of the last one.
void FlingFoodMiniGame::TakeKeys() {
    _keyPull = {};
    FlingFoodMiniGameProjectile* food = _parts.flingFoodProjectile;
    if (!food || !KeyboardStick::KeyboardInUse()) return;
    if (auto* keys = food->GetComponent<KeyboardStick>()) keys->Take();
}

// Turns held keys into a pull like that of a stick. It works while waiting, too, because the first
// movement is what brings up the arc and changes the state to Aiming.
void FlingFoodMiniGame::OnKeyStick(Platform::Vector2 held) {
    if (_inputState != FlingFoodInputState::WaitingForInput && _inputState != FlingFoodInputState::Aiming) return;
    Projectile* aim = _projectile.Get();
    if (!aim || (held.x == 0 && held.y == 0)) return;
    // The pull grows while the keys are held and stays where they left it, at most the fullest pull.
    const float reach = aim->StickReach();
    // Adding a share per frame makes the speed independent of the frame rate. With a reach of 4
    // and 2 seconds to the full pull, a frame of 0.1 seconds adds 0.2.
    _keyPull += held * (reach / KeySecondsToFullPull * Engine::Time::DeltaTime());
    // Too long a pull is shortened without changing its direction: (3, 4) has length 5, and with a
    // reach of 2.5 it becomes (1.5, 2).
    if (const float length = _keyPull.Length(); length > reach) _keyPull = _keyPull * (reach / length);
    aim->AimWithStick(_keyPull);
}

void FlingFoodMiniGame::OnKeyPress() {
    // Accepted only with an arc showing. Once the shot is ready, the state is AwaitingFire and the
    // key press belongs to the fire button.
    if (_inputState != FlingFoodInputState::Aiming) return;
    if (Projectile* aim = _projectile.Get()) aim->OnTap({});
}

void FlingFoodMiniGame::ShowInstruction() {
    if (BelvyMessageTitle* title = _parts.belvyMessageTitle) {
        title->GetGameObject()->SetActive(true);
        title->Show(BelvyMessageTitleType::Regular, Model::GameText::GetString(InstructionKey));
    }
}

// Makes the hint pulse by scaling its parent between 0.95 and 1.05 without end, which leaves the
// indicator's own scale alone.
void FlingFoodMiniGame::ShowPullIndicator() {
    Engine::SpriteRenderer* indicator = _parts.pullIndicator;
    if (!indicator) return;
    indicator->GetGameObject()->SetActive(true);
    Engine::Transform* parent = indicator->GetTransform().Parent();
    if (!parent) return;
    Engine::GameObject* holder = parent->GetGameObject();
    // The pulse has no end of its own, so an earlier one is stopped here; two at once would both
    // write the scale.
    Engine::Tweens::Kill(holder);
    parent->SetLocalScale({0.95f, 0.95f, 1});
    Engine::ObjectTweens::Scale(holder, {1.05f, 1.05f, 1}, 0.5f)
        ->SetEase(Engine::Ease::InOutSine)
        .SetLoops(-1, Engine::LoopType::Yoyo);
}

void FlingFoodMiniGame::HidePullIndicator() {
    Engine::SpriteRenderer* indicator = _parts.pullIndicator;
    if (!indicator) return;
    // The endless pulse has to be stopped explicitly, as hiding the indicator below does not end a
    // tween that runs on its parent.
    if (Engine::Transform* parent = indicator->GetTransform().Parent()) Engine::Tweens::Kill(parent->GetGameObject());
    indicator->GetGameObject()->SetActive(false);
}

void FlingFoodMiniGame::StopTensionLoop() {
    // Clearing the handle afterwards lets this be called at any time, also when no loop is
    // playing.
    if (_forkPulledBackLoop.IsValid()) _forkPulledBackLoop.Stop();
    _forkPulledBackLoop = {};
}

// The arc's appearance is what marks the start of aiming, whichever input caused it. From here on
// Update lets the fork follow the pull.
void FlingFoodMiniGame::OnArcShown() {
    HidePullIndicator();
    if (BelvyMessageTitle* title = _parts.belvyMessageTitle; title && title->GetGameObject()->ActiveSelf())
        title->Hide(true);
    _inputState = FlingFoodInputState::Aiming;
    // The food turns faint while the arc is shown. OnArcHidden makes it opaque again.
    if (Engine::SpriteRenderer* food = _projectileFoodSpriteRenderer.Get()) food->color.a = 0.25f;
    OneShotAudio::Event("FlingFoodSpoonPullbackSFX")();
    // Stops a loop that is still playing before its handle is overwritten; after that nothing
    // could stop it.
    StopTensionLoop();
    _forkPulledBackLoop = Engine::AudioManager::Play(TensionLoopGroup);
}

void FlingFoodMiniGame::OnArcHidden() {
    if (Engine::SpriteRenderer* food = _projectileFoodSpriteRenderer.Get()) food->color.a = 1;
    // Only a broken-off aim goes back to waiting. A shot that waits for the fire button or is
    // already being fired keeps its state when the arc goes away.
    if (_inputState == FlingFoodInputState::Aiming) _inputState = FlingFoodInputState::WaitingForInput;
    StopTensionLoop();
}

// Moves the fork according to the input state and the candidate's face according to the flight. In
// the Firing state neither branch applies, since the tween from OnFireClicked turns the fork then.
void FlingFoodMiniGame::Update() {
    FlingFoodMiniGameProjectile* food = _parts.flingFoodProjectile;
    if (food && food->HasFinished()) return;
    if (_inputState == FlingFoodInputState::Aiming || _inputState == FlingFoodInputState::AwaitingFire) {
        const float t = _projectile ? _projectile->ShotStrengthNormalized() : 0;
        // A straight blend by shot strength: with a start of 40 and a full retraction of 10, half
        // strength gives 25.
        SetForkRotation(_tuning.forkStartRotation +
                        (_tuning.forkFullyRetractedRotation - _tuning.forkStartRotation) * t);
    } else if (_inputState == FlingFoodInputState::WaitingForInput) {
        const float current = ForkRotation();
        const float step = _tuning.forkRotationSpeed * Engine::Time::DeltaTime();
        const float target = _tuning.forkStartRotation;
        // Turns back at a fixed speed and lands exactly on the target. From 10 towards 40 with a
        // step of 6 the fork goes to 16; once the rest is no more than a step, it takes the target
        // itself and does not swing around it.
        SetForkRotation(std::fabs(target - current) <= step ? target : current + (target > current ? step : -step));
    } else if (_inputState == FlingFoodInputState::Fired && food && !_hasCurrentTrigger && !_hasHitTable) {
        // Chosen anew each frame while the food flies freely. A trigger or the table ends this, so
        // the faces set by those handlers are not overwritten.
        Expression(food->GetTransform().LocalPosition().y >= _tuning.mouthOpenProjectilePosY ? "open wide" : "ooh");
    }
}

// The pull has been let go with a valid shot. With touch, mouse or keys the shot now waits for the
// fire, nudge and cancel buttons.
void FlingFoodMiniGame::OnShootReady() {
    // A gamepad has no such waiting step. The state is still Aiming here, which is why
    // OnFireClicked accepts that state as well.
    if (CurrentInputType() == InputType::Gamepad) {
        OnFireClicked();
        return;
    }
    _inputState = FlingFoodInputState::AwaitingFire;
    SetButtonsVisible(true);
    // The keys go on from the fork to the fire button.
    if (auto* keys = _parts.flingFoodProjectile ? _parts.flingFoodProjectile->GetComponent<KeyboardStick>() : nullptr;
        keys && keys->HasFocus() && _parts.fireButton)
        keys->GiveUp(_parts.fireButton->GetGameObject());
    if (BelvyMessageTitle* title = _parts.belvyMessageTitle; title && title->GetGameObject()->ActiveSelf())
        title->Hide(true);
}

void FlingFoodMiniGame::Nudge(int direction) {
    // Once the fork swings the angle is fixed; a nudge that comes late is ignored.
    if (_inputState != FlingFoodInputState::AwaitingFire) return;
    if (Projectile* aim = _projectile.Get()) aim->NudgeAngle(_tuning.nudgeAngleDegrees * static_cast<float>(direction));
}

// Gives up a ready shot and returns to the start of aiming within the same round, so it costs no
// try.
void FlingFoodMiniGame::OnCancelClicked() {
    if (_inputState != FlingFoodInputState::AwaitingFire) return;
    if (Projectile* aim = _projectile.Get()) {
        // Both calls are needed by this game's flow: the aim is dropped and the mark of a made
        // shot is taken off, so the food can be pulled again.
        aim->Cancel();
        aim->SetShot(false);
    }
    _inputState = FlingFoodInputState::WaitingForInput;
    SetButtonsVisible(false);
    SetForkRotation(_tuning.forkStartRotation);
    ShowPullIndicator();
    ShowInstruction();
    TakeKeys();
}

void FlingFoodMiniGame::OnAimCancelled(bool outOfBounds) {
    // The sound tells that the food was pulled from outside the allowed area, which a stick cannot
    // do, so a gamepad gets none.
    if (outOfBounds && CurrentInputType() != InputType::Gamepad) OneShotAudio::Event("FlingFoodMoveErrorSFX")();
}

// A change to the gamepad in the middle of aiming starts the aim over, because the buttons a ready
// shot waits for are hidden for a gamepad. Changes to other inputs need nothing here.
void FlingFoodMiniGame::OnInputTypeChanged(InputType type) {
    if (type != InputType::Gamepad) return;
    SetButtonsVisible(false);
    // A throw that is already being fired or flying goes on; only an aim is dropped. The fork is
    // not set here, as Update turns it back in the waiting state.
    if (_inputState != FlingFoodInputState::Aiming && _inputState != FlingFoodInputState::AwaitingFire) return;
    if (Projectile* aim = _projectile.Get()) {
        aim->Cancel();
        aim->SetShot(false);
    }
    _inputState = FlingFoodInputState::WaitingForInput;
    ShowPullIndicator();
    ShowInstruction();
}

// Starts the fork's forward swing; the food leaves during it, not at the click. The state changes
// to Firing at once, so a second click in the same swing is refused by the first test.
void FlingFoodMiniGame::OnFireClicked() {
    if (_inputState != FlingFoodInputState::Aiming && _inputState != FlingFoodInputState::AwaitingFire) return;
    _inputState = FlingFoodInputState::Firing;
    SetButtonsVisible(false);
    // The food to be thrown is hidden while the bite on the fork is seen swinging. Launch
    // exchanges the two.
    SetActive(_parts.flingFoodProjectile, false);
    SetCanCheatInner(false);
    SetActive(CheatButton(), false);
    Engine::Transform* fork = _parts.forkTransform;
    // Without a fork there is no swing to wait for, so the food leaves immediately.
    if (!fork) {
        Launch();
        return;
    }
    if (_forkTween) _forkTween->Kill();
    Engine::ObjectRef<FlingFoodMiniGame> ref(this);
    const float start = _tuning.forkStartRotation;
    _forkTween = Engine::ObjectTweens::RotateZ(fork->GetGameObject(), _tuning.forkEndRotation, 0.2f);
    _forkTween->SetEase(Engine::Ease::InCubic)
        .OnStep([ref, start] {
            FlingFoodMiniGame* game = ref.Get();
            if (!game || game->_inputState != FlingFoodInputState::Firing) return;
            // Brings the angle into 0 to 360 so that it can be compared with the start. With a
            // start of 30 the fork comes down from its pulled-back angle, and the first step below
            // 30, say 28, lets the food go. An angle of -10 reads as 350 and does not count.
            float angle = std::fmod(game->ForkRotation(), 360.0f);
            if (angle < 0) angle += 360;
            if (angle < start) game->Launch();
        })
        .OnComplete([ref] {
            // Covers a swing in which no step fell below the start angle, for instance one that
            // jumped past zero in a long frame. The food leaves at the end of the swing at the
            // latest.
            if (FlingFoodMiniGame* game = ref.Get(); game && !game->_launched) game->Launch();
        });
}

// Lets the food go once per round. Both the steps and the end of the fork's tween can lead here,
// and _launched, which SetupRound clears, keeps the second call from shooting again.
void FlingFoodMiniGame::Launch() {
    if (_launched) return;
    _launched = true;
    SetActive(_parts.forkFoodSpriteRenderer, false);
    // Switched on before Shoot, because OnFireClicked turned the food off and it has to be active
    // to fly.
    SetActive(_parts.flingFoodProjectile, true);
    _inputState = FlingFoodInputState::Fired;
    if (Projectile* aim = _projectile.Get()) aim->Shoot();
    Platform::Log::Message("Launch food");
}

void FlingFoodMiniGame::Expression(const std::string& name) {
    if (SceneCharacter* candidate = _parts.candidateSceneCharacter)
        if (CharacterEmote* emote = candidate->Emote()) emote->ChangeExpression(name);
}

void FlingFoodMiniGame::Animate(const std::string& clip) {
    if (SceneCharacter* candidate = _parts.candidateSceneCharacter)
        if (CharacterAnimationPlayer* player = candidate->AnimationPlayer()) player->PlayAnimation(clip, 1);
}

// Runs an action later and ties the delay to this game's object. Actions passed in still check an
// ObjectRef before they touch the game.
void FlingFoodMiniGame::After(float seconds, std::function<void()> action) {
    Engine::ObjectTweens::Own(Engine::Tweens::DelayedCall(seconds, std::move(action)), GetGameObject());
}

// The food has left the fork. Exactly one old arc is kept: the copy of the throw before is
// destroyed, and a copy of this throw's arc takes its place for StartRound to show.
void FlingFoodMiniGame::OnStartedMoving() {
    Expression("ooh");
    OneShotAudio::Event("FlingFoodSpoonThrowSFX")();
    if (TrajectoryAim* previous = _prevTrajectoryAim.Get()) Engine::Destroy(previous->GetGameObject());
    _prevTrajectoryAim.Reset();
    if (TrajectoryAim* arc = _parts.trajectoryAim) {
        // The arc is let go of the food and its events are dropped before it is copied, so that
        // its later hiding no longer changes the input state.
        arc->SetProjectile(nullptr);
        _arcShown.Reset();
        _arcHidden.Reset();
        // The last throw's arc stays as a guide for the next one.
        _prevTrajectoryAim = arc->MakeCopy();
    }
}

void FlingFoodMiniGame::OnTriggerChanged(FlingFoodMiniGameTriggerType type) {
    // The old type is still in _currentTriggerType here, so this finds food that was on the plate
    // and has slid off again. The two members may be updated only after this test.
    if (type == FlingFoodMiniGameTriggerType::Unknown && _hasCurrentTrigger &&
        _currentTriggerType == FlingFoodMiniGameTriggerType::Plate)
        OneShotAudio::Event("FindInDarkCrowdGaspSFX")();
    if (type == FlingFoodMiniGameTriggerType::Plate) Expression("ecstatic down");
    _currentTriggerType = type;
    _hasCurrentTrigger = type != FlingFoodMiniGameTriggerType::Unknown;
}

void FlingFoodMiniGame::OnNewColliderHit(FlingFoodMiniGameColliderType type) {
    // Other colliders, such as the obstacle, leave the face alone. The table sets _hasHitTable,
    // which stops Update from choosing faces for the rest of the flight.
    if (type != FlingFoodMiniGameColliderType::Table) return;
    Expression("disappointed down");
    _hasHitTable = true;
}

// Called ahead of a hit, with the seconds left until then. The colliders go off at once so the
// food passes through, while the visible duck waits for its moment. SetupRound or Setup turns them
// back on.
void FlingFoodMiniGame::OnWillHitCandidateShouldDuck(float seconds) {
    _candidateDidDuck = true;
    for (Engine::Collider2D* head : _parts.collidersToDisableOnDuck)
        if (head) head->SetEnabled(false);
    SceneCharacter* candidate = _parts.candidateSceneCharacter;
    if (!candidate) return;
    Engine::ObjectRef<SceneCharacter> ref(candidate);
    const float offset = _tuning.dodgeDuckOffsetPosY, tilt = _tuning.dodgeDuckRotation;
    Engine::ObjectRef<FlingFoodMiniGame> self(this);
    // The duck starts 0.15 seconds before the food arrives and takes 0.2. With 0.5 seconds left it
    // begins after 0.35; with 0.1 left it begins without delay.
    After(std::max(seconds - 0.15f, 0.0f), [ref, offset, tilt, self] {
        SceneCharacter* c = ref.Get();
        if (!c) return;
        Engine::GameObject* object = c->GetGameObject();
        const Platform::Vector3 p = c->GetTransform().LocalPosition();
        Engine::ObjectTweens::MoveLocalY(object, p.y - offset, 0.2f)->SetEase(Engine::Ease::OutCubic);
        Engine::ObjectTweens::RotateZ(object, tilt, 0.2f)->SetEase(Engine::Ease::OutBack);
        if (FlingFoodMiniGame* game = self.Get()) game->Expression("worried up");
    });
}

void FlingFoodMiniGame::ReportSuccess() {
    const auto& state = Model::GameState::Current();
    // Outside a date there is nobody to report to, so a game played on its own skips this.
    if (state && state->Date) state->Date->ReportMinigameSuccess(SuccessKey, state->Player);
}

// Decides what a finished throw means. Plate, mouth, body and over the head each end the game
// through EndWithOutcome. Anything else, such as food left on the table, counts as a miss and goes
// through Fail, which may allow another throw.
void FlingFoodMiniGame::OnFinishedMoving(FlingFoodMiniGameTriggerType type) {
    FlingFoodMiniGameProjectile* food = _parts.flingFoodProjectile;
    // Taken now, since the food may have been moved by the time a delayed action runs. The local
    // place is compared with the tuning, the world place puts the splash and splat where the food
    // hit.
    const Platform::Vector3 foodLocal = food ? food->GetTransform().LocalPosition() : Platform::Vector3{};
    const Platform::Vector3 foodWorld = food ? food->GetTransform().Position() : Platform::Vector3{};
    // Food that stopped at or left of the limit lets the next round turn the fork back visibly.
    // After a throw that went further, SetupRound sets the fork's angle directly.
    _animateForkResetOnNextRound = foodLocal.x <= _tuning.projectileMaxPosXForAnimatedForkReset;
    Engine::ObjectRef<FlingFoodMiniGame> ref(this);
    // Wraps After so that an action receives the game only if it still exists. Actions that
    // schedule a follow-up capture a copy of this helper and use it while that check has just
    // succeeded.
    auto later = [this, ref](float seconds, std::function<void(FlingFoodMiniGame&)> action) {
        After(seconds, [ref, action] {
            if (FlingFoodMiniGame* game = ref.Get()) action(*game);
        });
    };
    switch (type) {
    case FlingFoodMiniGameTriggerType::Plate:
        later(0.1f, [](FlingFoodMiniGame& game) {
            VerdictSoundWithoutLabel(game._parts.resultLabel, true);
            game.Animate("characterAnim_happy01");
            game.ReportSuccess();
        });
        EndWithOutcome(FlingFoodMiniGameResult::OnPlate);
        break;
    case FlingFoodMiniGameTriggerType::CandidateMouth:
        if (Engine::ParticleSystem* eat = _parts.eatPFX) eat->Play();
        OneShotAudio::Event("FlingFoodInMouthSFX")();
        later(0.1f, [](FlingFoodMiniGame& game) {
            VerdictSoundWithoutLabel(game._parts.resultLabel, true);
            game.Animate("characterAnim_happy03");
            game.ReportSuccess();
            // Unlocked for the mouth only, and only when there is a player to hold it. The plate
            // counts as a success without it.
            if (game._player) game._player->Achievements.UnlockAchievement(MouthAchievement);
        });
        EndWithOutcome(FlingFoodMiniGameResult::InMouth);
        break;
    case FlingFoodMiniGameTriggerType::OverCandidateHead:
        later(0.1f, [later](FlingFoodMiniGame& game) {
            game.Animate("characterAnim_distracted");
            OneShotAudio::Event("FlingFoodCustomerShoutSFX")();
            later(1.5f, [](FlingFoodMiniGame& g) { g.Animate("characterAnim_awkward01"); });
        });
        EndWithOutcome(FlingFoodMiniGameResult::ThrownOverCandidate);
        break;
    case FlingFoodMiniGameTriggerType::CandidateBody:
        if (Engine::ParticleSystem* hit = _parts.hitPFX) {
            hit->GetTransform().SetPosition(foodWorld);
            hit->Play();
        }
        if (FlingFoodMiniGameFoodSplat* splat = _parts.foodSplat) splat->Show(foodWorld, _foodColor);
        later(0.1f, [later](FlingFoodMiniGame& game) {
            OneShotAudio::Event("FindInDarkCrowdGaspSFX")();
            game.Animate("characterAnim_shocked01");
            later(1.5f, [](FlingFoodMiniGame& g) { g.Animate("characterAnim_irritated02"); });
        });
        EndWithOutcome(FlingFoodMiniGameResult::HitCandidate);
        break;
    default:
        // A candidate who had to duck is annoyed rather than disappointed. The miss is counted a
        // second later, which leaves time for this animation.
        Animate(_candidateDidDuck ? "characterAnim_irritated01" : "characterAnim_disappointed01");
        later(1, [](FlingFoodMiniGame& game) { game.Fail(); });
        break;
    }
}

// Shows the verdict and completes the game when the label has finished. After that comes a further
// wait of 1 second for a success and 2 for a failure, so the candidate's second reaction can be
// seen.
void FlingFoodMiniGame::EndWithOutcome(FlingFoodMiniGameResult outcome) {
    const bool success = outcome == FlingFoodMiniGameResult::OnPlate || outcome == FlingFoodMiniGameResult::InMouth;
    const float delay = success ? 0 : 1;
    // Only the failure sound is handled here; OnFinishedMoving plays the one for success in its
    // delayed action.
    if (!success) VerdictSoundWithoutLabel(_parts.resultLabel, false);
    Engine::ObjectRef<FlingFoodMiniGame> ref(this);
    auto finish = [ref, delay, outcome] {
        FlingFoodMiniGame* game = ref.Get();
        if (!game) return;
        game->After(delay + 1, [ref, outcome] {
            if (FlingFoodMiniGame* g = ref.Get()) g->Complete(outcome, g->_tuning.hideOnFinish);
        });
    };
    if (UIResultLabel* label = _parts.resultLabel) {
        auto* rect = Engine::UI::RectTransform::Of(label->GetGameObject());
        // The label keeps its own horizontal place and moves only to the given height; 0 stands in
        // if it has no rectangle.
        const float x = rect ? rect->AnchoredPosition().x : 0;
        label->ShowResultMoveToPositionFadeOut(success ? ResultLabelType::Correct : ResultLabelType::Wrong,
                                               {x, ResultLabelHeight}, true, finish);
    } else {
        finish();
    }
}

// Counts a miss. The last one allowed shows the wrong label and completes with DroppedOnTable; an
// earlier one removes the food from the table and sets up the next round.
void FlingFoodMiniGame::Fail() {
    ++_numFailures;
    Engine::ObjectRef<FlingFoodMiniGame> ref(this);
    if (_numFailures >= MAX_FAILURES) {
        VerdictSoundWithoutLabel(_parts.resultLabel, false);
        auto finish = [ref] {
            if (FlingFoodMiniGame* game = ref.Get())
                game->After(1, [ref] {
                    // Hidden regardless of hideOnFinish, which EndWithOutcome follows for the
                    // other results.
                    if (FlingFoodMiniGame* g = ref.Get()) g->Complete(FlingFoodMiniGameResult::DroppedOnTable, true);
                });
        };
        if (UIResultLabel* label = _parts.resultLabel) {
            auto* rect = Engine::UI::RectTransform::Of(label->GetGameObject());
            const float x = rect ? rect->AnchoredPosition().x : 0;
            label->ShowResultMoveToPositionFadeOut(ResultLabelType::Wrong, {x, ResultLabelHeight}, true, finish);
        } else {
            finish();
        }
        return;
    }
    OneShotAudio::Event("FlingFoodFailRoundSFX")();
    // The food begins to vanish after 0.25 seconds and is gone 0.35 later. SetupRound follows 1
    // second after the vanishing began, 1.25 seconds after the miss, so the shrinking is over by
    // then.
    After(0.25f, [ref] {
        FlingFoodMiniGame* game = ref.Get();
        if (!game) return;
        OneShotAudio::Event("FlingFoodVanishOnFailSFX")();
        if (Engine::SpriteRenderer* sprite = game->_projectileFoodSpriteRenderer.Get()) {
            Engine::ObjectRef<Engine::SpriteRenderer> spriteRef(sprite);
            Engine::ObjectRef<FlingFoodMiniGameProjectile> foodRef(game->_parts.flingFoodProjectile);
            const Platform::Vector3 full = game->_foodSpriteScale;
            Engine::ObjectTweens::Scale(sprite->GetGameObject(), {0, 0, 1}, 0.35f)
                ->SetEase(Engine::Ease::InBack)
                .OnComplete([spriteRef, foodRef, full] {
                    // The full scale is put back in the same callback that switches the food off,
                    // so the player does not see it grow and the next round finds it at its proper
                    // size.
                    if (Engine::SpriteRenderer* s = spriteRef.Get()) s->GetTransform().SetLocalScale(full);
                    if (FlingFoodMiniGameProjectile* f = foodRef.Get()) f->GetGameObject()->SetActive(false);
                });
        }
        game->After(1, [ref] {
            if (FlingFoodMiniGame* g = ref.Get()) g->SetupRound();
        });
    });
}

void FlingFoodMiniGame::Complete(FlingFoodMiniGameResult outcome, bool hide) {
    // Several delayed calls can lead here, and the result must be reported once. Setup clears the
    // flag for a new game.
    if (_completed) return;
    _completed = true;
    _result = outcome;
    if (hide) GetGameObject()->SetActive(false);
    // After running out of tries the background goes on following the camera's picture; with the
    // other results it keeps the last one.
    if (outcome != FlingFoodMiniGameResult::DroppedOnTable) FollowRenderTexture(false);
    UnsubscribeInput();
    // Comes last, so the receiver finds the result stored and the input already released, and may
    // start something new from here.
    if (OnComplete) OnComplete(outcome);
}

// The base, the aim and the watch on the input type are connected together, and UnsubscribeInput
// undoes the same three. The aim's part needs _projectile, which OnSceneLoaded fills in.
void FlingFoodMiniGame::SubscribeInput() {
    MiniGameObject::SubscribeInput();
    if (Projectile* aim = _projectile.Get()) aim->SubscribeInput();
    if (InputManager* manager = InputRoot::CurrentInputManager())
        _inputTypeChanged = manager->OnInputTypeChanged.Subscribe([this](InputType type) { OnInputTypeChanged(type); });
}

void FlingFoodMiniGame::UnsubscribeInput() {
    MiniGameObject::UnsubscribeInput();
    if (Projectile* aim = _projectile.Get()) aim->UnsubscribeInput();
    _inputTypeChanged.Reset();
}

// A bought hint changes the arc to the cheat's own dot spread and number of dots. That lasts for
// the remaining throws, as only Setup puts the normal values back.
void FlingFoodMiniGame::OnCheatApplied() {
    if (TrajectoryAim* arc = _parts.trajectoryAim) {
        arc->SetDotSpread(_tuning.cheatTrajectoryDotSpread);
        arc->SetDots(_tuning.cheatTrajectoryNumDots);
    }
    _usedCheat = true;
    // A hint bought on its button at the keyboard hands the keys back to the fork.
    const bool aiming = _inputState == FlingFoodInputState::WaitingForInput || _inputState == FlingFoodInputState::Aiming;
    // Takes the keys directly instead of calling TakeKeys, which would also clear _keyPull and
    // throw away a pull the player has already made.
    if (FlingFoodMiniGameProjectile* food = _parts.flingFoodProjectile; aiming && food && KeyboardStick::KeyboardInUse())
        if (auto* keys = food->GetComponent<KeyboardStick>()) keys->Take();
}

} // namespace QOVA
