/*
 * Runs a selfie game in which two faces keep changing expression and the photo is judged by what
 * both show when it is taken. Setup gives both faces a first expression, Show raises the phone,
 * and StartStep unlocks the camera button once the tutorial is done. Update counts down to the
 * next change of face. TakePhoto fixes the result and freezes the faces, then ShowResult and
 * EndGame announce and report it. Two flags steer this: _canChangePoses lets the faces move, and
 * _canTakePhoto lets the button work.
 */
#include "minigames/timing/TakeSelfieMiniGame.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "characters/CharacterAnimationPlayer.h"
#include "characters/CharacterEmote.h"
#include "characters/CharacterIdling.h"
#include "characters/Earpiece.h"
#include "characters/EyesController.h"
#include "characters/SceneCharacter.h"
#include "characters/UICharacter.h"
#include "core/helpers/RenderTextureCamera.h"
#include "core/toolbox/ArrayToolbox.h"
#include "core/toolbox/RandomToolbox.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/animation/Animation.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "minigames/frame/MiniGameServices.h"
#include "minigames/frame/MiniGameTuning.h"
#include "model/dates/Date.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "platform/Log.h"
#include "shell/audio/OneShotAudio.h"
#include "ui/BelvyMessageTitle.h"
#include "ui/UIButton.h"
#include "ui/UIResultLabel.h"

