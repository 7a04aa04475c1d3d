#pragma once
#include <functional>
#include <string>

namespace QOVA {

// Where the table database gets its texts from: the run-time asset loader, or authoring tools.
class ISpreadsheetDatabaseFileLoader {
public:
    using Callback = std::function<void(const std::string& text)>;
    virtual ~ISpreadsheetDatabaseFileLoader() = default;

    // The path of a table is "DownloadedSheets/<folder>/<name>" when set, the bare name when not.
    virtual bool IncludeFolderInPath() const = 0;
    // Whether configuration rows marked "offline" are loaded.
    virtual bool LoadOfflineFiles() const = 0;
    // Calls back once with the text, or with the empty text when the load fails.
    virtual void LoadFile(const std::string& assetPath, Callback onCompleteCallback) = 0;
};

} // namespace QOVA
