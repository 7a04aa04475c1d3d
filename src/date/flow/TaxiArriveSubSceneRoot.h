/*
 * Declares the sub-scene in which the taxi arrives, specialising OutsideRestaurantSubSceneRoot
 * with its own story name, background, prototype nodes and sounds. Scene objects come in together
 * through SetParts as raw pointers, and the class also has an ObjectRef member for each of them.
 * The two ambience handles and the car count are private state that outside code can read through
 * const accessors but cannot change.
 */
#pragma once
#include "date/flow/OutsideRestaurantSubSceneRoot.h"
#include "engine/Routine.h"
#include "engine/audio/SoundHandle.h"
#include "platform/Math.h"

namespace Engine {
class Animation;
}

namespace QOVA {

class RandomSpriteColor;

// The date's first screen: the street in front of the venue, where the taxi brings the client
// while "PreDate" plays; cars drive past and, in bad weather, it rains.
class TaxiArriveSubSceneRoot : public OutsideRestaurantSubSceneRoot {
public:
    static constexpr const char* PreDateStory = "PreDate";
    static constexpr const char* TaxiEnterPrototype = "Taxi Enter";
    static constexpr const char* TaxiClip = "TaxiArrive";
    static constexpr const char* PassingCarClip = "PassingCar";
    static constexpr const char* ClientExitClip = "characterAnim_taxi_exit";
    static constexpr const char* ArrivalTutorial = "#tutorial20";
    static constexpr const char* AmbienceGroup = "amb_date_venue_exterior";
    static constexpr const char* RainAmbienceGroup = "amb_date_venue_exterior_rain_layer";

    // Pointers start as null and the delays have defaults, so a builder can fill in just what it
    // has; a part left out arrives as null, not as an undefined value.
    struct Parts {
        Platform::Vector2 passingCarInitialDelay{2, 4};
        Platform::Vector2 passingCarDelay{3, 6};
        Engine::Animation* taxiAnimation = nullptr;
        Engine::Animation* passingCarAnimation = nullptr;
        RandomSpriteColor* passingCarRandomColor = nullptr;
        Engine::GameObject* rainGO = nullptr;
        Engine::GameObject* taxiReflectionGO = nullptr;
    };
    void SetParts(const Parts& parts);

    std::string StoryName() const override { return PreDateStory; }
    // The same RestaurantAsset also carries the ride home's street in taxiHomeBackgroundObject, so
    // arrival and departure can differ per venue.
    std::string GetBackgroundAsset(const RestaurantAsset& restaurant) const override {
        return restaurant.taxiArriveBackgroundObject;
    }
    OrvaData::PrototypeNodeHandler GetPrototypeNodeHandler(OrvaData::StoryContext& context,
                                                           const std::string& prototypeNodeName) override;
    void UpdateAfterStoryEnded() override;

    void SceneLoaded(int flow) override;
    void SceneBegin() override;

    // Returns a reference to the member, not a copy: the caller sees later changes to the handle
    // and must not keep it longer than this object.
    const Engine::SoundHandle& Ambience() const { return _ambienceSound; }
    const Engine::SoundHandle& RainAmbience() const { return _ambienceRainSound; }
    int PassingCarCount() const { return _passingCars; }

private:
    void TaxiEnter(OrvaData::StoryContext& context);
    Engine::Routine PassingCars();
    static bool IsBadWeather();

    Parts _parts;
    Engine::ObjectRef<Engine::Animation> _taxiAnimation;
    Engine::ObjectRef<Engine::Animation> _passingCarAnimation;
    Engine::ObjectRef<RandomSpriteColor> _passingCarRandomColor;
    Engine::ObjectRef<Engine::GameObject> _rainGO;
    Engine::ObjectRef<Engine::GameObject> _taxiReflectionGO;
    Engine::SoundHandle _ambienceSound;
    Engine::SoundHandle _ambienceRainSound;
    int _passingCars = 0;
};

} // namespace QOVA
