/*
 * Declares the parts of a character's profile card: four kinds of page, the tabs, and the card
 * that holds them. The card keeps the character and a page index, and hands out the open page as
 * an IBioInfoProvider, so code that steps through items needs no knowledge of the page kinds.
 * Clicks and stepping meet in one method per page that takes an item index; clicks can ask for an
 * input blocker, stepping does not. The widgets arrive as raw pointers through SetParts, which has
 * to come before Setup has anything to fill.
 */
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "agency/bio/BioDescriptionBubble.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "platform/Math.h"

namespace Engine {
class GameObject;
class Transform;
namespace UI {
class Image;
class Label;
class CanvasGroup;
} // namespace UI
} // namespace Engine

namespace QOVA {

// These names appear here only in pointers, references and handles, so a forward declaration is
// enough and users of this header are spared the full definitions.
class UIButton;
class UIImage;
class BioDescriptionBubble;
class UISexualityDisplay;

namespace Model {
class Character;
class JuicySecret;
} // namespace Model

// A page whose items can be explained one by one.
class IBioInfoProvider {
public:
    virtual ~IBioInfoProvider() = default;
    // Valid indexes run from 0 to this count minus one: a count of 3 allows 0, 1 and 2.
    // UIBioInfoModeController checks that range before it calls ShowInfoAtIndex.
    virtual int InfoButtonCount() const = 0;
    virtual void ShowInfoAtIndex(int index) = 0;
    virtual void HideInfo() = 0;
};

// Shared by the pages: the character shown, the bubble, and the buttons whose centres place it.
class UIBioPage : public Engine::Component, public IBioInfoProvider {
public:
    void SetBubble(BioDescriptionBubble* bubble) { _bubble = bubble; }
    void SetItemButtons(std::vector<UIButton*> buttons);
    BioDescriptionBubble* Bubble() const { return _bubble.Get(); }
    // Returns a reference to the page's own pointer, which can come to hold another character.
    // Copy it if the character has to be kept.
    const std::shared_ptr<Model::Character>& Shown() const { return _character; }
    void HideInfo() override;
    // The text the item would explain (empty when the page cannot explain it).
    virtual std::string DescriptionAt(int index) const = 0;

protected:
    // A page that is switched off takes its explanation with it, so no bubble is left over for a
    // page that is no longer open. A subclass that overrides OnDisable must call HideInfo itself.
    void OnDisable() override { HideInfo(); }
    void ShowItem(int index, bool useInputBlocker);
    std::shared_ptr<Model::Character> _character;
    std::vector<Engine::ObjectRef<UIButton>> _itemButtons;

private:
    Engine::ObjectRef<BioDescriptionBubble> _bubble;
};

class UIBioBasics : public UIBioPage {
public:
    // Every pointer starts as null and none is owned: the struct only tells the page which
    // existing widgets to fill.
    struct Parts {
        Engine::UI::Label* occupationLabel = nullptr;
        UIImage* occupationStars = nullptr;
        UIImage* occupationMatch = nullptr;
        UIImage* occupationMatchShadow = nullptr;
        Engine::UI::Label* starSignLabel = nullptr;
        UIImage* starSignImage = nullptr;
        UIImage* starSignMatch = nullptr;
        Engine::GameObject* horoscopeBeliefMarker = nullptr;
        UIImage* horoscopeBeliefMatch = nullptr;
        UIImage* foodPreferenceImage = nullptr;
        UIImage* vegetarianMatch = nullptr;
    };
    // Replaces the whole set with a copy. Fields left null in a second call drop the earlier
    // widgets, and later edits to the caller's struct have no effect here.
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }
    // The page has a member that shares ownership of the character but none for the compared one,
    // so a new comparison has to be passed in again.
    void Setup(const std::shared_ptr<Model::Character>& character, const Model::Character* compareAgainst);
    // The numbers 0, 1 and 2 are the item indexes that ShowInfoAtIndex and DescriptionAt also
    // take. A new item needs its own index here and a higher InfoButtonCount.
    void OnHoroscopeSignClicked(bool useInputBlocker) { Clicked(0, useInputBlocker); }
    void OnHoroscopeBeliefClicked(bool useInputBlocker) { Clicked(1, useInputBlocker); }
    void OnVegetarianClicked(bool useInputBlocker) { Clicked(2, useInputBlocker); }
    int InfoButtonCount() const override { return 3; }
    void ShowInfoAtIndex(int index) override { Clicked(index, false); }
    std::string DescriptionAt(int index) const override;

