/*
 * Carries out the nodes a date's conversation is made of: spoken lines, choices, strikes, scores,
 * chemistry, walks and changes of character. Setup binds node names to methods, which read their
 * inputs from the story context, change the date model and the scene, and then send the story on
 * through a named output. Slow steps hand GoTo to a display, an animation or a timer, so the story
 * waits without being kept alive. Other handlers share the scoring and the switch that silences
 * Belvy's messages. The parts from SetParts may be missing, so methods test them on use.
 */
#include "date/conversation/SceneConversationHandler.h"

#include <array>
#include <charconv>

#include "characters/CharacterScoringEffects.h"
#include "characters/CharacterWalkController.h"
#include "characters/SceneCharacter.h"
#include "core/helpers/DelayedCall.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetTable.h"
#include "core/story/BuiltInNodeHelpers.h"
#include "core/story/OrvaDataResourceManager.h"
#include "core/story/StoryContext.h"
#include "core/story/StoryJson.h"
#include "core/story/StoryManager.h"
#include "core/story/StoryVariableType.h"
#include "core/toolbox/RandomToolbox.h"
#include "date/conversation/DateDisplays.h"
#include "engine/GameObject.h"
#include "model/characters/Character.h"
#include "model/characters/generation/WaiterCharacterCreator.h"
#include "model/dates/ClientDatingHistoryWithCandidate.h"
#include "model/state/GameState.h"
#include "model/text/BelvyCommentPlaylist.h"
#include "model/text/GameText.h"
#include "platform/Log.h"
#include "shell/Top.h"
#include "shell/audio/OneShotAudio.h"
#include "ui/BelvyFace.h"
#include "ui/DialoguePlayer.h"
#include "ui/TopBelvyMessage.h"
#include "ui/UIChoiceBubble.h"

namespace QOVA {

namespace {
using OrvaData::StoryContext;
using OrvaData::StoryJson;
using Model::GameText;
using Side = Model::Date::ScoringCharacter;


// A weak handle lets a callback wait for a story without keeping it alive.
std::weak_ptr<StoryContext> Hold(StoryContext& context) { return context.shared_from_this(); }

// Builds a callback that takes the given output later, or does nothing if the story has ended by
// then. The output name is stored by value, so the caller's string may go away.
auto GoTo(std::weak_ptr<StoryContext> story, std::string output = "default") {
    return [story = std::move(story), output = std::move(output)] {
        if (auto context = story.lock()) context->GoToNamedOutput(output);
    };
}

// Skips leading spaces and accepts text after the number: " 12x" gives 12. Empty text, a leading
// plus sign or a number too big for int gives false and leaves the result as it was.
bool ParseInt(const std::string& text, int& out) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    while (begin < end && *begin == ' ') ++begin;
    auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && ptr != begin;
}

using OrvaData::TextKey;

// Keeps a missing value (nullopt) apart from a present one, so callers choose their own default
// with value_or.
std::optional<std::string> OptionalString(StoryContext& context, std::string_view name) {
    const OrvaData::Json* value = context.GetValueFromCurrentNodeOrInputs(name, false);
    if (!value) return std::nullopt;
    return StoryJson::AsString(value);
}

// A missing value counts as false, so flags such as autoAdvance are off unless the node sets them.
bool OptionalBool(StoryContext& context, std::string_view name) {
    const OrvaData::Json* value = context.GetValueFromCurrentNodeOrInputs(name, false);
    return value && StoryJson::AsBool(value);
}

Model::VoiceType ClientVoice() {
    const auto& state = Model::GameState::Current();
    return state && state->Client() ? state->Client()->SpeechVoice : Model::VoiceType::Normal;
}

// The key is turned into the variant for the client's voice before the lookup, so headers read as
// the client speaks. Without a client the Normal voice is used.
std::string ClientText(const std::string& key) {
    return GameText::GetStringAndReplaceSymbols(GameText::ConvertKeyForVoiceType(key, ClientVoice()));
}
// The sound of a score change, by its intensity (0 lowest); an intensity past the list plays none.
template <std::size_t N>
void PlayForIntensity(const std::array<const char*, N>& events, int intensity) {
    if (intensity >= 0 && intensity < static_cast<int>(N)) OneShotAudio::Event(events[intensity])();
}

} // namespace

void SceneConversationHandler::SetParts(const Parts& parts) {
    _dialoguePlayer = parts.dialoguePlayer;
    _choiceBubble = parts.choiceBubble;
    _clientScoringEffects = parts.clientScoringEffects;
    _candidateScoringEffects = parts.candidateScoringEffects;
    _dateStrikes = parts.dateStrikes;
    _candidateRedFlagAnimation = parts.candidateRedFlagAnimation;
    _belvyMessage = parts.belvyMessage;
    _suppressBelvyMessagesUntilStoryEnd = parts.suppressBelvyMessagesUntilStoryEnd;
}

