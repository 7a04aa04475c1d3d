/*
 * Declares the integer node handler, in which each operation is a stateless static function and
 * DoComparison or DoSum does the reading and storing around it. A further operation of either
 * shape needs only a matching function and a registration in Setup.
 */
#pragma once
#include <cstdint>
#include <functional>

#include "core/story/INodeHandler.h"

namespace OrvaData {

class StoryContext;

// 64-bit two's-complement integer comparisons and arithmetic; overflow wraps.
class IntegerMathNodeHandler : public QOVA::INodeHandler {
public:
    using CompareDelegate = bool (*)(int64_t, int64_t);
    using SumDelegate = int64_t (*)(int64_t, int64_t);

    void Setup(QOVA::INodeHandlerRegister& nodeRegister) override;

    static bool EqualsDelegate(int64_t a, int64_t b) { return a == b; }
    static bool GreaterThanDelegate(int64_t a, int64_t b) { return a > b; }
    static bool GreaterThanOrEqualDelegate(int64_t a, int64_t b) { return a >= b; }
    static bool LessThanDelegate(int64_t a, int64_t b) { return a < b; }
    static bool LessThanOrEqualDelegate(int64_t a, int64_t b) { return a <= b; }
    static int64_t AddDelegate(int64_t a, int64_t b);
    static int64_t SubtractDelegate(int64_t a, int64_t b);
    static int64_t MultiplyDelegate(int64_t a, int64_t b);
    // Truncates toward zero; 0 when b is 0.
    static int64_t DivideDelegate(int64_t a, int64_t b);

    // The delegate is called without a null test, so it must point to a real function.
    void DoComparison(StoryContext& context, CompareDelegate compareDelegate);
    void DoSum(StoryContext& context, SumDelegate sumDelegate);
    // Works on the low 32 bits of its input, unlike the 64-bit operations above.
    void HandleAbs(StoryContext& context);
};

} // namespace OrvaData
