#pragma once
#include <functional>
#include <string>

#include "core/story/StoryJson.h"

namespace OrvaData {

// Loads JSON text assets by address and hands back the parsed root value.
class JSONAssetLoader {
public:
    // Called on the main thread once the load has completed: the root value (the receiver may move
    // it away), or nullptr when the asset did not load or its text is not JSON.
    using Callback = std::function<void(Json* root)>;
    // Where texts come from: (address, completion(success, text)). The completion may run later.
    using TextLoader =
        std::function<void(const std::string& address, std::function<void(bool success, const std::string& text)>)>;

    static void LoadJSONAssetData(const std::string& filename, Callback callback);

    // Replaces the text source (tools and tests serve texts from memory); an empty loader restores
    // the game's asset loading by address.
    static void SetTextLoader(TextLoader loader);

    // Parses a text as a story engine document; logs and answers false when it is not JSON.
    static bool TryParse(const std::string& text, const std::string& sourceName, Json& root);
};

} // namespace OrvaData
