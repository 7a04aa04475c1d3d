/*
 * Reads a choice bubble's dataset and header from the current story node, then shows the finished
 * bubble in the restaurant. Callers first create the context, add their options to its config, and
 * only then call ShowChoiceBubble, which does nothing while the list is empty. Game state is read
 * separately in both steps: first for the client's voice, later to find the client's character.
 */
#include "date/conversation/StoryHandlerChoiceBubbleHelper.h"

#include "characters/SceneCharacter.h"
#include "core/story/OrvaDataResourceManager.h"
#include "core/story/StoryContext.h"
#include "core/story/StoryJson.h"
#include "date/flow/RestaurantSubSceneRoot.h"
#include "engine/GameObject.h"
#include "model/characters/Character.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "shell/Top.h"
#include "ui/DialoguePlayer.h"

namespace QOVA {

StoryHandlerChoiceBubbleHelper::ChoiceBubbleContext
StoryHandlerChoiceBubbleHelper::CreateChoiceBubbleContext(OrvaData::StoryContext& context,
                                                          bool showErrorForEmptyHeader) {
    const OrvaData::Json* datasetValue = context.GetValueFromCurrentNodeOrInputs("dataset", false);
    const std::string dataset = datasetValue ? OrvaData::StoryJson::AsString(datasetValue) : std::string();
    const OrvaData::Json* headerValue = context.GetValueFromCurrentNodeOrInputs("header", false);
    std::string key;
    // The header may be an object, whose "_ref" is the key, or a plain string that is the key
    // itself: {"_ref": "abc"} and "abc" both give "abc".
    if (headerValue) key = headerValue->is_object() ? OrvaData::StoryJson::String(*headerValue, "_ref")
                                                    : OrvaData::StoryJson::AsString(headerValue);
    std::string header;
    if (!OrvaData::OrvaDataResourceManager::GetResourceData(key)) {
        if (showErrorForEmptyHeader)
            context.LogError("Failed to get resource ID " + key + ". Choice bubble header will be empty.");
    } else {
        const auto& state = Model::GameState::Current();
        // Without a game state or a client, the header falls back to the normal voice.
        const auto voice = state && state->Client() ? state->Client()->SpeechVoice : Model::VoiceType::Normal;
        // The key is turned into its voice form before the text is fetched, and symbols are
        // replaced in the resulting text.
        header = Model::GameText::GetStringAndReplaceSymbols(Model::GameText::ConvertKeyForVoiceType(key, voice));
    }
    return ChoiceBubbleContext(dataset, header);
}

void StoryHandlerChoiceBubbleHelper::ChoiceBubbleContext::ShowChoiceBubble() const {
    if (config.Items().empty()) return;
    RestaurantSubSceneRoot* restaurant = nullptr;
    // The lookup fills restaurant by reference; without a Top it stays null and the next check
    // returns.
    if (Top* top = Top::Instance()) top->TryGetSubSceneRoot(restaurant, false);
    if (!restaurant || !restaurant->ChoiceBubble()) return;
    // Shown before the client is looked up, so a missing player or client costs only the
    // animation, not the choice.
    restaurant->ChoiceBubble()->ShowChoice(config);
    const auto& state = Model::GameState::Current();
    auto* player = restaurant->GetDialoguePlayer();
    if (!player || !state || !state->Client()) return;
    // The animation needs a scene character whose game object is active in the hierarchy;
    // otherwise the bubble stands alone.
    if (auto* client = player->GetConversationCharacterByGameID(state->Client()->ID()))
        if (auto* scene = client->SceneCharacter.Get(); scene && scene->GetGameObject()->ActiveInHierarchy())
            scene->PlayAnimation("characterAnim_questioningPlayer", true, 1);
}

} // namespace QOVA
