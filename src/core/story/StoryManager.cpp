/*
 * Keeps the playing stories on a stack and dispatches their nodes to handlers shared by all of
 * them. A root is pushed as soon as its load is requested, while a child is pushed only once it
 * has loaded or is taken from the cache. A "playStory" node leads through PlayStoryHandler to
 * OnChildLoaded, which links the child to its parent, hooks its end and starts it. When the child
 * ends, it is popped and the parent moves on. Callbacks that capture the manager check a weak
 * alive token before they use it.
 */
#include "core/story/StoryManager.h"

#include <algorithm>

#include "core/story/BoolNodeHandler.h"
#include "core/story/DataStoreNodeHandler.h"
#include "core/story/IntegerMathNodeHandler.h"
#include "core/story/IntegerNodeHandler.h"
#include "core/story/LogicNodeHandler.h"
#include "core/story/MakeConstantsNodeHandler.h"
#include "core/story/StoryContext.h"
#include "core/story/StringNodeHandler.h"
#include "core/story/VariableNodeHandler.h"
#include "platform/Log.h"

namespace OrvaData {

StoryManager::StoryManager() = default;

// The handler table is about to go, so this is announced just as registering and clearing a
// handler are.
StoryManager::~StoryManager() { StoryContext::HandlerTablesChanged(); }

void StoryManager::Init() {
    RegisterNodeHandler("playStory", [this](StoryContext& context) { PlayStoryHandler(context); });
    _logicNodeHandler = std::make_unique<OrvaData::LogicNodeHandler>();
    _integerMathNodeHandler = std::make_unique<IntegerMathNodeHandler>();
    _integerNodeHandler = std::make_unique<IntegerNodeHandler>();
    _boolNodeHandler = std::make_unique<BoolNodeHandler>();
    _stringNodeHandler = std::make_unique<StringNodeHandler>();
    _makeConstantsNodeHandler = std::make_unique<MakeConstantsNodeHandler>();
    _variableNodeHandler = std::make_unique<VariableNodeHandler>();
    _dataStoreNodeHandler = std::make_unique<DataStoreNodeHandler>();
    // Handlers may register callbacks that hold a bare pointer to themselves, as the string and
    // variable handlers do. The manager therefore owns these objects for as long as it keeps the
    // table.
    _logicNodeHandler->Setup(*this);
    _integerMathNodeHandler->Setup(*this);
    _integerNodeHandler->Setup(*this);
    _boolNodeHandler->Setup(*this);
    _stringNodeHandler->Setup(*this);
    _makeConstantsNodeHandler->Setup(*this);
    _variableNodeHandler->Setup(*this);
    _dataStoreNodeHandler->Setup(*this);
}

std::shared_ptr<StoryContext> StoryManager::LoadRootStory(const std::string& storyName) {
    auto context = std::make_shared<StoryContext>();
    // Pushed before loading, so CurrentStoryContext already answers with the root while it loads.
    _contextStack.push_back(context);
    // Ending the root pops the stack and unsubscribes this handling again.
    auto subscription = std::make_shared<int>(0);
    // The story may outlive the manager, so the callback tests this token before touching the
    // stack. The subscription number sits in a shared int because Add returns it only after the
    // callback that needs it has been built.
    std::weak_ptr<const void> alive = AliveToken();
    *subscription = context->StoryEnded.Add([this, alive, subscription](StoryContext& ended) {
        if (alive.expired()) {
            return;
        }
        PopTop();
        ended.StoryEnded.Remove(*subscription);
    });
    context->LoadStory(storyName, this);
    return context;
}

void StoryManager::RegisterNodeHandler(const std::string& nodeName, ProcessStoryNodeHandler handler) {
    StoryContext::HandlerTablesChanged();
    // A replacement swaps the table's pointer and leaves the old function object untouched, so a
    // copy held by HandleNode can finish running.
    _nodeHandlersDict.insert_or_assign(nodeName, std::make_shared<const ProcessStoryNodeHandler>(std::move(handler)));
}

void StoryManager::ClearNodeHandler(const std::string& nodeName) {
    StoryContext::HandlerTablesChanged();
    _nodeHandlersDict.erase(nodeName);
}

bool StoryManager::HandleNode(StoryContext& context) {
    // Held while it runs: the handler may clear or replace itself.
    auto handler = FindNodeHandler(context.CurrentNode().DefinitionKey());
    // False means only that no handler is registered for the kind; it says nothing about how a
    // handler fared.
    if (handler == nullptr) {
        return false;
    }
    (*handler)(context);
    return true;
}

std::shared_ptr<const ProcessStoryNodeHandler> StoryManager::FindNodeHandler(std::string_view nodeName) const {
    // The transparent hash and comparison let the view be looked up without building a
    // std::string.
    auto it = _nodeHandlersDict.find(nodeName);
    return it != _nodeHandlersDict.end() ? it->second : nullptr;
}

void StoryManager::PlayStoryHandler(StoryContext& context) {
    const Json* nameValue = context.GetValueFromCurrentNodeOrInputs("storyName", true);
    if (nameValue == nullptr) {
        return;
    }
    std::string storyName = StoryJson::AsString(nameValue);
    const Json* newInstanceValue = context.GetValueFromCurrentNodeOrInputs("createNewInstance", true);
    // A node that doesn't give the flag gets a new instance; only an explicit false value uses the
    // cache.
    bool createNewInstance = newInstanceValue != nullptr ? StoryJson::AsBool(newInstanceValue) : true;

    if (!createNewInstance) {
        auto cached = _childStoriesDict.find(storyName);
        if (cached != _childStoriesDict.end()) {
            // A story still running cannot start over as its own child: it would restart itself forever.
            if (std::find(_contextStack.begin(), _contextStack.end(), cached->second) != _contextStack.end()) {
                context.LogError("Story " + storyName +
                                     " is already playing and cannot be played again as its own "
                                     "cached child. Story is stalled.",
                                 true);
                return;
            }
            // The push comes before the restart, so if the story ends within Restart, PopTop takes
            // off this entry and not the one below it.
            _contextStack.push_back(cached->second);
            cached->second->Restart();
            return;
        }
    }
    auto child = std::make_shared<StoryContext>();
    // A loading child doesn't keep its parent alive; OnChildLoaded drops the child if the parent
    // has gone by then.
    std::weak_ptr<StoryContext> parentRef = context.weak_from_this();
    std::weak_ptr<const void> alive = AliveToken();
    child->onStoryLoaded = [this, alive, parentRef, createNewInstance, storyName](StoryContext& loaded, bool success) {
        if (alive.expired()) {
            return;
        }
        OnChildLoaded(parentRef, loaded, success, createNewInstance, storyName);
    };
    child->LoadStory(storyName, this);
    // Kept alive by its loader until it arrives; afterwards by the stack or the cache.
    _pendingChildren.push_back(child);
}

void StoryManager::OnChildLoaded(const std::weak_ptr<StoryContext>& parentRef, StoryContext& child, bool success,
                                 bool createNewInstance, const std::string& storyName) {
    // The pending list may hold the last other owner, so this reference keeps the child alive past
    // the erase and through the rest of the method.
    auto keep = child.shared_from_this();
    std::erase(_pendingChildren, keep);
    auto parent = parentRef.lock();
    if (parent == nullptr) {
        return;
    }
    // A failed child was never pushed or cached, so the stack still ends as it did and a later
    // attempt loads afresh.
    if (!success) {
        parent->LogError("Failed to start child story " + storyName + ". Story is stalled.", true);
        return;
    }
    if (!createNewInstance) {
        _childStoriesDict.insert_or_assign(storyName, keep);
    }
    // Set before onChildStoryLoaded and Start, so both run with the parent in place.
    child.SetParentStory(parent);
    if (onChildStoryLoaded) {
        onChildStoryLoaded(*parent, child);
    }
    _contextStack.push_back(keep);
    // Callbacks attached so far are moved into the single one added below. They thus run first,
    // while the child is still on the stack and before the parent moves on.
    auto earlier = std::make_shared<StoryCallbackList<StoryContext&>>(child.StoryEnded.Take());
    std::weak_ptr<const void> alive = AliveToken();
    std::weak_ptr<StoryContext> parentWeak = parent;
    child.StoryEnded.Add([this, alive, earlier, parentWeak](StoryContext& ended) {
        earlier->Invoke(ended);
        // Tested after the earlier callbacks, since one of them may have destroyed the manager.
        if (alive.expired()) {
            return;
        }
        // The pop must precede GoToDefaultOutput: the parent may reach another "playStory" node
        // there, and that child belongs on top of the parent, not of the ended story.
        PopTop();
        if (auto owner = parentWeak.lock()) {
            owner->GoToDefaultOutput();
        }
    });
    // Starting comes last because a short story may end within this call, and by then its stack
    // entry and end callback must exist.
    child.Start();
}

void StoryManager::PopTop() {
    // Calling pop_back on an empty vector is undefined, so an extra pop does nothing.
    if (!_contextStack.empty()) {
        _contextStack.pop_back();
    }
}

void StoryManager::RepeatLastNode(int /*forceVoiceType*/) {
    auto current = CurrentStoryContext();
    if (current == nullptr) {
        Platform::Log::Warning("Cannot repeat node because there is no active story context.");
        return;
    }
    current->RepeatCurrentNode();
}

std::shared_ptr<StoryContext> StoryManager::CurrentStoryContext() const {
    return _contextStack.empty() ? nullptr : _contextStack.back();
}

// Finds only children that were loaded with createNewInstance false; for other names the answer is
// null.
std::shared_ptr<StoryContext> StoryManager::CachedChildStory(const std::string& storyName) const {
    auto it = _childStoriesDict.find(storyName);
    return it != _childStoriesDict.end() ? it->second : nullptr;
}

} // namespace OrvaData