// The names registered here are the node kinds written in the stories, so they must match letter
// for letter, "endChemistyBlock" included.
void SceneConversationHandler::Setup(INodeHandlerRegister& handlerRegister) {
    SceneNodeHandler::Setup(handlerRegister);
    Engine::ObjectRef<SceneConversationHandler> self(this);
    // Wraps a method in a closure that looks the handler up when the node runs and does nothing if
    // it has gone. Methods that need more than the context get closures of their own below.
    auto bind = [self](void (SceneConversationHandler::*method)(StoryContext&)) {
        return [self, method](StoryContext& context) {
            if (auto* handler = self.Get()) (handler->*method)(context);
        };
    };
    SetNodeHandler("characterDialogue", [self](StoryContext& c) {
        if (auto* h = self.Get()) h->SayDialogue(c, false);
    });
    SetNodeHandler("characterDialogueTypeless", [self](StoryContext& c) {
        if (auto* h = self.Get()) h->SayDialogue(c, true);
    });
    SetNodeHandler("getDialogue", bind(&SceneConversationHandler::GetDialogue));
    SetNodeHandler("belvyMessage", bind(&SceneConversationHandler::BelvyMessage));
    SetNodeHandler("addStrike", bind(&SceneConversationHandler::AddStrike));
    SetNodeHandler("removeStrike", bind(&SceneConversationHandler::RemoveStrike));
    SetNodeHandler("useChemistry", bind(&SceneConversationHandler::UseChemistry));
    SetNodeHandler("decreaseDateScore", [self](StoryContext& c) {
        if (auto* h = self.Get()) h->ChangeScore(c, false);
    });
    SetNodeHandler("increaseDateScore", [self](StoryContext& c) {
        if (auto* h = self.Get()) h->ChangeScore(c, true);
    });
    SetNodeHandler("increaseDateScoreFromInput", bind(&SceneConversationHandler::IncreaseScoreFromInput));
    // Markers for the story's authors; they change nothing.
    SetNodeHandler("startChemistryBlock", [](StoryContext& c) { c.GoToDefaultOutput(); });
    SetNodeHandler("endChemistyBlock", [](StoryContext& c) { c.GoToDefaultOutput(); });
    // Both kinds share one handler, since Walk reads "expression" itself and falls back to "happy"
    // when the node has none.
    for (const char* kind : {"walkOffscreen", "walkOffscreenExpression"})
        SetNodeHandler(kind, [self](StoryContext& c) {
            if (auto* h = self.Get()) h->Walk(c, false, {});
        });
    for (const char* kind : {"walkOnscreen", "walkOnscreenExpression"})
        SetNodeHandler(kind, [self](StoryContext& c) {
            if (auto* h = self.Get()) h->Walk(c, true, {});
        });
    SetNodeHandler("customWalkAnimation", [self](StoryContext& c) {
        auto* h = self.Get();
        if (!h) return;
        auto clip = OptionalString(c, "walkAnimation");
        // An empty clip has to stop here, because Walk takes an empty name to mean that it should
        // choose the clip from the expression.
        if (!clip || clip->empty()) {
            c.LogError("Failed to get walk animation.");
            return;
        }
        h->Walk(c, true, *clip);
    });
    SetNodeHandler("animateCharacter", bind(&SceneConversationHandler::AnimateCharacter));
    SetNodeHandler("assignSceneCharacter", bind(&SceneConversationHandler::AssignSceneCharacter));
    SetNodeHandler("hideCharacter", bind(&SceneConversationHandler::HideCharacter));
    SetNodeHandler("changeWaiterAppearance", bind(&SceneConversationHandler::ChangeWaiterAppearance));
    SetNodeHandler("delay", bind(&SceneConversationHandler::Delay));
    SetNodeHandler("choice", bind(&SceneConversationHandler::Choice));
}

// Follows the node's value to a character reference, reads the id text in "_ref" and asks the
// dialogue player for the character with that number; "42" looks up 42. A failure is logged and
// gives null, so callers test the result and need not report it again.
ConversationCharacter* SceneConversationHandler::CharacterFromValue(StoryContext& context,
                                                                    std::string_view valueName) {
    const OrvaData::Json* value = context.GetValueFromCurrentNodeOrInputs(valueName, true);
    const OrvaData::Json* reference = value ? context.GetInstanceTypeAsReference(*value) : nullptr;
    ConversationCharacter* character = nullptr;
    if (!reference) {
        context.LogError("Character reference data is null in GetConversationCharacterFromReferenceData call.");
    } else {
        const std::string idText = StoryJson::String(*reference, "_ref");
        int id = 0;
        auto* player = _dialoguePlayer.Get();
        if (player && ParseInt(idText, id)) character = player->GetConversationCharacterByGameID(id);
        if (!character) context.LogError("Couldn't retrieve conversation character with id " + idText);
    }
    if (!character) context.LogError("Failed to get conversation character.");
    return character;
}

