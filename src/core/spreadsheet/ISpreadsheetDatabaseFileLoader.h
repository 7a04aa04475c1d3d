#pragma once
#include <functional>
#include <string>
#include <utility>

namespace QOVA {

// Where the table database gets its texts from: the run-time asset loader, or authoring tools.
class ISpreadsheetDatabaseFileLoader {
public:
    using Callback = std::function<void(const std::string& text)>;
    // Decoding of a loaded text that needs nothing of the main thread (it must not log).
    using Prepare = std::function<void(const std::string& text)>;
    virtual ~ISpreadsheetDatabaseFileLoader() = default;

    // The path of a table is "DownloadedSheets/<folder>/<name>" when set, the bare name when not.
    virtual bool IncludeFolderInPath() const = 0;
    // Whether configuration rows marked "offline" are loaded.
    virtual bool LoadOfflineFiles() const = 0;
    // Calls back once with the text, or with the empty text when the load fails.
    virtual void LoadFile(const std::string& assetPath, Callback onCompleteCallback) = 0;
    // The same, with prepare run on a loaded, non-empty text before the callback; a loader that reads
    // on a worker prepares there too. By default both run in the callback.
    virtual void LoadFileAndPrepare(const std::string& assetPath, Prepare prepare, Callback onCompleteCallback) {
        LoadFile(assetPath, [prepare = std::move(prepare), callback = std::move(onCompleteCallback)](
                                const std::string& text) {
            if (prepare && !text.empty()) prepare(text);
            if (callback) callback(text);
        });
    }
};

} // namespace QOVA
