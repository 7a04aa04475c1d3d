#include "engine/render/Sprites.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/render/Placeholder.h"
#include "platform/ContentIndex.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/TextAssets.h"

namespace Engine {
namespace fs = std::filesystem;
namespace {

struct Library {
    std::map<std::string, SpritePtr> byName;                         // loose PNGs and registered
    std::map<std::string, std::map<std::string, SpritePtr>> atlases; // atlas -> name -> sprite
    std::set<std::string> failedAtlases;
    std::map<std::string, SpritePtr> placeholders;
    std::string packScanned;                      // the content folder whose sheets were indexed
    std::map<std::string, std::string> packIndex; // sprite name -> the pack sheet that holds it
    // What was read from files (sheets and loose pictures), and so can be read again: a scene change
    // lets go of what nothing shows any more.
    std::set<std::string> fromFiles, loosePictures;
};

Library& Lib() {
    static Library lib;
    return lib;
}

bool HasExtension(const std::string& path, const char* ext) { return fs::path(path).extension() == ext; }

bool Unused(const SpritePtr& sprite) { return !sprite || sprite.use_count() == 1; }

// Drops the sheets and loose pictures read from files whose sprites only the library holds; they
// load again when next asked for. Sprites made by code stay, as nothing could make them again.
void ReleaseUnusedFromFiles() {
    auto& lib = Lib();
    for (auto it = lib.atlases.begin(); it != lib.atlases.end();) {
        const bool release = lib.fromFiles.count(it->first) &&
                             std::all_of(it->second.begin(), it->second.end(), [](const auto& entry) { return Unused(entry.second); });
        if (!release) {
            ++it;
            continue;
        }
        lib.fromFiles.erase(it->first);
        it = lib.atlases.erase(it);
    }
    for (auto it = lib.byName.begin(); it != lib.byName.end();) {
        if (lib.loosePictures.count(it->first) && Unused(it->second)) {
            lib.loosePictures.erase(it->first);
            it = lib.byName.erase(it);
        } else {
            ++it;
        }
    }
}

void FollowSceneChanges() {
    static const Platform::Subscription releases = Assets::OnReleaseUnused().Subscribe([] { ReleaseUnusedFromFiles(); });
}

// A texture path inside a sheet must stay inside the sheet's folder tree.
bool SafeRelative(const std::string& path) {
    fs::path p(path);
    if (p.empty() || p.is_absolute() || p.has_root_name()) return false;
    for (auto& part : p)
        if (part == "..") return false;
    return true;
}

float Num(const nlohmann::json& j, float fallback = 0) { return j.is_number() ? j.get<float>() : fallback; }

bool NumberArray(const nlohmann::json& entry, const char* key, size_t size) {
    if (!entry.contains(key) || !entry[key].is_array() || entry[key].size() != size) return false;
    for (auto& v : entry[key])
        if (!v.is_number()) return false;
    return true;
}

SpritePtr FindInAtlases(const std::string& name) {
    for (auto& [atlas, sprites] : Lib().atlases)
        if (auto it = sprites.find(name); it != sprites.end()) return it->second;
    return nullptr;
}

// The pack's own atlases: every sheet in a "sprites" folder of the content pack.
bool IsPackSheet(const std::string& path) {
    const fs::path p(path);
    return p.extension() == ".json" && p.parent_path().filename() == "sprites";
}

// The names of a sheet's sprites, read without building the sheet's tree: every sheet of the pack
// is read for them once, the first time a name is asked without its atlas.
struct SheetNames : nlohmann::json::json_sax_t {
    std::vector<std::string> names;
    bool sawSprites = false;

    // The containers open from the root down ('{' or '['), and the key last read in the innermost.
    std::string open;
    std::string lastKey;
    bool inSprites = false; // the root's "sprites" array, while it is open

