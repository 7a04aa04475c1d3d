#pragma once
#include <string>

namespace Engine {

// A text file of the content pack, as loaded by address.
struct TextAsset {
    std::string address;
    std::string text;
};

} // namespace Engine