// Works out the text, animates the speaker and hands the line to the dialogue player, whose
// callback takes the default output. Voiced lines choose the text by the speaker's voice type;
// typeless ones pick a variant by a random letter.
void SceneConversationHandler::SayDialogue(StoryContext& context, bool typeless) {
    ConversationCharacter* speaker = CharacterFromValue(context, "speaker");
    if (!speaker) return;
    const std::string key = TextKey(context.GetValueFromCurrentNodeOrInputs("dialogue", true));
    // Checks the plain key, before a voice or a letter is added, so an unknown line stops here and
    // is not shown as a raw key.
    if (!OrvaData::OrvaDataResourceManager::GetResourceData(key)) {
        context.LogError("Failed to get resource ID " + key + ".");
        return;
    }
    auto model = speaker->Character();
    std::string text;
    if (typeless) {
        // 97 is the character code of 'a', so a draw of 98 gives 'b' and the line "key" is looked
        // up as "keyb".
        char letter = static_cast<char>(VXToolbox::RandomToolbox::Range(97, 102, true));
        // Languages with fewer voice types reuse two variants: a drawn 'e' reads the text of 'd',
        // and a drawn 'c' that of 'a'.
        if (GameText::UsingLanguageWithFewerVoiceTypes()) {
            if (letter == 'e') letter = 'd';
            if (letter == 'c') letter = 'a';
        }
        const std::string variant = key + letter;
        Platform::Log::Message("SayDialogueWithoutVoiceTypesHandler using key " + variant);
        text = GameText::GetStringAndReplaceSymbols(variant);
    } else {
        const auto voice = model ? model->SpeechVoice : Model::VoiceType::Normal;
        const std::string voiced = GameText::ConvertKeyForVoiceType(key, voice);
        text = GameText::GetStringAndReplaceSymbols(voiced);
        // A lookup that returns the key itself means there is no text for that voice, so the line
        // is tried again in the Normal voice.
        if (text == voiced) {
            Platform::Log::Warning("Couldn't get dialogue string for " + voiced + " and voice type " +
                                   Platform::EnumInfo<Model::VoiceType>::ToString(voice) +
                                   ". Trying normal voice type fallback.");
            text = GameText::GetStringAndReplaceSymbols(GameText::ConvertKeyForVoiceType(key, Model::VoiceType::Normal));
        }
    }
    // An inactive character is not animated, but the line is still spoken.
    if (auto* scene = speaker->SceneCharacter.Get(); scene && scene->GetGameObject()->ActiveInHierarchy()) {
        const std::string animation = OptionalString(context, "animation").value_or("");
        if (!animation.empty()) scene->PlayAnimation("characterAnim_" + animation, true, 1);
    }
    // Set after this line's text has been built, so it can affect later texts but not this one.
    // Typeless lines leave the last speaker's gender alone.
    if (!typeless && model) GameText::LastSpeakerGender = model->Gender;
    const bool isSpeech = OptionalString(context, "bubble").value_or("") == "speech";
    if (auto* player = _dialoguePlayer.Get()) player->DoLine(speaker, text, isSpeech, GoTo(Hold(context)));
}

// Passes the value on to whoever asked for it: it is stored under "dialogue" and the call stack is
// popped, with no output taken and nothing shown.
void SceneConversationHandler::GetDialogue(StoryContext& context) {
    const OrvaData::Json* value = context.GetValueFromCurrentNodeOrInputs("dialogue", false);
    if (!value) {
        context.LogError("Failed to get resource for dialogue.");
        return;
    }
    OrvaData::BuiltInNodeHelpers::StoreDeclared(context, "dialogue", OrvaData::Json(*value));
    context.PopCallStack();
}

// Shows a comment chosen by key from the belvy_comments table, if the messages are on and the draw
// for its probability succeeds. Skipping it takes the default output at once; showing it makes the
// story wait for the message's callback.
void SceneConversationHandler::BelvyMessage(StoryContext& context) {
    const auto& state = Model::GameState::Current();
    if (_areBelvyMessagesSuppressed || (state && state->Client() && state->Client()->IsBelvyTressil())) {
        context.GoToDefaultOutput();
        return;
    }
    const std::string key = TextKey(context.GetValueFromCurrentNodeOrInputs("messageKey", true));
    auto table = SpreadsheetDatabase::Instance().GetTable("belvy_comments");
    const int row = table ? table->GetRowIndexByKey(key) : -1;
    if (row < 0) {
        context.LogError("Failed to find key " + key + " for Belvy message.");
        return;
    }
    const std::string probability = table->GetValue(key, "Probability");
    // A probability such as "1/3" draws from 0 up to 3 and shows the message only for a draw below
    // 1. Text without a slash skips the draw, so the message is shown.
    const auto slash = probability.find('/');
    if (slash != std::string::npos) {
        int a = 1, b = 1;
        // A part that is not a number counts as 1, so "x/3" works like "1/3".
        if (!ParseInt(probability.substr(0, slash), a)) a = 1;
        if (!ParseInt(probability.substr(slash + 1), b)) b = 1;
        // A cosmetic draw: it does not count as a game event.
        if (b <= 0 || VXToolbox::RandomToolbox::Range(0, b, false) >= a) {
            context.GoToDefaultOutput();
            return;
        }
    }
    auto* message = _belvyMessage.Get();
    if (!message) {
        context.GoToDefaultOutput();
        return;
    }
    const std::string variant = Model::BelvyCommentPlaylist::GetComment(key);
    // The symbols are replaced a second time, so one that the first replacement brought into the
    // text is resolved too.
    const std::string text = GameText::ReplaceSymbols(GameText::GetStringAndReplaceSymbols(variant));
    const std::string face = table->GetValue(key, "belvyface");
    message->ShowMessage(BelvyFace::GetExpressionFromString(face), text, GoTo(Hold(context)));
    // With this setting on, the first message shown silences the rest until the story ends.
    if (_suppressBelvyMessagesUntilStoryEnd) SuppressBelvyMessagesUntilEndOfStory(context);
}

// The flag belongs to the handler, not to one story, so it silences messages for whichever story
// runs next on it until the given story ends. The callback on that story clears it; calling this
// twice adds two callbacks that clear the same flag.
void SceneConversationHandler::SuppressBelvyMessagesUntilEndOfStory(StoryContext& context) {
    _areBelvyMessagesSuppressed = true;
    Engine::ObjectRef<SceneConversationHandler> self(this);
    context.PreStoryEndedCallbacks.Add([self](StoryContext&) {
        if (auto* handler = self.Get()) handler->_areBelvyMessagesSuppressed = false;
    });
}

