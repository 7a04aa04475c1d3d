#pragma once
#include <string>
#include <vector>

#include "characters/CharacterSecretMode.h"
#include "platform/Math.h"

namespace Engine {
class GameObject;
}

namespace QOVA {

class AgencyViewModeController;
class ElfMushroomPuzzleController;
class SecretModeSequenceController;
class UIButton;

// The street's tuning file: where the fence posts, mushrooms and UFO stand, and the secret sequences.
struct StreetSecretsTuning {
    struct Sequence {
        CharacterSecretMode mode = CharacterSecretMode::None;
        std::vector<std::int32_t> posts; // 1 to 5, in click order
        bool ufo = false;
        float revealWindow = 0;
    };
    float sequenceResetTimeout = 2.5f;
    Platform::Vector2 fenceStart{5.2f, -0.2f};
    float fenceSpacing = 0.9f;
    Platform::Vector2 mushroomsStart{-7.6f, -0.55f};
    float mushroomSpacing = 0.8f;
    Platform::Vector2 ufoPosition{9, 6.4f};
    Platform::Vector2 ufoSpawnOffset{4, 6};
    float ufoAnimationDuration = 1;
    std::vector<Sequence> sequences;

    static StreetSecretsTuning Load(const std::string& address = "tuning/AgencyViewMode.json");
};

// The street's hidden things built in the main menu's scene: five fence posts, six mushrooms, the
// UFO, view mode's back button and the pad's cursor on a canvas of their own.
namespace StreetSecretsBuilder {
struct Built {
    AgencyViewModeController* viewMode = nullptr;
    SecretModeSequenceController* secrets = nullptr;
    ElfMushroomPuzzleController* mushrooms = nullptr;
    UIButton* backButton = nullptr;
};
// `mainMenuUI` is what view mode hides.
Built Build(Engine::GameObject* root, Engine::GameObject* mainMenuUI, const StreetSecretsTuning& tuning = StreetSecretsTuning::Load());
} // namespace StreetSecretsBuilder

} // namespace QOVA
