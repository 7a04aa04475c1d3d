#pragma once

namespace QOVA {

// The preview lists step through their options in a circle, both ways.
inline int MovedPreviewIndex(int current, int count, int toMove) {
    if (count <= 0) return 0;
    int index = (current + toMove) % count;
    return index < 0 ? index + count : index;
}

} // namespace QOVA