namespace QOVA {

namespace {
constexpr const char* TakeSelfiePrefix = "[TakeSelfie] ";

// A colour missing from the file leaves the caller's default untouched.
void ReadColour(const MiniGameTuningReader& reader, const char* name, Platform::Color& colour) {
    if (reader.Has(name)) reader.Colour(name, colour);
}

// An empty list of expressions would leave the photo nothing to draw from (an empty "awful" list
// makes it all but impossible to spoil); the default is kept then, with a warning.
void ReadNames(const MiniGameTuningReader& reader, const char* name, std::vector<std::string>& names) {
    // Read into a list of its own, so that the defaults in names survive when the entry can't be
    // read or turns out empty.
    std::vector<std::string> read;
    if (!reader[name].Get(read)) return;
    // An empty name means "no expression" elsewhere in this game, so it must not enter a pool.
    std::erase_if(read, [](const std::string& entry) { return entry.empty(); });
    if (read.empty()) {
        reader[name].Warn("the list holds only empty names; keeping the default");
        return;
    }
    names = std::move(read);
}

using MiniGameHelpers::ObjectOf;
using MiniGameHelpers::SetActive;

// Used only for the colour tags in the log line of UpdateResult; the label takes its colours from
// the tuning.
const char* ColourName(TakeSelfieMiniGame::ExpressionType type) {
    switch (type) {
    case TakeSelfieMiniGame::ExpressionType::Great:
        return "green";
    case TakeSelfieMiniGame::ExpressionType::Good:
        return "yellow";
    default:
        return "red";
    }
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}
} // namespace

TakeSelfieTuning TakeSelfieTuning::Load(const std::string& address) {
    TakeSelfieTuning tuning;
    MiniGameTuningReader reader(TakeSelfiePrefix, address);
    // Without the file the game runs on the defaults of the struct.
    if (!reader.IsLoaded()) return tuning;
    using T = TakeSelfieTuning;
    // Each value once: its name in the file, its place and its range (the default is the member's).
    static const TuningField<T> fields[] = {
        {"maxTimeUntilNextPoseEasy", &T::maxTimeUntilNextPoseEasy, 0.5f, 5.0f},
        {"maxTimeUntilNextPoseMedium", &T::maxTimeUntilNextPoseMedium, 0.5f, 5.0f},
        {"maxTimeUntilNextPoseHard", &T::maxTimeUntilNextPoseHard, 0.5f, 5.0f},
        {"phoneRiseFrom", &T::phoneRiseFrom, -3000.0f, 0.0f},
        {"timesCanCheat", &T::timesCanCheat, -1, 5},
        {"cheatCost", &T::cheatCost, 0, 1000},
    };
    ReadFields(reader, tuning, fields);
    ReadNames(reader, "awfulExpressions", tuning.awfulExpressions);
    ReadNames(reader, "goodExpressions", tuning.goodExpressions);
    ReadNames(reader, "greatExpressions", tuning.greatExpressions);
    ReadColour(reader, "greenLabelColor", tuning.green);
    ReadColour(reader, "yellowLabelColor", tuning.yellow);
    ReadColour(reader, "redLabelColor", tuning.red);
    return tuning;
}

// Only the colours of the three looks are replaced; their outlines stay. The label itself takes a
// new colour the next time UpdateResult runs.
void TakeSelfieMiniGame::SetTuning(const TakeSelfieTuning& tuning) {
    _tuning = tuning;
    _greenLook.color = tuning.green;
    _yellowLook.color = tuning.yellow;
    _redLook.color = tuning.red;
    SetTimesCanCheat(tuning.timesCanCheat);
    SetCheatCost(tuning.cheatCost);
}

// A set is used because a name may stand in several pools: one listed as both good and great
// counts once, since it is still only one face to show.
std::size_t TakeSelfieMiniGame::DistinctExpressionCount() const {
    std::set<std::string> names;
    for (const auto* pool : {&_tuning.awfulExpressions, &_tuning.goodExpressions, &_tuning.greatExpressions})
        names.insert(pool->begin(), pool->end());
    return names.size();
}

void TakeSelfieMiniGame::OnSceneLoaded() {
    RenderTextureCamera* camera = _parts.renderTextureCamera;
    if (camera) {
        // Later textures arrive through the event. One that exists already may have been announced
        // before this subscription, so it is also fetched directly just below.
        _textureUpdated = camera->OnRenderTextureUpdated.Subscribe(
            [this](const Engine::RenderTexturePtr& texture) { OnBackgroundRenderTextureUpdated(texture); });
        if (camera->RenderTexture()) OnBackgroundRenderTextureUpdated(camera->RenderTexture());
    }
    if (auto* image = _parts.sceneBackgroundRawImage) image->SetEnabled(true);
}

void TakeSelfieMiniGame::OnBackgroundRenderTextureUpdated(const Engine::RenderTexturePtr& texture) {
    if (auto* image = _parts.sceneBackgroundRawImage) image->renderTexture = texture;
}

void TakeSelfieMiniGame::SetRenderTextureCameraPosition(Platform::Vector3 position) {
    if (RenderTextureCamera* camera = _parts.renderTextureCamera) camera->GetTransform().SetPosition(position);
}

// Any difficulty other than Hard or Medium gets the easy time.
float TakeSelfieMiniGame::GetMaxTimeUntilNextPose(Model::Difficulty difficulty) const {
    if (difficulty == Model::Difficulty::Hard) return _tuning.maxTimeUntilNextPoseHard;
    if (difficulty == Model::Difficulty::Medium) return _tuning.maxTimeUntilNextPoseMedium;
    return _tuning.maxTimeUntilNextPoseEasy;
}

void TakeSelfieMiniGame::Setup(const CharactersMiniGameParams& params) {
    MiniGameObject::Setup(params);
    _client = params.Character1;
    _candidate = params.Character2;
    // A replay starts with live faces again.
    FreezeFaces(false);
    _canChangePoses = true;
    if (SceneCharacter* client = _parts.clientCharacter) {
        client->Setup(_client);
        if (auto* earpiece = client->GetComponentInChildren<Earpiece>(true)) earpiece->Show();
        // The interface copy is built from the scene character's customizer, so it is set up after
        // that character.
        if (UICharacter* mirror = _parts.clientUICharacter) mirror->Setup(client->GetCharacterCustomizer());
    }
    if (SceneCharacter* candidate = _parts.candidateCharacter) {
        candidate->Setup(_candidate);
        if (UICharacter* mirror = _parts.candidateUICharacter) mirror->Setup(candidate->GetCharacterCustomizer());
    }
    // The photo stays locked until StartStep has run, and the quality label stays hidden until a
    // cheat shows it.
    _canTakePhoto = false;
    SetActive(ObjectOf(_parts.photoQualityIndicator), false);
    SetActive(ObjectOf(_parts.belvyMessageTitle), false);
    SetActive(ObjectOf(_parts.phone), true);
    SetActive(_parts.cameraFocus, true);
    SetCanCheatInner(true);
    // This is the longest wait between two changes; UpdatePose draws the actual wait anew each
    // time.
    _timeBetweenPoses = GetMaxTimeUntilNextPose(params.Difficulty);
    // Two faces are shown at once; with fewer than three names a fresh one cannot always be found.
    if (DistinctExpressionCount() < 3)
        Platform::Log::Error(std::string(TakeSelfiePrefix) + "the expression pools hold " +
                             std::to_string(DistinctExpressionCount()) +
                             " distinct names; at least three are needed for the faces to change.");
    // Forgets the last round's faces, which would otherwise be barred from the first draws of a
    // replay.
    _currentClientExpression.clear();
    _currentCandidateExpression.clear();
    // Both calls are forced, so they skip the timer. After the first, the candidate still has no
    // expression and is judged as awful; the second call corrects the result. The second draw also
    // avoids the face the client has just been given.
    UpdatePose(true, "client");
    UpdatePose(true, "candidate");
}

void TakeSelfieMiniGame::Show(bool animate) {
    MiniGameObject::Show(animate);
    Engine::UI::RectTransform* phone = _parts.phone;
    if (!animate || !phone) {
        StartStep();
        return;
    }
    // Hidden while the phone rises; StartStep shows it again.
    SetActive(ObjectOf(_parts.cameraButton), false);
    Engine::GameObject* object = phone->GetGameObject();
    // An earlier slide is stopped before the resting position is read and the phone is moved, so
    // the two can't pull at it together.
    Engine::Tweens::Kill(object);
    const Platform::Vector2 rest = phone->AnchoredPosition();
    // Only the height changes. The phone starts at phoneRiseFrom and returns to the resting
    // position read above.
    phone->SetAnchoredPosition({rest.x, _tuning.phoneRiseFrom});
    Engine::ObjectRef<TakeSelfieMiniGame> self(this);
    Engine::ObjectTweens::AnchoredPosition(object, rest, PhoneRiseSeconds)->OnComplete([self] {
        if (TakeSelfieMiniGame* game = self.Get()) game->StartStep();
    });
    OneShotAudio::Event("GenericHUDAppearSFX")();
}

void TakeSelfieMiniGame::StartStep() {
    // The start step may run much later, when the tutorial closes, so it holds a reference and
    // checks that the game still exists.
    Engine::ObjectRef<TakeSelfieMiniGame> self(this);
    auto start = [self] {
        TakeSelfieMiniGame* game = self.Get();
        // Nothing to aim once the photo is taken.
        if (!game || !game->_canChangePoses) return;
        if (BelvyMessageTitle* title = game->_parts.belvyMessageTitle) {
            SetActive(title->GetGameObject(), true);
            title->Show(BelvyMessageTitleType::Regular, Model::GameText::GetString("#belvyselfie01"));
        }
        SetActive(ObjectOf(game->_parts.cameraButton), true);
        // Set last, when the title and the button are already showing. TakePhoto refuses every
        // press before this.
        game->_canTakePhoto = true;
    };
    if (IMiniGameServices* services = MiniGameServices::Current())
        services->ShowTutorial(TutorialKey, start);
    else
        start();
}

// The empty name leaves the choice between client and candidate to chance.
void TakeSelfieMiniGame::Update() { UpdatePose(false, ""); }

// Changes one face and judges the pair again. A forced call ignores both the timer and
// _canChangePoses; an ordinary one does nothing once the photo is taken.
void TakeSelfieMiniGame::UpdatePose(bool forceUpdate, const std::string& forceCharacter) {
    if (!forceUpdate) {
        if (!_canChangePoses) return;
        // The frame that uses up the time still returns, and the face changes on the next one:
        // with 0.01 s left and a frame of 0.016 s the timer drops to -0.006, and the following
        // update goes on.
        if (_timeUntilNextPose > 0) {
            _timeUntilNextPose -= Engine::Time::DeltaTime();
            return;
        }
    }
    // One timer serves both faces, so a change of either restarts the wait. The inner maximum
    // keeps the upper end from falling below 0.5: a limit of 2 draws from 0.5 to 2, while a limit
    // of 0.3 gives 0.5.
    _timeUntilNextPose = VXToolbox::RandomToolbox::Range(0.5f, std::max(0.5f, _timeBetweenPoses), true);
    const std::string expression = GetRandomExpression();
    bool client = true;
    // Any name other than "candidate" or the empty one picks the client.
    if (forceCharacter == "candidate")
        client = false;
    else if (forceCharacter.empty())
        client = VXToolbox::RandomToolbox::RandomBool(true);
    // With nothing drawn the faces stay as they are. The timer has already been set again, so the
    // next try waits its turn instead of coming every frame.
    if (!expression.empty()) {
        // The name is recorded even when the character or its emote is missing, so the game can
        // still be judged by the recorded names.
        SceneCharacter* character = client ? _parts.clientCharacter : _parts.candidateCharacter;
        if (character && character->Emote()) character->Emote()->ChangeExpression(expression);
        (client ? _currentClientExpression : _currentCandidateExpression) = expression;
    }
    UpdateResult();
}

// Draws a pool by weight first, then a name within it. The length of a list therefore doesn't
// change how often its pool comes up, as long as it has a free name.
std::string TakeSelfieMiniGame::GetRandomExpression() {
    struct Pool {
        const std::vector<std::string>* names;
        int weight;
        std::vector<std::string> free;
    };
    Pool pools[] = {{&_tuning.awfulExpressions, AWFUL_EXPRESSION_WEIGHT, {}},
                    {&_tuning.goodExpressions, GOOD_EXPRESSION_WEIGHT, {}},
                    {&_tuning.greatExpressions, GREAT_EXPRESSION_WEIGHT, {}}};
    // Only pools with a name that neither face shows now take part, so the draw always ends.
    int total = 0;
    for (Pool& pool : pools) {
        for (const std::string& name : *pool.names)
            if (name != _currentClientExpression && name != _currentCandidateExpression) pool.free.push_back(name);
        // A pool with no free name adds no weight, so its share passes to the others.
        if (!pool.free.empty()) total += pool.weight;
    }
    if (total == 0) {
        Platform::Log::Error(std::string(TakeSelfiePrefix) + "no expression left that neither face shows; the faces stay.");
        return {};
    }
    // The draw walks through the weights in order. If they were 5, 3 and 2, a draw of 6 would pass
    // the first pool, leaving 1, and 1 is below 3, so the second pool is taken.
    int draw = VXToolbox::RandomToolbox::Range(0, total, true);
    for (Pool& pool : pools) {
        if (pool.free.empty()) continue;
        if (draw < pool.weight) {
            VXToolbox::ArrayToolbox::Shuffle(pool.free, true);
            return pool.free.front();
        }
        draw -= pool.weight;
    }
    // Reached only if the draw is not below the total; the caller treats the empty name as "keep
    // the faces".
    return {};
}

// The pools are searched from worst to best, so a name listed as both awful and great counts as
// awful. A name in no pool, the empty one included, is awful too.
TakeSelfieMiniGame::ExpressionType TakeSelfieMiniGame::GetExpressionType(const std::string& expression) const {
    if (Contains(_tuning.awfulExpressions, expression)) return ExpressionType::Awful;
    if (Contains(_tuning.goodExpressions, expression)) return ExpressionType::Good;
    if (Contains(_tuning.greatExpressions, expression)) return ExpressionType::Great;
    return ExpressionType::Awful;
}

// A character without an emote or eyes counts as not blinking.
bool TakeSelfieMiniGame::IsBlinking(SceneCharacter* character) const {
    CharacterEmote* emote = character ? character->Emote() : nullptr;
    EyesController* eyes = emote ? emote->GetEyesController() : nullptr;
    return eyes && eyes->AreEyesClosedFromBlinking();
}

// Judges both faces from their recorded names and from whether their eyes are closed at this
// moment. It runs at every change of face and once more in TakePhoto, so a blink caught by the
// photo spoils even a great expression.
void TakeSelfieMiniGame::UpdateResult() {
    const bool clientBlinking = IsBlinking(_parts.clientCharacter);
    const bool candidateBlinking = IsBlinking(_parts.candidateCharacter);
    const ExpressionType client = clientBlinking ? ExpressionType::Awful : GetExpressionType(_currentClientExpression);
    const ExpressionType candidate = candidateBlinking ? ExpressionType::Awful
                                                       : GetExpressionType(_currentCandidateExpression);
    // The outcomes with at least one awful face share this text and the red look; the two branches
    // for better photos replace them.
    const char* key = "#selfieBadPhoto";
    const LabelColorMaterialPair* look = &_redLook;
    // The stricter test comes first. Great with Good fails it and passes the next one as BothGood,
    // while Great with Awful falls through to the last branch.
    if (client == ExpressionType::Great && candidate == ExpressionType::Great) {
        _result = TakeSelfieMiniGameResult::BothGreat;
        key = "#selfiePerfectPhoto";
        look = &_greenLook;
    } else if (client != ExpressionType::Awful && candidate != ExpressionType::Awful) {
        _result = TakeSelfieMiniGameResult::BothGood;
        key = "#selfieGoodPhoto";
        look = &_yellowLook;
    } else if (client == ExpressionType::Awful && candidate == ExpressionType::Awful) {
        _result = TakeSelfieMiniGameResult::BothAwful;
    } else {
        // Exactly one face is awful here, since the case of two was taken above.
        _result = client == ExpressionType::Awful ? TakeSelfieMiniGameResult::ClientAwful
                                                  : TakeSelfieMiniGameResult::CandidateAwful;
    }
    // The text is kept up to date while the label is hidden, so a cheat reveals the current
    // judgement at once.
    if (auto* label = _parts.photoQualityIndicator) label->SetText(Model::GameText::GetString(key));
    ApplyLook(*look);
    Platform::Log::Message(
        fmt::format("Client expression: <color={0}>{1} (blinking: {2})</color> - ", ColourName(client),
                    _currentClientExpression, clientBlinking ? "True" : "False") +
        fmt::format("Candidate expression: <color={0}>{1} (blinking: {2})</color>", ColourName(candidate),
                    _currentCandidateExpression, candidateBlinking ? "True" : "False"));
}

void TakeSelfieMiniGame::ApplyLook(const LabelColorMaterialPair& look) {
    Engine::UI::Label* label = _parts.photoQualityIndicator;
    if (!label) return;
    label->SetColor(look.color);
    label->outlineColor = look.outlineColor;
    label->outlineWidth = look.outlineWidth;
}

// The label then stays on through later changes of face, until the next Setup hides it.
void TakeSelfieMiniGame::OnCheatApplied() { SetActive(ObjectOf(_parts.photoQualityIndicator), true); }

// Holds both faces still for the photo, or releases them for a replay. Every part is optional, and
// a missing one is skipped.
void TakeSelfieMiniGame::FreezeFaces(bool frozen) {
    for (SceneCharacter* character : {_parts.clientCharacter, _parts.candidateCharacter}) {
        if (!character) continue;
        if (CharacterAnimationPlayer* player = character->AnimationPlayer()) {
            // Stopping happens only on freezing. Releasing enables the components again but starts
            // no animation itself.
            if (frozen) player->StopAnimation();
            if (Engine::Animation* animation = player->GetAnimation()) animation->SetEnabled(!frozen);
        }
        // What changes a face by itself: the idle moves and the blinking eyes.
        for (auto* idling : character->GetComponentsInChildren<CharacterIdling>(true)) idling->SetEnabled(!frozen);
        if (CharacterEmote* emote = character->Emote())
            if (EyesController* eyes = emote->GetEyesController()) eyes->SetEnabled(!frozen);
    }
}

void TakeSelfieMiniGame::TakePhoto() {
    // Turns away presses before StartStep has unlocked the button, and a second press after the
    // photo.
    if (!_canTakePhoto) {
        Platform::Log::Warning("Can't take photo right now!");
        return;
    }
    _canTakePhoto = false;
    // Judged before FreezeFaces switches off the eyes, because the blink is read from them.
    // Nothing changes the result after this until the next Setup.
    UpdateResult();
    SetActive(ObjectOf(_parts.cameraButton), false);
    if (BelvyMessageTitle* title = _parts.belvyMessageTitle; title && title->GetGameObject()->ActiveSelf())
        title->Hide(false);
    SetActive(_parts.cameraFocus, false);
    SetCanCheatInner(false);
    // Besides stopping Update, this keeps a start step still waiting on the tutorial from showing
    // the button again.
    _canChangePoses = false;
    FreezeFaces(true);
    Engine::ObjectRef<TakeSelfieMiniGame> self(this);
    if (Engine::UI::Image* flash = _parts.cameraFlash) {
        Engine::GameObject* object = flash->GetGameObject();
        SetActive(object, true);
        // Ends a flash still fading from an earlier photo, so that it can't work against the new
        // one, which starts at full brightness.
        Engine::Tweens::Kill(object);
        flash->SetAlpha(1);
        // The result waits for the flash to fade.
        Engine::ObjectTweens::Alpha(object, 0, FlashSeconds)->SetEase(Engine::Ease::InSine).OnComplete([self] {
            if (TakeSelfieMiniGame* game = self.Get()) game->ShowResult();
        });
    }
    OneShotAudio::Event("SelfieTakePhotoSFX")();
    // Without a flash image there is no fade to wait for, so the result follows directly.
    if (!_parts.cameraFlash) ShowResult();
}

void TakeSelfieMiniGame::ShowResult() {
    const char* key = "#selfieBothBad";
    bool correct = false;
    switch (_result) {
    case TakeSelfieMiniGameResult::BothGreat:
        key = "#selfieGreatWin";
        correct = true;
        break;
    case TakeSelfieMiniGameResult::BothGood:
        key = "#selfieGoodWin";
        correct = true;
        break;
    case TakeSelfieMiniGameResult::ClientAwful:
        key = "#selfieClientBad";
        break;
    case TakeSelfieMiniGameResult::CandidateAwful:
        key = "#selfieCandidateBad";
        break;
    // Covers BothAwful, whose text and wrong mark are the starting values above.
    default:
        break;
    }
    Engine::ObjectRef<TakeSelfieMiniGame> self(this);
    // Handed to the result label to run when it is done, or called directly when there is no
    // label, so the game ends either way.
    auto end = [self] {
        if (TakeSelfieMiniGame* game = self.Get()) game->EndGame();
    };
    if (UIResultLabel* label = _parts.resultLabel)
        label->ShowResultMoveToPositionFadeOut(correct ? ResultLabelType::Correct : ResultLabelType::Wrong, {0, -200},
                                               false, end, Model::GameText::GetStringAndReplaceSymbols(key));
    else
        end();
}

void TakeSelfieMiniGame::EndGame() {
    // A merely good photo counts as a success for the date, just as a great one does.
    if (_result == TakeSelfieMiniGameResult::BothGreat || _result == TakeSelfieMiniGameResult::BothGood) {
        const auto& state = Model::GameState::Current();
        // The success is reported only while a date is running; outside one the game still
        // completes.
        if (state && state->Date) state->Date->ReportMinigameSuccess(SuccessKey, state->Player);
    }
    SetActive(ObjectOf(_parts.phone), false);
    // Called last, after the phone is hidden. A handler that starts a replay through Setup shows
    // the phone again, and nothing here hides it afterwards.
    if (OnComplete) OnComplete(_result);
}

} // namespace QOVA
