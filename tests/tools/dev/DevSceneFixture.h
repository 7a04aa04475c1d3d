/*
 * Sets up the headless game in which developer scenes are tested. The lower fixture restarts the
 * application made by the input fixture and puts input, texts and button sprites on the new one;
 * the upper one adds the design tables, which the tests of a suite share. A test registers its
 * scene and then calls LoadScene, which on success returns with the scene loaded and one frame
 * run.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/spreadsheet/SpreadsheetTable.h"
#include "engine/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "input/InputGameFixture.h"
#include "platform/TextAssets.h"
#include "support/ShippedPack.h"
#include "support/ShippedTexts.h"
#include "support/TableGuard.h"
#include "ui/UIButtonStyles.h"

namespace DevTest {

// A 1280x720 headless game with every virtual device, the input root, the shipped English texts
// and a developer scene loaded by name.
class DevSceneFixture : public QOVATest::InputGameFixture {
protected:
    void SetUp() override {
        InputGameFixture::SetUp();
        // The base fixture has already started the application, so it is shut down and started
        // again with these options. Input is attached to the running application, which is why the
        // reset, the devices and the root follow Init in this order.
        app.Shutdown();
        Engine::Application::Options options;
        options.headless = true;
        ASSERT_TRUE(app.Init(options));
        Engine::InputSystem::Reset();
        Engine::InputSystem::Attach(app, false);
        AddAllDevices();
        CreateRoot();
        QOVATest::UseShippedTexts();
        QOVA::UIButtonStyles::RegisterSkinSprites();
    }
    void TearDown() override {
        QOVA::Model::GameText::Reset();
        InputGameFixture::TearDown();
    }
    // A shipped table, registered until the test ends.
    void UseShippedTable(const std::string& name) {
        auto text = Platform::TextAssets::ReadNow(name);
        ASSERT_TRUE(text) << name;
        auto table = std::make_shared<QOVA::SpreadsheetTable>();
        ASSERT_TRUE(QOVA::SpreadsheetTable::TryFromJson(*text, *table)) << name;
        table->name = name;
        tables.Register(table);
    }
    // Returns void because gtest's ASSERT macros return from the function they stand in; a failure
    // here ends the helper but not the calling test.
    void LoadScene(const std::string& name) {
        auto load = Engine::SceneManager::LoadSceneAsync(name);
        ASSERT_TRUE(app.RunUntil([&] { return load.IsDone(); }, 30));
        ASSERT_TRUE(load.Succeeded()) << name;
        app.RunFrame();
    }
    std::string Selected() const {
        auto* events = Engine::UI::EventSystem::Current();
        auto* selected = events ? events->CurrentSelectedGameObject() : nullptr;
        return selected ? selected->Name() : "";
    }
    QOVATest::TableGuard tables;
};

// A developer scene over the shipped design tables, read once for each suite.
class ShippedPackFixture : public DevSceneFixture {
protected:
    static void SetUpTestSuite() {
        pack = new QOVA::SpreadsheetDatabase();
        packLoaded = QOVATest::LoadShippedPack(*pack);
    }
    static void TearDownTestSuite() {
        delete pack;
        pack = nullptr;
    }
    static inline QOVA::SpreadsheetDatabase* pack = nullptr;
    static inline bool packLoaded = false;
};

} // namespace DevTest
