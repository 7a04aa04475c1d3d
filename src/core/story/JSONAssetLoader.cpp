#include "core/story/JSONAssetLoader.h"

#include <memory>
#include <unordered_set>
#include <vector>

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

// Builds the tree like the library's own parser, but appends members of large objects instead of
// searching them on every insert (a story's "nodes" object holds thousands of members). Duplicate
// keys keep the library's rule: the first position, the last value.
class AppendingTreeBuilder {
public:
    explicit AppendingTreeBuilder(Json& root) : _root(root) {}

    bool null() { return Add(Json()); }
    bool boolean(bool value) { return Add(Json(value)); }
    bool number_integer(Json::number_integer_t value) { return Add(Json(value)); }
    bool number_unsigned(Json::number_unsigned_t value) { return Add(Json(value)); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return Add(Json(value)); }
    bool string(Json::string_t& value) { return Add(Json(std::move(value))); }
    bool binary(Json::binary_t& value) { return Add(Json::binary(std::move(value))); }
    bool start_object(std::size_t) { return Open(Json::object()); }
    bool key(Json::string_t& value)
    {
        _keys.back() = std::move(value);
        return true;
    }
    bool end_object()
    {
        RemoveDuplicates(*_stack.back());
        return Close();
    }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    static constexpr size_t SearchLimit = 16;

    Json* Place(Json&& value)
    {
        if (_stack.empty()) {
            _root = std::move(value);
            return &_root;
        }
        Json& top = *_stack.back();
        if (top.is_array()) {
            auto& array = top.get_ref<Json::array_t&>();
            array.push_back(std::move(value));
            return &array.back();
        }
        auto& object = top.get_ref<Json::object_t&>();
        if (object.size() < SearchLimit) {
            Json& slot = object[_keys.back()];
            slot = std::move(value);
            return &slot;
        }
        object.emplace_back(std::move(_keys.back()), std::move(value));
        return &object.back().second;
    }
    bool Add(Json&& value)
    {
        Place(std::move(value));
        return true;
    }
    bool Open(Json&& container)
    {
        _stack.push_back(Place(std::move(container)));
        _keys.emplace_back();
        return true;
    }
    bool Close()
    {
        _stack.pop_back();
        _keys.pop_back();
        return true;
    }
    static void RemoveDuplicates(Json& object)
    {
        auto& members = object.get_ref<Json::object_t&>();
        if (members.size() <= SearchLimit) {
            return;
        }
        std::unordered_set<std::string_view> seen;
        seen.reserve(members.size());
        bool duplicated = false;
        for (const auto& member : members) {
            duplicated = duplicated || !seen.insert(member.first).second;
        }
        if (!duplicated) {
            return;
        }
        Json rebuilt = Json::object();
        for (auto& member : members) {
            rebuilt[member.first] = std::move(member.second);
        }
        object = std::move(rebuilt);
    }

    Json& _root;
    std::vector<Json*> _stack;
    std::vector<std::string> _keys;
};

} // namespace

void JSONAssetLoader::SetTextLoader(TextLoader loader)
{
    CustomLoader() = std::move(loader);
}

bool JSONAssetLoader::TryParse(const std::string& text, const std::string& sourceName, Json& root)
{
    AppendingTreeBuilder builder(root);
    if (!Json::sax_parse(text, &builder)) {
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