// Must stay the inverse of StrikeReasonName: "repeatConvo" becomes RepeatConversation here and the
// same text there. Names not listed, the empty one included, become Unknown.
Model::DateStrikeReason SceneConversationHandler::StrikeReasonFromName(const std::string& name) {
    using R = Model::DateStrikeReason;
    if (name == "clientWrong") return R::ClientWrong;
    if (name == "clientOpinion") return R::ClientOpinion;
    if (name == "candidateOpinion") return R::CandidateOpinion;
    if (name == "lie") return R::Lie;
    if (name == "minigameFail") return R::MinigameFail;
    if (name == "repeatConvo") return R::RepeatConversation;
    if (name == "wrongSecretGuess") return R::WrongSecretGuess;
    return R::Unknown;
}

// UseChemistry passes this text to its sub-story as "strikeReason", so the spelling has to suit
// that story too. Unknown gives an empty string.
std::string SceneConversationHandler::StrikeReasonName(Model::DateStrikeReason reason) {
    using R = Model::DateStrikeReason;
    switch (reason) {
    case R::ClientWrong: return "clientWrong";
    case R::ClientOpinion: return "clientOpinion";
    case R::CandidateOpinion: return "candidateOpinion";
    case R::Lie: return "lie";
    case R::MinigameFail: return "minigameFail";
    case R::RepeatConversation: return "repeatConvo";
    case R::WrongSecretGuess: return "wrongSecretGuess";
    default: return "";
    }
}

// ClientWrong and Unknown have no case of their own and share the default header, so the popup has
// a header for whatever reason it is given.
std::string SceneConversationHandler::ChemistryHeaderKey(Model::DateStrikeReason reason) {
    using R = Model::DateStrikeReason;
    switch (reason) {
    case R::ClientOpinion: return "#chemistryPopupClientOpinion";
    case R::CandidateOpinion: return "#chemistryPopupCandidateOpinion";
    case R::Lie: return "#chemistryPopupLie";
    case R::MinigameFail: return "#chemistryPopupMinigameFail";
    case R::RepeatConversation: return "#chemistryPopupClientRepeatConvo";
    case R::WrongSecretGuess: return "#chemistryPopupWrongSecretGuess";
    default: return "#chemistryPopupClientWrong";
    }
}

// Records the strike on the date first and lights its icon afterwards. With a red flag animation
// the icon waits for the animation's callback; without one it lights at once. The story moves on
// without waiting for either.
void SceneConversationHandler::AddStrike(StoryContext& context) {
    const std::string reasonName = OptionalString(context, "reason").value_or("");
    const auto& state = Model::GameState::Current();
    if (state && state->Date) state->Date->AddStrike(StrikeReasonFromName(reasonName));
    // A copy of the reference goes into the callback, so the animation can finish after this
    // handler has gone.
    Engine::ObjectRef<UIDateStrikes> strikes = _dateStrikes;
    auto lightIcon = [strikes] {
        if (auto* row = strikes.Get()) row->DoAddStrikeUpdate();
    };
    if (auto* flag = _candidateRedFlagAnimation.Get())
        flag->Play(lightIcon);
    else
        lightIcon();
    OneShotAudio::Event("AddDateStrikeSFX")();
    context.GoToDefaultOutput();
}

void SceneConversationHandler::RemoveStrike(StoryContext& context) {
    const auto& state = Model::GameState::Current();
    // The date loses its strike before the row is told to update, so the display follows the
    // model.
    if (state && state->Date) state->Date->RemoveStrike();
    if (auto* row = _dateStrikes.Get()) row->DoRemoveStrikeUpdate();
    OneShotAudio::Event("RemoveDateStrikeSFX")();
    context.GoToDefaultOutput();
}

// Takes the full clip name, unlike AnimateCharacter, which adds "characterAnim_" itself. A missing
// or inactive client is passed over silently, as the animation is decoration and no story step
// waits for it.
void SceneConversationHandler::PlayClientAnimation(const std::string& clip) {
    auto* player = _dialoguePlayer.Get();
    ConversationCharacter* client = player ? player->GetConversationCharacter("client") : nullptr;
    if (auto* scene = client ? client->SceneCharacter.Get() : nullptr;
        scene && scene->GetGameObject()->ActiveInHierarchy())
        scene->PlayAnimation(clip, true, 1);
}

