// A story text of any content loads or is refused, and a story that loads runs for a bounded number
// of steps with the built-in handlers: it never crashes, leaks or recurses without end.
#include <cstdint>
#include <memory>
#include <string>

#include "core/story/JSONAssetLoader.h"
#include "core/story/StoryContext.h"
#include "core/story/StoryManager.h"
#include "core/toolbox/RandomToolbox.h"
#include "platform/Log.h"
#include "platform/MainQueue.h"

namespace {

constexpr int MaxSteps = 2000;
std::string g_text;

// Past the limit every node entered does nothing more, so the flow stops where it is.
void Bound(OrvaData::StoryContext& context, std::shared_ptr<int> steps) {
    context.onNodeEnter = [steps](OrvaData::StoryContext& entered) {
        if (++*steps > MaxSteps)
            entered.RegisterNodeHandler(entered.CurrentNode().DefinitionKey(), [](OrvaData::StoryContext&) {});
    };
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Platform::Log::SetEchoToStderr(false);
    // The fuzzed text is the story "Fuzz" and every child it plays; other names are missing.
    OrvaData::JSONAssetLoader::SetTextLoader([](const std::string& address, auto done) {
        bool found = address == "Fuzz" || address.rfind("Fuzz", 0) == 0;
        done(found, found ? g_text : std::string());
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    VXToolbox::RandomToolbox::ResetSeed(1, 0);
    g_text.assign(reinterpret_cast<const char*>(data), size);
    auto steps = std::make_shared<int>(0);
    {
        OrvaData::StoryManager manager;
        manager.Init();
        int children = 0;
        manager.onChildStoryLoaded = [&](OrvaData::StoryContext&, OrvaData::StoryContext& child) {
            ++children;
            Bound(child, steps);
        };
        auto root = manager.LoadRootStory("Fuzz");
        Bound(*root, steps);
        for (int drain = 0; drain < 8; ++drain) Platform::MainQueue::DrainAll();
        root->Start();
        for (int drain = 0; drain < 8 && *steps <= MaxSteps; ++drain) Platform::MainQueue::DrainAll();
    }
    Platform::MainQueue::Clear();
    return 0;
}
