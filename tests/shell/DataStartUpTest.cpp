/*
 * Tests the order in which the data start-up joins its parts: story resources and tables in either
 * order, then the English strings, then the colour cache, then the queued callbacks. Most tests
 * drive a scripted manager whose parts become ready on demand and which writes its steps to the
 * shared Journal, so the order can be compared as a list. The last two run the real manager, once
 * with a database of its own and once through the whole boot to the title. Only one manager can be
 * the instance, so a test that builds another destroys the old one before initialising it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "support/screen/ScreenCheck.h"
#include "ShellFixture.h"
#include "characters/ColorData.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "engine/input/InputSystem.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "platform/ContentIndex.h"
#include "platform/DataFolder.h"
#include "platform/MainQueue.h"
#include "platform/PreferenceStore.h"
#include "shell/OrvaDataSystemsManager.h"
#include "shell/PlaceholderSceneRoot.h"
#include "shell/ShellScenes.h"
#include "shell/title/TitleSceneRoot.h"

using namespace ShellTest;
using QOVA::OrvaDataSystemsManager;

namespace DataStartUpTests {

// Data systems that report ready when the test says so.
class ScriptedDataSystems : public OrvaDataSystemsManager {
public:
    // The flags must be set before the step that reads them: tablesAtOnce and answerEnglish are
    // looked at once, when that step starts, while resourcesReady is answered afresh at every
    // query.
    bool resourcesReady = false;
    bool answerEnglish = true;
    bool tablesAtOnce = false;
    int resourceStarts = 0, tableStarts = 0, englishLoads = 0, englishPrefetches = 0;

    // Makes the protected completion call available to the tests, which also call it a second time
    // to check that a repeated signal does no harm.
    void FinishTables() { OnSpreadsheetsLoaded(); }

protected:
    void StartStoryResources() override { ++resourceStarts; }
    bool StoryResourcesInitialised() const override { return resourcesReady; }
    void StartSpreadsheets() override {
        ++tableStarts;
        // The completion arrives inside the start call, before Initialise has returned, so the
        // manager must already be able to take it.
        if (tablesAtOnce) OnSpreadsheetsLoaded();
    }
    void PrefetchEnglishStrings() override { ++englishPrefetches; }
    void LoadEnglishStrings(Callback onFinished) override {
        ++englishLoads;
        Journal().push_back("english");
        // Without the answer the callback is dropped, and the start-up can only go on through its
        // time-out.
        if (answerEnglish) onFinished();
    }
    // Builds no colours and only marks the step, so these tests need no tables.
    void BuildColourCache() override { Journal().push_back("colour"); }
};

class DataStartUpTest : public EngineTest::EngineFixture {
protected:
    // The manager is created but not initialised, which leaves each test time to set flags, the
    // time-out or another manager.
    void SetUp() override {
        EngineFixture::SetUp();
        Journal().clear();
        data = Engine::GameObject::Create("Data")->AddComponent<ScriptedDataSystems>();
    }
    ScriptedDataSystems* data = nullptr;
};

// Each round uses a fresh manager and delivers the two signals in another order; the English
// strings must be loaded exactly once, whichever comes last.
TEST_F(DataStartUpTest, EitherOrderOfResourcesAndTablesLoadsEnglishOnce) {
    enum Order { TablesFirst, ResourcesFirst, SameFrame, BothBeforeTheFirstCheck };
    for (Order order : {TablesFirst, ResourcesFirst, SameFrame, BothBeforeTheFirstCheck}) {
        SCOPED_TRACE(order);
        auto* manager = Engine::GameObject::Create("Data")->AddComponent<ScriptedDataSystems>();
        // The old manager goes before Initialise is called on the new one, which would otherwise
        // remove itself as a second instance. In the first round the old one is the manager from
        // SetUp, later the one of the round before.
        if (Engine::GameObject* old = data ? data->GetGameObject() : nullptr) Engine::DestroyImmediate(old);
        data = manager;
        if (order == BothBeforeTheFirstCheck) {
            manager->resourcesReady = true;
            manager->tablesAtOnce = true;
        }
        manager->Initialise();
        EXPECT_EQ(manager->resourceStarts, 1);
        EXPECT_EQ(manager->tableStarts, 1);
        // The English files are read beside both; they are installed only after.
        EXPECT_EQ(manager->englishPrefetches, 1);
        // In the fourth order the tables have already finished inside Initialise, so there is
        // nothing left to wait for.
        if (order != BothBeforeTheFirstCheck) {
            EXPECT_TRUE(manager->WaitingForSpreadsheets());
        }
        app.RunFrames(3);
        if (order == TablesFirst || order == SameFrame) manager->FinishTables();
        if (order == ResourcesFirst || order == SameFrame) manager->resourcesReady = true;
        app.RunFrames(3);
        // The comparison adds 1 for the two orders in which both signals are in by now. With
        // TablesFirst or ResourcesFirst one half is still open, so the count must be 0.
        EXPECT_EQ(manager->englishLoads, 0 + (order == SameFrame || order == BothBeforeTheFirstCheck));
        // Both signals are given again whatever came before: this completes the two open orders
        // and repeats the signal in the others, where the count must stay at 1.
        manager->FinishTables();
        manager->resourcesReady = true;
        app.RunFrames(5);
        EXPECT_EQ(manager->englishLoads, 1);
        EXPECT_TRUE(manager->AllSystemsInitialised());
        EXPECT_GT(manager->StartUpMilliseconds(), 0.0);
    }
}

// Callbacks queued before the end are held back until the colour cache is built, so they may use
// the colours.
TEST_F(DataStartUpTest, QueuedCallbacksRunInOrderAfterTheColourCacheAndLaterOnesAtOnce) {
    data->Initialise();
    OrvaDataSystemsManager::CallbackAfterInitialised([] {
        Journal().push_back("A");
        // Queued while the queue runs: the systems count as ready, so it runs at once.
        OrvaDataSystemsManager::CallbackAfterInitialised([] { Journal().push_back("A2"); });
    });
    // An empty callback is accepted and must neither stop the queue nor disturb the order of its
    // neighbours.
    OrvaDataSystemsManager::CallbackAfterInitialised(nullptr);
    OrvaDataSystemsManager::CallbackAfterInitialised([] { Journal().push_back("B"); });
    app.RunFrames(2);
    EXPECT_TRUE(Journal().empty());
    data->resourcesReady = true;
    data->FinishTables();
    // The capture begins before the frames in which the start-up can end, since the duration is
    // logged there.
    QOVATest::LogCapture log;
    app.RunFrames(2);
    // A2 stands before B because it was run inside A and not added to the end of the queue.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"english", "colour", "A", "A2", "B"}));
    EXPECT_TRUE(log.Contains("Data start-up took "));
    Journal().clear();
    OrvaDataSystemsManager::CallbackAfterInitialised([] { Journal().push_back("C"); });
    EXPECT_EQ(Journal(), std::vector<std::string>{"C"});
}

// Without an initialised manager the callback is neither run nor kept, as the flag stays false.
// The manager from SetUp exists here but does not count until Initialise.
TEST_F(DataStartUpTest, WithoutAManagerOnlyAnErrorIsLoggedAndASecondManagerRemovesItself) {
    QOVATest::LogCapture log;
    bool ran = false;
    OrvaDataSystemsManager::CallbackAfterInitialised([&] { ran = true; });
    EXPECT_FALSE(ran);
    EXPECT_TRUE(log.Contains("There is no orva data system manager in the scene."));

    data->Initialise();
    auto* second = Engine::GameObject::Create("Second")->AddComponent<ScriptedDataSystems>();
    // The reference turns empty when the object is destroyed, so it can be asked after the frame,
    // when the raw pointer may no longer be used.
    Engine::ObjectRef<Engine::GameObject> secondObject(second->GetGameObject());
    second->Initialise();
    EXPECT_EQ(second->resourceStarts, 0);
    app.RunFrame();
    EXPECT_TRUE(secondObject.IsEmpty());
    EXPECT_EQ(OrvaDataSystemsManager::Instance(), data);
}

// The resources never report ready here, yet the game's callback must still run, after the English
// strings and the colours as usual.
TEST_F(DataStartUpTest, ASystemThatNeverReportsReadyEndsStartUpWithAnErrorAfterTheTimeOut) {
    data->SetStartUpTimeoutSeconds(0.5);
    data->tablesAtOnce = true;
    data->Initialise();
    OrvaDataSystemsManager::CallbackAfterInitialised([] { Journal().push_back("game"); });
    QOVATest::LogCapture log;
    // The first 20 frames must end before the 0.5 s are over and the next 20 after it, so the test
    // relies on a frame step of at least 0.0125 s and less than 0.025 s.
    app.RunFrames(20);
    EXPECT_TRUE(Journal().empty());
    app.RunFrames(20);
    EXPECT_TRUE(log.Contains("Data start-up gave up waiting for the story resources after 0.5 s"));
    EXPECT_EQ(Journal(), (std::vector<std::string>{"english", "colour", "game"}));

    // The English strings are given up on the same way.
    Engine::DestroyImmediate(data->GetGameObject());
    Journal().clear();
    data = Engine::GameObject::Create("Data")->AddComponent<ScriptedDataSystems>();
    data->SetStartUpTimeoutSeconds(0.5);
    // Resources and tables are both in at once, so the unanswered English load is the only thing
    // left to wait for.
    data->resourcesReady = true;
    data->answerEnglish = false;
    data->tablesAtOnce = true;
    data->Initialise();
    OrvaDataSystemsManager::CallbackAfterInitialised([] { Journal().push_back("game"); });
    app.RunFrames(40);
    EXPECT_TRUE(log.Contains("gave up waiting for the English strings"));
    // "english" is in the journal although no answer came, because the scripted load writes it
    // when it is asked.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"english", "colour", "game"}));
}

TEST_F(DataStartUpTest, AGivenTableDatabaseIsFilledInsteadOfTheGamesOwn) {
    Platform::ContentIndex::Rescan();
    Platform::MainQueue::Clear();
    QOVA::SpreadsheetDatabase database;
    // Earlier tests may have filled the game's database, so the state before is remembered and
    // compared instead of expecting an absent table.
    const bool gameHadTables = QOVA::SpreadsheetDatabase::Instance().DoesTableExist("restaurants");
    auto* manager = Engine::GameObject::Create("Own")->AddComponent<OrvaDataSystemsManager>();
    Engine::DestroyImmediate(data->GetGameObject());
    manager->SetSpreadsheetDatabase(&database);
    manager->Initialise();
    ASSERT_TRUE(app.RunUntil([&] { return manager->AllSystemsInitialised(); }, 30));
    EXPECT_TRUE(database.IsInitialised());
    EXPECT_TRUE(database.DoesTableExist("restaurants"));
    EXPECT_EQ(QOVA::SpreadsheetDatabase::Instance().DoesTableExist("restaurants"), gameHadTables);
    // The manager was given the address of a local database, so it is destroyed while that
    // database still exists.
    Engine::DestroyImmediate(manager->GetGameObject());
}

// The game as it starts: the boot scene, the root object and the data start-up over the shipped pack.
// Its data folder is a fresh one, so the title finds no save and no stored language.
class BootTest : public EngineTest::InputFixture {
protected:
    // The store is reloaded after the folder has changed, so that it holds the preferences of the
    // fresh folder and not those read before.
    void SetUp() override {
        InputFixture::SetUp();
        _previousFolder = Platform::DataFolder::PersistentPath();
        Platform::DataFolder::SetPersistentPath(_folder.Path());
        Platform::PreferenceStore::Reload();
    }
    // The path is put back only after the fixture has been taken down, and the store is reloaded
    // once more so that later tests see the former preferences.
    void TearDown() override {
        InputFixture::TearDown();
        Platform::DataFolder::SetPersistentPath(_previousFolder);
        Platform::PreferenceStore::Reload();
    }
    QOVATest::TempDir _folder;
    std::string _previousFolder;
};

TEST_F(BootTest, TheShippedPackStartsUpAndTheGameReachesTheTitle) {
    Platform::ContentIndex::Rescan();
    Platform::MainQueue::Clear();
    QOVATest::LogCapture log;
    QOVA::ShellScenes::Register();
    Engine::SceneManager::LoadSceneAsync(QOVA::ShellScenes::BootScene);
    // The title counts as reached only when the scene change is over as well; the root alone could
    // be found while the change is still running.
    auto atTitle = [] {
        auto* top = QOVA::Top::Instance();
        QOVA::TitleSceneRoot* title = nullptr;
        return top && !top->IsChangingScene() && top->TryGetSceneRoot(title, false);
    };
    ASSERT_TRUE(app.RunUntil(atTitle, 300));

    auto* data = OrvaDataSystemsManager::Instance();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->AllSystemsInitialised());
    EXPECT_TRUE(log.Contains("Data start-up took "));
    EXPECT_TRUE(log.Contains("Loading first boot scene TitleSet"));
    // Comparing with an empty list instead of counting makes a failure print the error texts
    // themselves.
    EXPECT_EQ(log.Texts(Platform::LogLevel::Error), std::vector<std::string>{});
    EXPECT_FALSE(Engine::SceneManager::IsLoaded(QOVA::ShellScenes::BootScene));
    EXPECT_NE(QOVA::Model::GameState::Current(), nullptr);
    EXPECT_FALSE(QOVA::Top::Instance()->GetInputManager()->IsInputFrozen());

    // Every shipped table is listed in the configuration and loaded, the English text and the colours are in.
    std::set<std::string> shipped;
    // The expected names come from the folder itself, so a newly shipped table is checked without
    // a change here. SpreadsheetConfig is left out because it is the list and not a table of the
    // game.
    for (const auto& entry : std::filesystem::directory_iterator(std::string(QOVA_CONTENT_DIR) + "/tables"))
        if (entry.path().stem() != "SpreadsheetConfig") shipped.insert(entry.path().stem().string());
    auto& database = QOVA::SpreadsheetDatabase::Instance();
    for (const auto& name : shipped) EXPECT_TRUE(database.DoesTableExist(name)) << name;
    EXPECT_TRUE(database.IsInitialised());
    EXPECT_EQ(QOVA::Model::GameText::GetString("#restaurantBritish"), "The Crown & Anchor");
    EXPECT_TRUE(QOVA::ColorData::IsInitialised());
    EXPECT_FALSE(QOVA::ColorData::GetClothesColorDataArray("inner_clothes_clothes_colors").empty());

    app.RunFrame();
    QOVATest::Screen::Shot("boot_title");
}

} // namespace DataStartUpTests
