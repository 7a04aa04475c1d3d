#include "core/spreadsheet/SpreadsheetDatabaseAddressLoader.h"

#include <utility>

#include "platform/TextAssets.h"

namespace QOVA {

void SpreadsheetDatabaseAddressLoader::LoadFile(const std::string& assetPath, Callback onCompleteCallback) {
    LoadFileAndPrepare(assetPath, nullptr, std::move(onCompleteCallback));
}

void SpreadsheetDatabaseAddressLoader::LoadFileAndPrepare(const std::string& assetPath, Prepare prepare,
                                                          Callback onCompleteCallback) {
    Platform::TextAssets::LoadText(
        assetPath,
        [callback = std::move(onCompleteCallback)](bool success, const std::string& text, const std::string&) {
            if (!callback) return;
            // Not through a conditional expression: that would copy the whole text.
            if (success)
                callback(text);
            else
                callback(std::string());
        },
        prepare ? Platform::TextAssets::Prepare([prepare = std::move(prepare)](const std::string& text) {
            if (!text.empty()) prepare(text);
        })
                : Platform::TextAssets::Prepare());
}

} // namespace QOVA
