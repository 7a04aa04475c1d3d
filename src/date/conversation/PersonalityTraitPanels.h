#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "minigames/frame/IMiniGameRestaurant.h"
#include "platform/Math.h"

namespace Engine::UI {
class Image;
class RectTransform;
} // namespace Engine::UI

namespace QOVA {

class UIImage;
namespace Model {
class CharacterPersonality;
}

// One character's five personality traits as icons: a lock while the trait's conversation is
// locked, a question mark while it is unrevealed, else the trait's picture.
class UIPersonalityTraits : public Engine::Component {
public:
    static constexpr const char* LockSprite = "IC_Lock";
    static constexpr const char* QuestionMarkSprite = "IC_Question_Mark";

    void SetParts(std::vector<Engine::UI::Image*> backings, std::vector<UIImage*> icons);
    Platform::Color regularBackingColor = Platform::Color::White();
    Platform::Color matchBackingColor = Platform::Color::White();
    Platform::Color mismatchBackingColor = Platform::Color::White();
    bool forceShowTraits = false;

    void Setup(const Model::CharacterPersonality& personality);
    void UpdateBackingForMatch(int index, bool match);
    void ClearMatchBacking();
    void PulseIcon(int index);
    void StopPulseIcons();

    const std::string& IconSpriteName(int index) const;
    int PulsingIcon() const { return _pulsingIcon; }
    Engine::UI::Image* Backing(int index) const;

protected:
    void OnDisable() override { StopPulseIcons(); }

private:
    std::vector<Engine::ObjectRef<Engine::UI::Image>> _traitBackingImages;
    std::vector<Engine::ObjectRef<UIImage>> _traitIconImages;
    std::vector<std::string> _iconNames;
    int _pulsingIcon = -1;
};

// The restaurant's pair of panels, the client's on the left and the candidate's on the right,
// which slide in from the screen's edges when a topic or dilemma needs them.
class UIClientCandidatePersonalityTraits : public Engine::Component, public IPersonalityTraitPanels {
public:
    void SetParts(UIPersonalityTraits* client, UIPersonalityTraits* candidate, float offscreenDistance);

    UIPersonalityTraits* ClientTraits() const { return _client.Get(); }
    UIPersonalityTraits* CandidateTraits() const { return _candidate.Get(); }

    void Setup() override;
    void MoveOffscreen(bool animate) override;
    void MoveOnscreen(bool animate) override;
    void MoveCandidateOffscreen(float animTime = 0.5f);
    void MoveCandidateOnscreen(float animTime = 1.0f);

    float ActualOffscreenDistance() const { return _actualOffscreenDistance; }
    Platform::Vector2 OnscreenClientPosition() const { return _onscreenClientPosition; }
    Platform::Vector2 OnscreenCandidatePosition() const { return _onscreenCandidatePosition; }

private:
    void Move(UIPersonalityTraits* panel, Platform::Vector2 to, float seconds, bool clearWhenDone, bool easeIn);

    Engine::ObjectRef<UIPersonalityTraits> _client;
    Engine::ObjectRef<UIPersonalityTraits> _candidate;
    float _offscreenDistance = 0;
    float _actualOffscreenDistance = 0;
    bool _positionsRecorded = false;
    Platform::Vector2 _onscreenClientPosition{};
    Platform::Vector2 _onscreenCandidatePosition{};
};

} // namespace QOVA
