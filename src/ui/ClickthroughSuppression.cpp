/*
 * Forwards an owner's push or pop to the input reader of the current InputRoot, which is looked up
 * anew on each call so that no pointer is kept.
 */
#include "ui/ClickthroughSuppression.h"

#include "input/InputReader.h"
#include "input/InputRoot.h"

namespace QOVA {

void ClickthroughSuppression::Push(const void* owner) {
    InputRoot* root = InputRoot::Current();
    if (InputReader* reader = root ? root->GetInputReader() : nullptr) reader->PushClickthroughInputSuppression(owner);
}

void ClickthroughSuppression::Pop(const void* owner) {
    InputRoot* root = InputRoot::Current();
    if (InputReader* reader = root ? root->GetInputReader() : nullptr) reader->PopClickthroughInputSuppression(owner);
}

} // namespace QOVA
