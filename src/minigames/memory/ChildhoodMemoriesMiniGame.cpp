/*
 * Runs a pairs game in which clouds hide topics, two clouds to a topic, and one matching pair wins
 * the round. Setup resets the state, deals the clouds and raises the client's speech bubble, then
 * Show brings in the tutorial, the dimming and the clouds. Clicks arrive in OnCloudSelected, which
 * remembers the first cloud and compares the second with it. A miss costs an attempt and reopens
 * the board, while a pair or the last miss sets _result and leads to EndGame, which tidies up
 * after a delay and calls OnComplete.
 */
#include "minigames/memory/ChildhoodMemoriesMiniGame.h"

#include <algorithm>
#include <numeric>

#include <fmt/format.h>

#include "characters/Earpiece.h"
#include "characters/SceneCharacter.h"
#include "core/helpers/DelayedCall.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetTable.h"
#include "core/toolbox/ArrayToolbox.h"
#include "engine/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "input/UISelectableCandidate.h"
#include "minigames/frame/MiniGameTuning.h"
#include "minigames/kit/MemoryGameKit.h"
#include "model/text/GameText.h"
#include "platform/Log.h"
#include "shell/audio/OneShotAudio.h"
#include "ui/BelvyMessageTitle.h"
#include "ui/DialoguePlayer.h"
#include "ui/UIButton.h"
#include "ui/UIResultLabel.h"
#include "ui/UIStrikesDisplay.h"

