// Any bytes given to the byte-form reader end in a tree or a failed result; a tree it accepts writes
// out and reads back to the same bytes again (NaN doubles compare unequal, so bytes are compared).
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "platform/serialization/DataTreeBinaryParser.h"
#include "platform/serialization/DataTreeBinaryPrinter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::span<const uint8_t> bytes(data, size);
    Platform::DataTree tree;
    if (Platform::DataTreeBinaryParser::Parse(bytes, tree).Failed()) {
        if (!tree.is_null()) std::abort();
        return 0;
    }
    std::vector<uint8_t> written;
    if (Platform::DataTreeBinaryPrinter::ToBinary(tree, written).Failed()) std::abort();
    Platform::DataTree again;
    std::vector<uint8_t> rewritten;
    if (Platform::DataTreeBinaryParser::Parse(written, again).Failed() ||
        Platform::DataTreeBinaryPrinter::ToBinary(again, rewritten).Failed() || rewritten != written)
        std::abort();
    return 0;
}
