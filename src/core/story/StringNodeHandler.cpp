/*
 * Answers the three string nodes: validity, comparison and joining. Setup registers a callback for
 * each, and they share one course: read the inputs by name, store a fixed-type result on the
 * context, then pop the call stack. The result is stored before the pop, and a comparison or join
 * lacking an input does neither.
 */
#include "core/story/StringNodeHandler.h"

#include "core/story/BuiltInNodeHelpers.h"
#include "core/story/INodeHandlerRegister.h"
#include "core/story/StoryVariableType.h"
#include "core/story/ToolBox.h"

namespace OrvaData {

void StringNodeHandler::Setup(QOVA::INodeHandlerRegister& nodeRegister) {
    nodeRegister.RegisterNodeHandler("isValidString", [this](StoryContext& c) { HandleIsValidString(c); });
    nodeRegister.RegisterNodeHandler("stringCompare", [this](StoryContext& c) { HandleStringCompare(c); });
    nodeRegister.RegisterNodeHandler("stringJoin", [this](StoryContext& c) { HandleStringJoin(c); });
}

void StringNodeHandler::HandleIsValidString(StoryContext& context) {
    // An absent string is simply not valid: the question is whether there is one.
    const Json* value = context.GetValueFromCurrentNodeOrInputs("string", true);
    // The order of the tests matters: get_ref throws on a value that is not a string. A number is
    // therefore not valid, and neither is "".
    bool valid = value != nullptr && value->is_string() && !value->get_ref<const std::string&>().empty();
    BuiltInNodeHelpers::StoreFixed(context, "valid", StoryVariableType::boolString, valid);
    context.PopCallStack();
}

void StringNodeHandler::HandleStringCompare(StoryContext& context) {
    auto a = BuiltInNodeHelpers::ReadString(context, "a");
    auto b = BuiltInNodeHelpers::ReadString(context, "b");
    if (!a || !b) {
        return;
    }
    // The comparison is byte by byte, so "Yes" and "yes" do not match.
    BuiltInNodeHelpers::StoreFixed(context, "match", StoryVariableType::boolString, ToolBox::StringCompare(*a, *b));
    context.PopCallStack();
}

void StringNodeHandler::HandleStringJoin(StoryContext& context) {
    auto a = BuiltInNodeHelpers::ReadString(context, "a");
    auto separator = BuiltInNodeHelpers::ReadString(context, "separator");
    auto b = BuiltInNodeHelpers::ReadString(context, "b");
    if (!a || !separator || !b) {
        return;
    }
    // With a = "x", separator = "-" and b = "y" the output is "x-y".
    BuiltInNodeHelpers::StoreFixed(context, "out", StoryVariableType::stringString, *a + *separator + *b);
    context.PopCallStack();
}

} // namespace OrvaData
