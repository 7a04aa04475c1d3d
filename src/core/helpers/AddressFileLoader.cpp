/*
 * Turns a text asset load into a single string callback and drops the error text, so a failed load
 * and an empty file look alike.
 */
#include "core/helpers/AddressFileLoader.h"

#include "engine/assets/Assets.h"

namespace QOVA {

void AddressFileLoader::LoadTextFile(const std::string& address, std::function<void(const std::string&)> callback) {
    Engine::Assets::LoadText(
        address, [callback = std::move(callback)](bool success, const Engine::TextAsset& asset, const std::string&) {
            if (callback) callback(success ? asset.text : std::string());
        });
}

} // namespace QOVA
