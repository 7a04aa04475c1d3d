#pragma once

namespace QOVA {

// Holds and releases one owner's claim on the input reader's click-through suppression; both do
// nothing without the root object or its input reader.
class ClickthroughSuppression {
public:
    static void Push(const void* owner);
    static void Pop(const void* owner);
};

} // namespace QOVA
