/*
 * Checks the Controls wrapper against its embedded JSON definition, from raw counts up to callback
 * delivery. The first tests pin the default definition's sizes, ids, schemes and enable state,
 * then drive one callback through a simulated gamepad. The later ones share two helpers: a
 * handwritten table pairing action paths with accessors, and a function that reverses the
 * definition's order. Running the same checks on both orders shows that accessors and callbacks
 * are tied to actions by name and not by position. The last test covers definitions that must be
 * rejected on construction.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/input/Gamepad.h"
#include "engine/input/InputFixture.h"
#include "input/Controls.h"

using QOVA::Controls;

using ControlsTest = EngineTest::InputFixture;

// Pins the shape of the default definition, so an edit to its maps, actions or bindings has to be
// matched here. The totals and the breakdowns below must agree: the per-map counts add up to 136,
// and so do the per-group counts.
TEST_F(ControlsTest, DefinitionHasItsMapsActionsBindingsAndSchemes) {
    Controls controls;
    auto& asset = controls.asset();
    EXPECT_EQ(asset.Name(), "Controls");
    EXPECT_EQ(asset.ActionMaps().size(), 15u);
    EXPECT_EQ(controls.Actions().size(), 76u);
    EXPECT_EQ(controls.bindings().size(), 136u);

    // Comparing the whole map catches a missing, extra or renamed action map as well as a wrong
    // count. Keys are map names, so two maps sharing a name would collapse into one entry and fail
    // the comparison too.
    std::map<std::string, int> perMap;
    for (auto& map : asset.ActionMaps()) perMap[map->Name()] = static_cast<int>(map->Bindings().size());
    EXPECT_EQ(perMap, (std::map<std::string, int>{{"Gameplay", 17},
                                                  {"ButtonPromptMiniGame", 11},
                                                  {"UI", 24},
                                                  {"Achievements", 1},
                                                  {"Lobby", 12},
                                                  {"Hotseat", 31},
                                                  {"Salon", 12},
                                                  {"AvatarCreation", 7},
                                                  {"LevelUp", 1},
                                                  {"GiftShop", 2},
                                                  {"TaxiHome", 1},
                                                  {"BelvyPins", 2},
                                                  {"DailyChallenges", 1},
                                                  {"MainMenu", 5},
                                                  {"Online", 9}}));

    std::map<std::string, int> groups;
    std::set<std::string> ids;
    // One pass gathers both the group tally and the binding ids. The set drops duplicates, which
    // is what the uniqueness check further down relies on.
    for (auto& b : controls.bindings()) {
        ++groups[b.groups];
        ids.insert(b.id);
    }
    // Groups are tallied by their exact text, so ";Gamepad" and "Gamepad" are separate keys. The
    // five counts, 46 + 47 + 6 + 3 + 34, make 136, which leaves no room for a binding with any
    // other group string. Looking up an absent key yields 0, so a renamed group shows up as a
    // count mismatch.
    EXPECT_EQ(groups[";Gamepad"], 46);
    EXPECT_EQ(groups["Gamepad"], 47);
    EXPECT_EQ(groups["MouseKeyboard"], 6);
    EXPECT_EQ(groups["Touchscreen"], 3);
    EXPECT_EQ(groups[""], 34);
    for (auto& map : asset.ActionMaps()) {
        ids.insert(map->Id());
        for (auto& action : map->Actions()) ids.insert(action->Id());
    }
    // Ids must be unique across bindings, actions and maps together, not just within each kind.
    // The full total is 227; a single id used twice would leave 226 in the set.
    EXPECT_EQ(ids.size(), 136u + 76u + 15u);

    EXPECT_EQ(controls.GamepadScheme().bindingGroup, "Gamepad");
    // A fatal assertion, because the next two lines index both devices and must not run on a
    // shorter list.
    ASSERT_EQ(controls.MouseKeyboardScheme().devices.size(), 2u);
    EXPECT_TRUE(controls.MouseKeyboardScheme().devices[0].isOptional);
    EXPECT_FALSE(controls.MouseKeyboardScheme().devices[1].isOptional);
    EXPECT_EQ(controls.TouchscreenScheme().devices[0].devicePath, "<Touchscreen>");
    // Every map starts off.
    for (auto& map : asset.ActionMaps()) EXPECT_FALSE(map->Enabled()) << map->Name();
}

// Samples the typed accessors: properties read through them come from the definition, and the
// references they return are the asset's own objects. Taking addresses proves identity, where
// comparing names would also accept a copy.
TEST_F(ControlsTest, TypedAccessorsNameTheirActions) {
    Controls controls;
    EXPECT_EQ(controls.Gameplay().PrimaryInteractionHold().interactions, "Hold");
    EXPECT_TRUE(controls.Gameplay().PointerPosition().initialStateCheck);
    EXPECT_EQ(controls.Lobby().Phone().Bindings().size(), 3u);
    EXPECT_EQ(&controls.Hotseat().ExitInformation(), controls.FindAction("Hotseat/ExitInformation"));
    EXPECT_EQ(&controls.Online().Get(), controls.asset().FindActionMap("Online"));
    // The map is switched on through its own wrapper but off through the whole Controls object,
    // showing that the outer Disable reaches a map that was enabled individually.
    controls.Salon().Enable();
    EXPECT_TRUE(controls.Salon().Enabled());
    controls.Disable();
    EXPECT_FALSE(controls.Salon().Enabled());
}

// Adding the same handler twice must still give one call per press, and removing it once must stop
// the calls altogether.
TEST_F(ControlsTest, CallbacksRegisterOnceAndLeave) {
    // Counts only the performed phase, so a callback for another phase of the same press does not
    // inflate the number. The instance is declared before the Controls object and is therefore
    // destroyed after it, which keeps the registered pointer valid for as long as Controls exists.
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
    // With two live registrations the single press would have counted 2.
    EXPECT_EQ(taps.count, 1);
    controls.DailyChallenges().RemoveCallbacks(&taps);
    // The button is still held from the first press, so it is released first to make the second
    // one a new press. Without that, an unchanged count would prove nothing about the removal.
    Engine::InputSystem::Release(pad->ButtonSouth());
    Engine::InputSystem::Press(pad->ButtonSouth());
    Flush();
    EXPECT_EQ(taps.count, 1);
}

namespace {
using Accessor = Engine::InputAction* (*)(Controls&);
// Pairs a "Map/Action" path with a function that fetches the same action through the typed
// accessors. A plain function pointer is enough because the lambdas capture nothing; the Controls
// instance is passed in on each call.
struct AccessorCase {
    const char* path;
    Accessor get;
};
// Written out by hand, so a generated accessor bound to the wrong action shows here.
const std::vector<AccessorCase>& AllAccessors() {
    // Built once on the first call and then shared by reference. The rows hold no Controls
    // instance, so the same table serves objects made from different definitions. A new action in
    // the definition needs a row here, or the size check in the test that uses the table fails.
    static const std::vector<AccessorCase> cases = {
        {"Gameplay/PrimaryInteractionTap", [](Controls& c) { return &c.Gameplay().PrimaryInteractionTap(); }},
        {"Gameplay/SecondaryInteractionTap", [](Controls& c) { return &c.Gameplay().SecondaryInteractionTap(); }},
        {"Gameplay/PrimaryInteractionHold", [](Controls& c) { return &c.Gameplay().PrimaryInteractionHold(); }},
        {"Gameplay/PointerPosition", [](Controls& c) { return &c.Gameplay().PointerPosition(); }},
        {"Gameplay/Cheat", [](Controls& c) { return &c.Gameplay().Cheat(); }},
        {"Gameplay/CheatAlt", [](Controls& c) { return &c.Gameplay().CheatAlt(); }},
        {"Gameplay/Pause", [](Controls& c) { return &c.Gameplay().Pause(); }},
        {"Gameplay/NextPage", [](Controls& c) { return &c.Gameplay().NextPage(); }},
        {"Gameplay/PreviousPage", [](Controls& c) { return &c.Gameplay().PreviousPage(); }},
        {"ButtonPromptMiniGame/ButtonPress", [](Controls& c) { return &c.ButtonPromptMiniGame().ButtonPress(); }},
        {"ButtonPromptMiniGame/Navigate", [](Controls& c) { return &c.ButtonPromptMiniGame().Navigate(); }},
        {"ButtonPromptMiniGame/ConfirmCherub", [](Controls& c) { return &c.ButtonPromptMiniGame().ConfirmCherub(); }},
        {"UI/RightClick", [](Controls& c) { return &c.UI().RightClick(); }},
        {"UI/MiddleClick", [](Controls& c) { return &c.UI().MiddleClick(); }},
        {"UI/ScrollWheel", [](Controls& c) { return &c.UI().ScrollWheel(); }},
        {"UI/Click", [](Controls& c) { return &c.UI().Click(); }},
        {"UI/Point", [](Controls& c) { return &c.UI().Point(); }},
        {"UI/Cancel", [](Controls& c) { return &c.UI().Cancel(); }},
        {"UI/Submit", [](Controls& c) { return &c.UI().Submit(); }},
        {"UI/ExtraAction", [](Controls& c) { return &c.UI().ExtraAction(); }},
        {"UI/Navigate", [](Controls& c) { return &c.UI().Navigate(); }},
        {"Achievements/Socials", [](Controls& c) { return &c.Achievements().Socials(); }},
        {"Lobby/Megaphone", [](Controls& c) { return &c.Lobby().Megaphone(); }},
        {"Lobby/Panic", [](Controls& c) { return &c.Lobby().Panic(); }},
        {"Lobby/Phone", [](Controls& c) { return &c.Lobby().Phone(); }},
        {"Lobby/Bell", [](Controls& c) { return &c.Lobby().Bell(); }},
        {"Lobby/LobbyModifier", [](Controls& c) { return &c.Lobby().LobbyModifier(); }},
        {"Lobby/ToggleMap", [](Controls& c) { return &c.Lobby().ToggleMap(); }},
        {"Lobby/PhoneFriend", [](Controls& c) { return &c.Lobby().PhoneFriend(); }},
        {"Hotseat/NextPage", [](Controls& c) { return &c.Hotseat().NextPage(); }},
        {"Hotseat/PreviousPage", [](Controls& c) { return &c.Hotseat().PreviousPage(); }},
        {"Hotseat/Cheat", [](Controls& c) { return &c.Hotseat().Cheat(); }},
        {"Hotseat/Navigate", [](Controls& c) { return &c.Hotseat().Navigate(); }},
        {"Hotseat/SkipClientIntro", [](Controls& c) { return &c.Hotseat().SkipClientIntro(); }},
        {"Hotseat/PinCandidate", [](Controls& c) { return &c.Hotseat().PinCandidate(); }},
        {"Hotseat/Eject", [](Controls& c) { return &c.Hotseat().Eject(); }},
        {"Hotseat/ToggleInformation", [](Controls& c) { return &c.Hotseat().ToggleInformation(); }},
        {"Hotseat/ExitInformation", [](Controls& c) { return &c.Hotseat().ExitInformation(); }},
        {"Hotseat/InfoNext", [](Controls& c) { return &c.Hotseat().InfoNext(); }},
        {"Hotseat/InfoPrevious", [](Controls& c) { return &c.Hotseat().InfoPrevious(); }},
        {"Salon/PreviousPage", [](Controls& c) { return &c.Salon().PreviousPage(); }},
        {"Salon/NextPage", [](Controls& c) { return &c.Salon().NextPage(); }},
        {"Salon/Cheat", [](Controls& c) { return &c.Salon().Cheat(); }},
        {"Salon/ToggleInformation", [](Controls& c) { return &c.Salon().ToggleInformation(); }},
        {"Salon/ExitInformation", [](Controls& c) { return &c.Salon().ExitInformation(); }},
        {"Salon/InfoPrevious", [](Controls& c) { return &c.Salon().InfoPrevious(); }},
        {"Salon/InfoNext", [](Controls& c) { return &c.Salon().InfoNext(); }},
        {"Salon/Advice", [](Controls& c) { return &c.Salon().Advice(); }},
        {"Salon/ChangeStyle", [](Controls& c) { return &c.Salon().ChangeStyle(); }},
        {"Salon/AddTime", [](Controls& c) { return &c.Salon().AddTime(); }},
        {"Salon/Refresh", [](Controls& c) { return &c.Salon().Refresh(); }},
        {"AvatarCreation/NextCategory", [](Controls& c) { return &c.AvatarCreation().NextCategory(); }},
        {"AvatarCreation/PreviousCategory", [](Controls& c) { return &c.AvatarCreation().PreviousCategory(); }},
        {"AvatarCreation/RemoveCategory", [](Controls& c) { return &c.AvatarCreation().RemoveCategory(); }},
        {"AvatarCreation/SearchBarRemoveFilter",
         [](Controls& c) { return &c.AvatarCreation().SearchBarRemoveFilter(); }},
        {"AvatarCreation/SearchBarOpenFilters", [](Controls& c) { return &c.AvatarCreation().SearchBarOpenFilters(); }},
        {"AvatarCreation/ToggleIncompatible", [](Controls& c) { return &c.AvatarCreation().ToggleIncompatible(); }},
        {"AvatarCreation/Randomize", [](Controls& c) { return &c.AvatarCreation().Randomize(); }},
        {"LevelUp/Continue", [](Controls& c) { return &c.LevelUp().Continue(); }},
        {"GiftShop/SkipGiftAndGoToDate", [](Controls& c) { return &c.GiftShop().SkipGiftAndGoToDate(); }},
        {"GiftShop/ChangeSorting", [](Controls& c) { return &c.GiftShop().ChangeSorting(); }},
        {"TaxiHome/TriggerRegina", [](Controls& c) { return &c.TaxiHome().TriggerRegina(); }},
        {"BelvyPins/NextSet", [](Controls& c) { return &c.BelvyPins().NextSet(); }},
        {"BelvyPins/PreviousSet", [](Controls& c) { return &c.BelvyPins().PreviousSet(); }},
        {"DailyChallenges/CollectChallenge", [](Controls& c) { return &c.DailyChallenges().CollectChallenge(); }},
        {"MainMenu/Navigate", [](Controls& c) { return &c.MainMenu().Navigate(); }},
        {"MainMenu/Interact", [](Controls& c) { return &c.MainMenu().Interact(); }},
        {"MainMenu/Cancel", [](Controls& c) { return &c.MainMenu().Cancel(); }},
        {"Online/TriggerFriends", [](Controls& c) { return &c.Online().TriggerFriends(); }},
        {"Online/TriggerSignOut", [](Controls& c) { return &c.Online().TriggerSignOut(); }},
        {"Online/NextCategory", [](Controls& c) { return &c.Online().NextCategory(); }},
        {"Online/PreviousCategory", [](Controls& c) { return &c.Online().PreviousCategory(); }},
        {"Online/AddFriend", [](Controls& c) { return &c.Online().AddFriend(); }},
        {"Online/SendFriendRequest", [](Controls& c) { return &c.Online().SendFriendRequest(); }},
        {"Online/TriggerOnlineSignIn", [](Controls& c) { return &c.Online().TriggerOnlineSignIn(); }},
        {"Online/TriggerOnlineForgottenPassword",
         [](Controls& c) { return &c.Online().TriggerOnlineForgottenPassword(); }},
    };
    return cases;
}

// The definition with every map and every map's actions in reverse order.
std::string ReorderedDefinition() {
    // Works on a parsed copy, so the embedded definition is left untouched.
    auto json = nlohmann::json::parse(Controls::DefinitionJson);
    // Must be a reference; reversing a copy of the array would leave the dumped text in its old
    // order.
    auto& maps = json["maps"];
    std::reverse(maps.begin(), maps.end());
    // Actions listed as A, B, C become C, B, A, so a lookup by index 0 would now find C. The
    // middle item of an odd-length list keeps its index and a list of one is unchanged, so the
    // check depends on the other entries moving. Bindings stay in their original order.
    for (auto& map : maps) std::reverse(map["actions"].begin(), map["actions"].end());
    return json.dump();
}
} // namespace

// Resolves each table row against the default and the reversed definition, so an accessor that
// depended on position would fail in the second round.
TEST_F(ControlsTest, EveryAccessorReachesTheActionItNamesInAnyOrder) {
    auto json = nlohmann::json::parse(Controls::DefinitionJson);
    std::size_t actionCount = 0;
    for (auto& map : json["maps"]) actionCount += map["actions"].size();
    // Ties the handwritten table to the definition's own action count, so an action added without
    // a row stops the test here instead of going unchecked.
    ASSERT_EQ(AllAccessors().size(), actionCount);

    const std::string reordered = ReorderedDefinition();
    // Both sides are dumps from the same library, so formatting and key order cannot make them
    // differ. Comparing with the raw embedded text could pass on whitespace alone, even if nothing
    // had been reordered.
    ASSERT_NE(reordered, json.dump());
    for (const std::string& definition : {std::string(Controls::DefinitionJson), reordered}) {
        Controls controls(definition);
        for (const auto& c : AllAccessors()) {
            Engine::InputAction* action = c.get(controls);
            ASSERT_NE(action, nullptr) << c.path;
            // The accessor and the lookup by path must give the very same object. The name check
            // after it does not depend on FindAction resolving the path correctly: for
            // "Gameplay/Pause" the slash is at index 8, so the text from index 9, "Pause", must be
            // the action's name.
            EXPECT_EQ(action, controls.FindAction(c.path)) << c.path;
            std::string path = c.path;
            EXPECT_EQ(action->Name(), path.substr(path.find('/') + 1)) << c.path;
        }
    }
}

// Checks that each Lobby action calls its own handler method, under both definition orders.
TEST_F(ControlsTest, CallbacksReachTheHandlerOfTheirActionInAnyOrder) {
    // Each override records its own name, so the list shows which methods ran, in what order and
    // how often.
    struct Lobby : Controls::ILobbyActions {
        std::vector<std::string> calls;
        void OnMegaphone(const Controls::CallbackContext&) override { calls.push_back("Megaphone"); }
        void OnPanic(const Controls::CallbackContext&) override { calls.push_back("Panic"); }
        void OnPhone(const Controls::CallbackContext&) override { calls.push_back("Phone"); }
        void OnBell(const Controls::CallbackContext&) override { calls.push_back("Bell"); }
        void OnLobbyModifier(const Controls::CallbackContext&) override { calls.push_back("LobbyModifier"); }
        void OnToggleMap(const Controls::CallbackContext&) override { calls.push_back("ToggleMap"); }
        void OnPhoneFriend(const Controls::CallbackContext&) override { calls.push_back("PhoneFriend"); }
    };
    // This is both the order in which actions are fired and the expected record. It is fixed here,
    // so the expectation stays the same when the definition is reversed.
    const std::vector<std::string> names = {"Megaphone",     "Panic",     "Phone",      "Bell",
                                            "LobbyModifier", "ToggleMap", "PhoneFriend"};
    for (const std::string& definition : {std::string(Controls::DefinitionJson), ReorderedDefinition()}) {
        // A new handler for each definition, so calls recorded in the first round do not carry
        // over into the second.
        Lobby lobby;
        Controls controls(definition);
        controls.Lobby().AddCallbacks(&lobby);
        for (const auto& name : names) {
            Engine::InputAction* action = controls.FindAction("Lobby/" + name);
            ASSERT_NE(action, nullptr) << name;
            // The context is built by hand and the event invoked directly, so this test needs no
            // device, no enabled map and no Flush. It isolates the wiring between action and
            // handler from input processing.
            Controls::CallbackContext context;
            context.action = action;
            context.phase = Engine::InputActionPhase::Performed;
            action->OnPerformed.Invoke(context);
        }
        // Comparing whole lists catches a swapped handler as a wrong entry, a missing one as a
        // shorter list and a double registration as a longer one.
        EXPECT_EQ(lobby.calls, names);
    }
}

// Construction must fail when a named action cannot be found, so the error appears at once and not
// at the first use of an accessor.
TEST_F(ControlsTest, ADefinitionMissingANamedActionIsRefused) {
    auto json = nlohmann::json::parse(Controls::DefinitionJson);
    // Drops only the first Salon action and leaves the other maps intact, so one missing action is
    // enough to cause the refusal. The loop variable is a reference so that the erase changes the
    // document dumped below.
    for (auto& map : json["maps"])
        if (map["name"] == "Salon") map["actions"].erase(map["actions"].begin());
    EXPECT_THROW(Controls controls(json.dump()), QOVA::InputActionNotFound);
    // Text that does not parse must surface as the same exception type, so callers have one error
    // to catch instead of the JSON library's own.
    EXPECT_THROW(Controls controls("not json"), QOVA::InputActionNotFound);
}
