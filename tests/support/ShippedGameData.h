#pragma once
#include <memory>
#include <string>

#include "characters/ColorData.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/story/OrvaDataResourceManager.h"
#include "model/characters/generation/ColorData.h"
#include "model/state/GameSettings.h"
#include "model/text/GameText.h"
#include "model/text/GameTextStrings.h"
#include "model/text/StringsLanguageLoader.h"
#include "platform/ContentIndex.h"
#include "platform/DataFolder.h"
#include "platform/MainQueue.h"
#include "platform/PreferenceStore.h"
#include "platform/TextAssets.h"
#include "support/ShippedPack.h"

namespace QOVATest {

// What a screen test of the date or the agency starts from: a persistent folder of its own, fresh
// settings, the shipped tables (read once per process), colours, the English texts and the story
// resources. False when the shipped tables could not be read.
inline bool BootShippedGameData(const std::string& persistentFolder, bool& packLoaded) {
    Platform::DataFolder::SetPersistentPath(persistentFolder);
    Platform::PreferenceStore::Reload();
    QOVA::Model::GameSettings::SetCurrent(std::make_shared<QOVA::Model::GameSettings>());
    if (!packLoaded) packLoaded = LoadShippedPack(QOVA::SpreadsheetDatabase::Instance());
    if (!packLoaded) return false;
    Platform::ContentIndex::Rescan();
    Platform::MainQueue::Clear();
    QOVA::Model::ColorData::Init();
    QOVA::ColorData::Clear();
    QOVA::ColorData::Init();
    auto strings = std::make_shared<QOVA::Model::GameTextStrings>();
    for (auto& file : QOVA::Model::StringsLanguageLoader::GetFileNamesForLanguage(QOVA::Model::GameLanguage::English))
        if (auto text = Platform::TextAssets::ReadNow(file))
            QOVA::Model::StringsLanguageLoader::AddStringsFromFile(*strings, *text);
    QOVA::Model::GameText::SetStrings(strings);
    OrvaData::OrvaDataResourceManager::Init();
    for (int i = 0; i < 600 && !OrvaData::OrvaDataResourceManager::IsInitialised(); ++i) Platform::MainQueue::Drain();
    return true;
}

} // namespace QOVATest