namespace QOVA {

namespace {
constexpr const char* ChildhoodMemoriesPrefix = "[ChildhoodMemories] ";
constexpr float PulseScale = 1.25f;
constexpr float PulseSeconds = 0.25f;
constexpr float GrowSeconds = 0.4f;
// Show sets this alpha at once when it does not animate; the animated way fades to the lower value
// below.
constexpr float DarkAlpha = 0.5f;
constexpr float AnimatedDarkAlpha = 0.4f;

std::string TopicName(ChildhoodMemoriesTopic topic) {
    return Platform::EnumInfo<ChildhoodMemoriesTopic>::NameOf(topic);
}

// Reads a count with the range 4 to 16 and lowers an odd one by one, so 7 becomes 6. The smallest
// odd value in the range is 5, so this step cannot fall below 4.
void ReadEvenCount(const MiniGameTuningReader& read, const char* name, int& value) {
    read.Number(name, value, 4, 16);
    // Every topic needs its partner.
    if (value % 2 != 0) {
        read.Warn(std::string("tuning \"") + name + "\" is odd; one cloud fewer.");
        --value;
    }
}
} // namespace

// The painter runs only here, so it has to be assigned before the topic is set or the icon stays
// unpainted.
void ChildhoodMemoryCloud::SetTopic(ChildhoodMemoriesTopic topic) {
    _topic = topic;
    if (iconPainter) iconPainter(*this, topic);
}

bool ChildhoodMemoryCloud::IsIconShown() const { return topicIcon && topicIcon->ActiveSelf(); }

void ChildhoodMemoryCloud::ShowIcon(bool shown) {
    if (topicIcon) topicIcon->SetActive(shown);
}

// Starts from the member defaults. The three counts are read apart from the field list because
// they also have to be made even.
ChildhoodMemoriesTuning ChildhoodMemoriesTuning::Load(const std::string& address) {
    ChildhoodMemoriesTuning tuning;
    MiniGameTuningReader read(ChildhoodMemoriesPrefix, address);
    ReadEvenCount(read, "easyCloudsCount", tuning.easyCloudsCount);
    ReadEvenCount(read, "mediumCloudsCount", tuning.mediumCloudsCount);
    ReadEvenCount(read, "hardCloudsCount", tuning.hardCloudsCount);
    using T = ChildhoodMemoriesTuning;
    // Each value once: its name in the file, its place and its range (the default is the member's).
    static const TuningField<T> fields[] = {
        {"thinkingAnimationSpeech", &T::thinkingAnimationSpeech},
        {"correctChoiceAnimationSpeech", &T::correctChoiceAnimationSpeech},
        {"wrongChoiceAnimationSpeech", &T::wrongChoiceAnimationSpeech},
        {"speechBubbleOffsetY", &T::speechBubbleOffsetY, -600.0f, 600.0f},
        {"timesCanCheat", &T::timesCanCheat, -1, 5},
        {"cheatCost", &T::cheatCost, 0, 1000},
    };
    ReadFields(read, tuning, fields);
    return tuning;
}

void ChildhoodMemoriesMiniGame::SetParts(const Parts& parts) {
    _cloudsParent = parts.cloudsParent;
    _cloudsCanvasGroup = parts.cloudsCanvasGroup;
    _belvyMessage = parts.belvyMessage;
    _resultLabel = parts.resultLabel;
    _darkBackground = parts.darkBackground;
    _strikesDisplay = parts.strikesDisplay;
    _cloudTemplate = parts.cloudTemplate;
}

// Cloud counts take effect at the next SetupClouds. The bubble offset should not change while the
// bubble is raised, because the reset subtracts whatever value is current then.
void ChildhoodMemoriesMiniGame::SetTuning(const ChildhoodMemoriesTuning& tuning) {
    _tuning = tuning;
    SetTimesCanCheat(tuning.timesCanCheat);
    SetCheatCost(tuning.cheatCost);
}

// A cheat gives back one attempt, so it is offered only once an attempt has been lost: at 3 of 3
// it is refused, at 2 it can be allowed.
bool ChildhoodMemoriesMiniGame::CanCheat() const {
    return MiniGameFrame::CanCheat() && _remainingAttempts < StartingAttempts;
}

// Stops at zero but has no upper limit. The cheat button is refreshed here because CanCheat
// depends on this count.
void ChildhoodMemoriesMiniGame::SetRemainingAttempts(int value) {
    _remainingAttempts = std::max(0, value);
    if (auto* strikes = _strikesDisplay.Get()) strikes->SetRemainingAttempts(_remainingAttempts);
    RefreshCheatButton();
}

void ChildhoodMemoriesMiniGame::OnSceneLoaded() {
    MiniGameObject::OnSceneLoaded();
    if (auto* cheat = CheatButton()) cheat->GetGameObject()->SetActive(false);
}

// Any difficulty other than Hard or Medium gets the easy count.
int ChildhoodMemoriesMiniGame::GetCloudsCount(Model::Difficulty difficulty) const {
    if (difficulty == Model::Difficulty::Hard) return _tuning.hardCloudsCount;
    if (difficulty == Model::Difficulty::Medium) return _tuning.mediumCloudsCount;
    return _tuning.easyCloudsCount;
}

// Lists the names four to a row for the log. Four topics first give "A, B, C, D, " and a line
// break, and the loop at the end strips that tail back to the last name.
std::string ChildhoodMemoriesMiniGame::GetTopicsString(const std::vector<ChildhoodMemoriesTopic>& topics) {
    std::string text;
    for (std::size_t i = 0; i < topics.size(); ++i) {
        text += TopicName(topics[i]) + ", ";
        if ((i + 1) % 4 == 0) text += "\n";
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == ',' || text.back() == '\n')) text.pop_back();
    return text;
}

// Prepares a round and can be called again for a replay, so it puts back what the last round
// changed. Without a dialogue player or a "client" entry the game still runs, but Say does nothing
// and the bubble is not moved.
void ChildhoodMemoriesMiniGame::Setup(const DialogueMiniGameParams& params) {
    MiniGameObject::Setup(params);
    // A replayed game starts with every attempt and the first "try again" line again.
    _useSecondWrongAttemptLineToggle = false;
    _result = ChildhoodMemoriesMiniGameResult::Unknown;
    // Cleared before SetupClouds destroys the old clouds, since it may point to one of them.
    _firstSelectedCloud = nullptr;
    // EndGame returns at once while this is set, so a replay could not finish without clearing it.
    _ending = false;
    _dialoguePlayer = params.DialoguePlayer;
    _character = params.DialoguePlayer ? params.DialoguePlayer->GetConversationCharacter("client") : nullptr;
    _characterEarpiece = _character ? MemoryGameKit::FindEarpiece(_character->SceneCharacter.Get())
                                    : static_cast<Earpiece*>(nullptr);
    if (auto* earpiece = _characterEarpiece.Get()) earpiece->Show();
    _table = SpreadsheetDatabase::Instance().GetTable(TableName);
    // EndGame switches the clouds' parent and the strikes off, so a replay has to switch them on
    // again.
    if (auto* parent = _cloudsParent.Get()) parent->SetActive(true);
    if (auto* strikes = _strikesDisplay.Get()) strikes->GetGameObject()->SetActive(true);
    SetupClouds(params.Difficulty);
    SetRemainingAttempts(StartingAttempts);
    SetCanCheatInner(true);
    // Needs _character from above. _bubbleOffset keeps a repeated Setup from raising the bubble
    // twice.
    OffsetCharacterSpeechBubble();
}

