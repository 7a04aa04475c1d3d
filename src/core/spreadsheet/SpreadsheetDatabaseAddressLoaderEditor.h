#pragma once
#include "core/spreadsheet/ISpreadsheetDatabaseFileLoader.h"

namespace QOVA {

// The authoring tools' loader: folder paths, no offline tables, and it loads nothing in the game.
class SpreadsheetDatabaseAddressLoaderEditor : public ISpreadsheetDatabaseFileLoader {
public:
    bool IncludeFolderInPath() const override { return true; }
    bool LoadOfflineFiles() const override { return false; }
    // Logs the request and never calls back.
    void LoadFile(const std::string& assetPath, Callback onCompleteCallback) override;
};

} // namespace QOVA