    // The occupation's stars sprite for a "Success" cell; empty for a cell that names none.
    static std::string StarsSprite(const std::string& successCell);

private:
    void Clicked(int index, bool useInputBlocker);
    Parts _parts;
};

class UIBioLikes : public UIBioPage {
public:
    struct Parts {
        std::vector<Engine::UI::Label*> interestLabels;
        std::vector<UIImage*> interestIcons; // each interest's picture, by the interests table's "icon"
        std::vector<UIImage*> interestMatches;
        std::vector<UIImage*> interestMatchShadows;
        UIImage* eyeColourImage = nullptr;
        UIImage* eyeColourMatch = nullptr;
        UIImage* hairColourImage = nullptr;
        UIImage* hairColourMatch = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }
    void Setup(const std::shared_ptr<Model::Character>& character, const Model::Character* compareAgainst);
    void UpdateMatches(const Model::Character* compareAgainst);
    // Hair is item 0 and eyes are item 1, the reverse of their order in Parts, so don't derive the
    // index from the struct.
    void OnHairColorClicked(bool useInputBlocker) { Clicked(0, useInputBlocker); }
    void OnEyeColorClicked(bool useInputBlocker) { Clicked(1, useInputBlocker); }
    int InfoButtonCount() const override { return 2; }
    void ShowInfoAtIndex(int index) override { Clicked(index, false); }
    std::string DescriptionAt(int index) const override;

private:
    void Clicked(int index, bool useInputBlocker);
    Parts _parts;
};

class UIBioPersonality : public UIBioPage {
public:
    struct Parts {
        // The empty braces set all five pointers to null; without them a plain local Parts would
        // hold indeterminate values.
        std::array<UIImage*, 5> traitImages{};
        std::array<UIImage*, 5> traitBackings{};
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }
    void Setup(const std::shared_ptr<Model::Character>& character, const Model::Character* compareAgainst);
    void OnTraitClicked(int index);
    // Matches the size of both trait arrays and the 0..4 range of TraitUnlocked, so these have to
    // change together.
    int InfoButtonCount() const override { return 5; }
    void ShowInfoAtIndex(int index) override;
    std::string DescriptionAt(int index) const override;
    // Whether the trait's conversation is unlocked: traits 0..4 belong to Activity, Controlling,
    // Social, Tradition and Romance.
    static bool TraitUnlocked(int index);

private:
    Parts _parts;
};

// One secret's face: the topic icon and a pip per topic learned.
class UIJuicySecretBioButton : public Engine::Component {
public:
    static constexpr const char* QuestionSprite = "IC_Secret_Unknown";
    struct Parts {
        UIImage* icon = nullptr;
        std::vector<UIImage*> pips;
        std::vector<Engine::GameObject*> unrevealedTopics;
        Engine::GameObject* revealedContent = nullptr;
        Engine::GameObject* hiddenSecret = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }
    Platform::Color matchColor{0, 1, 0, 1};
    Platform::Color regularColor{1, 1, 1, 1};

    void ChangeIconForTopic(const std::string& rootTopic);
    void ChangeIconToUnknown();
    void SetPipColors(const Model::JuicySecret* secret, const Model::JuicySecret* compared);
    // The icon's sprite for a root topic; empty for any other key.
    static std::string TopicSprite(const std::string& rootTopic);

private:
    Parts _parts;
};

class UIBioJuicySecrets : public UIBioPage {
public:
    void SetSecretButtons(std::vector<UIButton*> buttons);
    bool showUnlockProgress = true;
    void Setup(const std::shared_ptr<Model::Character>& character, const Model::Character* compareAgainst);
    // The plain click handler always asks for the input blocker, while ShowInfoAtIndex goes to the
    // same method without it.
    void OnJuicySecretButton(int index) { JuicySecretButtonClicked(index, true); }
    void JuicySecretButtonClicked(int index, bool useInputBlocker);
    int InfoButtonCount() const override { return 3; }
    void ShowInfoAtIndex(int index) override { JuicySecretButtonClicked(index, false); }
    std::string DescriptionAt(int index) const override;
    // Maps a button to a secret: element i is the index of the character's secret that button i
    // shows. With {2, 0, 1}, button 0 shows secret 2, so a button index must pass through this
    // array before it is used on the character's secrets.
    const std::array<int, 3>& DisplayOrder() const { return _displayOrder; }
    UIJuicySecretBioButton* SecretButton(int index) const;

