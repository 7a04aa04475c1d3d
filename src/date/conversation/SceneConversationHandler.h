/*
 * Declares the handler that links story nodes to the restaurant's scene objects. The scene pieces
 * come in from outside through SetParts, and Setup is where the node kinds join the handler
 * register. The private node methods each take the StoryContext of the story being played, so the
 * handler's own fields hold scene references and message flags, not story data. The static helpers
 * need no instance: they translate story names and levels into model values, table lookups and
 * clip names.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/helpers/SceneNodeHandler.h"
#include "engine/ObjectRef.h"
#include "model/dates/Date.h"
#include "model/dates/DateStrikeReason.h"
#include "model/progression/ConversationType.h"

namespace OrvaData {
class StoryContext;
}

namespace QOVA {

// Forward declarations are enough while this header only holds pointers and references to these
// types; code that calls into them must include their full headers.
class CharacterScoringEffects;
class DialoguePlayer;
class TopBelvyMessage;
class UICandidateRedFlagAnimation;
class UIChoiceBubble;
class UIDateStrikes;
struct ConversationCharacter;

// Turns the conversation nodes of the restaurant's stories into lines, choices, walks, strikes,
// score changes and chemistry. Its node kinds are registered on the story manager, so every topic
// and dilemma story played in the restaurant uses them too.
class SceneConversationHandler : public SceneNodeHandler {
public:
    // Every pointer starts out null, so a caller that leaves a field unset hands over null for
    // that piece.
    struct Parts {
        DialoguePlayer* dialoguePlayer = nullptr;
        UIChoiceBubble* choiceBubble = nullptr;
        CharacterScoringEffects* clientScoringEffects = nullptr;
        CharacterScoringEffects* candidateScoringEffects = nullptr;
        UIDateStrikes* dateStrikes = nullptr;
        UICandidateRedFlagAnimation* candidateRedFlagAnimation = nullptr;
        TopBelvyMessage* belvyMessage = nullptr;
        bool suppressBelvyMessagesUntilStoryEnd = false;
    };
    void SetParts(const Parts& parts);

    static constexpr const char* UseChemistryStory = "Use Chemistry";
    static constexpr const char* ChemistryTutorial = "#tutorial108";

    void Setup(INodeHandlerRegister& handlerRegister) override;

    // Intensity carries no direction: "positive_3" and "negative_3" both give 2, so the direction
    // comes from choosing this method or DecreaseDateScore. For intensity 2, ScoreChange reads row
    // 3, in column 1 for a rise and column 2 for a drop.
    void IncreaseDateScore(Model::Date::ScoringCharacter side, int intensity);
    void DecreaseDateScore(Model::Date::ScoringCharacter side, int intensity);
    void SuppressBelvyMessagesUntilEndOfStory(OrvaData::StoryContext& context);
    bool AreBelvyMessagesSuppressed() const { return _areBelvyMessagesSuppressed; }

    // "positive_2"/"negative_2" 1, "positive_3"/"negative_3" 2, "positive_4" 3, anything else 0.
    static int IntensityForScoreLevel(const std::string& level);
    // The opposite direction of StrikeReasonName; a new reason needs its name in both, or a story
    // name will not survive the round trip.
    static Model::DateStrikeReason StrikeReasonFromName(const std::string& name);
    // The story's name for a reason ("clientWrong"...), empty for Unknown.
    static std::string StrikeReasonName(Model::DateStrikeReason reason);
    static std::string ChemistryHeaderKey(Model::DateStrikeReason reason);
    static Model::ConversationType ConversationTypeForStory(OrvaData::StoryContext& context);
    // "date_scoring": row intensity + 1, column 1 positive, 2 negative; 0 when the cell does not parse.
    static int ScoreChange(int intensity, bool positive);
    // The client's and candidate's walk clips by expression; other people use the standing ones.
    static std::string WalkClip(bool onscreen, bool isCouple, const std::string& expression);

    // Hands out whatever the reference resolves to at that moment, which can be null, so check it
    // on each use instead of keeping the pointer.
    UIChoiceBubble* ChoiceBubble() const { return _choiceBubble.Get(); }
    DialoguePlayer* GetDialoguePlayer() const { return _dialoguePlayer.Get(); }

private:
    ConversationCharacter* CharacterFromValue(OrvaData::StoryContext& context, std::string_view valueName);
    void SayDialogue(OrvaData::StoryContext& context, bool typeless);
    void GetDialogue(OrvaData::StoryContext& context);
    void BelvyMessage(OrvaData::StoryContext& context);
    void AddStrike(OrvaData::StoryContext& context);
    void RemoveStrike(OrvaData::StoryContext& context);
    void UseChemistry(OrvaData::StoryContext& context);
    void ChangeScore(OrvaData::StoryContext& context, bool increase);
    void IncreaseScoreFromInput(OrvaData::StoryContext& context);
    void ReportConversationReaction(OrvaData::StoryContext& context, int intensity);
    void Walk(OrvaData::StoryContext& context, bool onscreen, const std::string& customClip);
    void AnimateCharacter(OrvaData::StoryContext& context);
    void AssignSceneCharacter(OrvaData::StoryContext& context);
    void HideCharacter(OrvaData::StoryContext& context);
    void ChangeWaiterAppearance(OrvaData::StoryContext& context);
    void Delay(OrvaData::StoryContext& context);
    void Choice(OrvaData::StoryContext& context);
    void PlayClientAnimation(const std::string& clip);
    CharacterScoringEffects* EffectsFor(Model::Date::ScoringCharacter side) const;

    Engine::ObjectRef<DialoguePlayer> _dialoguePlayer;
    Engine::ObjectRef<UIChoiceBubble> _choiceBubble;
    Engine::ObjectRef<CharacterScoringEffects> _clientScoringEffects;
    Engine::ObjectRef<CharacterScoringEffects> _candidateScoringEffects;
    Engine::ObjectRef<UIDateStrikes> _dateStrikes;
    Engine::ObjectRef<UICandidateRedFlagAnimation> _candidateRedFlagAnimation;
    Engine::ObjectRef<TopBelvyMessage> _belvyMessage;
    bool _suppressBelvyMessagesUntilStoryEnd = false;
    // Separate from the flag above: this is the one AreBelvyMessagesSuppressed reports.
    bool _areBelvyMessagesSuppressed = false;
};

} // namespace QOVA
