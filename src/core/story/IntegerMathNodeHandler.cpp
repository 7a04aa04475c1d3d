/*
 * Runs the integer node kinds by pairing small static functions with two shared frames.
 * Comparisons store a bool under "out", arithmetic stores an int under "result", and the absolute
 * value has a handler of its own. A missing input returns before the store and the pop of the call
 * stack.
 */
#include "core/story/IntegerMathNodeHandler.h"

#include <limits>

#include "core/story/BuiltInNodeHelpers.h"
#include "core/story/INodeHandlerRegister.h"
#include "core/story/StoryVariableType.h"

namespace OrvaData {

// Computed on unsigned values, whose arithmetic is defined to wrap.
int64_t IntegerMathNodeHandler::AddDelegate(int64_t a, int64_t b) {
    return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}

int64_t IntegerMathNodeHandler::SubtractDelegate(int64_t a, int64_t b) {
    // For 3 - 5 the unsigned difference is 2^64 - 2, which converts back to -2.
    return static_cast<int64_t>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b));
}

int64_t IntegerMathNodeHandler::MultiplyDelegate(int64_t a, int64_t b) {
    // The low 64 bits of a product are the same for signed and unsigned factors: -2 * 3 gives 2^64
    // - 6, read back as -6.
    return static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b));
}

int64_t IntegerMathNodeHandler::DivideDelegate(int64_t a, int64_t b) {
    // Integer division by zero is undefined in C++, so the story gets 0 and goes on.
    if (b == 0) {
        return 0;
    }
    // Tested before dividing, since this quotient is undefined too and can trap.
    if (a == std::numeric_limits<int64_t>::min() && b == -1) {
        return a; // the one quotient that overflows wraps back onto itself
    }
    return a / b;
}

void IntegerMathNodeHandler::Setup(QOVA::INodeHandlerRegister& r) {
    r.RegisterNodeHandler("int_equal", [this](StoryContext& c) { DoComparison(c, EqualsDelegate); });
    r.RegisterNodeHandler("int_greater_than", [this](StoryContext& c) { DoComparison(c, GreaterThanDelegate); });
    r.RegisterNodeHandler("int_greater_than_equal_to",
                          [this](StoryContext& c) { DoComparison(c, GreaterThanOrEqualDelegate); });
    r.RegisterNodeHandler("int_less_than", [this](StoryContext& c) { DoComparison(c, LessThanDelegate); });
    r.RegisterNodeHandler("int_less_than_equal_to",
                          [this](StoryContext& c) { DoComparison(c, LessThanOrEqualDelegate); });
    r.RegisterNodeHandler("int_add", [this](StoryContext& c) { DoSum(c, AddDelegate); });
    r.RegisterNodeHandler("int_subtract", [this](StoryContext& c) { DoSum(c, SubtractDelegate); });
    r.RegisterNodeHandler("int_multiply", [this](StoryContext& c) { DoSum(c, MultiplyDelegate); });
    r.RegisterNodeHandler("int_divide", [this](StoryContext& c) { DoSum(c, DivideDelegate); });
    r.RegisterNodeHandler("int_abs", [this](StoryContext& c) { HandleAbs(c); });
}

void IntegerMathNodeHandler::DoComparison(StoryContext& context, CompareDelegate compareDelegate) {
    // Both are read before the test, so each missing input is logged.
    auto a = BuiltInNodeHelpers::ReadInt(context, "a");
    auto b = BuiltInNodeHelpers::ReadInt(context, "b");
    if (!a || !b) {
        return;
    }
    BuiltInNodeHelpers::StoreFixed(context, "out", StoryVariableType::boolString, compareDelegate(*a, *b));
    context.PopCallStack();
}

void IntegerMathNodeHandler::DoSum(StoryContext& context, SumDelegate sumDelegate) {
    auto a = BuiltInNodeHelpers::ReadInt(context, "a");
    auto b = BuiltInNodeHelpers::ReadInt(context, "b");
    if (!a || !b) {
        return;
    }
    BuiltInNodeHelpers::StoreFixed(context, "result", StoryVariableType::intString, sumDelegate(*a, *b));
    context.PopCallStack();
}

void IntegerMathNodeHandler::HandleAbs(StoryContext& context) {
    auto in = BuiltInNodeHelpers::ReadInt(context, "in");
    if (!in) {
        return;
    }
    // Only the low 32 bits count, read as signed: 4294967301 (2^32 + 5) gives 5, and 4294967295
    // becomes -1 and then 1. Holding the result in 64 bits lets -2147483648 be negated to
    // 2147483648 without overflow.
    int64_t low = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(*in)));
    BuiltInNodeHelpers::StoreFixed(context, "out", StoryVariableType::intString, low < 0 ? -low : low);
    context.PopCallStack();
}

} // namespace OrvaData