// The list holds plain pointers, so it is emptied together with the objects it points to.
void ChildhoodMemoriesMiniGame::ClearClouds() {
    for (ChildhoodMemoryCloud* cloud : _clouds)
        if (cloud) Engine::DestroyImmediate(cloud->GetGameObject());
    _clouds.clear();
}

// Deals the board: shuffles the ten topics, takes the first count / 2, writes each one twice and
// shuffles the result. With 6 clouds, shuffled topics 0, 1 and 2 fill places 0 to 5 in pairs
// before the second shuffle.
void ChildhoodMemoriesMiniGame::SetupClouds(Model::Difficulty difficulty) {
    ClearClouds();
    std::vector<ChildhoodMemoriesTopic> shuffled;
    for (int t = 0; t < TopicCount; ++t) shuffled.push_back(static_cast<ChildhoodMemoriesTopic>(t));
    VXToolbox::ArrayToolbox::Shuffle(shuffled, true);
    // Twice the topic count, 20, is the most that can be dealt with each topic used for one pair;
    // more would read past the end of the shuffled list.
    const int count = std::clamp(GetCloudsCount(difficulty), 0, 2 * TopicCount);
    // The filler topic is overwritten for an even count. An odd count would keep one unpaired Pets
    // at the end, which is why the tuning makes the counts even.
    std::vector<ChildhoodMemoriesTopic> topics(static_cast<std::size_t>(count), ChildhoodMemoriesTopic::Pets);
    for (int i = 0; i < count / 2; ++i) {
        topics[static_cast<std::size_t>(2 * i)] = shuffled[static_cast<std::size_t>(i)];
        topics[static_cast<std::size_t>(2 * i + 1)] = shuffled[static_cast<std::size_t>(i)];
    }
    VXToolbox::ArrayToolbox::Shuffle(topics, true);
    Platform::Log::Message(GetTopicsString(topics));
    Engine::GameObject* parent = _cloudsParent.Get();
    if (!parent || !_cloudTemplate) {
        Platform::Log::Error(std::string(ChildhoodMemoriesPrefix) + "no cloud template or parent; no clouds made.");
        return;
    }
    for (int i = 0; i < count; ++i) {
        ChildhoodMemoryCloud* cloud = _cloudTemplate(parent, i, count);
        // The factory may return nothing, so _clouds can end up shorter than count.
        if (!cloud) continue;
        // Testing the list rather than the index gives the focus marker to the first cloud really
        // made, even if the factory skipped index 0.
        if (_clouds.empty()) cloud->GetGameObject()->AddComponent<UISelectableCandidate>();
        cloud->SetTopic(topics[static_cast<std::size_t>(i)]);
        cloud->ShowIcon(false);
        if (UIButton* button = cloud->button.Get()) {
            Engine::ObjectRef<ChildhoodMemoriesMiniGame> self(this);
            // The click can come after the game is gone, so the game is held by a reference that
            // is checked. The cloud is a plain pointer, as the button is one of its own parts.
            button->AssignOnClick([self, cloud] {
                if (self) self->OnCloudSelected(cloud);
            });
            if (auto* inner = button->Button()) inner->SetInteractable(true);
        }
        _clouds.push_back(cloud);
    }
}

