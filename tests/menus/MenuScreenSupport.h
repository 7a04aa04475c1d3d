#pragma once
#include <gtest/gtest.h>

#include <SDL.h>

#include <initializer_list>
#include <memory>

#include "engine/Application.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "input/InputGameFixture.h"
#include "model/text/GameText.h"
#include "model/text/GameTextStrings.h"
#include "model/text/StringsLanguageLoader.h"
#include "platform/TextAssets.h"
#include "support/TableGuard.h"
#include "ui/UIButtonStyles.h"

namespace MenuTest {

// The shipped English texts of the files, and the buttons' skins.
inline void UseShippedEnglish(std::initializer_list<const char*> files) {
    auto strings = std::make_shared<QOVA::Model::GameTextStrings>();
    for (const char* file : files)
        if (auto csv = Platform::TextAssets::ReadNow(file)) QOVA::Model::StringsLanguageLoader::AddStringsFromFile(*strings, *csv);
    QOVA::Model::GameText::SetStrings(strings);
    QOVA::UIButtonStyles::RegisterSkinSprites();
}

// The shipped tables of those names, registered until the guard goes.
inline void UseShippedTables(QOVATest::TableGuard& guard, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        auto csv = Platform::TextAssets::ReadNow(name);
        ASSERT_TRUE(csv) << name;
        guard.RegisterCsv(name, *csv);
    }
}

// A keyboard and a mouse with the game's input root, so buttons show the keyboard's prompts.
inline void AttachKeyboardAndMouse(Engine::Application& app) {
    Engine::InputSystem::Reset();
    Engine::InputSystem::Attach(app, false);
    Engine::InputSystem::AddDevice<Engine::Keyboard>();
    Engine::InputSystem::AddDevice<Engine::Mouse>();
    QOVATest::CreateInputRoot();
}

// A key pressed and released, as the window delivers it.
inline void PressKey(Engine::Application& app, SDL_Keycode key) {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
        app.RunFrame();
    }
}

} // namespace MenuTest
