#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/input/Gamepad.h"
#include "engine/input/InputFixture.h"
#include "input/Controls.h"

using QOVA::Controls;

using ControlsTest = EngineTest::InputFixture;

TEST_F(ControlsTest, DefinitionHasItsMapsActionsBindingsAndSchemes) {
    Controls controls;
    auto& asset = controls.asset();
    EXPECT_EQ(asset.Name(), "Controls");
    EXPECT_EQ(asset.ActionMaps().size(), 15u);
    EXPECT_EQ(controls.Actions().size(), 76u);
    EXPECT_EQ(controls.bindings().size(), 135u);

    std::map<std::string, int> perMap;
    for (auto& map : asset.ActionMaps()) perMap[map->Name()] = static_cast<int>(map->Bindings().size());
    EXPECT_EQ(perMap, (std::map<std::string, int>{{"Gameplay", 16}, {"ButtonPromptMiniGame", 11}, {"UI", 24},
                                                   {"Achievements", 1}, {"Lobby", 12}, {"Hotseat", 31}, {"Salon", 12},
                                                   {"AvatarCreation", 7}, {"LevelUp", 1}, {"GiftShop", 2},
                                                   {"TaxiHome", 1}, {"BelvyPins", 2}, {"DailyChallenges", 1},
                                                   {"MainMenu", 5}, {"Online", 9}}));

    std::map<std::string, int> groups;
    std::set<std::string> ids;
    for (auto& b : controls.bindings()) {
        ++groups[b.groups];
        ids.insert(b.id);
    }
    EXPECT_EQ(groups[";Gamepad"], 46);
    EXPECT_EQ(groups["Gamepad"], 47);
    EXPECT_EQ(groups["MouseKeyboard"], 5);
    EXPECT_EQ(groups["Touchscreen"], 3);
    EXPECT_EQ(groups[""], 34);
    for (auto& map : asset.ActionMaps()) {
        ids.insert(map->Id());
        for (auto& action : map->Actions()) ids.insert(action->Id());
    }
    EXPECT_EQ(ids.size(), 135u + 76u + 15u);

    EXPECT_EQ(controls.GamepadScheme().bindingGroup, "Gamepad");
    ASSERT_EQ(controls.MouseKeyboardScheme().devices.size(), 2u);
    EXPECT_TRUE(controls.MouseKeyboardScheme().devices[0].isOptional);
    EXPECT_FALSE(controls.MouseKeyboardScheme().devices[1].isOptional);
    EXPECT_EQ(controls.TouchscreenScheme().devices[0].devicePath, "<Touchscreen>");
    // Every map starts off.
    for (auto& map : asset.ActionMaps()) EXPECT_FALSE(map->Enabled()) << map->Name();
}

TEST_F(ControlsTest, TypedAccessorsNameTheirActions) {
    Controls controls;
    EXPECT_EQ(controls.Gameplay().PrimaryInteractionHold().interactions, "Hold");
    EXPECT_TRUE(controls.Gameplay().PointerPosition().initialStateCheck);
    EXPECT_EQ(controls.Lobby().Phone().Bindings().size(), 3u);
    EXPECT_EQ(&controls.Hotseat().ExitInformation(), controls.FindAction("Hotseat/ExitInformation"));
    EXPECT_EQ(&controls.Online().Get(), controls.asset().FindActionMap("Online"));
    controls.Salon().Enable();
    EXPECT_TRUE(controls.Salon().Enabled());
    controls.Disable();
    EXPECT_FALSE(controls.Salon().Enabled());
}

TEST_F(ControlsTest, CallbacksRegisterOnceAndLeave) {
    struct Taps : Controls::IDailyChallengesActions {
        int count = 0;
        void OnCollectChallenge(const Controls::CallbackContext& c) override { count += c.Performed() ? 1 : 0; }
    } taps;
    Controls controls;
    auto* pad = Engine::InputSystem::AddDevice<Engine::Gamepad>();
    controls.DailyChallenges().AddCallbacks(&taps);
    controls.DailyChallenges().AddCallbacks(&taps);
    controls.DailyChallenges().Enable();
    Engine::InputSystem::Press(pad->ButtonSouth());
    Flush();
    EXPECT_EQ(taps.count, 1);
    controls.DailyChallenges().RemoveCallbacks(&taps);
    Engine::InputSystem::Release(pad->ButtonSouth());
    Engine::InputSystem::Press(pad->ButtonSouth());
    Flush();
    EXPECT_EQ(taps.count, 1);
}

TEST_F(ControlsTest, ContentCopyMatchesTheCompiledDefinition) {
    std::ifstream file(std::string(QOVA_CONTENT_DIR) + "/input/Controls.inputactions");
    ASSERT_TRUE(file.good());
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_EQ(text.str(), std::string(Controls::DefinitionJson));
}