// Moves the bubble by the tuned offset, 120 by default, to make room for the clouds. The flag is
// set only after the move succeeded, so the reset never undoes a move that did not happen.
void ChildhoodMemoriesMiniGame::OffsetCharacterSpeechBubble() {
    if (_bubbleOffset) return;
    UISpeechBubble* bubble = _character ? _character->SpeechBubble.Get() : nullptr;
    auto* rect = bubble ? Engine::UI::RectTransform::Of(bubble->GetGameObject()) : nullptr;
    if (!rect) {
        Platform::Log::Warning("No RectTransform found on speech bubble, will not offset position.");
        return;
    }
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, rect->AnchoredPosition().y + _tuning.speechBubbleOffsetY});
    _bubbleOffset = true;
}

void ChildhoodMemoriesMiniGame::ResetCharacterSpeechBubbleOffset() {
    // Only what was raised comes down, so a replay never walks the bubble away.
    if (!_bubbleOffset) return;
    // Cleared before the bubble is looked up, so a bubble that has gone costs one warning and is
    // not lowered at some later time.
    _bubbleOffset = false;
    UISpeechBubble* bubble = _character ? _character->SpeechBubble.Get() : nullptr;
    auto* rect = bubble ? Engine::UI::RectTransform::Of(bubble->GetGameObject()) : nullptr;
    if (!rect) {
        Platform::Log::Warning("No RectTransform found on speech bubble, will not reset position.");
        return;
    }
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, rect->AnchoredPosition().y - _tuning.speechBubbleOffsetY});
}

// With no canvas group the clouds always count as clickable and SetCloudsClickable has no effect.
bool ChildhoodMemoriesMiniGame::CloudsClickable() const {
    auto* group = _cloudsCanvasGroup.Get();
    return !group || group->interactable;
}

void ChildhoodMemoriesMiniGame::SetCloudsClickable(bool clickable) {
    if (auto* group = _cloudsCanvasGroup.Get()) group->interactable = clickable;
}

namespace {
// Climbs from the nearest canvas to the root one. Each step starts at the parent of the canvas
// just found so that the climb moves on; null comes back when there is no canvas at all.
Engine::UI::Canvas* RootCanvasOf(Engine::GameObject* object) {
    Engine::UI::Canvas* canvas = object ? object->GetComponentInParent<Engine::UI::Canvas>() : nullptr;
    while (canvas && !canvas->IsRootCanvas())
        canvas = canvas->GetTransform().Parent()->GetGameObject()->GetComponentInParent<Engine::UI::Canvas>();
    return canvas;
}
} // namespace

void ChildhoodMemoriesMiniGame::PutDimmingUnderTheClientsSpeech(Engine::UI::Image& dark) {
    Engine::UI::Canvas* dimming = RootCanvasOf(dark.GetGameObject());
    // A dimming drawn inside the game's own canvas stays where it is.
    if (!dimming || dimming == RootCanvasOf(GetGameObject())) return;
    UISpeechBubble* bubble = _character ? _character->SpeechBubble.Get() : nullptr;
    // Without a bubble the game's own canvas stands in, so the dimming still goes under the
    // clouds.
    Engine::UI::Canvas* speech = RootCanvasOf(bubble ? bubble->GetGameObject() : GetGameObject());
    // With the speech canvas at order 5 the dimming gets 4.
    if (speech) dimming->sortingOrder = speech->sortingOrder - 1;
}

