/*
 * Runs the spider game from entrance to result. Setup puts the scene back to its starting layout,
 * AnimateSpider and Show bring in the spider and the glass, and the spider's landing enables the
 * release button, the swing and the cheat. ReleaseGlass then starts a race between three outcomes:
 * the spider's caught event, the glass hitting the table, and a safeguard timer. _isGameResolved
 * lets the first one win and turns the later ones away. The result goes out through OnComplete
 * after a short delay, while the later choice bubble answers through OnChoiceMade.
 */
#include "minigames/physics/SpiderMiniGame.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <fmt/format.h>

#include "core/helpers/GameTweenLibrary.h"
#include "core/helpers/SceneHarness.h"
#include "core/toolbox/RandomToolbox.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Wait.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "input/InputManager.h"
#include "input/InputRoot.h"
#include "minigames/frame/MiniGameServices.h"
#include "minigames/frame/MiniGameTuning.h"
#include "minigames/physics/Spider.h"
#include "minigames/physics/SpiderGlass.h"
#include "model/dates/Date.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "platform/Log.h"
#include "shell/audio/OneShotAudio.h"
#include "ui/BelvyMessageTitle.h"
#include "ui/UIChoiceBubble.h"

namespace QOVA {

namespace {
constexpr const char* SpiderPrefix = "[SpiderMiniGame] ";

using MiniGameHelpers::CurrentInputType;
} // namespace

// Starts from the member defaults, so a value absent from the file keeps its default. The two
// positions carry no range; the numbers do, so an easySpiderSpeed of 20 lies outside its 2 to 15.
SpiderTuning SpiderTuning::Load(const std::string& address) {
    SpiderTuning tuning;
    const MiniGameTuningReader reader(SpiderPrefix, address);
    using T = SpiderTuning;
    // Each value once: its name in the file, its place and its range (the default is the member's).
    static const TuningField<T> fields[] = {
        {"easySpiderSpeed", &T::easySpiderSpeed, 2.0f, 15.0f},
        {"mediumSpiderSpeed", &T::mediumSpiderSpeed, 2.0f, 15.0f},
        {"hardSpiderSpeed", &T::hardSpiderSpeed, 2.0f, 15.0f},
        {"spiderSlowDownSpeed", &T::spiderSlowDownSpeed, 2.0f, 15.0f},
        {"platePosition", &T::platePosition},
        {"bowlPosition", &T::bowlPosition},
        {"dodgeSpeedModifier", &T::dodgeSpeedModifier, 0.0f, 60.0f},
        {"dodgeDuration", &T::dodgeDuration, 0.0f, 3.0f},
        {"timesCanCheat", &T::timesCanCheat, -1, 3},
        {"cheatCost", &T::cheatCost, 0, 1000},
    };
    ReadFields(reader, tuning, fields);
    return tuning;
}

// Only the dodge values and the cheat limits are passed on at once. The speeds and the food
// positions are read in Setup, so a change to them counts from the next play, and the slow-down
// value is read when a cheat is applied.
void SpiderMiniGame::SetTuning(const SpiderTuning& tuning) {
    _tuning = tuning;
    SetTimesCanCheat(tuning.timesCanCheat);
    SetCheatCost(tuning.cheatCost);
    if (Spider* spider = _parts.spider) {
        spider->SetDodge(tuning.dodgeSpeedModifier, tuning.dodgeDuration);
    }
}

// The parts are kept as raw pointers, so their owner must keep them alive as long as the game uses
// them. Any of them may be null; the methods here test each one before use.
void SpiderMiniGame::SetParts(const Parts& parts) {
    _parts = parts;
    if (Spider* spider = _parts.spider) {
        _spiderCaught = spider->onSpiderCaught.Subscribe([this] { OnSpiderCaught(); });
        _spiderTouchedTable = spider->onSpiderTouchedTable.Subscribe([this] { OnSpiderTouchedTable(); });
        // Repeats what SetTuning does, so the spider gets its dodge values whichever of the two
        // calls comes first.
        spider->SetDodge(_tuning.dodgeSpeedModifier, _tuning.dodgeDuration);
    }
    if (SpiderGlass* glass = _parts.glass)
        _glassHitTable = glass->onGlassHitTable.Subscribe([this] { OnGlassHitTable(); });
    if (Engine::UI::Button* release = _parts.releaseButton) {
        // Clearing the listeners first keeps a second SetParts from adding another release to the
        // same button.
        release->onClick.RemoveAllListeners();
        release->onClick.AddListener([this] { ReleaseGlass(); });
    }
}

float SpiderMiniGame::GetSpiderSpeed(Model::Difficulty difficulty) const {
    if (difficulty == Model::Difficulty::Easy) return _tuning.easySpiderSpeed;
    if (difficulty == Model::Difficulty::Hard) return _tuning.hardSpiderSpeed;
    // Medium also serves any difficulty that is neither easy nor hard.
    return _tuning.mediumSpiderSpeed;
}

void SpiderMiniGame::Setup(const SpiderMiniGameParams& params) {
    MiniGameObject::Setup(params);
    _isGameResolved = false;
    _released = false;
    Spider* spider = _parts.spider;
    SpiderGlass* glass = _parts.glass;
    // A replay starts from the scene's layout, whatever the last play's tweens left.
    if (!_restKnown) {
        // Taken once, at the first Setup, before a tween of the game has moved or scaled anything.
        // Reading it on every play would take a shrunken or shifted leftover for the layout.
        if (glass) _glassRestPosition = glass->GetTransform().LocalPosition();
        if (glass) _glassRestScale = glass->GetTransform().LocalScale();
        if (spider) _spiderRestScale = spider->GetTransform().LocalScale();
        _restKnown = true;
    }
    if (glass) {
        // Old tweens must die before the position and scale are written, or a running one would
        // overwrite them on its next step.
        Engine::Tweens::Kill(glass->GetGameObject());
        glass->GetTransform().SetLocalPosition(_glassRestPosition);
        glass->GetTransform().SetLocalScale(_glassRestScale);
        glass->ResetGlass();
    }
    if (spider) {
        Engine::Tweens::Kill(spider->GetGameObject());
        Platform::Vector3 p = spider->GetTransform().LocalPosition();
        // Only x returns to the middle; y and z stay as they are.
        spider->GetTransform().SetLocalPosition({0, p.y, p.z});
        spider->GetTransform().SetLocalScale(_spiderRestScale);
        spider->GetTransform().SetLocalRotation(0);
        spider->Setup(GetSpiderSpeed(params.Difficulty));
        // Kinematic again, so gravity leaves the spider alone through its entrance.
        if (auto* body = spider->Body()) body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
    }
    // Keeps the falling glass from knocking the spider about when these two colliders overlap.
    if (spider && glass && spider->SpiderCollider() && glass->GlassCollider())
        Engine::Physics2D::IgnoreCollision(spider->SpiderCollider(), glass->GlassCollider());
    // Chosen once per play: the jump after a miss and the slide in ShowSpiderToCandidate both aim
    // at this point.
    _plateBowlPosition = params.IsBowlFood ? _tuning.bowlPosition : _tuning.platePosition;
    if (_parts.plate) _parts.plate->SetActive(!params.IsBowlFood);
    if (_parts.bowl) _parts.bowl->SetActive(params.IsBowlFood);
    // Everything starts hidden. AnimateSpider shows the spider, Show the glass, and
    // OnSpiderTouchedTable the button and the hint.
    if (spider) spider->GetGameObject()->SetActive(false);
    if (glass) glass->GetGameObject()->SetActive(false);
    if (_parts.releaseButton) _parts.releaseButton->GetGameObject()->SetActive(false);
    if (_parts.choiceBubble) _parts.choiceBubble->GetGameObject()->SetActive(false);
    if (_parts.belvyMessage) _parts.belvyMessage->GetGameObject()->SetActive(false);
    // Cleared first, so without a harness in the scene the camera is null and the screen shake
    // does nothing.
    _camera.Reset();
    if (auto* harness = Engine::SceneManager::FindObjectOfType<SceneHarness>(true))
        _camera = harness->GetComponentInChildren<Engine::Camera>(true);
    // Cheating is possible only between the spider's landing and the release of the glass.
    SetCanCheatInner(false);
}

void SpiderMiniGame::ReparentToRestaurant(Engine::Transform* restaurant) {
    // The explicit list type turns the two different component pointers into their common base, so
    // one loop can handle both.
    for (Engine::Component* part : std::initializer_list<Engine::Component*>{_parts.spider, _parts.glass})
        if (part) part->GetTransform().SetParent(restaurant, false);
    if (_parts.table) _parts.table->SetParent(restaurant, false);
}

void SpiderMiniGame::AnimateSpider(std::function<void()> onAnimationFinished) {
    Spider* spider = _parts.spider;
    // Without a spider the callback runs at once, so the caller's sequence still goes on.
    if (!spider) {
        if (onAnimationFinished) onAnimationFinished();
        return;
    }
    spider->GetGameObject()->SetActive(true);
    auto callback = std::make_shared<std::function<void()>>(std::move(onAnimationFinished));
    // One call: the listener drops itself before calling back.
    _webFinished = spider->OnWebAnimationFinished.Subscribe([this, callback] {
        _webFinished.Reset();
        if (*callback) (*callback)();
    });
    // Started after the subscription, so even an animation that finishes immediately reaches the
    // listener.
    spider->StartWebAnimation();
    OneShotAudio::Event("SpiderAppearSFX")();
}

void SpiderMiniGame::Show(bool animate) {
    MiniGameObject::Show(animate);
    // Remembered for the shake, which offsets the camera from this point and returns it here; Show
    // must therefore run before TriggerScreenShake.
    if (Engine::Camera* camera = _camera.Get()) _cameraOriginalPosition = camera->GetTransform().LocalPosition();
    if (SpiderGlass* glass = _parts.glass) {
        Engine::GameObject* object = glass->GetGameObject();
        if (animate) {
            // The current place is read as the target before the glass is lifted. With a rest
            // height of 3 it starts at 23 and comes down in half a second.
            const Platform::Vector3 rest = glass->GetTransform().LocalPosition();
            glass->GetTransform().SetLocalPosition({rest.x, rest.y + 20, rest.z});
            Engine::ObjectTweens::MoveLocal(object, rest, 0.5f);
            OneShotAudio::Event("SpiderGlassAppearSFX")();
        }
        object->SetActive(true);
    }
    if (IMiniGameServices* services = MiniGameServices::Current())
        services->ShowTutorial(TutorialKey, [ref = Engine::ObjectRef<SpiderMiniGame>(this)] {
            if (SpiderMiniGame* game = ref.Get()) game->DropSpider();
        });
    else
        DropSpider();
}

void SpiderMiniGame::DropSpider() {
    if (Spider* spider = _parts.spider) spider->DropToTable();
}

void SpiderMiniGame::OnSpiderTouchedTable() {
    // A landing reported after the release or the result must not bring back the button or set the
    // glass swinging again.
    if (_isGameResolved || _released) return;
    if (_parts.releaseButton) _parts.releaseButton->GetGameObject()->SetActive(true);
    if (SpiderGlass* glass = _parts.glass) glass->StartMoving();
    if (BelvyMessageTitle* title = _parts.belvyMessage) {
        const InputType input = CurrentInputType();
        // Gamepad players get no hint here; touch has its own text, and every other input shares
        // the second one.
        if (input != InputType::Gamepad) {
            title->GetGameObject()->SetActive(true);
            title->Show(Model::GameText::GetString(input == InputType::Touch ? "#belvyspider03" : "#belvyspider02"));
        }
    }
    SetCanCheatInner(true);
}

void SpiderMiniGame::ReleaseGlass() {
    if (_released || _isGameResolved) return;
    // Set before anything else, so a second click or a late landing finds the glass already
    // released.
    _released = true;
    if (SpiderGlass* glass = _parts.glass) glass->Release();
    if (_parts.releaseButton) _parts.releaseButton->GetGameObject()->SetActive(false);
    SetCanCheatInner(false);
    if (BelvyMessageTitle* title = _parts.belvyMessage; title && title->GetGameObject()->ActiveSelf())
        title->Hide(true);
    OneShotAudio::Event("SpiderGlassFallSFX")();
    // Started with every release, so the play still ends if neither a catch nor a table hit is
    // reported.
    StartRoutine(SafeguardRoutine());
}

Engine::Routine SpiderMiniGame::SafeguardRoutine() {
    co_await Engine::Wait::Seconds(SafeguardSeconds);
    if (_isGameResolved) co_return;
    Spider* spider = _parts.spider;
    SpiderGlass* glass = _parts.glass;
    // Only the horizontal gap counts. A spider at x = 1 and a glass at x = -2 are 3 apart, below
    // 4.5, so that is a catch; a gap of 5 is a miss. If either is missing, the distance equals the
    // limit, and since the test is strictly less, that is a miss too.
    const float distance = spider && glass
                               ? std::fabs(spider->GetTransform().Position().x - glass->GetTransform().Position().x)
                               : SafeguardCatchDistance;
    Platform::Log::Warning(fmt::format("SpiderMiniGame Safeguard triggered. Distance: {0}", distance));
    if (distance < SafeguardCatchDistance)
        OnSpiderCaught();
    else
        OnSpiderMissed();
}

Engine::Routine SpiderMiniGame::AfterSeconds(float seconds, std::function<void()> action) {
    co_await Engine::Wait::Seconds(seconds);
    if (action) action();
}

void SpiderMiniGame::OnSpiderCaught() {
    // Both the spider's event and the safeguard lead here, so the guard keeps success from being
    // reported twice.
    if (_isGameResolved) return;
    _isGameResolved = true;
    if (SpiderGlass* glass = _parts.glass) glass->Jiggle();
    if (Spider* spider = _parts.spider) {
        spider->ForceCaught();
        spider->SetCaught(true);
    }
    const auto& state = Model::GameState::Current();
    if (state && state->Date) state->Date->ReportMinigameSuccess(SuccessKey, state->Player);
    // The delay leaves time for the jiggle, which takes 0.2 seconds, before the caller hears of
    // the catch.
    StartRoutine(AfterSeconds(1, [this] {
        if (OnComplete) OnComplete(SpiderMiniGameResult::SpiderCaught);
    }));
}

void SpiderMiniGame::OnGlassHitTable() {
    // After a catch has been settled, the glass still reaches the table; leaving here keeps it
    // from shaking the screen or counting as a miss.
    if (_isGameResolved) return;
    _isGameResolved = true;
    TriggerScreenShake(ShakeSeconds, ShakeMagnitude);
    if (_parts.spider && _parts.spider->Caught()) {
        OneShotAudio::Event("SpiderGlassCatchSFX")();
        return;
    }
    OneShotAudio::Event("SpiderGlassBreakSFX")();
    OneShotAudio::Event("SpiderGiggleSFX")();
    OnSpiderMissed();
}

void SpiderMiniGame::OnSpiderMissed() {
    // This method has no guard of its own: its callers check the flag first. It is set here as
    // well because the safeguard comes straight in without setting it.
    _isGameResolved = true;
    Spider* spider = _parts.spider;
    if (spider) spider->StopMoving();
    Engine::ObjectRef<SpiderMiniGame> ref(this);
    // Runs once the breaking is over, from the glass's routine, so the game is looked up again
    // through the reference. Without a spider it skips the jump and goes straight to EndMiss.
    auto jump = [ref] {
        SpiderMiniGame* game = ref.Get();
        if (!game) return;
        Spider* s = game->_parts.spider;
        if (!s) {
            game->EndMiss();
            return;
        }
        s->ReactAndJumpToPlate(game->_parts.glass, game->_plateBowlPosition, [ref] {
            if (SpiderMiniGame* g = ref.Get()) g->EndMiss();
        });
    };
    // The breaking runs as a routine on the glass itself, which needs an active, enabled
    // component; otherwise the jump follows at once, so the miss still comes to an end.
    if (SpiderGlass* glass = _parts.glass; glass && glass->IsActiveAndEnabled())
        glass->StartRoutine(glass->Break(jump));
    else
        jump();
}

void SpiderMiniGame::EndMiss() {
    if (Spider* spider = _parts.spider) {
        Engine::GameObject* object = spider->GetGameObject();
        GameTweenLibrary::BounceDisappear(object);
        const Platform::Vector3 p = object->GetTransform().LocalPosition();
        // Sinks by 1 unit while it disappears; the next Setup restores its scale but keeps the
        // height it finds.
        Engine::ObjectTweens::MoveLocal(object, {p.x, p.y - 1, p.z}, 0.2f);
    }
    // OnComplete is called before Hide, so its listener still finds the game object active.
    StartRoutine(AfterSeconds(1, [this] {
        if (OnComplete) OnComplete(SpiderMiniGameResult::SpiderMissed);
        Hide();
    }));
}

void SpiderMiniGame::TriggerScreenShake(float duration, float magnitude) {
    Engine::Camera* camera = _camera.Get();
    if (!camera) return;
    Engine::Transform* t = &camera->GetTransform();
    const Platform::Vector3 origin = _cameraOriginalPosition;
    // The strength fades from magnitude to 0. At a value of 0.05, x and y are each moved by a
    // random amount between -0.05 and 0.05, measured from the stored origin rather than the
    // current place, so the offsets don't add up. The last step puts the camera exactly back.
    Engine::ObjectTweens::Value(camera->GetGameObject(), magnitude, 0.0f, duration,
                                [t, origin](const float& value) {
                                    const float u = VXToolbox::RandomToolbox::Range(-1.0f, 1.0f);
                                    const float v = VXToolbox::RandomToolbox::Range(-1.0f, 1.0f);
                                    t->SetLocalPosition({origin.x + u * value, origin.y + v * value, origin.z});
                                })
        ->SetEase(Engine::Ease::OutQuad)
        .OnComplete([t, origin] { t->SetLocalPosition(origin); });
}

// Both buttons go through EndGameWithChoice, so the answer arrives at OnChoiceMade and not at
// OnComplete.
void SpiderMiniGame::ShowChoices() {
    UIChoiceBubble* bubble = _parts.choiceBubble;
    if (!bubble) return;
    UIChoiceBubble::Config config;
    config.SetHeader(Model::GameText::GetString("#belvyspider01"));
    UIChoiceBubble::ConfigItem show;
    show.displayText = Model::GameText::GetString("#spidergame01");
    show.style = UIChoiceBubble::ButtonStyle::Pink;
    show.onSelected = [this] { EndGameWithChoice(SpiderMiniGameResult::ShowedCandidate); };
    UIChoiceBubble::ConfigItem waiter;
    waiter.displayText = Model::GameText::GetString("#spidergame02");
    waiter.style = UIChoiceBubble::ButtonStyle::Blue;
    waiter.onSelected = [this] { EndGameWithChoice(SpiderMiniGameResult::CalledWaiter); };
    config.Items() = {show, waiter};
    bubble->ShowChoice(config);
}

void SpiderMiniGame::EndGameWithChoice(SpiderMiniGameResult result) {
    // Hidden before the callback, so a listener that opens the bubble again doesn't have it closed
    // behind it.
    if (_parts.choiceBubble) _parts.choiceBubble->GetGameObject()->SetActive(false);
    if (OnChoiceMade) OnChoiceMade(result);
}

void SpiderMiniGame::ShowSpiderToCandidate() {
    SpiderGlass* glass = _parts.glass;
    if (!glass) return;
    // One offset, worked out from the glass, moves both pieces, so the spider keeps its place
    // under it. With the plate at 3.5 and the glass at 1 the offset is 2.5, and a spider at 1.25
    // ends at 3.75.
    const float offset = _plateBowlPosition.x - glass->GetTransform().Position().x;
    for (Engine::Component* part : std::initializer_list<Engine::Component*>{glass, _parts.spider}) {
        if (!part) continue;
        const Platform::Vector3 p = part->GetTransform().Position();
        Engine::ObjectTweens::Move(part->GetGameObject(), {p.x + offset, p.y, p.z}, 0.5f)
            ->SetEase(Engine::Ease::InOutSine);
    }
    OneShotAudio::Event("SpiderSlideGlassSFX")();
}

void SpiderMiniGame::RemoveSpider() {
    if (_parts.spider) GameTweenLibrary::BounceDisappear(_parts.spider->GetGameObject());
    if (_parts.glass) GameTweenLibrary::BounceDisappear(_parts.glass->GetGameObject());
}

// Takes the spider, the glass and the table back from the restaurant, where ReparentToRestaurant
// may have put them, so that switching off this object hides them too.
void SpiderMiniGame::Hide() {
    MiniGameObject::Hide();
    Engine::Transform* own = &GetTransform();
    for (Engine::Component* part : std::initializer_list<Engine::Component*>{_parts.spider, _parts.glass})
        if (part) part->GetTransform().SetParent(own, true);
    if (_parts.table) _parts.table->SetParent(own, true);
    GetGameObject()->SetActive(false);
}

void SpiderMiniGame::OnCheatApplied() {
    if (Spider* spider = _parts.spider) spider->SlowDown(_tuning.spiderSlowDownSpeed);
}

} // namespace QOVA
