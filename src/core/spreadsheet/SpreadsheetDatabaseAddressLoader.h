#pragma once
#include "core/spreadsheet/ISpreadsheetDatabaseFileLoader.h"

namespace QOVA {

// The run-time loader: a table's path is its content address (the bare table name), loaded as a
// text asset; completes on a later main-queue drain.
class SpreadsheetDatabaseAddressLoader : public ISpreadsheetDatabaseFileLoader {
public:
    bool IncludeFolderInPath() const override { return false; }
    bool LoadOfflineFiles() const override { return true; }
    void LoadFile(const std::string& assetPath, Callback onCompleteCallback) override;
    void LoadFileAndPrepare(const std::string& assetPath, Prepare prepare, Callback onCompleteCallback) override;
};

} // namespace QOVA