// Needs the clouds and the client from Setup. Without animation the dimming is at full strength
// and the clouds can be clicked straight away; with it, the clouds stay locked until they have
// grown in.
void ChildhoodMemoriesMiniGame::Show(bool animate) {
    MiniGameObject::Show(animate);
    Engine::ObjectRef<ChildhoodMemoriesMiniGame> self(this);
    // The banner waits for the tutorial, which may be closed long after Show has returned, so the
    // game is checked again inside.
    MemoryGameKit::ShowTutorialThen(TutorialKey, [self] {
        if (!self) return;
        if (auto* banner = self->_belvyMessage.Get()) banner->Show(Model::GameText::GetString(BannerKey));
    });
    // Opens the board for the unanimated way; TransitionInClouds locks it again in the other.
    SetCloudsClickable(true);
    Engine::UI::Image* dark = _darkBackground.Get();
    if (dark) {
        PutDimmingUnderTheClientsSpeech(*dark);
        dark->GetGameObject()->SetActive(true);
    }
    if (!animate) {
        if (dark) dark->SetColor({0, 0, 0, DarkAlpha});
        return;
    }
    if (dark) {
        dark->SetColor({0, 0, 0, 0});
        Engine::ObjectTweens::Alpha(dark->GetGameObject(), AnimatedDarkAlpha, 0.25f);
    }
    TransitionInClouds();
}

// Grows the clouds one after another and reopens the board when the last is done. The delays
// spread over just under a second whatever the count: with 6 clouds they run from 0 to about 0.83,
// so the last finishes at about 1.23 seconds.
void ChildhoodMemoriesMiniGame::TransitionInClouds() {
    SetCloudsClickable(false);
    const auto count = static_cast<float>(_clouds.size());
    Engine::ObjectRef<ChildhoodMemoriesMiniGame> self(this);
    for (std::size_t i = 0; i < _clouds.size(); ++i) {
        Engine::UI::RectTransform* shape = _clouds[i]->BackgroundRect();
        if (!shape) continue;
        Engine::GameObject* object = shape->GetGameObject();
        object->GetTransform().SetLocalScale({0, 0, 1});
        auto tween = Engine::ObjectTweens::Scale(object, {1, 1, 1}, GrowSeconds);
        tween->SetEase(Engine::Ease::OutBack).SetDelay(static_cast<float>(i) / count);
        // The last cloud has the longest delay and the same growing time, so none is still growing
        // when it completes.
        if (i + 1 == _clouds.size())
            tween->OnComplete([self] {
                if (self) self->SetCloudsClickable(true);
            });
    }
    // With no clouds there is no tween whose end could reopen the board.
    if (_clouds.empty()) SetCloudsClickable(true);
}

void ChildhoodMemoriesMiniGame::Pulse(ChildhoodMemoryCloud* cloud) {
    UIButton* button = cloud->button.Get();
    Engine::UI::RectTransform* part = button ? button->ScaleParent() : cloud->BackgroundRect();
    if (!part) return;
    Engine::GameObject* object = part->GetGameObject();
    // Stops a pulse still running and returns to full size first; otherwise the new one would
    // start from a half-grown scale and swing back to that.
    Engine::Tweens::Kill(object);
    object->GetTransform().SetLocalScale({1, 1, 1});
    // Two yoyo loops go out to 1.25 and back to 1, half a second in all.
    Engine::ObjectTweens::Scale(object, {PulseScale, PulseScale, 1}, PulseSeconds)->SetLoops(2, Engine::LoopType::Yoyo);
}

// Takes the marker off all the clouds before adding it to one, so at most one of them carries it.
// Passing null only clears it.
void ChildhoodMemoriesMiniGame::GiveFocus(ChildhoodMemoryCloud* cloud) {
    for (ChildhoodMemoryCloud* other : _clouds)
        if (auto* marker = other->GetGameObject()->GetComponent<UISelectableCandidate>())
            Engine::DestroyImmediate(marker);
    if (cloud) cloud->GetGameObject()->AddComponent<UISelectableCandidate>();
}

// The key sits in the first cell of the row. A missing table, a row past the end or an empty row
// gives a warning and an empty key, which Say takes as no line to speak.
std::string ChildhoodMemoriesMiniGame::LineKey(int row) const {
    if (!_table || row >= _table->Length() || _table->Item(row).empty()) {
        Platform::Log::Warning(std::string(ChildhoodMemoriesPrefix) + "\"" + TableName + "\" has no row " + std::to_string(row) + ".");
        return {};
    }
    return _table->Item(row)[0];
}

