// The asset files of the pack, of any content, read by the game's own readers: the first byte picks
// the file (animation clips and their curves, an animator, sound groups, button styles, facial
// expressions, walk timings, the character rig), the rest is its text. A bad file is logged with its
// reason and what can be read is kept; nothing may stop the game.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "characters/CharacterRigBuilder.h"
#include "characters/CharacterWalkAnimationData.h"
#include "characters/ExpressionData.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioManager.h"
#include "platform/ContentIndex.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "ui/UIButtonStyles.h"

namespace {
// Never destroyed: at exit the scene list it would unload is already gone.
Engine::Application* g_app = new Engine::Application;
std::string g_root;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Platform::Log::SetEchoToStderr(false);
    Engine::AudioDevice::SetDisabled(true);
    Engine::Application::Options options;
    options.headless = true;
    options.width = 64;
    options.height = 36;
    g_app->Init(options);
    // The rig is read from the content folder: one of this run's own, written again for each input.
    g_root = (std::filesystem::temp_directory_path() / ("qova_fuzz_assets_" + std::to_string(getpid()))).string();
    std::filesystem::create_directories(std::filesystem::path(g_root) / "characters");
    std::ofstream(std::filesystem::path(g_root) / "characters" / "rig.json") << "{}";
    Platform::DataFolder::SetContentPath(g_root);
    Platform::ContentIndex::Rescan();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    std::string error;
    switch (data[0] % 7) {
    case 0:
        (void)Engine::AnimationClip::FromJson(text, &error, "characters/clips.json");
        break;
    case 1: {
        auto* go = Engine::GameObject::Create("Animated");
        go->AddComponent<Engine::Animator>()->LoadJson(text, &error);
        Engine::DestroyImmediate(go);
        break;
    }
    case 2:
        (void)Engine::AudioManager::LoadGroups(text, "sounds/groups.json");
        break;
    case 3:
        (void)QOVA::UIButtonStyles::Parse(text, "ui/button_styles.json");
        break;
    case 4:
        (void)QOVA::ExpressionData::FromJson(text, "characters/expressions.json");
        break;
    case 5:
        (void)QOVA::CharacterWalkAnimationData::FromJson(text, &error, "characters/walk_timings.json");
        break;
    default: {
        std::ofstream(std::filesystem::path(g_root) / "characters" / "rig.json", std::ios::binary | std::ios::trunc)
            << text;
        QOVA::CharacterRigBuilder::Forget();
        if (auto* rig = QOVA::CharacterRigBuilder::Build(nullptr, "Rig")) Engine::DestroyImmediate(rig);
        break;
    }
    }
    return 0;
}
