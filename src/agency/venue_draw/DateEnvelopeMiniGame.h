/*
 * Declares a mini-game whose owner hands in its widgets, factories and restaurant data through
 * SetParts, then runs Setup, subscribes to OnComplete and calls Show, in the order the venue
 * draw's sub-scene uses. One Phase value and a handful of selection fields hold the state of a
 * run, and read-only accessors expose them. Envelopes are held through ObjectRef because each one
 * can destroy its own object after fading. The selection and layout rules are static and take
 * their inputs as arguments, so they can be called without a game instance.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "date/flow/RestaurantAsset.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "engine/Routine.h"
#include "engine/audio/SoundHandle.h"
#include "minigames/frame/MiniGameObject.h"
#include "minigames/frame/MiniGameParams.h"
#include "model/dates/DateVenue.h"
#include "model/dates/Difficulty.h"
#include "platform/Math.h"

namespace Engine {
class GameObject;
namespace UI {
class Image;
class Label;
} // namespace UI
} // namespace Engine

namespace QOVA {

// Forward declarations are enough here because the header only names these types in pointers,
// references and ObjectRef. A source file that calls into them has to include their own headers.
class BelvyMessageMultilineTitle;
class BelvyMessageSpeech;
class BelvyMessageTitle;
class Envelope;
class SparkleEffect;
class UIButton;

namespace Model {
class Progression;
}

// The venue draw: the unlocked restaurants in sealed envelopes, closed, shuffled and picked blind;
// the paid hint opens a list of every unlocked restaurant to pick from directly.
class DateEnvelopeMiniGame : public MiniGameObject<MiniGameParams> {
public:
    enum class Phase { Idle, WaitingForStart, Shuffling, Picking, ListOpen, Revealing, WaitingForContinue, Ended };
    static constexpr const char* CommentKey = "#belvy_restaurant_chosen";

    struct Tuning {
        int maxEnvelopesToShow = 6;
        float shuffleDuration = 0.5f;
        float timeBetweenShuffles = 0.1f;
        int numberOfShuffles = 4;
    };
    // Raw pointers here are borrowed and start as null; the two factories start empty, and calling
    // an empty std::function throws std::bad_function_call. The restaurant list is the one member
    // holding game data instead of a widget or a way to build one.
    struct Parts {
        Engine::GameObject* envelopeContainer = nullptr;
        BelvyMessageTitle* title = nullptr;
        BelvyMessageMultilineTitle* multilineTitle = nullptr;
        BelvyMessageSpeech* speech = nullptr;
        UIButton* fullscreenButton = nullptr;
        Engine::GameObject* revealPanel = nullptr;
        Engine::UI::Label* revealName = nullptr;
        Engine::UI::Label* revealDifficulty = nullptr;
        Engine::UI::Image* revealFlag = nullptr;
        // Burst round the revealed flag.
        SparkleEffect* flagParticles = nullptr;
        UIButton* continueButton = nullptr;
        Engine::GameObject* list = nullptr;
        Engine::GameObject* listItemsParent = nullptr;
        Engine::GameObject* freeCheatButton = nullptr;
        Engine::GameObject* handPointer = nullptr;
        Platform::Vector2 envelopeSize{300, 340};
        std::function<Envelope*(Engine::GameObject& container)> makeEnvelope;
        std::function<UIButton*(Engine::GameObject& parent, const RestaurantAsset& restaurant, Model::Difficulty,
                                bool visited)>
            makeListItem;
        RestaurantAssetList restaurants;
    };
    // Replaces the whole set at once. A member left unset in the new Parts goes back to its
    // default, not to the value from an earlier call.
    void SetParts(Parts parts) { _parts = std::move(parts); }
    void SetTuning(const Tuning& tuning);
    const Tuning& GetTuning() const { return _tuning; }

    // Runs before Show on each visit, on the same game object, so state from an earlier visit may
    // still be in the fields when it starts.
    void Setup(const MiniGameParams& params) override;
    void Show(bool animate) override;
    void OnCheat() override;
    void EndGame();
    // The first click anywhere after the draw is shown.
    void StartShuffle();
    void PickEnvelope(Envelope& envelope);
    void PickFromList(int index);

    // Carries the shared pointer itself, so a listener can keep the restaurant beyond the life of
    // this game. The sub-scene forwards both values to the agency.
    Engine::Event<std::shared_ptr<const RestaurantAsset>, Model::DateVenue> OnComplete;
    // Refers to the member, so a held reference follows later changes; copy the pointer to keep a
    // result. It is null until a restaurant has been selected.
    const std::shared_ptr<const RestaurantAsset>& SelectedRestaurant() const { return _selected; }
    Model::DateVenue SelectedRestaurantVenue() const { return _selectedVenue; }
    Phase CurrentPhase() const { return _phase; }
    bool IsFirstDate() const { return _isFirstDate; }
    // An entry may have lost its envelope, since Envelope::FadeOut destroys the object half a
    // second after it is called. Test Get() before using one.
    const std::vector<Engine::ObjectRef<Envelope>>& Envelopes() const { return _envelopes; }
    const RestaurantAssetList& ListOrder() const { return _listOrder; }
    const std::vector<UIButton*>& ListItems() const { return _listItems; }
    bool IsWarningShown() const { return _warningShown; }
    const std::string& LastVoiceKey() const { return _lastVoiceKey; }
    const Parts& GetParts() const { return _parts; }

    // The rules of the draw, each on its own.
    static RestaurantAssetList UnlockedRestaurants(const RestaurantAssetList& assets, Model::Progression& progression);
    // mustOffer (when not Unknown and unlocked) is always among the envelopes.
    static RestaurantAssetList BuildOffer(const RestaurantAssetList& unlocked,
                                          const std::function<bool(const RestaurantAsset&)>& visited, int maximum,
                                          Model::DateVenue mustOffer = Model::DateVenue::Unknown);
    static std::vector<int> RowLengths(int count);
    static std::vector<Platform::Vector2> LayoutPositions(int count, Platform::Vector2 envelopeSize);
    static RestaurantAssetList SortedByDifficulty(const RestaurantAssetList& unlocked);
    static Model::Difficulty DifficultyOf(const RestaurantAsset& restaurant);
    static std::string VoiceKey(const std::string& commentKey, Model::DateVenue venue);
    // Has the same signature as the visited predicate of BuildOffer, so it can be passed there
    // directly, while another caller can supply a predicate of its own.
    static bool IsVisited(const RestaurantAsset& restaurant);

protected:
    void OnCheatApplied() override;

private:
    Engine::Routine CloseAndShuffle();
    Engine::Routine RevealAfter(float seconds);
    void ShowFirstDateWarning();
    void ShowHandAtBritish();
    void ShowPickingTitle();
    void Reveal();
    void SetListOpen(bool open);
    void FadeOutEnvelopes(Envelope* keep);

    Parts _parts;
    Tuning _tuning;
    Phase _phase = Phase::Idle;
    std::vector<Engine::ObjectRef<Envelope>> _envelopes;
    RestaurantAssetList _listOrder;
    std::vector<UIButton*> _listItems;
    std::shared_ptr<const RestaurantAsset> _selected;
    Model::DateVenue _selectedVenue = Model::DateVenue::Unknown;
    Engine::ObjectRef<Envelope> _britishEnvelope;
    bool _isFirstDate = false;
    bool _warningShown = false;
    bool _listOpen = false;
    std::string _lastVoiceKey;
    Engine::SoundHandle _shuffleLoop;
};

} // namespace QOVA
