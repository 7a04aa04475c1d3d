#include "core/spreadsheet/SpreadsheetDatabaseAddressLoader.h"

#include <utility>

#include "platform/TextAssets.h"

namespace QOVA {

void SpreadsheetDatabaseAddressLoader::LoadFile(const std::string& assetPath, Callback onCompleteCallback) {
    Platform::TextAssets::LoadText(assetPath, [callback = std::move(onCompleteCallback)](
                                                  bool success, const std::string& text, const std::string&) {
        if (!callback) return;
        // Not through a conditional expression: that would copy the whole text.
        if (success)
            callback(text);
        else
            callback(std::string());
    });
}

} // namespace QOVA
