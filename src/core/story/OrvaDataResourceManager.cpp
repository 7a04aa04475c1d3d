/*
 * Keeps the resource dictionary and two hash tables over it, one by main key and one by pretty
 * key. Init asks for the document, its arrival goes through SetResourceDocument, and BuildIndex
 * then fills both tables with pointers into _rootData. Replacing the document therefore
 * invalidates every record pointer handed out before. All state is static and has no lock.
 */
#include "core/story/OrvaDataResourceManager.h"

#include "core/story/JSONAssetLoader.h"
#include "platform/Log.h"

namespace OrvaData {

void OrvaDataResourceManager::Init() {
    _isInitialised = false;
    // The callback carries its own number: after two Init calls the first load holds 1 while the
    // counter is 2, so its result is dropped.
    int generation = ++_loadGeneration;
    JSONAssetLoader::LoadJSONAssetData(ResourcesAddress, [generation](Json* root) {
        // A later Init supersedes a load still on its way.
        if (generation != _loadGeneration) {
            return;
        }
        if (root == nullptr) {
            Platform::Log::Error(std::string("Failed to load the story resources ") + ResourcesAddress);
        }
        if (root != nullptr) {
            SetResourceDocument(std::move(*root));
        } else {
            // nullptr picks the pointer overload, which stores a null document and leaves both
            // tables empty.
            SetResourceDocument(nullptr);
        }
    });
}

void OrvaDataResourceManager::SetResourceDocument(const Json* document) {
    SetResourceDocument(document != nullptr ? Json(*document) : Json());
}

void OrvaDataResourceManager::SetResourceDocument(Json&& document) {
    _rootData = std::move(document);
    BuildIndex();
}

void OrvaDataResourceManager::BuildIndex() {
    _prettyKeyResourceDictionary.clear();
    _mainKeyIndex.clear();
    // Set before the object check, so a failed load counts as finished too and lookups simply find
    // nothing.
    _isInitialised = true;
    if (!_rootData.is_object()) {
        return;
    }
    // Every record has a key and most a pretty key: the tables are made their size at once.
    _mainKeyIndex.reserve(_rootData.size());
    _prettyKeyResourceDictionary.reserve(_rootData.size());
    for (const auto& [key, record] : _rootData.items()) {
        _mainKeyIndex.emplace(key, &record);
        const Json* pretty = StoryJson::Find(record, "prettyKey");
        if (pretty == nullptr || !pretty->is_string()) {
            continue;
        }
        const std::string& prettyKey = pretty->get_ref<const std::string&>();
        // The first record with a pretty key keeps it; a later one is still found by its main key,
        // which was entered above.
        if (_prettyKeyResourceDictionary.count(prettyKey) != 0) {
            Platform::Log::Error("Resources Import Error: Pretty key " + prettyKey +
                                 " already exists and will not be added for resource " + key);
            continue;
        }
        _prettyKeyResourceDictionary.emplace(prettyKey, &record);
    }
}

const Json* OrvaDataResourceManager::GetResourceData(std::string_view resourceKey, bool tryPrettyKey) {
    if (tryPrettyKey) {
        auto it = _prettyKeyResourceDictionary.find(std::string(resourceKey));
        if (it != _prettyKeyResourceDictionary.end()) {
            return it->second;
        }
    }
    // Also reached when the pretty key is unknown, so a caller asking for pretty keys may pass
    // either sort.
    auto it = _mainKeyIndex.find(std::string(resourceKey));
    return it != _mainKeyIndex.end() ? it->second : nullptr;
}

} // namespace OrvaData
