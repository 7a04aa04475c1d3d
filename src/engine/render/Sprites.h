#pragma once
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace Engine {

// Sprites by name. A name is looked up among the loaded atlases, then as a PNG of the content
// pack (by address); a name found nowhere gives a generated placeholder, logged once per name.
//
// Atlas sheet (JSON, beside its PNG):
//   {"texture": "icons_sheet.png", "pixelsPerUnit": 100,
//    "sprites": [{"name": "IC_Meat", "rect": [x, y, w, h], "pivot": [px, py], "border": [l, b, r, t]}]}
// rect is in pixels from the image's top-left corner, pivot in pixels from the region's
// bottom-left corner (default: its centre), border the nine-slice borders (default none).
// An entry may list skinning bones:
//   "bones": [{"name": "Chin", "position": [x, y], "rotation": 0, "parent": -1, "length": 1}]
// with the position in world units from the parent bone (from the pivot for a bone without one),
// the parent as an index into the list (-1 for none) and the length in bone units.
class Sprites {
public:
    static SpritePtr Get(const std::string& name);
    // A region of one atlas; the atlas is loaded on first use.
    static SpritePtr Get(const std::string& atlas, const std::string& name);
    // Without placeholder: nullptr when missing, nothing logged.
    static SpritePtr Find(const std::string& name);
    static SpritePtr Find(const std::string& atlas, const std::string& name);

    // Loads an atlas sheet by content address; false (logged) when it cannot be read.
    static bool LoadAtlas(const std::string& address);
    // Reads an atlas sheet from text; the texture path is resolved against `folder`.
    static bool LoadAtlasFromJson(const std::string& atlasName, const std::string& json, const std::string& folder);
    static std::vector<std::string> AtlasSprites(const std::string& atlas);

    // Sprites made by code, found by name like loaded ones.
    static void Register(const SpritePtr& sprite, const std::string& atlas = {});
    static void Clear();
};

} // namespace Engine
