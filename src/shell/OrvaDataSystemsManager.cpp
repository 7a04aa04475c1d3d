/*
 * Starts the story resources, the design tables and the read of the English files together, then
 * lets one routine wait for them frame by frame. That routine installs the strings, marks the
 * systems as initialised, builds the colour cache and runs the queued work. The static instance is
 * how other code reaches the queue. Each wait has a time limit, so a stage that never reports
 * ready delays the queue instead of blocking it.
 */
#include "shell/OrvaDataSystemsManager.h"

#include <memory>

#include <fmt/format.h>

#include "characters/ColorData.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetDatabaseAddressLoader.h"
#include "core/story/OrvaDataResourceManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Wait.h"
#include "model/text/StringsLanguageLoader.h"
#include "platform/Log.h"

namespace QOVA {

void OrvaDataSystemsManager::Initialise() {
    if (_instance && _instance != this) {
        Engine::Destroy(GetGameObject());
        return;
    }
    // A repeated call on the same manager ends here, so the loads and the routine start only once.
    if (_instance == this) return;
    _instance = this;
    _startedAt = std::chrono::steady_clock::now();
    StartStoryResources();
    // Set before the start, because a load that finishes inside StartSpreadsheets clears the flag
    // at once. Setting it afterwards would leave the routine waiting until its time limit.
    _waitingForSpreadsheets = true;
    StartSpreadsheets();
    PrefetchEnglishStrings();
    StartRoutine(WaitForSystemsToInitialiseRoutine());
}

void OrvaDataSystemsManager::CallbackAfterInitialised(Callback callback) {
    if (!_instance) {
        Platform::Log::Error("There is no orva data system manager in the scene.");
        return;
    }
    if (_instance->_allSystemsInitialised) {
        if (callback) callback();
        return;
    }
    _instance->_callbacks.push_back(std::move(callback));
}

void OrvaDataSystemsManager::StartStoryResources() { OrvaData::OrvaDataResourceManager::Init(); }

bool OrvaDataSystemsManager::StoryResourcesInitialised() const {
    return OrvaData::OrvaDataResourceManager::IsInitialised();
}

// The listener is added and removed through this method, so the database must not be swapped while
// a listener is registered, or the removal would go to the wrong one.
SpreadsheetDatabase& OrvaDataSystemsManager::Database() const {
    return _database ? *_database : SpreadsheetDatabase::Instance();
}

void OrvaDataSystemsManager::StartSpreadsheets() {
    auto& database = Database();
    // The listener goes in before Initialise so that a load finishing within that call is still
    // noticed.
    _spreadsheetListener = database.OnFinishedLoading.Add([this] { OnSpreadsheetsLoaded(); });
    database.Initialise("SpreadsheetConfig", std::make_shared<SpreadsheetDatabaseAddressLoader>());
}

void OrvaDataSystemsManager::PrefetchEnglishStrings() {
    _english = std::make_shared<Model::StringsLanguageLoader>();
    _english->Prefetch(Model::GameLanguage::English);
}

void OrvaDataSystemsManager::LoadEnglishStrings(Callback onFinished) {
    // Moving the loader out leaves the member empty, so a further call takes the direct load
    // below.
    if (auto english = std::move(_english)) {
        english->Install(std::move(onFinished));
        return;
    }
    Model::StringsLanguageLoader().LoadDefaultLanguage(std::move(onFinished));
}

void OrvaDataSystemsManager::BuildColourCache() {
    // From the tables just loaded: a cache filled earlier (before the tables were in) would
    // otherwise count as built and keep its missing colours.
    ColorData::Clear();
    ColorData::Init();
}

void OrvaDataSystemsManager::OnSpreadsheetsLoaded() {
    if (_spreadsheetListener) Database().OnFinishedLoading.Remove(_spreadsheetListener);
    // Zero means no listener is registered, which keeps OnDestroy from removing it a second time.
    _spreadsheetListener = 0;
    _waitingForSpreadsheets = false;
}

void OrvaDataSystemsManager::OnDestroy() {
    if (_spreadsheetListener) Database().OnFinishedLoading.Remove(_spreadsheetListener);
    _spreadsheetListener = 0;
    // A surplus manager that destroys itself must not clear the pointer to the one in use.
    if (_instance == this) _instance = nullptr;
}

bool OrvaDataSystemsManager::TimedOut(double since, const std::string& waitingFor) const {
    // Unscaled time keeps the limit independent of the game's time scale. With the default 30
    // seconds, a wait begun at 12 is given up at 42.
    if (Engine::Time::UnscaledTime() - since < _startUpTimeoutSeconds) return false;
    // Without this the queued work (the whole game's start) would wait forever.
    Platform::Log::Error(fmt::format("Data start-up gave up waiting for {0} after {1} s; starting without it.",
                                     waitingFor, _startUpTimeoutSeconds));
    return true;
}

Engine::Routine OrvaDataSystemsManager::WaitForSystemsToInitialiseRoutine() {
    const double tablesSince = Engine::Time::UnscaledTime();
    // Both systems share one limit, measured from the same start, and the message names whichever
    // is still missing.
    while (!StoryResourcesInitialised() || _waitingForSpreadsheets) {
        std::string waitingFor = !StoryResourcesInitialised() && _waitingForSpreadsheets
                                     ? "the story resources and the design tables"
                                 : _waitingForSpreadsheets ? "the design tables"
                                                           : "the story resources";
        if (TimedOut(tablesSince, waitingFor)) break;
        co_await Engine::Wait::NextFrame();
    }

    // The flag is shared with the callback, so a load that finishes after the time limit, when
    // this routine has ended, still writes to live memory.
    auto englishLoaded = std::make_shared<bool>(false);
    LoadEnglishStrings([englishLoaded] { *englishLoaded = true; });
    // The strings get a fresh limit, so with the default the two waits together can last about 60
    // seconds.
    const double stringsSince = Engine::Time::UnscaledTime();
    while (!*englishLoaded) {
        if (TimedOut(stringsSince, "the English strings")) break;
        co_await Engine::Wait::NextFrame();
    }

    // This is reached after a time-out too, so the flag means that the waiting is over, not that
    // each stage succeeded.
    _allSystemsInitialised = true;
    BuildColourCache();
    // The figure includes the colour cache but not the queued callbacks, which run afterwards.
    _startUpMilliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _startedAt).count();
    Platform::Log::Message(fmt::format("Data start-up took {0:.1f} ms.", _startUpMilliseconds));
    RunQueuedCallbacks();
}

void OrvaDataSystemsManager::RunQueuedCallbacks() {
    // Anything queued from here on runs at once, as the systems count as initialised.
    for (std::size_t i = 0; i < _callbacks.size(); ++i) {
        Callback callback = _callbacks[i];
        if (callback) callback();
    }
    _callbacks.clear();
}

} // namespace QOVA