// Offers the player a chemistry point to make up for the last strike. The offer needs chemistry to
// be unlocked, at least one point with this candidate and a choice bubble; otherwise the story
// takes "No" straight away. Accepting spends a point and plays a sub-story before "Yes", and
// declining leads to "No".
void SceneConversationHandler::UseChemistry(StoryContext& context) {
    const auto& state = Model::GameState::Current();
    auto history = state ? state->CurrentClientCandidateHistory() : nullptr;
    auto* bubble = _choiceBubble.Get();
    if (!state || !state->Progression.DateChemistryUnlocked || !history || history->ChemistryPoints() <= 0 ||
        !bubble) {
        context.GoToNamedOutput("No");
        return;
    }
    // Taken when the popup opens, so the header and the sub-story speak of the same strike even if
    // the date changes while the player decides.
    const auto reason = state->Date ? state->Date->LastStrikeReason : Model::DateStrikeReason::Unknown;
    PlayClientAnimation("characterAnim_worried_player");
    UIChoiceBubble::Config config;
    config.SetHeader(ClientText(ChemistryHeaderKey(reason)));
    std::weak_ptr<StoryContext> story = Hold(context);
    Engine::ObjectRef<SceneConversationHandler> self(this);
    UIChoiceBubble::ConfigItem use;
    use.displayText = GameText::GetString("#chemistryPopup1");
    use.style = UIChoiceBubble::ButtonStyle::Green;
    use.onSelected = [story, reason] {
        auto context = story.lock();
        const auto& s = Model::GameState::Current();
        // Tested before the point is spent, so a story that has ended costs the player nothing.
        if (!context || !s) return;
        if (auto h = s->CurrentClientCandidateHistory()) h->RemoveChemistryPoint(s->Player);
        OneShotAudio::Event("ChemistryUseVialEmptySFX")();
        context->LogInfo("Playing sub-story Use Chemistry");
        auto* manager = context->StoryManager();
        // Without a manager no sub-story can be loaded, so the spent point leads directly to
        // "Yes".
        if (!manager) {
            context->GoToNamedOutput("Yes");
            return;
        }
        auto sub = manager->LoadRootStory(UseChemistryStory);
        const std::string reasonName = StrikeReasonName(reason);
        // Runs when the sub-story has loaded. Its parent and the strike's reason are set before
        // Start, so that its first node can already use them.
        sub->onStoryLoaded = [story, reasonName](StoryContext& chemistry, bool) {
            if (auto parent = story.lock()) chemistry.SetParentStory(parent);
            chemistry.SetVariable("strikeReason", reasonName);
            chemistry.Start();
        };
        // The parent story stays on its node until this runs. The reason is erased from the
        // sub-story's variables first, so it does not linger there, and then the parent takes
        // "Yes".
        sub->StoryEnded.Add([story](StoryContext& chemistry) {
            chemistry.Variables().erase("strikeReason");
            if (auto parent = story.lock()) {
                parent->LogInfo("Sub-story Use Chemistry has finished");
                parent->GoToNamedOutput("Yes");
            }
        });
    };
    UIChoiceBubble::ConfigItem decline;
    decline.displayText = GameText::GetString("#chemistryPopup2");
    decline.style = UIChoiceBubble::ButtonStyle::Red;
    decline.onSelected = [story, self] {
        if (auto* handler = self.Get()) handler->PlayClientAnimation("characterAnim_awkward01");
        if (auto context = story.lock()) context->GoToNamedOutput("No");
    };
    config.Items().push_back(std::move(use));
    config.Items().push_back(std::move(decline));
    bubble->ShowChoice(config);
    // Comes after ShowChoice, so the bubble is already on its way when the tutorial is asked for.
    if (Top* top = Top::Instance()) top->ShowTutorial(ChemistryTutorial);
}

// Turns a level counted from 1 into an intensity counted from 0: "negative_3" gives 2 and
// "positive_4" gives 3. The negative side stops at 2. Other text, such as "positive_1" or a
// missing score, gives the lowest intensity.
int SceneConversationHandler::IntensityForScoreLevel(const std::string& level) {
    if (level == "negative_2" || level == "positive_2") return 1;
    if (level == "negative_3" || level == "positive_3") return 2;
    if (level == "positive_4") return 3;
    return 0;
}

// Reads the change from the date_scoring table: row intensity + 1, column 1 for gains and 2 for
// losses. An intensity of 2 for a loss reads row 3, column 2. Row 0 is never read, so an intensity
// of -1 is refused along with those past the end, and a missing or unreadable cell gives 0.
int SceneConversationHandler::ScoreChange(int intensity, bool positive) {
    auto table = SpreadsheetDatabase::Instance().GetTable("date_scoring");
    const int row = intensity + 1;
    if (!table || row < 1 || row >= table->Length()) {
        Platform::Log::Error("date_scoring has no row for intensity " + std::to_string(intensity) + "; no change.");
        return 0;
    }
    const auto& cells = table->Item(row);
    const std::size_t column = positive ? 1 : 2;
    int change = 0;
    if (cells.size() <= column || !ParseInt(cells[column], change)) return 0;
    return change;
}

CharacterScoringEffects* SceneConversationHandler::EffectsFor(Side side) const {
    return side == Side::Candidate ? _candidateScoringEffects.Get() : _clientScoringEffects.Get();
}

