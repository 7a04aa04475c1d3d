#pragma once
#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace QOVA {

class DatingDilemmaStoryHandler;
class RestaurantSubSceneRoot;

// Every dilemma of the date: one handler per dilemma story, each loading its mini-game's
// template when its dilemma is drawn.
class DateDilemmas {
public:
    static constexpr const char* TemplatePrefix = "Dilemmas/";
    // The template address of a dilemma story's mini-game.
    static std::string TemplateAddress(const std::string& storyName) { return TemplatePrefix + storyName; }
    // Registers every mini-game's template; registering again replaces them.
    static void RegisterTemplates();
    // Adds the handlers under the restaurant's root and hands them to the restaurant.
    static std::vector<DatingDilemmaStoryHandler*> AddHandlers(Engine::GameObject* restaurantRoot,
                                                               RestaurantSubSceneRoot* restaurant);
};

} // namespace QOVA
