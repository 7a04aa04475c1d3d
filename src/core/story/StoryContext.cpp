/*
 * Loads a story document, indexes its nodes and runs them one at a time. ReadDocument takes over
 * nodes and variables, and BuildNodeIndex turns ids and wiring into indices and pointers into that
 * document. A run goes from RunProcess through StoryRunner to ProcessIndex, which pushes the node
 * and its data suppliers on the call stack; HandleIndex then gathers the inputs and Dispatch calls
 * the handler. The handler continues with GoToNamedOutput after a flow node or PopCallStack after
 * a data node, and both request the next step. _generation marks the document, so loads and steps
 * meant for an earlier one are dropped.
 */
#include "core/story/StoryContext.h"

#include <algorithm>
#include <deque>

#include <fmt/format.h>

#include "core/story/JSONAssetLoader.h"
#include "core/story/OrvaDataResourceManager.h"
#include "core/story/StoryManager.h"
#include "core/story/StoryRandom.h"
#include "core/story/StoryVariableType.h"
#include "core/story/ToolBox.h"
#include "platform/Log.h"

namespace OrvaData {

// Nodes that complete at once would otherwise run as ever deeper nested calls (a looping story
// without a waiting handler overflows the stack). Steps requested while a handler runs are queued
// and run, in order, once it returns; a step asked for from outside runs before the call returns.
class StoryRunner {
public:
    // Process schedules a node together with its data suppliers; Handle runs one node whose
    // suppliers have already had their turn.
    enum class StepKind { Process, Handle };

    // The running flag is shared by all contexts, so a child story started inside a parent's
    // handler is queued too and begins after that handler returns. The first request from outside
    // becomes the loop that works off whatever follows.
    static void Request(StoryContext& context, StepKind kind, int index) {
        if (_running) {
            // The context that started the run is kept alive by that call itself. Its step asked for while
            // nothing waits, the usual case of a story running on, skips the queue.
            if (&context == _root && !_rootStep.set && _pending.empty()) {
                _rootStep = {true, kind, index, context._generation};
                return;
            }
            // Another context could lose its last owner before its turn, so the step holds a
            // reference to it.
            auto keep = &context == _root ? nullptr : context.weak_from_this().lock();
            _pending.push_back({std::move(keep), &context, kind, index, context._generation});
            return;
        }
        // Its destructor resets the runner even when a handler throws, and discards steps still
        // waiting.
        Scope scope(&context);
        auto keep = context.weak_from_this().lock();
        Run(context, kind, index);
        while (_rootStep.set || !_pending.empty()) {
            if (_rootStep.set) {
                // Set only while the queue was empty, so it is the oldest step.
                RootStep step = _rootStep;
                // Freed before the run, so the handler's own next step can use the slot again.
                _rootStep.set = false;
                if (context._generation == step.generation) {
                    Run(context, step.kind, step.index);
                }
                continue;
            }
            Step step = std::move(_pending.front());
            _pending.pop_front();
            // The document was replaced after this step was requested, so its index may mean
            // another node now.
            if (step.context->_generation != step.generation) {
                continue;
            }
            Run(*step.context, step.kind, step.index);
        }
    }

private:
    struct Step {
        std::shared_ptr<StoryContext> keep;
        StoryContext* context;
        StepKind kind;
        int index;
        int generation;
    };
    struct RootStep {
        bool set;
        StepKind kind;
        int index;
        int generation;
    };
    struct Scope {
        explicit Scope(StoryContext* root) {
            _running = true;
            _root = root;
        }
        ~Scope() {
            _running = false;
            _root = nullptr;
            _rootStep.set = false;
            _pending.clear();
        }
    };

    static void Run(StoryContext& context, StepKind kind, int index) {
        if (index < 0 || index >= static_cast<int>(context._nodeIndex.size())) {
            return;
        }
        if (kind == StepKind::Process) {
            context.PointCursorAt(index);
            context.ProcessIndex(index);
        } else {
            context.HandleIndex(index);
        }
    }