// Plays the hearts, raises the score and, for the candidate once chemistry is unlocked, adds
// chemistry as well. Story nodes use it, and so does the flying bonus, which passes its own
// intensity. A side without scoring effects ends the call before the score or the chemistry
// changes.
void SceneConversationHandler::IncreaseDateScore(Side side, int intensity) {
    Platform::Log::Message("Increasing date score for " + Platform::EnumInfo<Side>::ToString(side) +
                           " with intensity " + std::to_string(intensity));
    const int change = ScoreChange(intensity, true);
    const auto& state = Model::GameState::Current();
    const bool chemistryUnlocked = state && state->Progression.DateChemistryUnlocked;
    auto* effects = EffectsFor(side);
    if (!effects) return;
    effects->PlayPositiveEffect(intensity);
    if (state && state->Date) state->Date->UpdateCharacterScore(side, change);
    const bool client = side == Side::Client;
    // Four sounds, matching intensities 0 to 3: an intensity of 1 on the client plays
    // "LoveHeartsClientMedSFX".
    static constexpr std::array<const char*, 4> clientHearts = {"LoveHeartsClientLowSFX", "LoveHeartsClientMedSFX",
                                                                "LoveHeartsClientHighFX", "LoveHeartsClientHighestSFX"};
    static constexpr std::array<const char*, 4> candidateHearts = {
        "LoveHeartsCandidateLowSFX", "LoveHeartsCandidateMedSFX", "LoveHeartsCandidateHighSFX",
        "LoveHeartsCandidateHighestSFX"};
    PlayForIntensity(client ? clientHearts : candidateHearts, intensity);
    // Chemistry grows through the candidate alone, so a client's gain is finished here.
    if (client || !chemistryUnlocked) return;
    effects->PlayChemistryEffect(change);
    static constexpr std::array<const char*, 4> chemistry = {"AddChemistryLowSFX", "AddChemistryMedSFX",
                                                             "AddChemistryHighSFX", "AddChemistryHighestSFX"};
    PlayForIntensity(chemistry, intensity);
    DelayedCall::AfterSeconds(0.2f, [] { OneShotAudio::Event("ChemistryFlyToFillUpSFX")(); });
    // The gain reaches the vials once its sparkles have flown there.
    std::weak_ptr<Model::ClientDatingHistoryWithCandidate> history =
        state ? state->CurrentClientCandidateHistory() : nullptr;
    // The amount is captured now, while the state is read again when the timer fires. If the
    // history or the state has gone by then, the gain is dropped.
    DelayedCall::AfterSeconds(1.25f, [history, change] {
        auto h = history.lock();
        const auto& s = Model::GameState::Current();
        if (h && s) h->AddChemistry(change, *s);
    });
}

// The counterpart for losses, which touches no chemistry. The amount goes to the date as the table
// gives it, so its sign is decided there and not here.
void SceneConversationHandler::DecreaseDateScore(Side side, int intensity) {
    const int change = ScoreChange(intensity, false);
    auto* effects = EffectsFor(side);
    if (!effects) return;
    effects->PlayNegativeEffect(intensity);
    const auto& state = Model::GameState::Current();
    if (state && state->Date) state->Date->UpdateCharacterScore(side, change);
    // Three sounds are enough, because the levels for losses end at intensity 2; a higher one
    // would be silent.
    static constexpr std::array<const char*, 3> clientThunder = {"ThunderClientLowSFX", "ThunderClientMedSFX",
                                                                 "ThunderClientHighSFX"};
    static constexpr std::array<const char*, 3> candidateThunder = {"ThunderCandidateLowSFX", "ThunderCandidateMedSFX",
                                                                    "ThunderCandidateHighSFX"};
    PlayForIntensity(side == Side::Client ? clientThunder : candidateThunder, intensity);
}

// Serves both score nodes. Anything but "candidate" counts as the client, a missing value
// included. Challenges are told of a reaction only when the candidate's score goes up.
void SceneConversationHandler::ChangeScore(StoryContext& context, bool increase) {
    const Side side = OptionalString(context, "character").value_or("") == "candidate" ? Side::Candidate : Side::Client;
    const int intensity = IntensityForScoreLevel(OptionalString(context, "score").value_or(""));
    if (increase) {
        IncreaseDateScore(side, intensity);
        if (side == Side::Candidate) ReportConversationReaction(context, intensity);
    } else {
        DecreaseDateScore(side, intensity);
    }
    context.GoToDefaultOutput();
}

void SceneConversationHandler::IncreaseScoreFromInput(StoryContext& context) {
    const OrvaData::Json* level = context.GetValueFromCurrentNodeOrInputs("scoreLevel", false);
    if (!level) {
        context.LogError("scoreLevel input not provided.");
        return;
    }
    // The input counts from 1, so 1 gives intensity 0 and 4 gives 3. Values such as 0 or 5 fall
    // outside the range: they change no score, but the story still moves on.
    const int intensity = static_cast<int>(StoryJson::AsInt64(level)) - 1;
    Platform::Log::Message("intensity is " + std::to_string(intensity));
    if (intensity >= 0 && intensity <= 3) {
        const Side side =
            OptionalString(context, "character").value_or("") == "candidate" ? Side::Candidate : Side::Client;
        IncreaseDateScore(side, intensity);
        if (side == Side::Candidate) ReportConversationReaction(context, intensity);
    }
    context.GoToDefaultOutput();
}

// Derives the topic from the running story's name, so renaming a story there without changing it
// here turns its topic into Unknown. Some names differ from the topic: "Embarrassing" stands for
// JuicySecrets and "Clothes" for Clothing.
Model::ConversationType SceneConversationHandler::ConversationTypeForStory(StoryContext& context) {
    using T = Model::ConversationType;
    const std::string& name = context.StoryName();
    if (name == "Interests") return T::Interests;
    if (name == "Occupation") return T::Occupation;
    if (name == "Horoscopes") return T::Horoscope;
    if (name == "Face") return T::Face;
    if (name == "Hairstyle") return T::Hairstyle;
    if (name == "Clothes") return T::Clothing;
    if (name == "Weather") return T::Weather;
    if (name == "Embarrassing") return T::JuicySecrets;
    if (name == "Personality") {
        // The stories keep the category in the manager's data store.
        int value = -1;
        auto* manager = context.StoryManager();
        // The manager's store comes first; the story's own variable is read only when the store
        // lacks the category. If neither has it, the value stays -1 and the topic is Unknown.
        if (manager && manager->DataStore().MainContainer().DoesVariableExist("persCategory")) {
            value = static_cast<int>(
                manager->DataStore().MainContainer().GetIntVariableValue("persCategory", OrvaData::StoryVariableType::intString));
        } else if (const OrvaData::Json* category = context.GetVariableValue("persCategory")) {
            value = static_cast<int>(StoryJson::AsInt64(category));
        }
        // Categories 0 to 4 map to the enum values 8 to 12, so category 2 becomes 10. This relies
        // on the five personality topics staying together and in this order in ConversationType.
        if (value >= 0 && value <= 4) return static_cast<T>(8 + value);
    }
    return T::Unknown;
}

