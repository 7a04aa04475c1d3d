/*
 * Answers story nodes that ask for a character. Setup ties each node name to a static handler,
 * which finds or creates the character, passes it through StoreCharacter and takes the default
 * output. A handler that finds nobody still does both, so the story is not held up at the node.
 */
#include "date/flow/CharacterNodeHandler.h"

#include "core/story/BuiltInNodeHelpers.h"
#include "core/story/StoryContext.h"
#include "model/characters/Character.h"
#include "model/characters/generation/CharacterCreator.h"
#include "model/state/GameState.h"
#include "platform/Log.h"

namespace QOVA {

void CharacterNodeHandler::Setup(INodeHandlerRegister& nodeRegister) {
    nodeRegister.RegisterNodeHandler(CreateRandomCharacterNode, &CreateRandomCharacterHandler);
    nodeRegister.RegisterNodeHandler(GetWaiterCharacterNode, &GetWaiterCharacter);
    nodeRegister.RegisterNodeHandler(GetManagerCharacterNode, &GetManagerCharacter);
    nodeRegister.RegisterNodeHandler(GetChefCharacterNode, &GetChefCharacter);
}

void CharacterNodeHandler::StoreCharacter(OrvaData::StoryContext& context, const std::string& outputName,
                                          const std::shared_ptr<Model::Character>& character) {
    // ID 42 goes out as the text "42"; a missing character goes out as the text "null", not as a
    // JSON null.
    std::string ref = character ? std::to_string(character->ID()) : "null";
    if (!character) context.LogError("No character for " + outputName, false);
    OrvaData::BuiltInNodeHelpers::StoreFixed(context, outputName, "character", OrvaData::Json{{"_ref", ref}});
}

void CharacterNodeHandler::CreateRandomCharacterHandler(OrvaData::StoryContext& context) {
    std::shared_ptr<Model::Character> character;
    if (const auto& state = Model::GameState::Current()) {
        // The ID comes from the game state, so without a current state no extra is made and "null"
        // is stored.
        character = Model::Character::Create(state->GenerateID());
        // An extra of this date only: the date's end removes it again.
        state->TemporaryCharacters.push_back(character);
        // The list already holds this same shared object, so what is set up here shows there too.
        Model::CharacterCreator::SetupRandomCharacter(*character, true);
    }
    StoreCharacter(context, "character", character);
    context.GoToDefaultOutput();
}

void CharacterNodeHandler::GetWaiterCharacter(OrvaData::StoryContext& context) {
    std::shared_ptr<Model::Character> waiter;
    const auto& state = Model::GameState::Current();
    // The waiter is asked for through CreateWaiter with the date's venue, while manager and chef
    // are read from fields.
    if (state && state->Date) waiter = state->Date->Characters.CreateWaiter(*state, state->Date->Venue);
    StoreCharacter(context, "waiter", waiter);
    context.GoToDefaultOutput();
}

void CharacterNodeHandler::GetManagerCharacter(OrvaData::StoryContext& context) {
    const auto& state = Model::GameState::Current();
    // The condition covers both checks, so Date is not touched when there is no state.
    StoreCharacter(context, "manager", state && state->Date ? state->Date->Characters.Manager : nullptr);
    context.GoToDefaultOutput();
}

void CharacterNodeHandler::GetChefCharacter(OrvaData::StoryContext& context) {
    const auto& state = Model::GameState::Current();
    StoreCharacter(context, "chef", state && state->Date ? state->Date->Characters.Chef : nullptr);
    context.GoToDefaultOutput();
}

} // namespace QOVA
