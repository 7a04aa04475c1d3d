#pragma once
#include <string>

namespace QOVA::Model {

// The hostess's comment variants: each key cycles through all of its variants in a random
// order before any repeats.
class BelvyCommentPlaylist {
public:
    // The key with a variant letter ("a".."f", fewer in a translation when the table says so).
    static std::string GetComment(const std::string& key);
    static void Clear();
};

} // namespace QOVA::Model