    // Which of the character's secrets each button shows: a candidate's secret that shares its root
    // topic with a revealed secret of the client stands at that secret's place.
    static std::array<int, 3> ComputeDisplayOrder(const Model::Character& character,
                                                  const Model::Character* compareAgainst);
    // The text of a secret as far as it is known.
    static std::string SecretDescription(const Model::JuicySecret* secret);

private:
    std::vector<Engine::ObjectRef<UIButton>> _buttons;
    std::vector<Engine::ObjectRef<UIJuicySecretBioButton>> _faces;
    // Starts as the identity, where each button shows the secret of its own index.
    std::array<int, 3> _displayOrder{0, 1, 2};
    bool _setUp = false;
};

class UIBioTab : public Engine::Component {
public:
    // The tab's face takes the page's colour, and its name the card's edge colour, while its page is shown.
    void SetParts(UIButton* button, Engine::UI::Image* face, Engine::UI::Label* title, Platform::Color chosen,
                  Platform::Color rest, Platform::Color chosenInk);
    void SetSelected(bool selected);
    void SetDisabled(bool disabled);
    bool IsDisabled() const { return _disabled; }
    bool IsSelected() const { return _selected; }
    UIButton* Button() const { return _button.Get(); }

private:
    Engine::ObjectRef<UIButton> _button;
    Engine::ObjectRef<Engine::UI::Image> _face;
    Engine::ObjectRef<Engine::UI::Label> _title;
    // SetParts has arguments for the first three colours but none for _restInk.
    Platform::Color _chosen, _rest, _chosenInk, _restInk;
    // Disabled and selected are stored apart, so a change to one flag need not lose the other.
    bool _disabled = false;
    bool _selected = false;
};

// A character's profile on four tabbed pages, optionally marking what matches a second character.
class UIBio : public Engine::Component {
public:
    // Sizes the tab array and equals the number of page pointers in Parts: basics, likes,
    // personality and secrets. Page indexes therefore run from 0 to 3.
    static constexpr int PageCount = 4;
    struct Parts {
        Engine::UI::Label* nameLabel = nullptr;
        UIImage* genderImage = nullptr;
        UISexualityDisplay* sexuality = nullptr;
        Engine::GameObject* onlinePlayerMark = nullptr;
        Engine::UI::CanvasGroup* onlineFriendGroup = nullptr;
        Engine::UI::Label* friendNameLabel = nullptr;
        UIImage* pinImage = nullptr;
        Engine::GameObject* pinContainer = nullptr;
        UIBioBasics* basics = nullptr;
        UIBioLikes* likes = nullptr;
        UIBioPersonality* personality = nullptr;
        UIBioJuicySecrets* secrets = nullptr;
        std::array<UIBioTab*, PageCount> tabs{};
        Engine::Transform* tabsFront = nullptr;
        Engine::Transform* tabsBack = nullptr;
        Engine::GameObject* personalityTabImage = nullptr;
        Engine::GameObject* personalityTabLocked = nullptr;
        Engine::GameObject* secretsTabImage = nullptr;
        Engine::GameObject* secretsTabLocked = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }

    void Setup(const std::shared_ptr<Model::Character>& character, const std::shared_ptr<Model::Character>& compareAgainst);
    void ShowPage(int pageIndex);
    void NextPage();
    void PreviousPage();
    void SetupTabs();
    void UpdateMatches(const Model::Character* compareAgainst);
    // The result belongs to the page open at the time of the call. Ask again after a page change
    // instead of keeping the pointer; UIBioInfoModeController does so and treats null as nothing
    // to explain.
    IBioInfoProvider* GetCurrentInfoProvider() const;
    void UpdateFriendsCanvasGroupAlpha(float alpha);
    int PageIndex() const { return _pageIndex; }
    const std::shared_ptr<Model::Character>& Shown() const { return _character; }

    // Passes an int, the same signature as UIBioInfoModeController::OnPageChanged, which leaves
    // info mode whatever the value.
    Engine::Event<int> OnPageChanged;

    // Takes the gender as a plain int, so this header can do without the definition of Character;
    // UIBlackBookCandidateButton casts its character's Gender for the call.
    static std::string GenderSprite(int gender);

private:
    Engine::GameObject* PageObject(int index) const;
    Parts _parts;
    std::shared_ptr<Model::Character> _character;
    int _pageIndex = 0;
};

} // namespace QOVA