void ChildhoodMemoriesMiniGame::Say(int row, const std::string& animation) {
    if (!_dialoguePlayer || !_character) return;
    const std::string key = LineKey(row);
    if (!key.empty())
        _dialoguePlayer->DoLine(_character, MemoryGameKit::VoicedText(key, MemoryGameKit::VoiceOf(_character)), true);
    // The gesture plays even when the line was missing.
    if (SceneCharacter* body = _character->SceneCharacter.Get()) body->PlayAnimation(animation, true, 1);
}

void ChildhoodMemoriesMiniGame::HideIcons(std::initializer_list<ChildhoodMemoryCloud*> clouds) {
    for (ChildhoodMemoryCloud* cloud : clouds)
        if (cloud) cloud->ShowIcon(false);
}

// Handles both clicks of a try. A click is ignored when the round is decided, when the board is
// locked, or when the cloud is already open, which shows as a button that is not interactable.
void ChildhoodMemoriesMiniGame::OnCloudSelected(ChildhoodMemoryCloud* cloud) {
    if (!cloud || _result != ChildhoodMemoriesMiniGameResult::Unknown || !CloudsClickable()) return;
    UIButton* button = cloud->button.Get();
    if (button && button->Button() && !button->Button()->Interactable()) return;
    if (auto* banner = _belvyMessage.Get()) banner->Hide(false);
    // Cheating stays off while a cloud is open; after a miss the retry step turns it on again.
    SetCanCheatInner(false);
    // Keeps the first cloud from being picked again as its own partner.
    if (button && button->Button()) button->Button()->SetInteractable(false);
    Pulse(cloud);
    cloud->ShowIcon(true);
    if (auto* earpiece = _characterEarpiece.Get()) earpiece->Talk();

    const ChildhoodMemoriesTopic topic = cloud->Topic();
    if (!_firstSelectedCloud) {
        _firstSelectedCloud = cloud;
        Say(OpenedRow(topic), _tuning.thinkingAnimationSpeech);
        Platform::Log::Message("Selected first cloud: <b>" + TopicName(topic) + "</b>");
        auto at = std::find(_clouds.begin(), _clouds.end(), cloud);
        if (at != _clouds.end()) {
            const auto index = static_cast<std::size_t>(at - _clouds.begin());
            // Focus moves on to the next cloud, or back by one from the end: of 6 clouds, index 2
            // hands over to 3 and index 5 to 4. A lone cloud leaves no focus.
            GiveFocus(index + 1 < _clouds.size() ? _clouds[index + 1] : (index > 0 ? _clouds[index - 1] : nullptr));
        }
        OneShotAudio::Event("GenericGUISelectSFX")();
        return;
    }

    ChildhoodMemoryCloud* first = _firstSelectedCloud;
    // Cleared at once so that the next accepted click counts as the first of a new try.
    _firstSelectedCloud = nullptr;
    // Locks the whole board until the verdict has been shown; only the retry step below opens it
    // again.
    SetCloudsClickable(false);
    Pulse(cloud);
    UIResultLabel* label = _resultLabel.Get();
    Platform::Vector2 target{0, LabelRise};
    // The verdict rises 300 from where its label rests, so a label at y -50 moves to 250.
    if (auto* rect = label ? Engine::UI::RectTransform::Of(label->GetGameObject()) : nullptr)
        target = {rect->AnchoredPosition().x, rect->AnchoredPosition().y + LabelRise};
    Engine::ObjectRef<ChildhoodMemoriesMiniGame> self(this);

    if (first->Topic() == topic) {
        Platform::Log::Message("Selected second cloud: <b>" + TopicName(topic) + "</b>. <color=green>Success!</color>");
        Say(PairRow(topic), _tuning.correctChoiceAnimationSpeech);
        // Set before the verdict plays, so clicks during it fall at the first check above.
        _result = ChildhoodMemoriesMiniGameResult::Success;
        if (label) {
            label->ShowResultMoveToPositionFadeOut(ResultLabelType::Correct, target, true, [self, first, cloud] {
                if (!self) return;
                self->HideIcons({first, cloud});
                self->EndGame();
            });
        } else {
            HideIcons({first, cloud});
            EndGame();
        }
        return;
    }

    GiveFocus(_clouds.empty() ? nullptr : _clouds.front());
    Platform::Log::Message("Selected second cloud: <b>" + TopicName(topic) + "</b>. <color=red>Fail!</color>");
    // Starting from 3, the first two misses leave 2 and 1 and take the retry way below; the third
    // finds 1 left and ends the round.
    if (_remainingAttempts <= 1) {
        // Lowered right away here, whereas a retry waits until its verdict has been shown.
        SetRemainingAttempts(_remainingAttempts - 1);
        // The closing line is about the first cloud's topic, not the one just opened.
        Say(FailedRow(first->Topic()), _tuning.wrongChoiceAnimationSpeech);
        _result = ChildhoodMemoriesMiniGameResult::Fail;
        auto done = [self, first, cloud] {
            if (!self) return;
            self->EndGame();
            self->HideIcons({first, cloud});
        };
        if (label)
            label->ShowResultMoveToPositionFadeOut(ResultLabelType::Wrong, target, true, done);
        else
            done();
        Platform::Log::Message("No more attempts left. <color=red>Fail!</color>");
        return;
    }
    // Alternates between rows 31 and 32, starting with 31 in each round.
    Say(FirstRetryRow + (_useSecondWrongAttemptLineToggle ? 1 : 0), _tuning.thinkingAnimationSpeech);
    _useSecondWrongAttemptLineToggle = !_useSecondWrongAttemptLineToggle;
    // One is subtracted for the message because the count itself only drops in the retry step.
    Platform::Log::Message(fmt::format("Attempts left: <b>{0}</b>", _remainingAttempts - 1));
    // The two buttons work again from here, but the locked canvas group still holds back clicks
    // until the retry step.
    for (ChildhoodMemoryCloud* opened : {first, cloud})
        if (UIButton* b = opened->button.Get(); b && b->Button()) b->Button()->SetInteractable(true);
    auto retry = [self, first, cloud] {
        if (!self) return;
        self->SetCloudsClickable(true);
        self->HideIcons({first, cloud});
        self->SetCanCheatInner(true);
        // Comes last so that the button refresh inside it sees cheating switched on and the new
        // count.
        self->SetRemainingAttempts(self->_remainingAttempts - 1);
    };
    if (label)
        label->ShowResultMoveToPositionFadeOut(ResultLabelType::Wrong, target, true, retry);
    else
        retry();
}