    bool InSpriteEntry() const { return inSprites && open.size() == 3 && open[2] == '{'; }
    bool Value() { return true; }
    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }
    bool string(string_t& value) override {
        if (InSpriteEntry() && lastKey == "name") names.push_back(value);
        return true;
    }
    bool start_object(std::size_t) override {
        open.push_back('{');
        return true;
    }
    bool end_object() override {
        open.pop_back();
        return true;
    }
    bool start_array(std::size_t) override {
        if (open == "{" && lastKey == "sprites") inSprites = sawSprites = true;
        open.push_back('[');
        return true;
    }
    bool end_array() override {
        open.pop_back();
        if (open == "{") inSprites = false;
        return true;
    }
    bool key(string_t& value) override {
        lastKey = value;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }
};

// A name asked without its atlas is looked for in every sheet of the pack. The sheets' names are
// read once; a sheet's picture is decoded only when one of its sprites is asked for, so start-up
// does not pay for every atlas.
void IndexPackSheets() {
    auto& lib = Lib();
    const std::string root = Platform::DataFolder::ContentPath();
    if (lib.packScanned == root) return;
    lib.packScanned = root;
    lib.packIndex.clear();
    for (const std::string& address : Platform::ContentIndex::Addresses()) {
        auto path = Platform::ContentIndex::Resolve(address);
        constexpr std::string_view kJson = ".json";
        if (!path || !std::string_view(*path).ends_with(kJson) || !IsPackSheet(*path)) continue;
        SheetNames names;
        if (!nlohmann::json::sax_parse(Platform::TextAssets::ReadNow(address).value_or(""), &names) ||
            !names.sawSprites) {
            // Loading it says what is wrong with it.
            if (!Sprites::LoadAtlas(address)) lib.failedAtlases.insert(address);
            continue;
        }
        for (auto& name : names.names) lib.packIndex.emplace(std::move(name), address);
    }
}

SpritePtr FindInPack(const std::string& name) {
    IndexPackSheets();
    auto& lib = Lib();
    auto it = lib.packIndex.find(name);
    if (it == lib.packIndex.end()) return nullptr;
    const std::string& address = it->second;
    const std::string atlas = fs::path(address).stem().string();
    if (!lib.atlases.count(atlas) && !lib.failedAtlases.count(address) && !Sprites::LoadAtlas(address))
        lib.failedAtlases.insert(address);
    return FindInAtlases(name);
}

SpritePtr LoadLoosePng(const std::string& name) {
    auto path = Platform::ContentIndex::Resolve(name);
    if (!path || !HasExtension(*path, ".png")) return nullptr;
    std::string error;
    auto texture = Texture::LoadPngLater(*path, &error);
    if (!texture) {
        Platform::Log::Warning("Sprite image " + *path + " could not be read: " + error);
        return nullptr;
    }
    auto sprite = Sprite::FromTexture(name, texture);
    Lib().byName[name] = sprite;
    Lib().loosePictures.insert(name);
    FollowSceneChanges();
    return sprite;
}

SpritePtr PlaceholderFor(const std::string& key, const std::string& name) {
    auto& lib = Lib();
    if (auto it = lib.placeholders.find(key); it != lib.placeholders.end()) return it->second;
    Platform::Log::Warning("Sprite " + key + " not found, drawing a placeholder");
    auto sprite = Placeholder::MakeSprite(name);
    lib.placeholders[key] = sprite;
    return sprite;
}

} // namespace

SpritePtr Sprites::Find(const std::string& name) {
    if (name.empty()) return nullptr;
    auto& lib = Lib();
    if (auto it = lib.byName.find(name); it != lib.byName.end()) return it->second;
    if (auto sprite = FindInAtlases(name)) return sprite;
    if (auto sprite = LoadLoosePng(name)) return sprite;
    return FindInPack(name);
}

SpritePtr Sprites::Find(const std::string& atlas, const std::string& name) {
    auto& lib = Lib();
    if (!lib.atlases.count(atlas) && !lib.failedAtlases.count(atlas)) {
        if (!LoadAtlas(atlas)) lib.failedAtlases.insert(atlas);
    }
    auto it = lib.atlases.find(atlas);
    if (it == lib.atlases.end()) return nullptr;
    auto found = it->second.find(name);
    return found == it->second.end() ? nullptr : found->second;
}

SpritePtr Sprites::Get(const std::string& name) {
    if (auto sprite = Find(name)) return sprite;
    return PlaceholderFor(name, name);
}

SpritePtr Sprites::Get(const std::string& atlas, const std::string& name) {
    if (auto sprite = Find(atlas, name)) return sprite;
    return PlaceholderFor(atlas + "/" + name, name);
}

