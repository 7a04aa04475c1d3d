/*
 * Checks how a scene's story node handlers are registered, remembered and cleared again. A handler
 * component receives a register in Setup, passes its node names on to it and keeps a list of them
 * for removal. The fake register logs the calls, so the tests can compare their order and number
 * through clean-up, destruction and the loss of the register itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/helpers/SceneNodeHandler.h"
#include "core/story/INodeHandlerRegister.h"
#include "engine/EngineFixture.h"
#include "engine/ObjectRef.h"

using namespace QOVA;

namespace {
using SceneNodeHandlerTest = EngineTest::EngineFixture;

// Keeps what was registered and writes every call down.
class FakeRegister : public INodeHandlerRegister {
public:
    // The name is added even if it is already there, so registering a kind twice shows up as two
    // entries.
    void RegisterNodeHandler(const std::string& nodeName, OrvaData::ProcessStoryNodeHandler /*handler*/) override {
        calls.push_back("register " + nodeName);
        kinds.push_back(nodeName);
    }
    void ClearNodeHandler(const std::string& nodeName) override {
        calls.push_back("clear " + nodeName);
        // Removes every entry with this name at once. A second clear of the same name is still
        // logged as a call but finds nothing to erase.
        std::erase(kinds, nodeName);
    }
    // The full history of calls, which never shrinks, while the list below it holds what is
    // registered now.
    std::vector<std::string> calls;
    std::vector<std::string> kinds;
};

class DateHandler : public SceneNodeHandler {
public:
    // The base has to run first because it stores the register. Without one, SetNodeHandler does
    // nothing, and both names would be lost.
    void Setup(INodeHandlerRegister& handlerRegister) override {
        SceneNodeHandler::Setup(handlerRegister);
        SetNodeHandler("Mid Date Dilemma", [](OrvaData::StoryContext&) {});
        SetNodeHandler("End Date Dilemma", [](OrvaData::StoryContext&) {});
    }
    void OnSceneLoaded(Engine::GameObject* root) override { loadedWith = root; }
    void RemoveHandlers() override {
        ++removals;
        SceneNodeHandler::RemoveHandlers();
    }
    Engine::GameObject* loadedWith = nullptr;
    int removals = 0;
};
} // namespace

// Setting a handler before Setup is harmless: it is neither passed on nor listed for removal.
TEST_F(SceneNodeHandlerTest, WithoutSetupNothingIsRegisteredOrRemembered) {
    auto* handler = Engine::GameObject::Create("Handlers")->AddComponent<SceneNodeHandler>();
    handler->SetNodeHandler("prototype", [](OrvaData::StoryContext&) {});
    EXPECT_TRUE(handler->HandlersToRemove().empty());
    EXPECT_EQ(handler->Register(), nullptr);
}

TEST_F(SceneNodeHandlerTest, SetupRegistersAndCleanupRemovesInOrder) {
    FakeRegister reg;
    Engine::GameObject* root = Engine::GameObject::Create("Date");
    auto* handler = root->AddComponent<DateHandler>();
    handler->OnSceneLoaded(root);
    EXPECT_EQ(handler->loadedWith, root);
    handler->Setup(reg);
    handler->SetNodeHandler("Mid Date Dilemma", [](OrvaData::StoryContext&) {}); // the same kind twice
    // Two names from Setup plus the repeated one make three, so duplicates are not merged.
    EXPECT_EQ(reg.kinds.size(), 3u);
    handler->Cleanup();
    // Clearing follows the order of registration and repeats the duplicate, giving one clear for
    // each register call.
    EXPECT_EQ(reg.calls, (std::vector<std::string>{"register Mid Date Dilemma", "register End Date Dilemma",
                                                   "register Mid Date Dilemma", "clear Mid Date Dilemma",
                                                   "clear End Date Dilemma", "clear Mid Date Dilemma"}));
    EXPECT_TRUE(handler->HandlersToRemove().empty());
    EXPECT_EQ(handler->Register(), &reg); // it keeps the register after a removal
    handler->Setup(reg);                  // and may be set up again
    // The count is 2 and not 5, because clean-up emptied the list before the second Setup filled
    // it.
    EXPECT_EQ(handler->HandlersToRemove().size(), 2u);
}

TEST_F(SceneNodeHandlerTest, DestroyingTheComponentRemovesItsKinds) {
    FakeRegister reg;
    auto* handler = Engine::GameObject::Create("Date")->AddComponent<DateHandler>();
    handler->Setup(reg);
    Engine::ObjectRef<DateHandler> ref(handler);
    // Destruction takes effect during the next frame, so the reference is tested after that frame
    // has run.
    Engine::Destroy(handler->GetGameObject());
    app.RunFrame();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(reg.kinds.empty());
    // Two registrations and two clears make four. Clearing the same names twice would give six.
    EXPECT_EQ(reg.calls.size(), 4u); // removed once, not again by the base's own clean-up
}

TEST_F(SceneNodeHandlerTest, ARegisterThatIsGoneIsNotCalled) {
    auto reg = std::make_unique<FakeRegister>();
    auto* handler = Engine::GameObject::Create("Date")->AddComponent<DateHandler>();
    handler->Setup(*reg);
    // The register dies before the handler that uses it. The handler must notice and report null,
    // because calling through a stale pointer during the destruction below would be undefined
    // behaviour.
    reg.reset();
    EXPECT_EQ(handler->Register(), nullptr);
    Engine::DestroyImmediate(handler->GetGameObject()); // nothing to call into
}
