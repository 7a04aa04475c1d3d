#pragma once
#include <memory>
#include <string>

#include "core/story/INodeHandlerRegister.h"

namespace OrvaData {
class StoryContext;
}
namespace QOVA::Model {
class Character;
}

namespace QOVA {

// The story nodes that hand a character to the story: a new random extra, and the date's waiter,
// manager and chef. A character goes out as a "character" output {"_ref": "<id>"}.
class CharacterNodeHandler {
public:
    static constexpr const char* CreateRandomCharacterNode = "createRandomCharacter";
    static constexpr const char* GetWaiterCharacterNode = "getWaiterCharacter";
    static constexpr const char* GetManagerCharacterNode = "getManagerCharacter";
    static constexpr const char* GetChefCharacterNode = "getChefCharacter";

    void Setup(INodeHandlerRegister& nodeRegister);

    static void CreateRandomCharacterHandler(OrvaData::StoryContext& context);
    static void GetWaiterCharacter(OrvaData::StoryContext& context);
    static void GetManagerCharacter(OrvaData::StoryContext& context);
    static void GetChefCharacter(OrvaData::StoryContext& context);

    // Stores {"_ref": id} as the node's "character"-typed output; a missing character stores "null".
    static void StoreCharacter(OrvaData::StoryContext& context, const std::string& outputName,
                               const std::shared_ptr<Model::Character>& character);
};

} // namespace QOVA
