#include "core/story/JSONAssetLoader.h"

#include <memory>

#include "platform/Log.h"
#include "platform/TextAssets.h"

namespace OrvaData {

namespace {

JSONAssetLoader::TextLoader& CustomLoader()
{
    static JSONAssetLoader::TextLoader loader;
    return loader;
}

void LoadWithAssets(const std::string& address, std::function<void(bool, const std::string&)> done)
{
    // A missing address is logged by the asset loading itself.
    Platform::TextAssets::LoadText(address, [done = std::move(done)](bool success, const std::string& text,
                                                                     const std::string&) { done(success, text); });
}

} // namespace

void JSONAssetLoader::SetTextLoader(TextLoader loader)
{
    CustomLoader() = std::move(loader);
}

bool JSONAssetLoader::TryParse(const std::string& text, const std::string& sourceName, Json& root)
{
    root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        Platform::Log::Error("Failed to parse JSON text asset " + sourceName);
        root = Json();
        return false;
    }
    return true;
}

void JSONAssetLoader::LoadJSONAssetData(const std::string& filename, Callback callback)
{
    auto done = [filename, callback = std::move(callback)](bool success, const std::string& text) {
        if (!callback) {
            return;
        }
        if (!success) {
            callback(nullptr);
            return;
        }
        Json root;
        if (!TryParse(text, filename, root)) {
            callback(nullptr);
            return;
        }
        callback(&root);
    };
    if (CustomLoader()) {
        CustomLoader()(filename, std::move(done));
    } else {
        LoadWithAssets(filename, std::move(done));
    }
}

} // namespace OrvaData
