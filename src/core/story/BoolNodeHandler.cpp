#include "core/story/BoolNodeHandler.h"

#include "core/story/BuiltInNodeHelpers.h"
#include "core/story/INodeHandlerRegister.h"
#include "core/story/StoryVariableType.h"

namespace OrvaData {

void BoolNodeHandler::Setup(QOVA::INodeHandlerRegister& nodeRegister)
{
    nodeRegister.RegisterNodeHandler("boolInvert", [this](StoryContext& c) { HandleInvert(c); });
    nodeRegister.RegisterNodeHandler("bool_and", [this](StoryContext& c) { HandleAnd(c); });
    nodeRegister.RegisterNodeHandler("bool_or", [this](StoryContext& c) { HandleOr(c); });
    nodeRegister.RegisterNodeHandler("bool_equal", [this](StoryContext& c) { HandleEqual(c); });
}

void BoolNodeHandler::HandleInvert(StoryContext& context)
{
    auto in = BuiltInNodeHelpers::ReadBool(context, "in");
    if (!in) {
        return;
    }
    BuiltInNodeHelpers::StoreDeclared(context, "out", !*in);
    context.PopCallStack();
}

void BoolNodeHandler::HandleAnd(StoryContext& context)
{
    auto a = BuiltInNodeHelpers::ReadBool(context, "a");
    auto b = BuiltInNodeHelpers::ReadBool(context, "b");
    if (!a || !b) {
        return;
    }
    BuiltInNodeHelpers::StoreDeclared(context, "out", *a && *b);
    context.PopCallStack();
}

void BoolNodeHandler::HandleOr(StoryContext& context)
{
    auto a = BuiltInNodeHelpers::ReadBool(context, "a");
    auto b = BuiltInNodeHelpers::ReadBool(context, "b");
    if (!a || !b) {
        return;
    }
    BuiltInNodeHelpers::StoreDeclared(context, "out", *a || *b);
    context.PopCallStack();
}

void BoolNodeHandler::HandleEqual(StoryContext& context)
{
    auto a = BuiltInNodeHelpers::ReadBool(context, "a");
    auto b = BuiltInNodeHelpers::ReadBool(context, "b");
    if (!a || !b) {
        return;
    }
    BuiltInNodeHelpers::StoreFixed(context, "out", StoryVariableType::boolString, *a == *b);
    context.PopCallStack();
}

} // namespace OrvaData
