#pragma once
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/story/StoryJson.h"

namespace OrvaData {

// The resource dictionary "resources_master": resource key to record, with optional pretty keys.
class OrvaDataResourceManager {
public:
    static constexpr const char* ResourcesAddress = "resources_master";

    // Starts loading the dictionary; IsInitialised turns true once it has arrived (or failed to).
    static void Init();
    static bool IsInitialised() { return _isInitialised; }
    // The record for a key (a pretty key first when asked), or none.
    static const Json* GetResourceData(std::string_view resourceKey, bool tryPrettyKey = false);
    static const Json& RootData() { return _rootData; }

    // Takes an already-read dictionary document as its arrival would.
    static void SetResourceDocument(const Json* document);
    static void SetResourceDocument(Json&& document);

private:
    static inline Json _rootData;
    static inline bool _isInitialised = false;
    static inline std::unordered_map<std::string, const Json*> _prettyKeyResourceDictionary;
    static inline std::unordered_map<std::string, const Json*> _mainKeyIndex;
    static inline int _loadGeneration = 0;
    static void BuildIndex();
};

} // namespace OrvaData
