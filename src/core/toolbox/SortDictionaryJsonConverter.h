#pragma once
#include <map>
#include <nlohmann/json.hpp>

namespace VXToolbox {

// Writes a dictionary as a JSON object with its keys in ascending order, whatever order the
// dictionary itself keeps, so written tables compare cleanly between runs.
class SortDictionaryJsonConverter {
public:
    template <typename Json, typename Dictionary>
    static Json Write(const Dictionary& dictionary) {
        std::map<typename Dictionary::key_type, typename Dictionary::mapped_type> sorted(dictionary.begin(),
                                                                                         dictionary.end());
        Json object = Json::object();
        for (auto& [key, value] : sorted) object[key] = value;
        return object;
    }
};

} // namespace VXToolbox
