#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <tsl/ordered_map.h>

#include "core/story/INodeHandlerRegister.h"
#include "core/story/IStoryRuntimeResource.h"
#include "core/story/StoryCallbackList.h"
#include "core/story/StoryContextNodeOutputData.h"
#include "core/story/StoryDelegates.h"
#include "core/story/StoryFunctionContext.h"
#include "core/story/StoryJson.h"
#include "core/story/StoryNodeWrapper.h"

namespace OrvaData {

class StoryManager;

// Runs one story document: the cursor, the output store, the waiting stack, groups and handlers.
// Contexts are always owned by std::shared_ptr (make them with std::make_shared). A handler that
// moves the story on (an output, a jump, a hand-back) sees the next node run once it has returned;
// the same call made from outside any handler runs the story on before it returns.
class StoryContext : public QOVA::INodeHandlerRegister, public std::enable_shared_from_this<StoryContext> {
public:
    using StoryEndedHandler = std::function<void(StoryContext&)>;
    using StoryLoadedHandler = std::function<void(StoryContext&, bool success)>;
    // Names hashed as views, so a handler looks a variable up by the text it holds without a copy.
    struct VariableNameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
    };
    // Variable name to record; records are shared with child stories.
    using VariableMap = tsl::ordered_map<std::string, std::shared_ptr<Json>, VariableNameHash, std::equal_to<>>;

    static constexpr const char* STORY_PATH_ROOT = "Stories/";

    StoryContext();
    ~StoryContext() override;
    StoryContext(const StoryContext&) = delete;
    StoryContext& operator=(const StoryContext&) = delete;

    bool logStoryFlow = false;
    StoryLoadedHandler onStoryLoaded;
    StoryCallbackList<StoryContext&> StoryEnded;
    StoryCallbackList<StoryContext&> PreStoryEndedCallbacks;
    ProcessStoryNodeHandlerBool DefaultNodeHandler;
    // A default handler for scenes that play stories without every node's screen: logs the node and
    // follows its first output (false when it has none).
    static bool FollowFirstOutput(StoryContext& context);
    ProcessStoryNodeHandler onNodeEnter;
    ProcessStoryNodeExitHandler onNodeExit;

    const std::string& StoryName() const { return _storyName; }
    void SetStoryName(std::string name) { _storyName = std::move(name); }
    // The owning manager, or none (also once the manager is gone).
    OrvaData::StoryManager* StoryManager() const;
    void SetStoryManager(OrvaData::StoryManager* manager);
    StoryNodeWrapper& CurrentNode() { return _currentNodeWrapper; }
    const StoryNodeWrapper& CurrentNode() const { return _currentNodeWrapper; }
    StoryContextNodeOutputData& NodeOutputData() { return *_nodeOutputData; }
    VariableMap& Variables() { return _variablesData; }
    const VariableMap& Variables() const { return _variablesData; }
    // The evaluated inputs of the node handled last, by port name.
    const Json& StackInputData() const { return _stackInputData; }
    std::unordered_map<std::string, StoryFunctionContext>& FunctionContexts() { return _functionContextDict; }
    const std::vector<std::string>& FunctionIdStack() const { return _functionIdStack; }
    const std::string& NodeInput() const { return _nodeInput; }
    void SetNodeInput(std::string input) { _nodeInput = std::move(input); }
    const std::string& StartNodeId() const { return _startNodeId; }
    const Json& Nodes() const { return _nodesData; }
    std::shared_ptr<StoryContext> ParentStoryContext() const { return _parentStoryContext.lock(); }
    size_t WaitingNodeCount() const { return _nodeCallStack.size(); }

    // Loading and running.
    void LoadStory(const std::string& path, OrvaData::StoryManager* manager);
    // Reads a document as its arrival does (nullptr: the text did not arrive) and raises onStoryLoaded.
    void ReadStoryDocument(const Json* document);
    // The same, taking the document's members instead of copying them.
    void ReadStoryDocument(Json&& document);
    void Start();
    void ProcessNode(const StoryNodeWrapper& node);
    void HandleNode(const std::string& nodeId, const Json* nodeData);
    // Inline: handlers ask for literal names, and each node asks for a few.
    const Json* GetValueFromCurrentNodeOrInputs(std::string_view valueName, bool logErrorWhenNull = true) const {
        if (const Json* obj = _currentNodeWrapper.ObjectData()) {
            const Json* value = StoryJson::Find(*obj, valueName);
            if (value != nullptr && !(value->is_object() && StoryJson::Has(*value, "_isInput"))) {
                return value;
            }
        }
        if (const Json* input = StoryJson::Find(_stackInputData, valueName)) {
            return input;
        }
        if (logErrorWhenNull) {
            LogMissingValue(valueName);
        }
        return nullptr;
    }
    void GoToNamedOutput(std::string_view outputName);
    void GoToDefaultOutput() { GoToNamedOutput("default"); }
    void PopCallStack();
    void JumpToNode(std::string_view nodeId);
    void RepeatCurrentNode();
    void EndStory();