    static inline bool _running = false;
    static inline StoryContext* _root = nullptr;
    static inline std::deque<Step> _pending;
    static inline RootStep _rootStep{false, StepKind::Process, 0, 0};
};

namespace {

// Limit on the open frames in PlanPulls; a data chain beyond it is treated like a loop.
constexpr int MaxDataDepth = 2048;

const std::string& PortType(const Json& port) { return StoryJson::String(port, "type"); }

bool IsFlowType(std::string_view type) { return ToolBox::StringCompare(type, "flow"); }

// Value for an input that has neither a wire nor a constant. The JSON kind matters as much as the
// value: the integer type gives an integer 0, the number type a floating 0.0. A type not listed
// here gives an empty text.
Json DefaultForType(std::string_view type) {
    if (ToolBox::StringCompare(type, StoryVariableType::boolString)) {
        return false;
    }
    if (ToolBox::StringCompare(type, StoryVariableType::intString)) {
        return int64_t{0};
    }
    if (ToolBox::StringCompare(type, StoryVariableType::numberString)) {
        return 0.0;
    }
    return std::string();
}

std::string FileNameWithoutExtension(const std::string& path) {
    size_t slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    size_t dot = name.find_last_of('.');
    // A dot in first place is part of the name: "story/intro.json" gives "intro", "a.b.json" gives
    // "a.b", and ".json" stays as it is.
    if (dot != std::string::npos && dot > 0) {
        name.erase(dot);
    }
    return name;
}

} // namespace

StoryContext::StoryContext() : _nodeOutputData(std::make_unique<StoryContextNodeOutputData>(this)) {}

// Nodes cache the handler found for them, possibly one inherited from this context, so the tables
// are reported as changed when it goes.
StoryContext::~StoryContext() { HandlerTablesChanged(); }

OrvaData::StoryManager* StoryContext::StoryManager() const {
    // The token expires with the manager, so the plain pointer is not handed out after that; with
    // no manager set the token is empty and the answer is nullptr as well.
    return _storyManagerAlive.expired() ? nullptr : _storyManager;
}

void StoryContext::SetStoryManager(OrvaData::StoryManager* manager) {
    _storyManager = manager;
    HandlerTablesChanged();
    _storyManagerAlive = manager != nullptr ? manager->AliveToken() : std::weak_ptr<const void>();
}

// ---- Loading --------------------------------------------------------------------------------------

void StoryContext::LoadStory(const std::string& path, OrvaData::StoryManager* manager) {
    // Handlers and the parent link are dropped right here, not on arrival, so callers register
    // handlers for the new story after this call.
    _nodeHandlersDict.clear();
    _nodeCallStack.clear();
    _parentStoryContext.reset();
    HandlerTablesChanged();
    _nodeOutputData = std::make_unique<StoryContextNodeOutputData>(this);
    _storyName = FileNameWithoutExtension(path);
    SetStoryManager(manager);
    // Marks this load. A later LoadStory or ReadStoryDocument raises the number again, and the
    // callback below then ignores its late result.
    int generation = ++_generation;
    std::weak_ptr<StoryContext> weak = weak_from_this();
    // The callback holds the context weakly, which works only for an object owned by a shared_ptr.
    if (weak.expired()) {
        Platform::Log::Error("Story context for " + path + " is not owned by a shared pointer; it cannot load.");
        return;
    }
    JSONAssetLoader::LoadJSONAssetData(path, [weak, generation](Json* root) {
        auto self = weak.lock();
        if (self == nullptr || self->_generation != generation) {
            return;
        }
        self->ReadDocument(root, true);
    });
}

// Casting const away is harmless here: with take false, ReadDocument copies the nodes and variable
// records and writes nothing to the document.
void StoryContext::ReadStoryDocument(const Json* document) { ReadDocument(const_cast<Json*>(document), false); }

void StoryContext::ReadStoryDocument(Json&& document) { ReadDocument(&document, true); }

void StoryContext::ReadDocument(Json* document, bool take) {
    // onStoryLoaded may release the last outside reference, so the context keeps itself alive
    // until this returns.
    auto keep = weak_from_this().lock();
    ++_generation;
    // The cursor points into the records about to be replaced, and LogError reads it, so it is
    // cleared first.
    _currentNodeWrapper.Clear();
    _nodeCallStack.clear();
    _nodeOutputData = std::make_unique<StoryContextNodeOutputData>(this);
    if (document == nullptr) {
        LogError("Could not load the story text " + _storyName, true);
        if (onStoryLoaded) {
            onStoryLoaded(*this, false);
        }
        return;
    }
    Json* nodes = StoryJson::Find(*document, "nodes");
    if (nodes != nullptr && nodes->is_object()) {
        // With take the nodes are moved out, leaving the caller's document hollow; otherwise they
        // are copied. From here until BuildNodeIndex the old index points at records that are
        // gone.
        _nodesData = take ? std::move(*nodes) : *nodes;
    } else {
        // BuildNodeIndex asks for the object type by reference, which throws on any other kind, so
        // an empty object stands in.
        _nodesData = Json::object();
        LogError("The story document has no \"nodes\" object", true);
    }
    _variablesData.clear();
    if (Json* variables = StoryJson::Find(*document, "variables"); variables != nullptr && variables->is_object()) {
        for (auto& [name, record] : variables->get_ref<Json::object_t&>()) {
            // Records are held by shared pointers, so a child story can share them with its
            // parent.
            auto shared = take ? std::make_shared<Json>(std::move(record)) : std::make_shared<Json>(record);
            // A variable without a value starts as a reference to the text "null", which
            // SetReferenceVariable can then change.
            if (shared->is_object() && !StoryJson::Has(*shared, "value")) {
                (*shared)["value"] = Json{{"_ref", "null"}};
            }
            _variablesData.insert_or_assign(name, std::move(shared));
        }
    }
    BuildNodeIndex();
    _startNodeId = StoryJson::String(*document, "startNode");
    int start = IndexOfNode(_startNodeId);
    if (start >= 0 && ToolBox::StringCompare(*_nodeIndex[start].kind, "start")) {
        PointCursorAt(start);
    } else {
        Platform::Log::Message("Error loading story " + _storyName + ". No start node found");
    }
    // True means that the document was read. It is sent even when no start node was found; Start()
    // checks for that itself.
    if (onStoryLoaded) {
        onStoryLoaded(*this, true);
    }
}

void StoryContext::BuildNodeIndex() {
    if (_dispatching) {
        // A handler of this context may be running from one of these entries, so its function is
        // set aside until the outermost Dispatch ends.
        for (NodeEntry& entry : _nodeIndex) {
            if (entry.handler != nullptr) {
                _retiredHandlers.push_back(std::move(entry.handler));
            }
        }
    }
    _nodeIndex.clear();
    // The remembered owner is an index into the old list. The table itself stays, and HandleIndex
    // trims whatever does not fit the next node.
    _inputTableOwner = -1;
    _idToIndex.clear();
    auto& members = _nodesData.get_ref<Json::object_t&>();
    _nodeIndex.reserve(members.size());
    _idToIndex.reserve(members.size());
    for (auto& member : members) {
        int index = static_cast<int>(_nodeIndex.size());
        NodeEntry& entry = _nodeIndex.emplace_back();
        // Ids, records, kinds and the keys of _idToIndex point into _nodesData, so nodes must not
        // be added or removed there without building the index again.
        entry.id = &member.first;
        entry.record = &member.second;
        entry.kind = &StoryJson::String(member.second, "defKey");
        entry.isFlow = IsFlowNode(member.second);
        entry.hints.Read(member.second);
        _idToIndex.emplace(std::string_view(member.first), index);
    }
    // Suppliers are resolved once every id is known.
    for (NodeEntry& entry : _nodeIndex) {
        const Json* inputs = StoryJson::Find(*entry.record, "inputs");
        if (inputs == nullptr || !inputs->is_object()) {
            continue;
        }
        for (const auto& [name, port] : inputs->get_ref<const Json::object_t&>()) {
            if (!port.is_object()) {
                continue;
            }
            InputLink link{&name, &PortType(port), InputLink::Source::Default, nullptr, nullptr, -1, nullptr};
            // The order decides which source wins: a flow port carries no value, a wire goes
            // before a constant on the same port, and a port with neither gets the default for its
            // type.
            if (IsFlowType(*link.type)) {
                link.source = InputLink::Source::Flow;
            } else if (const Json* target = StoryJson::Find(port, "targetNode")) {
                link.source = InputLink::Source::Wired;
                link.targetId = target->is_string() ? &target->get_ref<const std::string&>()
                                                    : &StoryJson::EmptyString();
                link.targetPort = &StoryJson::String(port, "targetPort");
                // Stays -1 for an unknown id; that is reported when the node runs, not while
                // loading.
                link.supplier = IndexOfNode(*link.targetId);
            } else if (const Json* constant = StoryJson::Find(port, "value")) {
                link.source = InputLink::Source::Constant;
                link.constant = constant;
            }
            entry.inputs.push_back(link);
        }
    }
}

void StoryContext::PointCursorAt(int index) {
    const NodeEntry& entry = _nodeIndex[index];
    _currentNodeWrapper.SetDocumentNode(entry.id, entry.record, index, &entry.hints);
}

// ---- Running ------------------------------------------------------------------------------------------

void StoryContext::Start() {
    // Starts from the cursor, which ReadDocument or Restart has put on the start node.
    if (!_currentNodeWrapper.HasData() || _currentNodeWrapper.Index() < 0) {
        LogError("Cannot start the story: it has no start node.", true);
        return;
    }
    RunProcess(_currentNodeWrapper.Index());
}

void StoryContext::RunProcess(int index) { StoryRunner::Request(*this, StoryRunner::StepKind::Process, index); }

void StoryContext::RunHandle(int index) { StoryRunner::Request(*this, StoryRunner::StepKind::Handle, index); }

void StoryContext::ProcessNode(const StoryNodeWrapper& node) {
    // The wrapper's index is used only while its id still maps to it, since the wrapper may stem
    // from an earlier document; otherwise the id is looked up afresh.
    int index = node.Index() >= 0 && IndexOfNode(node.ID()) == node.Index() ? node.Index() : IndexOfNode(node.ID());
    if (index < 0) {
        LogError("Cannot process node " + node.ID() + ": it is not part of the story.", true);
        return;
    }
    RunProcess(index);
}

void StoryContext::HandleNode(const std::string& nodeId, const Json* /*nodeData*/) {
    // Runs the node without scheduling its data suppliers, so their outputs must already be
    // stored. The passed node data is not used; the document's record counts.
    int index = IndexOfNode(nodeId);
    if (index < 0) {
        LogError("Cannot handle node " + nodeId + ": it is not part of the story.", true);
        return;
    }
    RunHandle(index);
}

void StoryContext::ProcessIndex(int index) {
    bool wasEmpty = _nodeCallStack.empty();
    Schedule(index);
    // With an empty stack beforehand, the first supplier (or the node itself) runs at once. If
    // entries were already waiting, the new ones are just placed on top, and PopCallStack takes
    // them from there.
    if (wasEmpty && !_nodeCallStack.empty()) {
        int top = _nodeCallStack.back();
        _nodeCallStack.pop_back();
        HandleIndex(top);
    }
}

// Pushes the node and every data node it pulls from, each once however often it is wired, so that
// every supplier runs before the nodes that read it. The walk is the same at every run of a node, so it is
// worked out once; only its messages and the cursor moves are replayed.
void StoryContext::Schedule(int index) {
    NodeEntry& entry = _nodeIndex[index];
    if (!entry.planned) {
        PlanPulls(entry, index);
    }
    for (const PullStep& step : entry.pullSteps) {
        const NodeEntry& source = _nodeIndex[step.node];
        switch (step.kind) {
        case PullStep::Kind::Cursor:
            // Nothing runs here; the cursor moves so that a message from a following step names
            // the node the walk had reached.
            PointCursorAt(step.node);
            break;
        case PullStep::Kind::FlowSupplier:
            // Flow suppliers are not run again, so their outputs must be there from an earlier
            // pass. That differs from run to run, which is why it is checked at replay and not in
            // the plan.
            if (!_nodeOutputData->HasOutputsForIndex(step.node) && !ToolBox::StringCompare(*source.kind, "start")) {
                LogError(
                    "Trying to get input data from a flow node that hasn't been handled already. Current node id is " +
                        *_nodeIndex[step.reader].id + ". Target node is " + *source.id,
                    true);
            }
            break;
        case PullStep::Kind::Loop:
            LogError("Data node " + *source.id + " depends on itself through its inputs. Story is stalled.", true);
            break;
        }
    }
    // The plan is stored with its first node last, so the first supplier ends up on top. If C
    // reads A and B, and B reads A, then C, B, A is pushed and they run as A, B, C.
    _nodeCallStack.insert(_nodeCallStack.end(), entry.pullOrder.begin(), entry.pullOrder.end());
}

// The walk keeps its own stack: wiring can be as deep as the story is long.
void StoryContext::PlanPulls(NodeEntry& target, int index) {
    if (_scheduleMarks.size() != _nodeIndex.size()) {
        _scheduleMarks.assign(_nodeIndex.size(), {});
    }
    // When the counter wraps to 0, old marks could equal a new pass number, so they are wiped.
    // Otherwise marks from earlier passes need no clearing, as they never match the current
    // number.
    if (++_schedulePass == 0) {
        _scheduleMarks.assign(_nodeIndex.size(), {});
        _schedulePass = 1;
    }
    std::vector<PullStep>& steps = target.pullSteps;
    std::vector<int>& order = target.pullOrder;
    steps.clear();
    order.clear();
    // Consecutive moves collapse into the last one, since a position no message was written from
    // cannot be noticed.
    auto moveCursor = [&steps](int node) {
        if (!steps.empty() && steps.back().kind == PullStep::Kind::Cursor) {
            steps.back().node = node;
        } else {
            steps.push_back({PullStep::Kind::Cursor, node, -1});
        }
    };
    std::vector<ScheduleFrame>& walk = _scheduleWalk;
    walk.clear();
    _scheduleMarks[index].seen = _schedulePass;
    // next counts the inputs still to visit and runs downwards, so the last input is followed
    // first; 0 means the node's suppliers are all placed.
    walk.push_back({index, _nodeIndex[index].inputs.size()});
    while (!walk.empty()) {
        ScheduleFrame& frame = walk.back();
        const NodeEntry& entry = _nodeIndex[frame.index];
        if (frame.next == 0) {
            _scheduleMarks[frame.index].done = _schedulePass;
            order.push_back(frame.index);
            walk.pop_back();
            continue;
        }
        const InputLink& link = entry.inputs[--frame.next];
        if (link.source != InputLink::Source::Wired || link.supplier < 0) {
            continue;
        }
        int supplier = link.supplier;
        const NodeEntry& source = _nodeIndex[supplier];
        if (source.isFlow) {
            // A flow node is not put into the order: running it to fetch a value would move the
            // story on. Schedule just checks that it has run.
            steps.push_back({PullStep::Kind::FlowSupplier, supplier, frame.index});
            continue;
        }
        ScheduleMark& mark = _scheduleMarks[supplier];
        // Already in the order through another wire, and ahead of this reader.
        if (mark.done == _schedulePass) {
            continue;
        }
        // Seen but not done means that the supplier is still open further down the walk, so the
        // wiring leads back to itself. A node wired to its own output ends here too. The link is
        // skipped, which keeps the walk finite.
        if (mark.seen == _schedulePass || static_cast<int>(walk.size()) > MaxDataDepth) {
            steps.push_back({PullStep::Kind::Loop, supplier, -1});
            continue;
        }
        mark.seen = _schedulePass;
        moveCursor(supplier);
        // The new frame may move the vector's storage, so frame must not be used after this.
        walk.push_back({supplier, source.inputs.size()});
    }
    // The first to run goes on top of the call stack.
    std::reverse(order.begin(), order.end());
    target.planned = true;
}

void StoryContext::HandleIndex(int index) {
    const NodeEntry& entry = _nodeIndex[index];
    const std::string& kind = *entry.kind;
    if (logStoryFlow) {
        if (ToolBox::StringCompare(kind, "prototype")) {
            const Json* obj = StoryJson::Find(*entry.record, "obj");
            Platform::Log::Message(fmt::format("{0} - handling node id {1} ({2} - {3})", _storyName, *entry.id, kind,
                                               obj != nullptr ? StoryJson::String(*obj, "nodeName") : ""));
        } else {
            Platform::Log::Message(fmt::format("{0} - handling node id {1} ({2})", _storyName, *entry.id, kind));
        }
    }
    // Set before the inputs are gathered, so the messages below name this node.
    PointCursorAt(index);
    // Each node keeps its own table between runs, swapped in here: its entries are under the same names in
    // the same places as the last time, so they take the new values in place, and no name is copied anew.
    if (_inputTableOwner >= 0 && _inputTableOwner < static_cast<int>(_nodeIndex.size())) {
        // Gives the last node its table back. If node 4 ran before and node 7 runs now, the
        // current table returns to entry 4 and then entry 7's table, if it has one, becomes
        // current.
        _nodeIndex[_inputTableOwner].inputTable.swap(_stackInputData);
    }
    _inputTableOwner = index;
    if (Json& kept = _nodeIndex[index].inputTable; kept.is_object()) {
        _stackInputData.swap(kept);
    } else if (!_stackInputData.is_object()) {
        _stackInputData = Json::object();
    }
    auto& table = *_stackInputData.get_ptr<Json::object_t*>();
    size_t filled = 0;
    // Compares by position. If the last run filled a, b, c and b is missing now, a is overwritten
    // in place, then b and c are removed and c is appended. Appending skips the map's duplicate
    // check, which holds because the names come from a single JSON object.
    auto put = [&table, &filled](const std::string& name, const Json& value) {
        // The map's own operator[] takes keys: the entry at a place is reached through the vector under it.
        if (filled < table.size() && ToolBox::StringCompare(table.data()[filled].first, name)) {
            StoryJson::Assign(table.data()[filled].second, value);
        } else {
            while (table.size() > filled) {
                table.pop_back();
            }
            table.emplace_back(name, value);
        }
        ++filled;
    };
    for (const InputLink& link : entry.inputs) {
        switch (link.source) {
        case InputLink::Source::Flow:
            break;
        case InputLink::Source::Constant:
            put(*link.name, *link.constant);
            break;
        case InputLink::Source::Default:
            put(*link.name, DefaultForType(*link.type));
            break;
        case InputLink::Source::Wired: {
            if (link.supplier < 0) {
                LogError("Failed to get input data in HandleNode (" + *link.targetId +
                             "). The target node does not exist.",
                         true);
                break;
            }
            // The supplier's stored output comes first. Inside a group, the innermost function
            // context is asked next for an input named like the target port; HandleGroup has put
            // the group's inputs there.
            const Json* value = _nodeOutputData->GetNodeOutputValueForIndex(link.supplier, *link.targetPort,
                                                                            *link.type);
            if (value == nullptr && !_functionIdStack.empty()) {
                auto fc = _functionContextDict.find(_functionIdStack.back());
                if (fc != _functionContextDict.end()) {
                    value = fc->second.GetInputValue(*link.targetPort, *link.type);
                }
            }
            if (value == nullptr) {
                LogError("Failed to get input data in HandleNode (" + *link.targetId + " / " + *link.targetPort +
                             "). There is no output data on the target node or in the function context.",
                         true);
                // The input is left out of the table but the handler still runs, so handlers must
                // expect a missing name.
                break;
            }
            put(*link.name, *value);
            break;
        }
        }
    }
    // Removes entries of the last run beyond those filled now, which would otherwise pass for
    // current inputs.
    while (table.size() > filled) {
        table.pop_back();
    }
    // Called with the cursor and the input table in place, so the listener sees what the handler
    // will see.
    if (onNodeEnter) {
        onNodeEnter(*this);
    }
    Dispatch(_nodeIndex[index]);
}

void StoryContext::Dispatch(NodeEntry& entry) {
    // The lookup is repeated only after the handler tables have changed. Handlers of this context
    // and its parents go before the manager's, and finding none is remembered as well.
    if (entry.handlerVersion != _handlerTablesVersion) {
        entry.handler = GetNodeHandler(*entry.kind);
        if (entry.handler == nullptr) {
            if (OrvaData::StoryManager* manager = StoryManager()) {
                entry.handler = manager->FindNodeHandler(*entry.kind);
            }
        }
        entry.handlerVersion = _handlerTablesVersion;
    }
    if (entry.handler != nullptr) {
        // The entry holds the handler while it runs, and a reload from inside it retires the entry's
        // handler rather than dropping it (no reference is counted up and down for every node).
        struct Running {
            StoryContext& context;
            bool outer;
            explicit Running(StoryContext& c) : context(c), outer(!c._dispatching) { context._dispatching = true; }
            ~Running() {
                // Nested dispatches leave the flag and the retired handlers to the outermost one,
                // whose function may still be running.
                if (outer) {
                    context._dispatching = false;
                    context._retiredHandlers.clear();
                }
            }
        } running(*this);
        (*entry.handler)(*this);
        return;
    }
    if (DefaultNodeHandler) {
        // Called through a copy, because the function may replace DefaultNodeHandler while it
        // runs.
        auto fallback = DefaultNodeHandler;
        if (!fallback(*this)) {
            LogError("Default node handler could not handle this node type. Story is stalled.", true);
        }
        return;
    }
    LogError("No handler has been set up for this node type. Story is stalled.", true);
}

void StoryContext::LogMissingValue(std::string_view valueName) const {
    LogError("Failed to get value with name " + std::string(valueName) + " from current node or inputs", true);
}

// Follows a flow output of the current node. A missing output, one that is not a flow type, or one
// without an existing target is logged and nothing moves, so the node stays current and another
// output can still be tried.
void StoryContext::GoToNamedOutput(std::string_view outputName) {
    // The kind and the name as text are needed only for a message or the exit handler.
    auto kind = [this]() -> const std::string& { return _currentNodeWrapper.DefinitionKey(); };
    auto name = [outputName] { return std::string(outputName); };
    const Json* outputs = _currentNodeWrapper.OutputsData();
    if (outputs == nullptr || !outputs->is_object()) {
        LogError(kind() + " cannot use output " + name() + " because it has no outputs.", false);
        return;
    }
    const Json* port = StoryJson::Find(*outputs, outputName);
    if (port == nullptr) {
        LogError(kind() + " tried to use output " + name() + " but it does not exist. Story is stalled.", false);
        return;
    }
    if (!IsFlowType(PortType(*port))) {
        LogError(kind() + " tried to use output " + name() + " but it is not a flow output. Story is stalled.",
                 false);
        return;
    }
    const Json* target = StoryJson::Find(*port, "targetNode");
    // A target that is not a text gives nullptr here and is handled like a missing one.
    const std::string* targetId = target != nullptr ? target->get_ptr<const std::string*>() : nullptr;
    if (targetId == nullptr) {
        LogError(kind() + " tried to use output " + name() + " but it does not have a target node. Story is stalled.",
                 false);
        return;
    }
    const int from = _currentNodeWrapper.Index();
    // Remembers the node this one led to last and spares the id lookup. The id is compared each
    // time, since a branch may take its other output and HandleEnd may rewrite a target; on a
    // mismatch the lookup decides and is remembered.
    int* followed = IsDocumentNode(from, _currentNodeWrapper.ID()) ? &_nodeIndex[from].followed : nullptr;
    int index = followed != nullptr && *followed >= 0 && ToolBox::StringCompare(*_nodeIndex[*followed].id, *targetId)
                    ? *followed
                    : IndexOfNode(*targetId);
    if (followed != nullptr) {
        *followed = index;
    }
    if (index < 0) {
        LogError("Could not follow output from node " + kind() + " with id " + *targetId +
                     " as it does not exist. Story is stalled.",
                 false);
        return;
    }
    if (onNodeExit) {
        // Copied before the exit handler runs: it may change the document.
        std::string targetPort = StoryJson::String(*port, "targetPort");
        onNodeExit(*this, name());
        _nodeInput.swap(targetPort);
    } else if (const std::string& targetPort = StoryJson::String(*port, "targetPort");
               !ToolBox::StringCompare(_nodeInput, targetPort)) {
        // Most outputs lead to the port the last one did ("in"): the text stays.
        _nodeInput = targetPort;
    }
    // The cursor moves at once, while inside a handler the run is merely queued: after this call
    // the handler sees the target as the current node although it has not run yet.
    PointCursorAt(index);
    RunProcess(index);
}

void StoryContext::PopCallStack() {
    // Data nodes leave without a flow output, so the listener gets an empty name.
    if (onNodeExit) {
        onNodeExit(*this, StoryJson::EmptyString());
    }
    if (_nodeCallStack.empty()) {
        LogError("Continue stack called with an empty stack on story " + _storyName, true);
        return;
    }
    int top = _nodeCallStack.back();
    _nodeCallStack.pop_back();
    // The node below was pushed by Schedule together with its suppliers, so it is handled directly
    // and not scheduled again. In the example of C, B, A, the call from A runs B and the call from
    // B runs C.
    RunHandle(top);
}

void StoryContext::JumpToNode(std::string_view nodeId) {
    int index = IndexOfNode(nodeId);
    if (index < 0) {
        LogError("Tried to jump to node with id " + std::string(nodeId) + " which doesn't exist", false);
        return;
    }
    // A jump leaves every open group, so the ids left on the stack would be taken for the
    // surroundings of the new node.
    _functionIdStack.clear();
    PointCursorAt(index);
    RunProcess(index);
}

void StoryContext::RepeatCurrentNode() {
    if (!_currentNodeWrapper.HasData() || _currentNodeWrapper.Index() < 0) {
        LogError("Tried to repeat the current node, but there is no active node.", false);
        return;
    }
    if (logStoryFlow) {
        Platform::Log::Message("--- REPEATING NODE: " + _currentNodeWrapper.ID() + " (" +
                               _currentNodeWrapper.DefinitionKey() + ") ---");
    }
    // Processed rather than handled, so the data nodes it pulls from run again and deliver fresh
    // values.
    RunProcess(_currentNodeWrapper.Index());
}

void StoryContext::EndStory() {
    // A subscriber may drop the last reference to this story, and StoryEnded must still be raised
    // after the first list.
    auto keep = weak_from_this().lock();
    PreStoryEndedCallbacks.Invoke(*this);
    StoryEnded.Invoke(*this);
}

// ---- Handlers -----------------------------------------------------------------------------------------

void StoryContext::RegisterNodeHandler(const std::string& nodeName, ProcessStoryNodeHandler handler) {
    HandlerTablesChanged();
    // Shared ownership lets a handler remove or replace its own registration: the node entry still
    // holds the function until the call is over.
    _nodeHandlersDict.insert_or_assign(nodeName, std::make_shared<const ProcessStoryNodeHandler>(std::move(handler)));
}

void StoryContext::ClearNodeHandler(const std::string& nodeName) {
    HandlerTablesChanged();
    _nodeHandlersDict.erase(nodeName);
}

// The nearest registration wins: this context first, then the parent, then its parent. The manager
// is not asked here; Dispatch does that afterwards.
std::shared_ptr<const ProcessStoryNodeHandler> StoryContext::GetNodeHandler(std::string_view nodeName) const {
    auto it = _nodeHandlersDict.find(nodeName);
    if (it != _nodeHandlersDict.end()) {
        return it->second;
    }
    auto parent = _parentStoryContext.lock();
    // A chain of parents that loops back (a cached child re-parented) must not spin for ever.
    for (int guard = 0; parent != nullptr && guard < 64; ++guard) {
        auto found = parent->_nodeHandlersDict.find(nodeName);
        if (found != parent->_nodeHandlersDict.end()) {
            return found->second;
        }
        parent = parent->_parentStoryContext.lock();
    }
    return nullptr;
}

// ---- Groups -------------------------------------------------------------------------------------------

StoryFunctionContext& StoryContext::GetOrCreateFunctionContextForId(const std::string& id) {
    // One context per id is kept for the life of the story object, so entering a group again finds
    // the inputs of the last pass until they are overwritten.
    auto it = _functionContextDict.find(id);
    if (it == _functionContextDict.end()) {
        it = _functionContextDict.emplace(id, StoryFunctionContext{}).first;
        it->second.functionId = id;
    }
    return it->second;
}

void StoryContext::PushFunctionStack(const std::string& pushId) {
    _functionIdStack.push_back(pushId);
    LogInfo("Pushed group or function " + pushId + " onto the stack.");
}

std::string StoryContext::PopFunctionStack() {
    // An empty id tells HandleEnd that no group was open.
    if (_functionIdStack.empty()) {
        LogError("Trying to pop the function stack but it's empty", true);
        return {};
    }
    std::string id = std::move(_functionIdStack.back());
    _functionIdStack.pop_back();
    LogInfo("Removing function or group " + id + " from the function call stack");
    return id;
}

// ---- Lookups ------------------------------------------------------------------------------------------

bool StoryContext::IsFlowNode(const Json& nodeData) {
    const Json* outputs = StoryJson::Find(nodeData, "outputs");
    if (outputs == nullptr || !outputs->is_object()) {
        return false;
    }
    // One flow output is enough. A node with none counts as a data node and is run on demand by
    // the nodes that read it.
    for (const auto& member : outputs->get_ref<const Json::object_t&>()) {
        if (IsFlowType(PortType(member.second))) {
            return true;
        }
    }
    return false;
}

Json* StoryContext::FindNode(const std::function<bool(const Json&)>& predicate) {
    for (const NodeEntry& entry : _nodeIndex) {
        if (predicate(*entry.record)) {
            return entry.record;
        }
    }
    return nullptr;
}

std::optional<std::string> StoryContext::FindFlowNodeWithOutputTo(std::string_view targetNodeId) const {
    for (const NodeEntry& entry : _nodeIndex) {
        const Json* outputs = StoryJson::Find(*entry.record, "outputs");
        if (outputs == nullptr || !outputs->is_object()) {
            continue;
        }
        for (const auto& member : outputs->get_ref<const Json::object_t&>()) {
            if (IsFlowType(PortType(member.second)) &&
                ToolBox::StringCompare(StoryJson::String(member.second, "targetNode"), targetNodeId)) {
                return *entry.id;
            }
        }
    }
    return std::nullopt;
}

const std::string& StoryContext::GetNodeIDForNodeData(const Json* nodeData) const {
    for (const NodeEntry& entry : _nodeIndex) {
        // Compares addresses, not contents: a copy of a record is not recognised.
        if (entry.record == nodeData) {
            return *entry.id;
        }
    }
    return StoryJson::EmptyString();
}

Json* StoryContext::GetNodeDataForID(std::string_view nodeId) {
    int index = IndexOfNode(nodeId);
    // The record belongs to the current document and is gone once another one is read.
    return index >= 0 ? _nodeIndex[index].record : nullptr;
}

int StoryContext::IndexOfNode(std::string_view nodeId) const {
    auto it = _idToIndex.find(nodeId);
    return it != _idToIndex.end() ? it->second : -1;
}

const Json* StoryContext::GetResource(std::string_view resourceId) const {
    return OrvaDataResourceManager::GetResourceData(resourceId, false);
}

void StoryContext::LogError(std::string_view text, bool isFatal) const {
    std::string line = fmt::format("Story Error ({0}) - Node {1} / ({2}) - {3}", _storyName, _currentNodeWrapper.ID(),
                                   _currentNodeWrapper.DefinitionKey(), text);
    // The flag chooses the log level and nothing more; the caller has to stop by itself.
    if (isFatal) {
        Platform::Log::Error(line);
    } else {
        Platform::Log::Message(line);
    }
}

void StoryContext::LogInfo(std::string_view text) const {
    Platform::Log::Message(fmt::format("Story Info ({0}) - Node {1} / ({2}) - {3}", _storyName,
                                       _currentNodeWrapper.ID(), _currentNodeWrapper.DefinitionKey(), text));
}

// ---- Variables ----------------------------------------------------------------------------------------

Json* StoryContext::GetVariable(std::string_view varName) {
    auto it = _variablesData.find(varName);
    return it != _variablesData.end() ? it->second.get() : nullptr;
}

Json* StoryContext::GetVariable(const std::string& varName) { return GetVariable(std::string_view(varName)); }

Json* StoryContext::GetVariableValue(std::string_view varName) {
    Json* record = GetVariable(varName);
    return record != nullptr ? StoryJson::Find(*record, "value") : nullptr;
}

bool StoryContext::AssignVariable(std::string_view variableName, const Json& value, StoryJson::Kind argKind,
                                  const std::string& argText) {
    Json* record = GetVariable(variableName);
    if (record == nullptr || !record->is_object()) {
        return false;
    }
    Json* held = StoryJson::Find(*record, "value");
    if (held == nullptr) {
        // With no value present, one of the argument's kind is put in first, so the comparison
        // below succeeds.
        switch (argKind) {
        case StoryJson::Kind::Integer:
            (*record)["value"] = int64_t{0};
            break;
        case StoryJson::Kind::Float:
            (*record)["value"] = 0.0;
            break;
        case StoryJson::Kind::String:
            (*record)["value"] = std::string();
            break;
        default:
            (*record)["value"] = false;
            break;
        }
        held = StoryJson::Find(*record, "value");
    }
    if (StoryJson::KindOf(*held) == argKind) {
        *held = value;
        return true;
    }
    Platform::Log::Message(
        fmt::format("Tried to set value of variable {0} to {1}, which is the incorrect type ({2} expected).",
                    variableName, argText, StoryJson::ValueTypeName(*held)));
    return false;
}

bool StoryContext::SetVariable(std::string_view variableName, int32_t value) {
    return SetVariable(variableName, static_cast<int64_t>(value));
}

bool StoryContext::SetVariable(std::string_view variableName, int64_t value) {
    return AssignVariable(variableName, Json(value), StoryJson::Kind::Integer, std::to_string(value));
}

bool StoryContext::SetVariable(std::string_view variableName, double value) {
    return AssignVariable(variableName, Json(value), StoryJson::Kind::Float, fmt::format("{}", value));
}

bool StoryContext::SetVariable(std::string_view variableName, float value) {
    // Stored as a double, so 0.1f becomes about 0.100000001, while the message prints the float's
    // own short form 0.1.
    return AssignVariable(variableName, Json(static_cast<double>(value)), StoryJson::Kind::Float,
                          fmt::format("{}", value));
}

bool StoryContext::SetVariable(std::string_view variableName, const std::string& value) {
    return AssignVariable(variableName, Json(value), StoryJson::Kind::String, value);
}

bool StoryContext::SetVariable(std::string_view variableName, bool value) {
    return AssignVariable(variableName, Json(value), StoryJson::Kind::Boolean, value ? "True" : "False");
}

bool StoryContext::SetReferenceVariable(std::string_view variableName, const std::string& referenceValue) {
    Json* value = GetVariableValue(variableName);
    // Works on a value that is already a reference; a plain value is not turned into one.
    if (value == nullptr || !value->is_object() || !StoryJson::Has(*value, "_ref")) {
        return false;
    }
    (*value)["_ref"] = referenceValue;
    return true;
}

bool StoryContext::TryGetVariableReferenceValue(std::string_view varName, std::string& refData) {
    const Json* value = GetVariableValue(varName);
    const Json* ref = value != nullptr ? StoryJson::Find(*value, "_ref") : nullptr;
    // refData keeps its former content on failure.
    if (ref == nullptr) {
        return false;
    }
    refData = StoryJson::AsString(ref);
    return true;
}

const Json* StoryContext::GetInstanceTypeAsReference(const Json& instanceData) {
    std::string name;
    const Json* taken = nullptr;
    // Accepts the reference object itself or the name of a variable holding one. The result points
    // into the argument or into the variable, so it lives no longer than they do.
    if (instanceData.is_object()) {
        taken = &instanceData;
    } else {
        name = StoryJson::AsString(&instanceData);
        taken = GetVariableValue(name);
    }
    if (taken != nullptr && taken->is_object()) {
        if (StoryJson::Has(*taken, "_ref")) {
            return taken;
        }
        LogError("Instance data does not contain a reference", true);
        return nullptr;
    }
    LogError("Failed to get reference for instance with name " + name, true);
    return nullptr;
}

std::vector<std::pair<std::string, Json*>> StoryContext::GetListOfVariablesByType(std::string_view varType) {
    std::vector<std::pair<std::string, Json*>> found;
    for (auto& [name, record] : _variablesData) {
        if (ToolBox::StringCompare(StoryJson::String(*record, "type"), varType)) {
            found.emplace_back(name, record.get());
        }
    }
    return found;
}

std::string StoryContext::MakeID(int length) {
    static constexpr std::string_view chars = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string id;
    id.reserve(length > 0 ? static_cast<size_t>(length) : 0);
    for (int i = 0; i < length; ++i) {
        // Relies on Range leaving out its upper bound: there are 62 characters, so the index runs
        // from 0 to 61.
        id.push_back(chars[static_cast<size_t>(StoryRandom::Range(0, static_cast<int>(chars.size())))]);
    }
    return id;
}

// ---- Child stories ------------------------------------------------------------------------------------

void StoryContext::CopyParentVariables(const StoryContext& parent) {
    for (const auto& [name, record] : parent._variablesData) {
        // Copies the pointer, not the record, so a change made by parent or child is seen by both.
        // A variable of the child with the same name is replaced.
        _variablesData.insert_or_assign(name, record);
    }
}

void StoryContext::SetParentStory(const std::shared_ptr<StoryContext>& parent) {
    _parentStoryContext = parent;
    HandlerTablesChanged();
    // Reading a document clears the variables, so the parent's are shared lastingly only if this
    // is called after the child's document has arrived.
    if (parent != nullptr && parent.get() != this) {
        CopyParentVariables(*parent);
    }
}

void StoryContext::Restart() {
    int start = IndexOfNode(_startNodeId);
    if (start >= 0 && ToolBox::StringCompare(*_nodeIndex[start].kind, "start")) {
        PointCursorAt(start);
    }
    // Links the parent's variables again, picking up records it has gained or exchanged since. The
    // story's own variables keep their present values.
    if (auto parent = _parentStoryContext.lock(); parent != nullptr && parent.get() != this) {
        CopyParentVariables(*parent);
    }
    Start();
}

bool StoryContext::FollowFirstOutput(StoryContext& context) {
    Platform::Log::Message("default node handler for " + context.CurrentNode().DefinitionKey());
    const Json* outputs = context.CurrentNode().OutputsData();
    if (outputs && outputs->is_object() && !outputs->empty()) {
        // Takes the first output in the order the JSON object yields. True says that an output was
        // tried, not that the story has moved.
        context.GoToNamedOutput(outputs->begin().key());
        return true;
    }
    return false;
}

} // namespace OrvaData