bool Sprites::LoadAtlas(const std::string& address) {
    auto path = Platform::ContentIndex::Resolve(address);
    if (!path || !HasExtension(*path, ".json")) {
        Platform::Log::Warning("Sprite atlas " + address + " not found");
        return false;
    }
    std::ifstream in(*path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string atlas = fs::path(address).stem().string();
    const bool madeHere = !Lib().atlases.count(atlas);
    if (!LoadAtlasFromJson(atlas, text.str(), fs::path(*path).parent_path().string())) return false;
    if (madeHere) {
        Lib().fromFiles.insert(atlas);
        FollowSceneChanges();
    }
    return true;
}

bool Sprites::LoadAtlasFromJson(const std::string& atlasName, const std::string& json, const std::string& folder) {
    auto sheet = nlohmann::json::parse(json, nullptr, false);
    if (sheet.is_discarded() || !sheet.is_object() || !sheet.contains("texture") || !sheet["texture"].is_string()) {
        Platform::Log::Warning("Sprite atlas " + atlasName + " is not a valid sheet");
        return false;
    }
    std::string image = sheet["texture"].get<std::string>();
    if (!SafeRelative(image)) {
        Platform::Log::Warning("Sprite atlas " + atlasName + " names an image outside its folder: " + image);
        return false;
    }
    std::string error;
    // Decoded when one of its sprites is first drawn: building a screen does not wait for sheets.
    auto texture = Texture::LoadPngLater((fs::path(folder) / image).string(), &error);
    if (!texture) {
        Platform::Log::Warning("Sprite atlas " + atlasName + " image could not be read: " + error);
        return false;
    }
    float ppu = sheet.contains("pixelsPerUnit") ? Num(sheet["pixelsPerUnit"], 100) : 100;
    auto& sprites = Lib().atlases[atlasName];
    if (sheet.contains("sprites") && sheet["sprites"].is_array()) {
        for (auto& entry : sheet["sprites"]) {
            if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() ||
                !NumberArray(entry, "rect", 4))
                continue;
            auto& r = entry["rect"];
            Platform::Rect rect(Num(r[0]), Num(r[1]), Num(r[2]), Num(r[3]));
            Platform::Vector2 pivot(rect.width / 2, rect.height / 2);
            if (NumberArray(entry, "pivot", 2)) pivot = {Num(entry["pivot"][0]), Num(entry["pivot"][1])};
            SpriteBorder border;
            if (NumberArray(entry, "border", 4))
                border = {Num(entry["border"][0]), Num(entry["border"][1]), Num(entry["border"][2]),
                          Num(entry["border"][3])};
            auto name = entry["name"].get<std::string>();
            float spritePpu = entry.contains("pixelsPerUnit") ? Num(entry["pixelsPerUnit"], ppu) : ppu;
            auto sprite = std::make_shared<Sprite>(name, texture, rect, pivot, spritePpu, border);
            if (entry.contains("bones") && entry["bones"].is_array()) {
                std::vector<SpriteBone> bones;
                for (auto& b : entry["bones"]) {
                    if (!b.is_object() || !b.contains("name") || !b["name"].is_string()) continue;
                    SpriteBone bone;
                    bone.name = b["name"].get<std::string>();
                    if (NumberArray(b, "position", 2)) bone.position = {Num(b["position"][0]), Num(b["position"][1])};
                    if (b.contains("rotation")) bone.rotation = Num(b["rotation"]);
                    if (b.contains("parent") && b["parent"].is_number_integer()) bone.parent = b["parent"].get<int>();
                    if (b.contains("length")) bone.length = Num(b["length"], 1);
                    bones.push_back(std::move(bone));
                }
                sprite->SetBones(std::move(bones));
            }
            sprites[name] = sprite;
        }
    }
    Lib().failedAtlases.erase(atlasName);
    return true;
}

std::vector<std::string> Sprites::AtlasSprites(const std::string& atlas) {
    std::vector<std::string> names;
    auto it = Lib().atlases.find(atlas);
    if (it != Lib().atlases.end())
        for (auto& [name, sprite] : it->second) names.push_back(name);
    return names;
}

void Sprites::Register(const SpritePtr& sprite, const std::string& atlas) {
    if (!sprite) return;
    // What code makes is kept: a sheet it adds to is no longer only what its file holds.
    if (atlas.empty()) {
        Lib().byName[sprite->Name()] = sprite;
        Lib().loosePictures.erase(sprite->Name());
    } else {
        Lib().atlases[atlas][sprite->Name()] = sprite;
        Lib().fromFiles.erase(atlas);
    }
}

void Sprites::Clear() { Lib() = Library{}; }

} // namespace Engine
