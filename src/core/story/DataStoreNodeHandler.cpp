/*
 * Connects the "ds" node kinds to the main container of the story manager's data store. Adding
 * reads the value, then the variable name, then finds the container; getting finds the container
 * first and then reads the name. Nodes that change the store finish by going to the default
 * output, while nodes that produce a value store it and pop the call stack. When an input or the
 * manager is missing, the handler returns before either step.
 */
#include "core/story/DataStoreNodeHandler.h"

#include "core/story/BuiltInNodeHelpers.h"
#include "core/story/INodeHandlerRegister.h"
#include "core/story/StoryManager.h"
#include "core/story/StoryVariableType.h"

namespace OrvaData {

void DataStoreNodeHandler::Setup(QOVA::INodeHandlerRegister& r) {
    // The value is read before the name, so when it is missing "varName" is not looked up and only
    // the value is reported.
    r.RegisterNodeHandler("dsAddInt", [this](StoryContext& c) {
        if (auto v = BuiltInNodeHelpers::ReadInt(c, "value")) {
            AddDataStoreVariable(c, StoryVariableType::intString, *v);
        }
    });
    r.RegisterNodeHandler("dsAddNumber", [this](StoryContext& c) {
        if (auto v = BuiltInNodeHelpers::ReadDouble(c, "value")) {
            AddDataStoreVariable(c, StoryVariableType::numberString, *v);
        }
    });
    r.RegisterNodeHandler("dsAddBool", [this](StoryContext& c) {
        if (auto v = BuiltInNodeHelpers::ReadBool(c, "value")) {
            AddDataStoreVariable(c, StoryVariableType::boolString, *v);
        }
    });
    r.RegisterNodeHandler("dsAddString", [this](StoryContext& c) {
        if (auto v = BuiltInNodeHelpers::ReadString(c, "value")) {
            // Moved rather than copied, as the text is not used again here.
            AddDataStoreVariable(c, StoryVariableType::stringString, std::move(*v));
        }
    });
    // The four get kinds find the container up front and pass it on, so a story without a manager
    // logs that before any name is read.
    r.RegisterNodeHandler("dsGetInt", [this](StoryContext& c) {
        if (auto* container = ContainerFor(c)) {
            HandleIntValueInContainer(c, *container);
        }
    });
    r.RegisterNodeHandler("dsGetNumber", [this](StoryContext& c) {
        if (auto* container = ContainerFor(c)) {
            HandleNumberValueInContainer(c, *container);
        }
    });
    r.RegisterNodeHandler("dsGetBool", [this](StoryContext& c) {
        if (auto* container = ContainerFor(c)) {
            HandleBoolValueInContainer(c, *container);
        }
    });
    r.RegisterNodeHandler("dsGetString", [this](StoryContext& c) {
        if (auto* container = ContainerFor(c)) {
            HandleStringValueInContainer(c, *container);
        }
    });
    r.RegisterNodeHandler("dsRemoveVar", [this](StoryContext& c) { HandleRemoveVar(c); });
    r.RegisterNodeHandler("dsCheckVar", [this](StoryContext& c) { HandleCheckVar(c); });
}

// Null means the error has been logged, so callers just return. The pointer refers to the
// manager's own container and must not be deleted or kept beyond the manager.
StoryDataStoreContainer* DataStoreNodeHandler::ContainerFor(StoryContext& context) {
    StoryManager* manager = context.StoryManager();
    if (manager == nullptr) {
        context.LogError("The story has no story manager, so it has no data store.", true);
        return nullptr;
    }
    return &manager->dataStore.MainContainer();
}

void DataStoreNodeHandler::AddDataStoreVariable(StoryContext& context, std::string_view type,
                                                StoryDataStoreValue value) {
    auto name = BuiltInNodeHelpers::ReadString(context, "varName");
    // A missing name skips the container lookup, so the one null test below covers both failures
    // and only the first is logged.
    StoryDataStoreContainer* container = name ? ContainerFor(context) : nullptr;
    if (container == nullptr) {
        return;
    }
    container->AddVariable(*name, type, std::move(value));
    context.GoToDefaultOutput();
}

// Shared frame of the four get handlers. The getter has to store the output itself, and it runs
// before the pop because StoreFixed writes for the context's current node. Being a template
// defined here, it can be used only from this source file.
template <class Getter>
void DataStoreNodeHandler::HandleGet(StoryContext& context, Getter getter) {
    auto name = BuiltInNodeHelpers::ReadString(context, "varName");
    if (!name) {
        return;
    }
    getter(*name);
    context.PopCallStack();
}

void DataStoreNodeHandler::HandleIntValueInContainer(StoryContext& context, StoryDataStoreContainer& container) {
    // Capturing by reference holds because HandleGet calls the lambda before it returns. The type
    // string serves twice: as the type asked of the container and as the type of the stored
    // output.
    HandleGet(context, [&](const std::string& name) {
        BuiltInNodeHelpers::StoreFixed(context, "value", StoryVariableType::intString,
                                       container.GetIntVariableValue(name, StoryVariableType::intString));
    });
}

void DataStoreNodeHandler::HandleNumberValueInContainer(StoryContext& context, StoryDataStoreContainer& container) {
    HandleGet(context, [&](const std::string& name) {
        // Held as a JSON double even when a whole number, so a "number" input reads it.
        BuiltInNodeHelpers::StoreFixed(context, "value", StoryVariableType::numberString,
                                       Json(container.GetNumberVariableValue(name, StoryVariableType::numberString)));
    });
}

void DataStoreNodeHandler::HandleBoolValueInContainer(StoryContext& context, StoryDataStoreContainer& container) {
    // Whether the variable exists is not tested: whatever the container returns for the name
    // becomes the output. A story that must tell the cases apart asks with "dsCheckVar" first.
    HandleGet(context, [&](const std::string& name) {
        BuiltInNodeHelpers::StoreFixed(context, "value", StoryVariableType::boolString,
                                       container.GetBoolVariableValue(name, StoryVariableType::boolString));
    });
}

void DataStoreNodeHandler::HandleStringValueInContainer(StoryContext& context, StoryDataStoreContainer& container) {
    HandleGet(context, [&](const std::string& name) {
        BuiltInNodeHelpers::StoreFixed(context, "value", StoryVariableType::stringString,
                                       container.GetStringVariableValue(name, StoryVariableType::stringString));
    });
}

void DataStoreNodeHandler::HandleRemoveVar(StoryContext& context) {
    auto name = BuiltInNodeHelpers::ReadString(context, "varName");
    StoryDataStoreContainer* container = name ? ContainerFor(context) : nullptr;
    if (container == nullptr) {
        return;
    }
    // No existence test comes first, and no result is looked at before the story moves on.
    container->RemoveVariable(*name);
    context.GoToDefaultOutput();
}

void DataStoreNodeHandler::HandleCheckVar(StoryContext& context) {
    auto name = BuiltInNodeHelpers::ReadString(context, "varName");
    StoryDataStoreContainer* container = name ? ContainerFor(context) : nullptr;
    if (container == nullptr) {
        return;
    }
    // An absent variable is a normal answer here: false is stored and the stack is popped. Only a
    // missing name or manager stops the node.
    BuiltInNodeHelpers::StoreFixed(context, "exists", StoryVariableType::boolString,
                                   container->DoesVariableExist(*name));
    context.PopCallStack();
}

} // namespace OrvaData
