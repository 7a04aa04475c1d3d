#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/story/INodeHandlerRegister.h"
#include "core/story/StoryDataStore.h"
#include "core/story/StoryDelegates.h"

namespace OrvaData {

class StoryContext;
class LogicNodeHandler;
class IntegerMathNodeHandler;
class IntegerNodeHandler;
class BoolNodeHandler;
class StringNodeHandler;
class MakeConstantsNodeHandler;
class VariableNodeHandler;
class DataStoreNodeHandler;

// The running stories of one screen: the root story and the child stories it plays, the handlers
// that answer in all of them, the cache of reusable children and the story data store.
class StoryManager : public QOVA::INodeHandlerRegister {
public:
    using ChildStoryLoadedHandler = std::function<void(StoryContext& parent, StoryContext& child)>;

    StoryManager();
    ~StoryManager() override;
    StoryManager(const StoryManager&) = delete;
    StoryManager& operator=(const StoryManager&) = delete;

    ChildStoryLoadedHandler onChildStoryLoaded;
    StoryDataStore dataStore;

    // Registers "playStory" and the built-in handler families (a later registration of a kind wins).
    void Init();
    // Starts loading a root story; set its callbacks and own handlers on the answer, start it once loaded.
    std::shared_ptr<StoryContext> LoadRootStory(const std::string& storyName);

    void RegisterNodeHandler(const std::string& nodeName, ProcessStoryNodeHandler handler) override;
    void ClearNodeHandler(const std::string& nodeName) override;
    // Runs the manager-wide handler of the current node's kind; false when there is none.
    bool HandleNode(StoryContext& context);
    // The manager-wide handler of a kind, or none.
    std::shared_ptr<const ProcessStoryNodeHandler> FindNodeHandler(std::string_view nodeName) const;
    void PlayStoryHandler(StoryContext& context);
    void RepeatLastNode(int forceVoiceType = 0);

    // The top of the stack, or none.
    std::shared_ptr<StoryContext> CurrentStoryContext() const;
    const std::vector<std::shared_ptr<StoryContext>>& ContextStack() const { return _contextStack; }
    std::shared_ptr<StoryContext> CachedChildStory(const std::string& storyName) const;
    OrvaData::LogicNodeHandler* LogicNodeHandler() const { return _logicNodeHandler.get(); }
    StoryDataStore& DataStore() { return dataStore; }

private:
    struct HandlerHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };

    void OnChildLoaded(const std::weak_ptr<StoryContext>& parentRef, StoryContext& child, bool success,
                       bool createNewInstance, const std::string& storyName);
    void PopTop();

    std::vector<std::shared_ptr<StoryContext>> _contextStack;
    std::unordered_map<std::string, std::shared_ptr<const ProcessStoryNodeHandler>, HandlerHash, std::equal_to<>>
        _nodeHandlersDict;
    std::unordered_map<std::string, std::shared_ptr<StoryContext>> _childStoriesDict;
    std::vector<std::shared_ptr<StoryContext>> _pendingChildren; // children still loading
    std::unique_ptr<OrvaData::LogicNodeHandler> _logicNodeHandler;
    std::unique_ptr<IntegerMathNodeHandler> _integerMathNodeHandler;
    std::unique_ptr<IntegerNodeHandler> _integerNodeHandler;
    std::unique_ptr<BoolNodeHandler> _boolNodeHandler;
    std::unique_ptr<StringNodeHandler> _stringNodeHandler;
    std::unique_ptr<MakeConstantsNodeHandler> _makeConstantsNodeHandler;
    std::unique_ptr<VariableNodeHandler> _variableNodeHandler;
    std::unique_ptr<DataStoreNodeHandler> _dataStoreNodeHandler;
};

} // namespace OrvaData