    // Handlers of this story and of the child stories it plays.
    void RegisterNodeHandler(const std::string& nodeName, ProcessStoryNodeHandler handler) override;
    void ClearNodeHandler(const std::string& nodeName) override;
    // The handler of a kind in this context or its ancestors, or none.
    std::shared_ptr<const ProcessStoryNodeHandler> GetNodeHandler(std::string_view nodeName) const;
    // Any register's table changed: handlers found for nodes are looked up again.
    static void HandlerTablesChanged() { ++_handlerTablesVersion; }

    // Groups and functions.
    StoryFunctionContext& GetOrCreateFunctionContextForId(const std::string& id);
    void PushFunctionStack(const std::string& pushId);
    std::string PopFunctionStack();

    // Lookups.
    static bool IsFlowNode(const Json& nodeData);
    Json* FindNode(const std::function<bool(const Json&)>& predicate);
    std::optional<std::string> FindFlowNodeWithOutputTo(std::string_view targetNodeId) const;
    const std::string& GetNodeIDForNodeData(const Json* nodeData) const;
    Json* GetNodeDataForID(std::string_view nodeId);
    // Index of a node of this document, -1 when absent.
    int IndexOfNode(std::string_view nodeId) const;
    // Whether a cursor's index and id name the same node of this document.
    bool IsDocumentNode(int index, const std::string& id) const {
        return index >= 0 && index < static_cast<int>(_nodeIndex.size()) && _nodeIndex[index].id == &id;
    }
    const Json* GetResource(std::string_view resourceId) const;

    // "Story Error (name) - Node id / (kind) - text": an error when fatal, else a plain message.
    void LogError(std::string_view text, bool isFatal = true) const;
    void LogInfo(std::string_view text) const;

    // Variables and references.
    Json* GetVariable(std::string_view varName);
    Json* GetVariable(const std::string& varName);
    Json* GetVariable(const char* varName) { return GetVariable(std::string_view(varName)); }
    Json* GetVariableValue(std::string_view varName);
    bool SetVariable(std::string_view variableName, int32_t value);
    bool SetVariable(std::string_view variableName, int64_t value);
    bool SetVariable(std::string_view variableName, double value);
    bool SetVariable(std::string_view variableName, float value);
    bool SetVariable(std::string_view variableName, const std::string& value);
    bool SetVariable(std::string_view variableName, const char* value) {
        return SetVariable(variableName, std::string(value));
    }
    bool SetVariable(std::string_view variableName, bool value);
    bool SetReferenceVariable(std::string_view variableName, const std::string& referenceValue);
    bool TryGetVariableReferenceValue(std::string_view varName, std::string& refData);
    const Json* GetInstanceTypeAsReference(const Json& instanceData);
    std::vector<std::pair<std::string, Json*>> GetListOfVariablesByType(std::string_view varType);

    template <class T>
    std::string CreateRuntimeResource() {
        std::string id;
        do {
            id = MakeID(8);
        } while (_runtimeResourceDict.count(id) != 0);
        _runtimeResourceDict.emplace(id, std::make_shared<T>());
        return id;
    }
    template <class T>
    std::shared_ptr<T> GetRuntimeResource(const std::string& id) {
        auto it = _runtimeResourceDict.find(id);
        if (it == _runtimeResourceDict.end()) {
            return nullptr;
        }
        auto typed = std::dynamic_pointer_cast<T>(it->second);
        if (!typed) {
            LogError("Run-time resource " + id + " is not of the type asked for", true);
        }
        return typed;
    }
    // A random id drawn from letters and digits with the shared generator.
    static std::string MakeID(int length);

