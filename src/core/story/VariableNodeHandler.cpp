/*
 * Writes and reads story variables from nodes. Both handlers read the variable's name and look up
 * its record in the context, whose "value" member holds the content. Setting checks the new
 * value's kind against the held one and then goes to the node's default output, while getting
 * stores the value as "out" and pops the call stack.
 */
#include "core/story/VariableNodeHandler.h"

#include <fmt/format.h>

#include "core/story/BuiltInNodeHelpers.h"
#include "core/story/INodeHandlerRegister.h"

namespace OrvaData {

void VariableNodeHandler::Setup(QOVA::INodeHandlerRegister& nodeRegister) {
    nodeRegister.RegisterNodeHandler("setVariable", [this](StoryContext& c) { HandleSetVariable(c); });
    nodeRegister.RegisterNodeHandler("getVariable", [this](StoryContext& c) { HandleGetVariable(c); });
}

void VariableNodeHandler::HandleSetVariable(StoryContext& context) {
    std::string_view name;
    std::string converted;
    if (!BuiltInNodeHelpers::ReadText(context, "variable", name, converted)) {
        return;
    }
    Json* record = context.GetVariable(name);
    // The record must be an object, because a missing "value" member is added to it by key below.
    if (record == nullptr || !record->is_object()) {
        context.LogError("Story does not have a variable named " + std::string(name), true);
        return;
    }
    const Json* newValue = context.GetValueFromCurrentNodeOrInputs("in", true);
    if (newValue == nullptr) {
        return;
    }
    Json* held = StoryJson::Find(*record, "value");
    if (held == nullptr) {
        held = &((*record)["value"] = Json());
    }
    // A variable keeps its kind: one holding 5 accepts -3, but 2.5 is a Float and is refused.
    if (StoryJson::SameKind(*held, *newValue)) {
        StoryJson::Assign(*held, *newValue);
    } else if (held->is_object() && StoryJson::Has(*held, "_ref") && newValue->is_string()) {
        // For a reference variable the text names another variable. If that one holds {"_ref":
        // "x1"}, only the "_ref" here becomes "x1" and the object's other members stay.
        const std::string& otherName = newValue->get_ref<const std::string&>();
        const Json* other = context.GetVariableValue(otherName);
        const Json* otherRef = other != nullptr ? StoryJson::Find(*other, "_ref") : nullptr;
        if (otherRef != nullptr) {
            (*held)["_ref"] = *otherRef;
        } else {
            context.LogError(
                fmt::format("Tried to update reference variable {0} with an incorrect reference value ({1}). "
                            "The variable was not updated.",
                            name, otherName),
                true);
        }
    } else {
        context.LogError(
            fmt::format("Tried to update variable {0} with a value of type {1}. The variable was not updated.", name,
                        StoryJson::KindName(*newValue)),
            true);
    }
    // Reached after a refused value too; only a missing name, record or input returns earlier
    // without this step.
    context.GoToDefaultOutput();
}

void VariableNodeHandler::HandleGetVariable(StoryContext& context) {
    std::string_view name;
    std::string converted;
    if (!BuiltInNodeHelpers::ReadText(context, "variable", name, converted)) {
        return;
    }
    Json* record = context.GetVariable(name);
    if (record == nullptr) {
        context.LogError("Story does not have a variable named " + std::string(name), true);
        return;
    }
    // A record without "value" stores no output, yet the call stack is still popped.
    if (const Json* value = StoryJson::Find(*record, "value"); value != nullptr) {
        BuiltInNodeHelpers::StoreDeclared(context, "out", *value);
    }
    context.PopCallStack();
}

} // namespace OrvaData
