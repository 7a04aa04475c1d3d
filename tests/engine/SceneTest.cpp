/*
 * Checks how scenes, text assets and templates are loaded, unloaded and looked up by name or
 * address. The Async calls and the Assets loaders only file a request: the tests look at the state
 * right after the call, run one frame with app.RunFrame(), then look again at the operation or the
 * flags set by the callback. CreateScene and Instantiate act at once and need no frame. Scenes,
 * templates and the active scene are reached through static calls, so the objects made in a test
 * meet each other there. Failures are checked twice, in the result handed back and in the captured
 * log.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/ObjectRef.h"
#include "engine/SceneManager.h"
#include "engine/SceneRegistry.h"
#include "engine/TemplateRegistry.h"
#include "engine/Wait.h"
#include "engine/assets/Assets.h"
#include "support/LogCapture.h"

using namespace Engine;
using EngineTest::EngineFixture;

namespace {
// Carries no data; finding it on an object proves that the registered builder ran on that object.
struct Marker : Component {};

// The name is captured by value because the builder runs later, when the scene loads, and the
// caller's string may be gone by then. The root is called after the scene: "Lobby" gives
// "LobbyRoot", which lets a test find the root of one scene among several.
void RegisterPlain(const std::string& name) {
    SceneRegistry::Register(name, [name](Scene&) { GameObject::Create(name + "Root")->AddComponent<Marker>(); });
}
} // namespace

TEST_F(EngineFixture, SceneLoadsByNameOnALaterFrame) {
    RegisterPlain("Lobby");
    auto op = SceneManager::LoadSceneAsync("Lobby");
    // Nothing is loaded inside the call itself, so a caller can still attach a handler before the
    // outcome is known.
    EXPECT_FALSE(SceneManager::IsLoaded("Lobby"));
    app.RunFrame();
    EXPECT_TRUE(op.IsDone());
    EXPECT_TRUE(op.Succeeded());
    EXPECT_TRUE(SceneManager::IsLoaded("Lobby"));
    EXPECT_EQ(SceneManager::ActiveScene()->Name(), "Lobby"); // the first scene becomes active
    Scene* lobby = SceneManager::GetSceneByName("Lobby");
    // An ASSERT, because the next line reads element 0 and must not run on an empty list.
    ASSERT_EQ(lobby->RootCount(), 1u);
    EXPECT_EQ(lobby->RootObjects()[0]->Name(), "LobbyRoot");
}

TEST_F(EngineFixture, MissingSceneCompletesWithFailureAndAnError) {
    QOVATest::LogCapture log;
    auto op = SceneManager::LoadSceneAsync("NoSuchScene");
    bool called = false;
    // The handler is attached after the request and still hears of the failure, since completion
    // waits for the frame. It captures locals by reference, which holds because the frame runs
    // inside this test.
    op.OnCompleted([&](const AsyncOperation& o) {
        called = true;
        EXPECT_FALSE(o.Succeeded());
        EXPECT_NE(o.Error().find("NoSuchScene"), std::string::npos);
    });
    EXPECT_FALSE(called);
    app.RunFrame();
    EXPECT_TRUE(called);
    EXPECT_EQ(log.Texts(Platform::LogLevel::Error).size(), 1u);
    EXPECT_TRUE(log.Contains("NoSuchScene"));
}

TEST_F(EngineFixture, RoutineAwaitsASceneLoad) {
    RegisterPlain("Agency");
    struct Loader : Component {
        bool loaded = false;
        long long frame = 0;
    };
    auto* loader = GameObject::Create("Loader")->AddComponent<Loader>();
    // The loader is passed as a parameter, not captured. The lambda is a temporary that is gone
    // after this statement, while the routine resumes on a later frame; parameters are copied into
    // the coroutine's own frame, but captures would be left dangling.
    loader->StartRoutine([](Loader* l) -> Routine {
        co_await SceneManager::LoadSceneAsync("Agency");
        l->loaded = SceneManager::IsLoaded("Agency");
        l->frame = Time::FrameCount();
    }(loader));
    ASSERT_TRUE(app.RunUntil([&] { return loader->loaded; }, 10));
    EXPECT_EQ(loader->frame, 1); // asked for before the first frame, done on it
}

TEST_F(EngineFixture, UnloadDestroysTheSceneObjectsButNotPersistentOnes) {
    RegisterPlain("Date");
    RegisterPlain("Town");
    SceneManager::LoadSceneAsync("Date");
    SceneManager::LoadSceneAsync("Town");
    app.RunFrame();
    ASSERT_EQ(SceneManager::SceneCount(), 2);
    GameObject* keeper = GameObject::Create("_Singletons");
    SceneManager::MarkPersistent(keeper);
    // Created after its parent was marked, the child still lands in the parent's persistent scene,
    // as the scene comparison further down confirms.
    GameObject* keptChild = GameObject::Create("Kept", &keeper->GetTransform());
    // ObjectRef turns false once its object is destroyed, which a raw pointer can't tell. The
    // checks after the unload rely on that.
    ObjectRef<GameObject> keeperRef(keeper), childRef(keptChild);
    ObjectRef<GameObject> dateRoot(GameObject::Find("DateRoot"));
    ASSERT_TRUE(dateRoot);

    auto a = SceneManager::UnloadSceneAsync("Date");
    auto b = SceneManager::UnloadSceneAsync("Town");
    EXPECT_TRUE(dateRoot); // on a later frame
    app.RunFrame();
    EXPECT_TRUE(a.Succeeded());
    EXPECT_TRUE(b.Succeeded());
    // The keeper's scene still exists here but is not counted: persistent objects leave the count
    // at 0.
    EXPECT_EQ(SceneManager::SceneCount(), 0);
    EXPECT_FALSE(dateRoot);
    EXPECT_TRUE(keeperRef);
    EXPECT_TRUE(childRef);
    EXPECT_EQ(GameObject::Find("Kept"), keptChild);
    EXPECT_TRUE(keeper->GetScene()->IsPersistent());
    EXPECT_EQ(keptChild->GetScene(), keeper->GetScene());

    // Reloading works, and the persistent object is still found among all scenes.
    SceneManager::LoadSceneAsync("Date");
    app.RunFrame();
    EXPECT_TRUE(SceneManager::IsLoaded("Date"));
    EXPECT_NE(GameObject::Find("_Singletons"), nullptr);
}

TEST_F(EngineFixture, UnloadingAMissingSceneFails) {
    QOVATest::LogCapture log;
    auto op = SceneManager::UnloadSceneAsync("Ghost");
    app.RunFrame();
    EXPECT_TRUE(op.IsDone());
    EXPECT_FALSE(op.Succeeded());
    EXPECT_TRUE(log.Contains("Ghost"));
}

TEST_F(EngineFixture, ActiveSceneAndNewObjects) {
    Scene* first = SceneManager::CreateScene("First");
    Scene* second = SceneManager::CreateScene("Second");
    // A second scene does not take over: the first stays active until SetActiveScene is called.
    // New objects go to whichever scene is active at that moment.
    EXPECT_EQ(SceneManager::ActiveScene(), first);
    EXPECT_EQ(GameObject::Create("InFirst")->GetScene(), first);
    EXPECT_TRUE(SceneManager::SetActiveScene(second));
    EXPECT_EQ(GameObject::Create("InSecond")->GetScene(), second);
    // Unloading the active scene must not leave none active while another is loaded, so the role
    // falls back to the first one.
    SceneManager::UnloadSceneAsync(second);
    app.RunFrame();
    EXPECT_EQ(SceneManager::ActiveScene(), first);
}

TEST_F(EngineFixture, TextAssetsLoadByAddressOnALaterFrame) {
    QOVATest::LogCapture log;
    bool called = false;
    Assets::LoadText("no_such_text_asset", [&](bool ok, const TextAsset& asset, const std::string& error) {
        called = true;
        EXPECT_FALSE(ok);
        // The callback gets an asset reference on failure too, with empty text, so ok is what
        // tells a failed load from an empty file.
        EXPECT_TRUE(asset.text.empty());
        EXPECT_FALSE(error.empty());
    });
    EXPECT_FALSE(called);
    app.RunFrame();
    EXPECT_TRUE(called);
    EXPECT_EQ(log.Texts(Platform::LogLevel::Error).size(), 1u);
}

TEST_F(EngineFixture, TemplatesLoadAndInstantiateByAddress) {
    QOVATest::LogCapture log;
    // The builder receives a root that already exists and only fills it. The root's name is the
    // last part of the address: "Prefabs/Card" gives "Card".
    TemplateRegistry::Register("Prefabs/Card", [](GameObject& root) {
        root.AddComponent<Marker>();
        GameObject::Create("Face", &root.GetTransform());
    });
    GameObject* parent = GameObject::Create("Table");
    bool ok = false;
    Assets::LoadTemplate("Prefabs/Card", [&](bool success, const ObjectTemplate& t, const std::string&) {
        // The checks in this callback count only if it is called at all; ok, tested after the
        // frame, shows that it was.
        ok = success;
        GameObject* card = GameObject::Instantiate(t, &parent->GetTransform());
        EXPECT_EQ(card->Name(), "Card");
        EXPECT_NE(card->GetComponent<Marker>(), nullptr);
        EXPECT_EQ(card->GetTransform().Parent(), &parent->GetTransform());
    });
    app.RunFrame();
    EXPECT_TRUE(ok);
    // Instantiating by address answers at once with null and logs one error. The failed
    // LoadTemplate below logs another, which makes the two expected at the end.
    EXPECT_EQ(GameObject::Instantiate("Prefabs/Missing"), nullptr);
    bool failed = false;
    Assets::LoadTemplate("Prefabs/Missing",
                         [&](bool success, const ObjectTemplate&, const std::string&) { failed = !success; });
    app.RunFrame();
    EXPECT_TRUE(failed);
    EXPECT_EQ(log.Texts(Platform::LogLevel::Error).size(), 2u);
}

TEST_F(EngineFixture, UnloadingTheSameSceneTwiceFailsTheSecondTime) {
    QOVATest::LogCapture log;
    Scene* scene = SceneManager::CreateScene("Twice");
    GameObject::Create("Thing", *scene);
    auto first = SceneManager::UnloadSceneAsync(scene);
    // Both requests are filed before either is carried out, so the second is accepted here and
    // fails only when its turn comes and the scene is already gone.
    auto second = SceneManager::UnloadSceneAsync(scene);
    app.RunFrame();
    EXPECT_TRUE(first.Succeeded());
    EXPECT_TRUE(second.IsDone());
    EXPECT_FALSE(second.Succeeded());
    EXPECT_FALSE(SceneManager::IsLoaded("Twice"));
    auto third = SceneManager::UnloadSceneAsync(scene); // gone by now
    app.RunFrame();
    EXPECT_FALSE(third.Succeeded());
    // One error for the second request and one for the third; the successful first logs none.
    EXPECT_EQ(log.Texts(Platform::LogLevel::Error).size(), 2u);
}

TEST_F(EngineFixture, ScenesLoadByAddressWithACallback) {
    QOVATest::LogCapture log;
    RegisterPlain("Salon");
    Scene* loaded = nullptr;
    bool missingFailed = false;
    std::string missingError;
    Assets::LoadScene("Salon", [&](bool ok, Scene* scene, const std::string&) {
        if (ok) loaded = scene;
    });
    Assets::LoadScene("Nowhere", [&](bool ok, Scene* scene, const std::string& error) {
        // A failed scene load must give both signs: ok is false and the scene pointer is null.
        missingFailed = !ok && scene == nullptr;
        missingError = error;
    });
    EXPECT_EQ(loaded, nullptr);
    app.RunFrame();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Name(), "Salon");
    EXPECT_TRUE(missingFailed);
    EXPECT_NE(missingError.find("Nowhere"), std::string::npos);
}
