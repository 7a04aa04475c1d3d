/*
 * Feeds JSON stories to a StoryManager from memory, so a test can write a graph, load it and watch
 * it run without asset files. The node builders make the document, StoryHarness puts it into
 * StoryFixtures under the story's name, and the loader hook reads it back when the manager asks
 * for that address. Delivery goes through the main queue, so nothing arrives until Drain runs. The
 * hook and the queue are reached through static calls and shared by whatever runs in the process,
 * so each fixture clears the queue and replaces the hook on construction, then resets both on
 * destruction.
 */
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/story/JSONAssetLoader.h"
#include "core/story/StoryContext.h"
#include "core/story/StoryManager.h"
#include "platform/MainQueue.h"
#include "support/LogCapture.h"

namespace StoryTest {

using OrvaData::Json;

// Story texts served from memory by address, completing on a later drain as real assets do.
class StoryFixtures {
public:
    StoryFixtures() {
        Platform::MainQueue::Clear();
        OrvaData::JSONAssetLoader::SetTextLoader([this](const std::string& address, auto done) {
            auto it = _texts.find(address);
            bool found = it != _texts.end();
            std::string text = found ? it->second : std::string();
            // The reply owns copies of its text and flag, so a later Add or AddText does not alter
            // a request already queued. An unknown address replies with false and an empty text.
            Platform::MainQueue::Post([done, found, text] { done(found, text); });
        });
    }
    ~StoryFixtures() {
        // The hook holds this object's address, so it has to go before _texts does.
        OrvaData::JSONAssetLoader::SetTextLoader(nullptr);
        Platform::MainQueue::Clear();
    }
    void Add(const std::string& address, const Json& document) { _texts[address] = document.dump(); }
    void AddText(const std::string& address, const std::string& text) { _texts[address] = text; }
    static void Drain() { Platform::MainQueue::DrainAll(); }

private:
    std::map<std::string, std::string> _texts;
};

// Ports and nodes, kept short so that a fixture reads as the graph it is.
inline Json Flow(const std::string& target, const std::string& port = "in") {
    return {{"type", "flow"}, {"targetNode", target}, {"targetPort", port}};
}
inline Json FlowIn() { return {{"type", "flow"}}; }
inline Json Wire(const std::string& type, const std::string& node, const std::string& port) {
    return {{"type", type}, {"targetNode", node}, {"targetPort", port}};
}
inline Json Const(const std::string& type, const Json& value) { return {{"type", type}, {"value", value}}; }
inline Json Out(const std::string& type) { return {{"type", type}}; }
inline Json Node(const std::string& kind, const Json& obj = Json::object(), const Json& inputs = Json::object(),
                 const Json& outputs = Json::object()) {
    Json node = {{"defKey", kind}};
    // Empty parts are left out of the node altogether. A {} argument arrives as a null Json, which
    // also counts as empty, so EndNode has no "obj" or "outputs" key.
    if (!obj.empty()) {
        node["obj"] = obj;
    }
    if (!inputs.empty()) {
        node["inputs"] = inputs;
    }
    if (!outputs.empty()) {
        node["outputs"] = outputs;
    }
    return node;
}
inline Json StartNode(const std::string& next) { return Node("start", {}, {}, {{"default", Flow(next)}}); }
inline Json EndNode() { return Node("end", {}, {{"in", FlowIn()}}); }
inline Json Story(const Json& nodes, const Json& variables = Json::object(), const std::string& start = "start") {
    return {{"nodes", nodes}, {"variables", variables}, {"startNode", start}};
}

// A manager with the built-in handlers, fixtures and a log capture; "wait" nodes park the story.
class StoryHarness {
public:
    StoryHarness() {
        manager.Init();
        manager.RegisterNodeHandler("wait", [this](OrvaData::StoryContext& context) {
            // Nothing here moves the story on, so it stays at this node until the test acts on the
            // waiting context.
            waitingOn.push_back(context.CurrentNode().ID());
            waiting = context.shared_from_this();
        });
    }

    std::shared_ptr<OrvaData::StoryContext> Load(const std::string& name, const Json& document) {
        fixtures.Add(name, document);
        auto context = manager.LoadRootStory(name);
        // Set after the load request but before the drain: the text is still queued, so the
        // callback is in place when it arrives.
        context->onStoryLoaded = [this](OrvaData::StoryContext&, bool success) { loaded.push_back(success); };
        context->StoryEnded.Add([this](OrvaData::StoryContext&) { ++endings; });
        StoryFixtures::Drain();
        return context;
    }
    std::shared_ptr<OrvaData::StoryContext> Run(const std::string& name, const Json& document) {
        auto context = Load(name, document);
        context->Start();
        StoryFixtures::Drain();
        return context;
    }
    // The stored output of a node, or null.
    static Json Output(OrvaData::StoryContext& context, const std::string& node, const std::string& output,
                       const std::string& type) {
        const Json* value = context.NodeOutputData().GetNodeOutputValue(node, output, type);
        return value != nullptr ? *value : Json();
    }

    QOVATest::LogCapture log;
    // Declared before the manager and so destroyed after it, which keeps the loader hook in place
    // for the manager's whole life.
    StoryFixtures fixtures;
    OrvaData::StoryManager manager;
    std::vector<bool> loaded;
    int endings = 0;
    std::vector<std::string> waitingOn;
    std::shared_ptr<OrvaData::StoryContext> waiting;
};

} // namespace StoryTest
