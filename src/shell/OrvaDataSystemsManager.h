#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace QOVA {

class SpreadsheetDatabase;
namespace Model {
class StringsLanguageLoader;
}

// Brings the game's data up once, before any screen runs: the story resources and the design
// tables side by side, then the English strings, then the colour cache; work queued with
// CallbackAfterInitialised runs, in the order queued, once all of it is ready. The English files
// are read beside the tables and the resources; their table is installed after both.
class OrvaDataSystemsManager : public Engine::Component {
public:
    using Callback = std::function<void()>;

    // A stage that has not reported ready after this long is given up on (logged) and start-up goes on.
    static constexpr double DefaultStartUpTimeoutSeconds = 30.0;

    static OrvaDataSystemsManager* Instance() { return _instance; }

    // Once, from the root object. A second manager destroys its own object.
    void Initialise();
    // At once when the data are ready, else queued; without a manager only an error is logged.
    static void CallbackAfterInitialised(Callback callback);

    bool AllSystemsInitialised() const { return _allSystemsInitialised; }
    bool WaitingForSpreadsheets() const { return _waitingForSpreadsheets; }
    // Real time from Initialise until the data were ready; 0 before.
    double StartUpMilliseconds() const { return _startUpMilliseconds; }

    // The design-table database to fill; the game's own unless set before Initialise.
    void SetSpreadsheetDatabase(SpreadsheetDatabase* database) { _database = database; }
    SpreadsheetDatabase& Database() const;

    double StartUpTimeoutSeconds() const { return _startUpTimeoutSeconds; }
    void SetStartUpTimeoutSeconds(double seconds) { _startUpTimeoutSeconds = seconds; }

protected:
    // The data systems the start-up drives. A test replaces them to choose when each reports ready.
    virtual void StartStoryResources();
    virtual bool StoryResourcesInitialised() const;
    // Calls OnSpreadsheetsLoaded once the design tables are in.
    virtual void StartSpreadsheets();
    // Starts reading the English files, without installing them yet.
    virtual void PrefetchEnglishStrings();
    // Installs the English strings (those prefetched, else read now) and calls back.
    virtual void LoadEnglishStrings(Callback onFinished);
    // The colour cache of the appearance colour tables.
    virtual void BuildColourCache();

    void OnSpreadsheetsLoaded();
    void OnDestroy() override;

private:
    Engine::Routine WaitForSystemsToInitialiseRoutine();
    bool TimedOut(double since, const std::string& waitingFor) const;
    void RunQueuedCallbacks();

    static inline OrvaDataSystemsManager* _instance = nullptr;
    bool _allSystemsInitialised = false;
    bool _waitingForSpreadsheets = false;
    std::vector<Callback> _callbacks;
    SpreadsheetDatabase* _database = nullptr;
    std::shared_ptr<Model::StringsLanguageLoader> _english; // prefetched, until installed
    int _spreadsheetListener = 0;
    double _startUpTimeoutSeconds = DefaultStartUpTimeoutSeconds;
    double _startUpMilliseconds = 0;
    std::chrono::steady_clock::time_point _startedAt;
};

} // namespace QOVA
