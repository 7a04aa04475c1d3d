#include "core/story/IntegerNodeHandler.h"

#include <limits>

#include "core/story/BuiltInNodeHelpers.h"
#include "core/story/INodeHandlerRegister.h"
#include "core/story/StoryRandom.h"
#include "core/story/StoryVariableType.h"

namespace OrvaData {

void IntegerNodeHandler::Setup(QOVA::INodeHandlerRegister& nodeRegister) {
    nodeRegister.RegisterNodeHandler("randomNumberInteger", [this](StoryContext& c) { HandleRandomNumberInteger(c); });
}

void IntegerNodeHandler::HandleRandomNumberInteger(StoryContext& context) {
    auto minValue = BuiltInNodeHelpers::ReadInt(context, "min");
    auto maxValue = BuiltInNodeHelpers::ReadInt(context, "max");
    if (!minValue || !maxValue) {
        return;
    }
    int32_t low = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(*minValue)));
    int32_t high = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(*maxValue)));
    if (low > high) {
        std::swap(low, high);
    }
    // Both ends included. At the top of the 32-bit range "max + 1" does not exist, so the draw is
    // made one lower and shifted up (the whole range then misses only its very top value).
    constexpr int32_t top = std::numeric_limits<int32_t>::max();
    constexpr int32_t bottom = std::numeric_limits<int32_t>::min();
    int64_t result;
    if (high < top) {
        result = StoryRandom::Range(low, high + 1);
    } else if (low > bottom) {
        result = int64_t{StoryRandom::Range(low - 1, high)} + 1;
    } else {
        result = StoryRandom::Range(low, high);
    }
    BuiltInNodeHelpers::StoreFixed(context, "number", StoryVariableType::intString, result);
    context.PopCallStack();
}

} // namespace OrvaData
