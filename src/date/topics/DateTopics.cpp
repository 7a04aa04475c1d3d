/*
 * Equips a restaurant with its conversation topics and with the face icons shown on their options.
 * The icons are registered in one atlas under the names that DateStoryHandler gives for opinion
 * scores, and the bubble's icon images are pointed at that same atlas, so a score leads to its
 * face by name alone. The topic handlers are then created and handed over to the restaurant, which
 * owns them from there on.
 */
#include "date/topics/DateTopics.h"

#include <memory>

#include "date/flow/RestaurantSubSceneRoot.h"
#include "date/topics/DateStoryHandler.h"
#include "engine/GameObject.h"
#include "engine/render/ShapeSprites.h"
#include "engine/render/Sprites.h"
#include "ui/UIChoiceBubble.h"
#include "ui/UIChoiceBubbleButton.h"
#include "ui/UIImage.h"
#include "date/topics/AppearanceStoryHandlers.h"
#include "date/topics/FaceStoryHandler.h"
#include "date/topics/GiftsStoryHandler.h"
#include "date/topics/HoroscopesStoryHandler.h"
#include "date/topics/InterestsStoryHandler.h"
#include "date/topics/IntroductionStoryHandler.h"
#include "date/topics/JuicySecretsStoryHandler.h"
#include "date/topics/OccupationStoryHandler.h"
#include "date/topics/PersonalityStoryHandler.h"
#include "date/topics/PunctualityStoryHandler.h"
#include "date/topics/RestaurantStoryHandler.h"
#include "date/topics/WeatherStoryHandler.h"

namespace QOVA {

namespace {
// The atlas every topic draws its options' icons from.
constexpr const char* OpinionIconAtlas = UIChoiceBubble::IconAtlas;

// The opinion faces as lettered discs, warm for praise and cold for dislike, so they read without art.
void RegisterOpinionIcons() {
    // Holds the score and not the icon name, so the name comes from the same function that the
    // options use. The five rows cover -2..2; a score outside that range would register a face
    // under an empty name.
    struct Face { int score; const char* caption; Platform::Color fill; };
    const Face faces[] = {{2, ":D", {0.95f, 0.7f, 0.1f, 1}},  {1, ":)", {0.55f, 0.8f, 0.3f, 1}},
                          {0, ":|", {0.6f, 0.6f, 0.65f, 1}}, {-1, ":(", {0.35f, 0.55f, 0.85f, 1}},
                          {-2, ">:(", {0.85f, 0.25f, 0.2f, 1}}};
    for (const auto& face : faces) {
        Engine::ShapeSprites::Icon(OpinionIconAtlas, DateStoryHandler::GetIconForOpinionScore(face.score), face.caption,
                                   face.fill);
    }
}

// The bubble's option icons look their sprites up in the opinion atlas.
void UseOpinionIcons(RestaurantSubSceneRoot& restaurant) {
    auto* bubble = restaurant.ChoiceBubble();
    if (!bubble) return;
    // Changes just the buttons that exist now, so the bubble must have its buttons before this
    // runs; one added later would keep its own atlas.
    for (const auto& button : bubble->Buttons()) {
        if (!button) continue;
        // Picks images by object name, which leaves a button's other images on their own atlas.
        // Renaming the "Icon" object would cut its link to the faces.
        for (auto* image : button->GetComponentsInChildren<UIImage>(true))
            if (image->GetGameObject()->Name() == "Icon") image->SetAtlas(OpinionIconAtlas);
    }
}
} // namespace

// Personality is the one topic built with something of the restaurant's, so its panels must be
// there before this call.
void RegisterDateTopics(RestaurantSubSceneRoot& restaurant) {
    RegisterOpinionIcons();
    UseOpinionIcons(restaurant);
    // The restaurant hands a child story to the first topic of its name, in this order.
    restaurant.AddTopicHandler(std::make_unique<PersonalityStoryHandler>(restaurant.PersonalityPanels()));
    restaurant.AddTopicHandler(std::make_unique<OccupationStoryHandler>());
    restaurant.AddTopicHandler(std::make_unique<InterestsStoryHandler>());
    restaurant.AddTopicHandler(std::make_unique<HoroscopesStoryHandler>());
    restaurant.AddTopicHandler(std::make_unique<HairstyleStoryHandler>());
    restaurant.AddTopicHandler(std::make_unique<FaceStoryHandler>());
    restaurant.AddTopicHandler(std::make_unique<ClothesStoryHandler>());
    restaurant.AddTopicHandler(std::make_unique<WeatherStoryHandler>());
    restaurant.AddTopicHandler(std::make_unique<JuicySecretsStoryHandler>());
    restaurant.AddTopicHandler(std::make_unique<GiftsStoryHandler>());
    restaurant.AddTopicHandler(std::make_unique<IntroductionStoryHandler>());
    restaurant.AddTopicHandler(std::make_unique<PhysicalPreferencesStoryHandler>());
    restaurant.AddTopicHandler(std::make_unique<PunctualityStoryHandler>());
    restaurant.AddTopicHandler(std::make_unique<MakeoverStoryHandler>());
    restaurant.AddTopicHandler(std::make_unique<RestaurantStoryHandler>());
}

} // namespace QOVA
