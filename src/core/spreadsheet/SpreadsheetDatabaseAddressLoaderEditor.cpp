/*
 * Answers each load request with an error log line and drops the callback it was given.
 */
#include "core/spreadsheet/SpreadsheetDatabaseAddressLoaderEditor.h"

#include "platform/Log.h"

namespace QOVA {

void SpreadsheetDatabaseAddressLoaderEditor::LoadFile(const std::string& assetPath, Callback) {
    Platform::Log::Error("Tried to load " + assetPath + " using and editor loader");
}

} // namespace QOVA