// Closes the round once; later calls return until Setup clears _ending. The delay leaves time for
// the client's last line before everything is put away.
void ChildhoodMemoriesMiniGame::EndGame() {
    if (_ending) return;
    _ending = true;
    Engine::ObjectRef<ChildhoodMemoriesMiniGame> self(this);
    DelayedCall::AfterSeconds(EndDelay, [self] {
        if (!self) return;
        ChildhoodMemoriesMiniGame& game = *self.Get();
        if (game._result == ChildhoodMemoriesMiniGameResult::Success)
            MemoryGameKit::ReportSuccess(SuccessKey, game._player);
        game.ResetCharacterSpeechBubbleOffset();
        if (auto* dialogue = game._dialoguePlayer.Get()) dialogue->HideAllSpeech();
        if (auto* dark = game._darkBackground.Get()) Engine::ObjectTweens::Alpha(dark->GetGameObject(), 0, 0.4f);
        // The clouds are only hidden here; the next SetupClouds destroys them.
        if (auto* parent = game._cloudsParent.Get()) parent->SetActive(false);
        if (auto* banner = game._belvyMessage.Get()) banner->GetGameObject()->SetActive(false);
        if (auto* strikes = game._strikesDisplay.Get()) strikes->GetGameObject()->SetActive(false);
        game.SetCanCheatInner(false);
        // Called last, so a handler that starts a new round at once does not have its pieces
        // hidden again by the steps above.
        if (game.OnComplete) game.OnComplete(game._result);
    });
}

// With CanCheat asking for fewer than 3 attempts, this brings the count back to 3 at most.
void ChildhoodMemoriesMiniGame::OnCheatApplied() { SetRemainingAttempts(_remainingAttempts + 1); }

} // namespace QOVA