// Intensities 0 and 1 report a good reaction, 2 and above a great one. Stories without a known
// topic report nothing, so they do not count towards the daily challenges.
void SceneConversationHandler::ReportConversationReaction(StoryContext& context, int intensity) {
    const auto type = ConversationTypeForStory(context);
    const auto& state = Model::GameState::Current();
    if (type == Model::ConversationType::Unknown || !state) return;
    state->Player.DailyChallenges.ReportEvent(intensity <= 1 ? Model::ChallengeEventType::GoodReactionInConversation
                                                             : Model::ChallengeEventType::GreatReactionInConversation,
                                              static_cast<int>(type), 0);
}

// The couple and the other characters have separate sets of clips: for "sad" on the way in, the
// couple uses "characterAnim_enter_sad" and others "characterAnim_enter_stand_sad". An expression
// that is not listed falls through to the happy clips.
std::string SceneConversationHandler::WalkClip(bool onscreen, bool isCouple, const std::string& expression) {
    if (isCouple) {
        if (expression == "sad") return onscreen ? "characterAnim_enter_sad" : "characterAnim_exit_sad";
        if (expression == "irritated") return onscreen ? "characterAnim_enter_irritated" : "characterAnim_exit_irritated";
        if (expression == "neutral") return onscreen ? "characterAnim_enter_neutral" : "characterAnim_exit_neutral";
        if (!onscreen) return "characterAnim_exit_happy";
        // Which of the two entrances is cosmetic, not a game event.
        return VXToolbox::RandomToolbox::RandomBool(false) ? "characterAnim_enter01" : "characterAnim_enter02";
    }
    if (expression == "sad") return onscreen ? "characterAnim_enter_stand_sad" : "characterAnim_exit_stand_sad";
    if (expression == "irritated")
        return onscreen ? "characterAnim_enter_stand_irritated" : "characterAnim_exit_stand_irritated";
    if (expression == "neutral") return onscreen ? "characterAnim_enter_stand" : "characterAnim_exit_ex";
    return onscreen ? "characterAnim_enter_stand_happy" : "characterAnim_exit_stand_happy";
}

// Walks a character in or out with a clip chosen by expression or named by the node. The story
// moves on when the walk ends or, with autoAdvance, as soon as it has started.
void SceneConversationHandler::Walk(StoryContext& context, bool onscreen, const std::string& customClip) {
    ConversationCharacter* character = CharacterFromValue(context, "character");
    if (!character) return;
    SceneCharacter* scene = character->SceneCharacter.Get();
    if (!scene) {
        context.LogError("Failed to get conversation character.");
        return;
    }
    const bool couple = character->Identifier == "client" || character->Identifier == "candidate";
    const std::string clip =
        customClip.empty() ? WalkClip(onscreen, couple, OptionalString(context, "expression").value_or("happy"))
                           : customClip;
    // Switched on before the walk begins, since a hidden character could not be seen entering. One
    // that leaves is switched off only when its walk has ended.
    if (onscreen) scene->GetGameObject()->SetActive(true);
    const bool autoAdvance = OptionalBool(context, "autoAdvance");
    auto* walker = scene->GetComponent<CharacterWalkController>();
    if (!walker) {
        context.LogError("SceneCharacter " + scene->GetGameObject()->Name() +
                         (customClip.empty()
                              ? " does not have a walk component an WalkOnscreen has been called."
                              : " does not have a walk component and PlayCustomWalkAnimationHandler has been called."));
        return;
    }
    std::weak_ptr<StoryContext> story = Hold(context);
    // The scene character may be gone by the end of the walk, so the callback tests this reference
    // before hiding it.
    Engine::ObjectRef<SceneCharacter> walking(scene);
    walker->PlayWalkAnimation(
        clip,
        [story, walking, onscreen, autoAdvance] {
            if (!onscreen)
                if (auto* s = walking.Get()) s->GetGameObject()->SetActive(false);
            // With autoAdvance the story has already been sent on below; doing it again here would
            // push it past a later node.
            if (autoAdvance) return;
            // After an entrance the story waits another half second, while an exit moves it on at
            // once.
            if (onscreen)
                DelayedCall::AfterSeconds(0.5f, GoTo(story));
            else
                GoTo(story)();
        },
        onscreen ? 0.25f : 0);
    if (autoAdvance) context.GoToDefaultOutput();
}

// Plays one animation and lets the story wait for its length, unless autoAdvance is set. A
// character that is missing or inactive gives a warning and the story goes on, so a hidden
// character cannot hold it up.
void SceneConversationHandler::AnimateCharacter(StoryContext& context) {
    ConversationCharacter* character = CharacterFromValue(context, "character");
    SceneCharacter* scene = character ? character->SceneCharacter.Get() : nullptr;
    if (!scene || !scene->GetGameObject()->ActiveInHierarchy()) {
        const OrvaData::Json* value = context.GetValueFromCurrentNodeOrInputs("character", false);
        Platform::Log::Warning("Could not animate character " + (value ? value->dump() : std::string()) + ".");
        context.GoToDefaultOutput();
        return;
    }
    // The length returned by PlayAnimation sets the delay before the default output further down.
    const float length =
        scene->PlayAnimation("characterAnim_" + OptionalString(context, "animation").value_or(""), false, 1);
    if (OptionalBool(context, "autoAdvance")) {
        context.GoToDefaultOutput();
        return;
    }
    DelayedCall::AfterSeconds(length, GoTo(Hold(context)));
}

