#pragma once
#include <optional>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/render/RenderTexture.h"
#include "model/progression/AgencyProgression.h"

namespace Engine {
class Camera;
}

namespace QOVA {

class AgencyExteriorUpgrader;

// Draws the player's agency building and a friend's, each by its own camera into its own texture,
// so the comparison can show them side by side.
class AgencyComparisonRenderer : public Engine::Component {
public:
    Engine::ObjectRef<AgencyExteriorUpgrader> _localAgencyUpgrader;
    Engine::ObjectRef<AgencyExteriorUpgrader> _friendAgencyUpgrader;
    Engine::ObjectRef<Engine::Camera> _localAgencyCamera;
    Engine::ObjectRef<Engine::Camera> _friendAgencyCamera;
    int _textureWidth = 480;
    int _textureHeight = 520;
    // A fixed sample stands in for the friend's agency.
    bool _useFakeDataForFriend = false;

    // Makes both textures and points the cameras at them.
    void CreateTextures();
    const Engine::RenderTexturePtr& LocalAgencyTexture() const { return _localAgencyTexture; }
    const Engine::RenderTexturePtr& FriendAgencyTexture() const { return _friendAgencyTexture; }

    void SetupLocalAgency();
    void SetupFriendAgency(const std::optional<Model::AgencyProgression>& agencyProgression);
    void Show();
    void Hide();
    bool IsShowing() const;

    // Levels 0 to 3 with options 0, 1, 0, 1, all white.
    static Model::AgencyProgression FakeFriendProgression();
    // The bare building, then each upgrade of the progression with its colour; the ground floor and
    // awning when it has none, as the street shows every agency.
    static void ApplyProgressionToUpgrader(AgencyExteriorUpgrader& upgrader, const Model::AgencyProgression* progression);

protected:
    void OnDestroy() override;

private:
    void SetCamerasOn(bool on);
    Engine::RenderTexturePtr _localAgencyTexture;
    Engine::RenderTexturePtr _friendAgencyTexture;
};

} // namespace QOVA
