#include "core/story/JSONAssetLoader.h"

#include <memory>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/toolbox/JsonScanner.h"
#include "platform/Log.h"
#include "platform/TextAssets.h"
#include "platform/serialization/DataTree.h"

namespace OrvaData {

namespace {

JSONAssetLoader::TextLoader& CustomLoader() {
    static JSONAssetLoader::TextLoader loader;
    return loader;
}

// Builds the tree like the library's own parser, in time linear in the text: each open container is
// built in a frame of its own and moved into its parent once closed, so no member is ever copied (an
// object's members would be copied again on each growth of its member list). Duplicate keys keep the
// library's rule: the first position, the last value. Nesting deeper than the data tree allows is
// refused, since every later walk over the tree recurses.
class AppendingTreeBuilder {
public:
    explicit AppendingTreeBuilder(Json& root) : _root(root) {}

    bool null() { return Add(Json()); }
    bool boolean(bool value) { return Add(Json(value)); }
    bool number_integer(Json::number_integer_t value) { return Add(Json(value)); }
    bool number_unsigned(Json::number_unsigned_t value) { return Add(Json(value)); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return Add(Json(value)); }
    bool string(Json::string_t& value) { return Add(Json(std::move(value))); }
    // The fast scanner's views: the text is copied once, into its value or its key.
    bool string_text(std::string_view value) { return Add(Json(std::string(value))); }
    bool key_text(std::string_view value) {
        _frames.back().key.assign(value);
        return true;
    }
    bool binary(Json::binary_t& value) { return Add(Json::binary(std::move(value))); }
    bool start_object(std::size_t) { return Open(false); }
    bool key(Json::string_t& value) {
        _frames.back().key = std::move(value);
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(true); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

    bool TooDeep() const { return _tooDeep; }

private:
    static constexpr size_t SearchLimit = 16;

    struct Frame {
        bool isArray = false;
        Json array = Json::array();
        std::vector<std::pair<std::string, Json>> members;
        std::string key;
    };

    bool Add(Json&& value) {
        if (_frames.empty()) {
            _root = std::move(value);
            return true;
        }
        Frame& top = _frames.back();
        if (top.isArray) {
            top.array.get_ref<Json::array_t&>().push_back(std::move(value));
        } else {
            top.members.emplace_back(std::move(top.key), std::move(value));
        }
        return true;
    }
    bool Open(bool isArray) {
        if (_frames.size() >= static_cast<size_t>(Platform::DataTreeMaxDepth)) {
            _tooDeep = true;
            return false;
        }
        _frames.emplace_back();
        _frames.back().isArray = isArray;
        return true;
    }
    bool Close() {
        Json value = _frames.back().isArray ? std::move(_frames.back().array) : Object(_frames.back().members);
        _frames.pop_back();
        return Add(std::move(value));
    }
    static Json Object(std::vector<std::pair<std::string, Json>>& members) {
        Json object = Json::object();
        auto& map = object.get_ref<Json::object_t&>();
        map.reserve(members.size());
        if (members.size() <= SearchLimit) {
            for (auto& [key, value] : members) {
                map[key] = std::move(value);
            }
            return object;
        }
        // Reserved above, so the views into the map's keys stay valid.
        std::unordered_map<std::string_view, size_t> positions;
        positions.reserve(members.size());
        for (auto& [key, value] : members) {
            auto found = positions.find(key);
            if (found != positions.end()) {
                (map.begin() + static_cast<std::ptrdiff_t>(found->second))->second = std::move(value);
                continue;
            }
            map.emplace_back(std::move(key), std::move(value));
            positions.emplace(map.back().first, map.size() - 1);
        }
        return object;
    }

    Json& _root;
    std::vector<Frame> _frames;
    bool _tooDeep = false;
};

// The text read into root without logging (the workers parse too); tooDeep tells why it failed.
bool Parse(std::string_view text, Json& root, bool& tooDeep) {
    tooDeep = false;
    {
        AppendingTreeBuilder builder(root);
        switch (VXToolbox::JsonScanner::Scan(text, builder)) {
        case VXToolbox::JsonScanner::Result::Done:
            return true;
        case VXToolbox::JsonScanner::Result::Stopped:
            tooDeep = builder.TooDeep();
            root = Json();
            return false;
        case VXToolbox::JsonScanner::Result::Invalid:
            break;
        }
    }
    // The scanner takes only what the library takes but may give up sooner: the library has the last word.
    root = Json();
    AppendingTreeBuilder builder(root);
    if (Json::sax_parse(text.begin(), text.end(), &builder)) return true;
    tooDeep = builder.TooDeep();
    root = Json();
    return false;
}

void LogParseFailure(const std::string& sourceName, bool tooDeep) {
    Platform::Log::Error("Failed to parse JSON text asset " + sourceName +
                         (tooDeep ? ": nesting deeper than " + std::to_string(Platform::DataTreeMaxDepth) + " levels"
                                  : std::string()));
}

// A text parsed beside its reading, on a worker.
struct Parsed {
    Json root;
    bool done = false;
    bool ok = false;
    bool tooDeep = false;
};

} // namespace

void JSONAssetLoader::SetTextLoader(TextLoader loader) { CustomLoader() = std::move(loader); }

bool JSONAssetLoader::TryParse(const std::string& text, const std::string& sourceName, Json& root) {
    bool tooDeep = false;
    if (Parse(text, root, tooDeep)) return true;
    LogParseFailure(sourceName, tooDeep);
    return false;
}

void JSONAssetLoader::LoadJSONAssetData(const std::string& filename, Callback callback) {
    if (CustomLoader()) {
        CustomLoader()(filename, [filename, callback = std::move(callback)](bool success, const std::string& text) {
            if (!callback) {
                return;
            }
            Json root;
            if (!success || !TryParse(text, filename, root)) {
                callback(nullptr);
                return;
            }
            callback(&root);
        });
        return;
    }
    // The text is parsed on the worker that reads it; only the callback waits for the main thread. A
    // missing address is logged by the asset loading itself.
    auto parsed = std::make_shared<Parsed>();
    Platform::TextAssets::LoadText(
        filename,
        [filename, parsed, callback = std::move(callback)](bool success, const std::string& text, const std::string&) {
            if (!callback) {
                return;
            }
            if (!success) {
                callback(nullptr);
                return;
            }
            if (!parsed->done) {
                parsed->ok = Parse(text, parsed->root, parsed->tooDeep);
            }
            if (!parsed->ok) {
                LogParseFailure(filename, parsed->tooDeep);
                callback(nullptr);
                return;
            }
            callback(&parsed->root);
        },
        [parsed](const std::string& text) {
            parsed->ok = Parse(text, parsed->root, parsed->tooDeep);
            parsed->done = true;
        });
}

} // namespace OrvaData