// Puts the character with the given id into the slot that "position" names, such as "client".
// Errors leave the story on this node, and a slot that is already filled is simply set up with the
// new character.
void SceneConversationHandler::AssignSceneCharacter(StoryContext& context) {
    const std::string position = OptionalString(context, "position").value_or("");
    auto* player = _dialoguePlayer.Get();
    ConversationCharacter* slot = player ? player->GetConversationCharacter(position) : nullptr;
    if (!slot) {
        context.LogError("Failed to get conversation character " + position + "..");
        return;
    }
    const OrvaData::Json* value = context.GetValueFromCurrentNodeOrInputs("character", true);
    const OrvaData::Json* reference = value ? context.GetInstanceTypeAsReference(*value) : nullptr;
    const std::string idText = reference ? StoryJson::String(*reference, "_ref") : std::string();
    int id = 0;
    const bool parsed = ParseInt(idText, id);
    // Taken out of its earlier slot first, so the same character does not stand in two places.
    // This happens before the new model is looked up.
    if (parsed) player->UnassignCharacterFromSceneCharacterByGameID(id);
    const auto& state = Model::GameState::Current();
    auto model = parsed && state ? state->GetCharacterByID(id) : nullptr;
    SceneCharacter* scene = slot->SceneCharacter.Get();
    if (!model || !scene) {
        context.LogError("Failed to get character " + idText + "..");
        return;
    }
    // The object is active while Setup runs and then gets its earlier state back, so a hidden slot
    // stays hidden until something shows it.
    const bool wasActive = scene->GetGameObject()->ActiveSelf();
    scene->GetGameObject()->SetActive(true);
    scene->Setup(model);
    if (!wasActive) scene->GetGameObject()->SetActive(false);
    context.GoToDefaultOutput();
}

void SceneConversationHandler::HideCharacter(StoryContext& context) {
    ConversationCharacter* character = CharacterFromValue(context, "character");
    if (!character) return;
    // A character without a scene object has nothing to hide, so the story just moves on.
    if (auto* scene = character->SceneCharacter.Get()) scene->GetGameObject()->SetActive(false);
    context.GoToDefaultOutput();
}

// Changes the waiter's model first and then sets the scene character up from it again, as the new
// look would not show without that. If the model or the scene object is missing, the look stays
// the same and the story goes on.
void SceneConversationHandler::ChangeWaiterAppearance(StoryContext& context) {
    ConversationCharacter* waiter = CharacterFromValue(context, "waiter");
    if (!waiter) return;
    auto model = waiter->Character();
    SceneCharacter* scene = waiter->SceneCharacter.Get();
    if (model && scene) {
        Model::WaiterCharacterCreator::ChangeWaiterAppearanceType(*model,
                                                                  OptionalString(context, "appearance").value_or(""));
        const bool wasActive = scene->GetGameObject()->ActiveSelf();
        scene->GetGameObject()->SetActive(true);
        scene->Setup(model);
        scene->GetGameObject()->SetActive(wasActive);
    }
    context.GoToDefaultOutput();
}

void SceneConversationHandler::Delay(StoryContext& context) {
    const OrvaData::Json* value = context.GetValueFromCurrentNodeOrInputs("seconds", true);
    // A missing value counts as 0 seconds, and the story still goes on through the timer's
    // callback.
    const double seconds = value ? StoryJson::AsDouble(value) : 0;
    DelayedCall::AfterSeconds(static_cast<float>(seconds), GoTo(Hold(context)));
}

// Builds the choice bubble from the node's own outputs, so authors add an option by adding an
// output. A missing header or a lack of outputs is logged, but the bubble is still shown with
// whatever was found.
void SceneConversationHandler::Choice(StoryContext& context) {
    const std::string key = TextKey(context.GetValueFromCurrentNodeOrInputs("header", false));
    UIChoiceBubble::Config config;
    if (!OrvaData::OrvaDataResourceManager::GetResourceData(key)) {
        context.LogError("Failed to get resource ID " + key + ". Choice bubble header will be empty.", false);
    } else {
        config.SetHeader(ClientText(key));
    }
    (void)context.GetValueFromCurrentNodeOrInputs("dataset", false);
    const OrvaData::Json* outputs = context.CurrentNode().OutputsData();
    std::weak_ptr<StoryContext> story = Hold(context);
    if (!outputs || !outputs->is_object() || outputs->empty()) {
        context.LogError("Node has no outputs", false);
    } else {
        for (auto it = outputs->begin(); it != outputs->end(); ++it) {
            // Outputs of other types carry no flow, so they get no button.
            if (StoryJson::String(it.value(), "type") != "flow") continue;
            UIChoiceBubble::ConfigItem item;
            // The output's name serves as both the button's text and the branch to take: an output
            // called "Yes" shows "Yes" and leads there.
            item.displayText = it.key();
            item.onSelected = GoTo(story, it.key());
            config.Items().push_back(std::move(item));
        }
    }
    if (auto* bubble = _choiceBubble.Get()) bubble->ShowChoice(config);
    PlayClientAnimation("characterAnim_worried_player");
}

} // namespace QOVA
