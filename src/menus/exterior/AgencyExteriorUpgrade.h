#pragma once
#include <map>
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/Routine.h"
#include "engine/animation/AnimationClip.h"
#include "menus/exterior/AgencyExteriorUpgradeData.h"
#include "platform/Math.h"

namespace Engine {
class Animation;
class GameObject;
class SpriteRenderer;
namespace UI {
class RawImage;
}
} // namespace Engine

namespace QOVA {

class AgencyExteriorFeedbackPlayer;

// One section of the agency building, shown in one of its looks, tinted, animated, and able to
// blink in as a black silhouette when a level-up introduces it.
class AgencyExteriorUpgrade : public Engine::Component {
public:
    static constexpr const char* FadingSpritesLayerName = "FadingSprites";

    std::vector<AgencyExteriorUpgradeData> _upgradeOptions;
    std::vector<Engine::ObjectRef<Engine::SpriteRenderer>> _tintableRenderers;
    std::vector<Engine::ObjectRef<Engine::Animation>> _animations;
    Engine::ObjectRef<AgencyExteriorFeedbackPlayer> _feedbackPlayer;
    Engine::ObjectRef<Engine::UI::RawImage> _displayImage;
    float _silhouetteBlinkDuration = 0.4f;
    int _silhouetteBlinks = 2;

    // Switches every look off and collects the renderers; runs once, at the latest on first use.
    void Initialise();

    void ShowOption(int optionIndex);
    // The shown look, or -1.
    int ShownOption() const { return _currentShownOption; }
    float PlayAnimation(const Engine::AnimationClipPtr& clip);
    void SetColorTint(Platform::Color colour);
    bool HasTintables(int option) const;
    void PlayPreviewFeedback();
    void PlayAppearFeedback();
    void PlayUpgradeFeedback();
    void SwitchToSilhouetteLayer();
    void RestoreOriginalLayers();
    bool IsInSilhouette() const { return !_originalLayerMap.empty(); }
    // The blink of the silhouette image; started by the building, which waits for it.
    Engine::Routine BlinkRoutine();
    void SetDisplayImageAlpha(float alpha);
    void SetDisplayImageColor(Platform::Color colour);

protected:
    void Awake() override { Initialise(); }

private:
    bool _initialised = false;
    int _currentShownOption = -1;
    std::vector<Engine::ObjectRef<Engine::SpriteRenderer>> _allRenderers;
    std::map<const Engine::GameObject*, std::pair<Engine::ObjectRef<Engine::GameObject>, int>> _originalLayerMap;
    int _fadingSpritesLayer = -1;
};

} // namespace QOVA
