/*
 * Loads texts through the platform's text assets and adapts their result to the loader interface,
 * where failure is an empty text instead of a flag.
 */
#include "core/spreadsheet/SpreadsheetDatabaseAddressLoader.h"

#include <utility>

#include "platform/TextAssets.h"

namespace QOVA {

// The null prepare becomes an empty function, so the load is started without a preparing step.
void SpreadsheetDatabaseAddressLoader::LoadFile(const std::string& assetPath, Callback onCompleteCallback) {
    LoadFileAndPrepare(assetPath, nullptr, std::move(onCompleteCallback));
}

void SpreadsheetDatabaseAddressLoader::LoadFileAndPrepare(const std::string& assetPath, Prepare prepare,
                                                          Callback onCompleteCallback) {
    // The loader promises prepare only non-empty texts.
    Platform::TextAssets::Prepare prepareText;
    // Wrapped only when set: a wrapper around an empty function would itself count as set, and
    // would throw when run on a text.
    if (prepare)
        prepareText = [prepare = std::move(prepare)](const std::string& text) {
            if (!text.empty()) prepare(text);
        };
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
        std::move(prepareText));
}

} // namespace QOVA