    // Child stories.
    void SetParentStory(const std::shared_ptr<StoryContext>& parent);
    void Restart();

private:
    // An input port as read at load time (the engine never rewires inputs).
    struct InputLink {
        enum class Source { Flow, Wired, Constant, Default };
        const std::string* name;
        const std::string* type;
        Source source;
        const std::string* targetId;   // Wired
        const std::string* targetPort; // Wired
        int supplier;                  // Wired: index of the supplying node, -1 when it is not in the story
        const Json* constant;          // Constant
    };
    // A step of scheduling a node that has an effect besides the order: the cursor moves onto a supplier,
    // a flow node supplying data is checked for outputs, or a data node found to depend on itself.
    struct PullStep {
        enum class Kind { Cursor, FlowSupplier, Loop };
        Kind kind;
        int node;
        int reader; // FlowSupplier: the node whose input it supplies
    };
    struct NodeEntry {
        const std::string* id;
        Json* record;
        const std::string* kind;
        bool isFlow;
        std::vector<InputLink> inputs;
        // The handler found for the kind, valid while no handler table, parent or manager changed.
        uint64_t handlerVersion = 0;
        std::shared_ptr<const ProcessStoryNodeHandler> handler;
        StoryNodeMemberHints hints;
        // What scheduling the node does, worked out at its first run (inputs never change): the steps
        // below, then the data nodes it pulls, the last to run first.
        bool planned = false;
        std::vector<PullStep> pullSteps;
        std::vector<int> pullOrder;
        // The node an output of this one led to last; checked against the output's target id at each use,
        // since an end node may rewire the document.
        int followed = -1;
        // The node's table of evaluated inputs from its last run, while another node's is in use.
        Json inputTable;
    };
    struct HandlerHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };
    using HandlerTable =
        std::unordered_map<std::string, std::shared_ptr<const ProcessStoryNodeHandler>, HandlerHash, std::equal_to<>>;
    friend class StoryRunner;

    void BuildNodeIndex();
    void LogMissingValue(std::string_view valueName) const;
    void ReadDocument(Json* document, bool take);
    void PointCursorAt(int index);
    void RunProcess(int index);
    void RunHandle(int index);
    void ProcessIndex(int index);
    void Schedule(int index);
    void PlanPulls(NodeEntry& target, int index);
    void HandleIndex(int index);
    void Dispatch(NodeEntry& entry);
    void CopyParentVariables(const StoryContext& parent);
    bool AssignVariable(std::string_view variableName, const Json& value, StoryJson::Kind argKind,
                        const std::string& argText);

    std::string _storyName;
    OrvaData::StoryManager* _storyManager = nullptr;
    std::weak_ptr<const void> _storyManagerAlive;
    HandlerTable _nodeHandlersDict;
    StoryNodeWrapper _currentNodeWrapper;
    std::unique_ptr<StoryContextNodeOutputData> _nodeOutputData;
    Json _nodesData = Json::object();
    VariableMap _variablesData;
    std::vector<int> _nodeCallStack;
    Json _stackInputData = Json::object();
    // The node whose input table _stackInputData holds, -1 for none.
    int _inputTableOwner = -1;
    std::vector<std::string> _functionIdStack;
    std::unordered_map<std::string, StoryFunctionContext> _functionContextDict;
    std::string _nodeInput;
    std::string _startNodeId;
    std::unordered_map<std::string, std::shared_ptr<IStoryRuntimeResource>> _runtimeResourceDict;
    std::weak_ptr<StoryContext> _parentStoryContext;

    std::vector<NodeEntry> _nodeIndex;
    std::unordered_map<std::string_view, int> _idToIndex;
    // Per node: the scheduling pass that reached it and the one that finished it.
    struct ScheduleMark {
        uint32_t seen = 0;
        uint32_t done = 0;
    };
    std::vector<ScheduleMark> _scheduleMarks;
    uint32_t _schedulePass = 0;
    struct ScheduleFrame {
        int index;
        size_t next; // inputs still to look at, walked from the last
    };
    std::vector<ScheduleFrame> _scheduleWalk;
    // Set while a node's handler runs: the handlers of an index rebuilt meanwhile (the story reloaded from
    // inside a handler) are kept until it returns, so that the running one is not destroyed under it.
    bool _dispatching = false;
    std::vector<std::shared_ptr<const ProcessStoryNodeHandler>> _retiredHandlers;
    // Bumped by every load, so late completions and queued steps of an earlier document are dropped.
    int _generation = 0;
    static inline uint64_t _handlerTablesVersion = 1;
};

} // namespace OrvaData
