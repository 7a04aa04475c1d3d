/*
 * Steers the flow of a story. Setup binds node kinds to the Handle methods, and the one bound to a
 * kind is called with the context whose cursor stands on such a node. It reads its input, picks an
 * output and hands control back to the context; when a needed value is missing it returns and the
 * story stays on the node. HandleGroup and HandleEnd work as a pair over the context's function
 * stack: one pushes the group id and keeps the group's inputs, the other pops it and publishes the
 * results. Playlist memory is static, so handler instances share it.
 */
#include "core/story/LogicNodeHandler.h"

#include <algorithm>

#include "core/story/INodeHandlerRegister.h"
#include "core/story/StoryContext.h"
#include "core/story/StoryRandom.h"
#include "core/story/StoryVariableHelper.h"
#include "core/story/ToolBox.h"
#include "platform/Log.h"

namespace OrvaData {

namespace {

// Lets the switch handlers fall back to "default" beforehand, because GoToNamedOutput with an
// unknown name logs and leaves the story standing.
bool HasOutput(const StoryContext& context, std::string_view name) {
    const Json* outputs = context.CurrentNode().OutputsData();
    return outputs != nullptr && StoryJson::Find(*outputs, name) != nullptr;
}

// Missing outputs, outputs that are no object and an empty object all count as none; HandleEnd
// takes that as the end of the story.
bool HasAnyOutput(const StoryContext& context) {
    const Json* outputs = context.CurrentNode().OutputsData();
    return outputs != nullptr && outputs->is_object() && !outputs->empty();
}

} // namespace

void LogicNodeHandler::Setup(QOVA::INodeHandlerRegister& nodeRegister) {
    // The lambdas hold this handler by plain pointer, so it has to outlive its registrations.
    nodeRegister.RegisterNodeHandler("branch", [this](StoryContext& c) { HandleBranch(c); });
    nodeRegister.RegisterNodeHandler("start", [this](StoryContext& c) { HandleStart(c); });
    nodeRegister.RegisterNodeHandler("end", [this](StoryContext& c) { HandleEnd(c); });
    nodeRegister.RegisterNodeHandler("emptyNode", [this](StoryContext& c) { HandleEmptyNode(c); });
    nodeRegister.RegisterNodeHandler("group", [this](StoryContext& c) { HandleGroup(c); });
    nodeRegister.RegisterNodeHandler("function", [this](StoryContext& c) { HandleGroup(c); });
    nodeRegister.RegisterNodeHandler("intToOutput", [this](StoryContext& c) { HandleIntToOutput(c); });
    nodeRegister.RegisterNodeHandler("stringToOutput", [this](StoryContext& c) { HandleStringToOutput(c); });
    nodeRegister.RegisterNodeHandler("playlist", [this](StoryContext& c) { HandlePlaylist(c); });
    nodeRegister.RegisterNodeHandler("jumpToNode", [this](StoryContext& c) { HandleJumpToNode(c); });
}

LogicNodeHandler::PlaylistItemFilter LogicNodeHandler::LanguageFilter(QOVA::Model::GameLanguage language) {
    bool isEnglish = language == QOVA::Model::GameLanguage::English;
    return [isEnglish](const std::string& outputName) {
        // Searching backwards from position 0 can match at the very start alone: "loc_a" counts as
        // localised, "block" does not, and neither does "Loc_a", since case matters.
        bool localised = outputName.rfind("loc", 0) == 0;
        return isEnglish ? !localised : localised;
    };
}

void LogicNodeHandler::HandleStart(StoryContext& context) { context.GoToDefaultOutput(); }

void LogicNodeHandler::HandleEmptyNode(StoryContext& context) { context.GoToDefaultOutput(); }

void LogicNodeHandler::HandleBranch(StoryContext& context) {
    const Json* value = context.GetValueFromCurrentNodeOrInputs("value", true);
    // No output is followed without a value, so this node stays current until something else moves
    // the story.
    if (value == nullptr) {
        return;
    }
    context.GoToNamedOutput(StoryJson::AsBool(value) ? "true" : "false");
}

void LogicNodeHandler::HandleIntToOutput(StoryContext& context) {
    const Json* value = context.GetValueFromCurrentNodeOrInputs("value", true);
    if (value == nullptr) {
        return;
    }
    // The number's decimal text is the output name: 3 leads to output "3" if the node has one,
    // otherwise to "default"; -1 looks for "-1".
    std::string name = std::to_string(StoryJson::AsInt32(value));
    context.GoToNamedOutput(HasOutput(context, name) ? std::string_view(name) : std::string_view("default"));
}

void LogicNodeHandler::HandleStringToOutput(StoryContext& context) {
    const Json* value = context.GetValueFromCurrentNodeOrInputs("value", true);
    if (value == nullptr) {
        return;
    }
    // A local copy, alive until GoToNamedOutput returns, so the view handed over stays valid while
    // the context moves on.
    std::string name = StoryJson::AsString(value);
    context.GoToNamedOutput(HasOutput(context, name) ? std::string_view(name) : std::string_view("default"));
}

void LogicNodeHandler::HandlePlaylist(StoryContext& context) {
    const Json* outputs = context.CurrentNode().OutputsData();
    if (outputs == nullptr || !outputs->is_object() || outputs->empty()) {
        context.LogError("Trying to use a playlist with no outputs.", true);
        return;
    }
    // The story name is part of the key, so equal node ids in two stories keep separate memories.
    std::string key = context.StoryName() + "." + context.CurrentNode().ID();
    _workingStringList.clear();
    for (const auto& member : outputs->get_ref<const Json::object_t&>()) {
        if (!_playlistItemFilterCallback || _playlistItemFilterCallback(member.first)) {
            _workingStringList.push_back(member.first);
        }
    }
    // A filter that refuses every output is overruled: the whole list is used, so there is
    // something to pick and front() below has an element.
    if (_workingStringList.empty()) {
        for (const auto& member : outputs->get_ref<const Json::object_t&>()) {
            _workingStringList.push_back(member.first);
        }
    }
    int count = static_cast<int>(_workingStringList.size());
    if (count >= 2) {
        // Each position swaps with any position of the whole list.
        for (int i = count - 1; i >= 1; --i) {
            int j = StoryRandom::Range(0, count);
            std::swap(_workingStringList[i], _workingStringList[j]);
        }
    }
    std::string picked;
    auto found = _playlistDict.find(key);
    if (found != _playlistDict.end()) {
        std::vector<std::string>& played = found->second;
        // A full round has been played, so a new one begins. With three outputs, visits one to
        // three play each once in random order; the fourth clears the memory and may repeat the
        // output heard last.
        if (static_cast<int>(played.size()) >= count) {
            played.clear();
        }
        // Just a starting value: fewer names than candidates are remembered here and candidates
        // are distinct, so the loop finds an unplayed one.
        picked = _workingStringList.front();
        for (const std::string& candidate : _workingStringList) {
            if (std::find(played.begin(), played.end(), candidate) == played.end()) {
                picked = candidate;
                break;
            }
        }
        played.push_back(picked);
    } else {
        picked = _workingStringList.front();
        _playlistDict.emplace(key, std::vector<std::string>{picked});
    }
    context.GoToNamedOutput(picked);
}

void LogicNodeHandler::HandleJumpToNode(StoryContext& context) {
    const Json* nodeId = context.GetValueFromCurrentNodeOrInputs("nodeId", true);
    if (nodeId == nullptr) {
        return;
    }
    context.JumpToNode(StoryJson::AsString(nodeId));
}

void LogicNodeHandler::HandleGroup(StoryContext& context) {
    const StoryNodeWrapper& node = context.CurrentNode();
    // Copied, as the id is needed for the function context and the stack, and GoToDefaultOutput
    // moves the cursor that node refers to.
    const std::string groupId = node.ID();
    StoryFunctionContext& function = context.GetOrCreateFunctionContextForId(groupId);
    const Json& table = context.StackInputData();
    if (HasAnyOutput(context) && !table.empty()) {
        const Json* inputs = node.InputsData();
        for (const auto& [name, value] : table.get_ref<const Json::object_t&>()) {
            const Json* port = inputs != nullptr ? StoryJson::Find(*inputs, name) : nullptr;
            // The inputs are kept with their declared type, because nodes inside the group that
            // find no stored output ask the function context by port name and type.
            function.inputData[name] = Json{{"type", port != nullptr ? StoryJson::String(*port, "type") : ""},
                                            {"value", value}};
        }
    }
    if (node.NodeData() != nullptr) {
        if (const Json* exitNode = StoryJson::Find(*node.NodeData(), "exitNode"); exitNode != nullptr) {
            // HandleEnd reads this id later to lead the group's end node to its exit.
            function.exitNodeId = StoryJson::AsString(exitNode);
        }
    }
    // Pushed before moving on, so the nodes inside already run with this group on top of the
    // stack.
    context.PushFunctionStack(groupId);
    context.GoToDefaultOutput();
}

void LogicNodeHandler::HandleEnd(StoryContext& context) {
    const StoryNodeWrapper& node = context.CurrentNode();
    Json* record = node.NodeData();
    if (record != nullptr && StoryJson::Has(*record, "group")) {
        // Empty when no group was open; the results are then not stored, as they would have no
        // group to belong to.
        std::string groupId = context.PopFunctionStack();
        const Json& table = context.StackInputData();
        const Json* inputs = node.InputsData();
        if (!groupId.empty() && inputs != nullptr && !table.empty()) {
            StoryContextNodeOutputData& store = context.NodeOutputData();
            // Results are stored under the group's id, not the end node's, so nodes wired to the
            // group's outputs find them. The earlier pass's outputs are dropped first.
            store.ResetNodeOutputs(groupId);
            for (const auto& [name, value] : table.get_ref<const Json::object_t&>()) {
                const Json* port = StoryJson::Find(*inputs, name);
                std::string type = StoryVariableHelper::ConvertVariableTypeForGame(
                    port != nullptr ? StoryJson::String(*port, "type") : "");
                store.MakeNodeOutputVariable(std::string_view(groupId), name, type, value);
            }
        }
        auto function = context.FunctionContexts().find(groupId);
        if (function != context.FunctionContexts().end() && !function->second.exitNodeId.empty()) {
            Json* outputs = node.OutputsData();
            Json* exitPort = outputs != nullptr ? StoryJson::Find(*outputs, "default") : nullptr;
            if (exitPort != nullptr && exitPort->is_object()) {
                // The document itself is rewired, so later passes through this end lead to the same exit.
                (*exitPort)["targetNode"] = function->second.exitNodeId;
            }
        }
    }
    // Tested after the rewiring above. An end node with outputs, as a group's end has, goes on
    // through "default"; one without finishes the story.
    if (HasAnyOutput(context)) {
        context.GoToDefaultOutput();
        return;
    }
    context.EndStory();
    Platform::Log::Message(context.StoryName() + " story has finished");
}

} // namespace OrvaData
