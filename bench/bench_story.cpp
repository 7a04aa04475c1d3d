/*
 * Measures two costs of a story graph: turning about a megabyte of JSON text into a loaded
 * context, and running a small loop for roughly a million nodes. Both inputs are generated before
 * the timed loops, so building them is not counted. The load case parses the text and moves the
 * result into a new context. The run case gives each new context a pointer to one shared document
 * and one shared manager, then starts it.
 */
#include <string>

#include <benchmark/benchmark.h>

#include "core/story/JSONAssetLoader.h"
#include "core/story/StoryContext.h"
#include "core/story/StoryManager.h"
#include "platform/Log.h"

using OrvaData::Json;

namespace {

Json Flow(const std::string& target) { return {{"type", "flow"}, {"targetNode", target}, {"targetPort", "in"}}; }
Json Wire(const std::string& type, const std::string& node, const std::string& port) {
    return {{"type", type}, {"targetNode", node}, {"targetPort", port}};
}

// Editor-style ids: long enough that hashing and comparing them costs what it does in real stories.
std::string Id(int n) { return "a3f1c2d4-5e6f-4a7b-8c9d-" + std::to_string(100000000000 + n); }

// A chain of dialogue-like nodes with data inputs, about `bytes` long as text.
std::string BigStoryText(size_t bytes) {
    // Each pass adds a line node under Id(n) and its data node under Id(n + 1) plus "-d", and both
    // flow outputs go on to Id(n + 2), which is why n moves by two.
    Json nodes = Json::object();
    nodes["start"] = {{"defKey", "start"}, {"outputs", {{"default", Flow(Id(0))}}}};
    int n = 0;
    std::string text;
    while (true) {
        nodes[Id(n)] = {{"defKey", "prototype"},
                        {"obj", {{"nodeName", "Say Line"}, {"line", {{"_ref", "#line_" + std::to_string(n)}}}}},
                        {"inputs", {{"in", {{"type", "flow"}}}, {"who", Wire("character", Id(n + 1) + "-d", "out")}}},
                        {"outputs", {{"default", Flow(Id(n + 2))}, {"skip", Flow(Id(n + 2))}}}};
        nodes[Id(n + 1) + "-d"] = {{"defKey", "getVariable"},
                                   {"obj", {{"variable", "client"}}},
                                   {"outputs", {{"out", {{"type", "character"}}}}}};
        n += 2;
        // The size is known only by dumping the whole document, which costs more as it grows, so
        // it is checked once per 100 pairs of nodes. The text may therefore run past `bytes`.
        if (n % 200 == 0) {
            text = Json{{"nodes", nodes}, {"variables", Json::object()}, {"startNode", "start"}}.dump();
            if (text.size() >= bytes) {
                return text;
            }
        }
    }
}

// start -> loop: branch(i < limit) -> set i = i + 1 -> loop; six nodes a pass, no handler waits.
Json LoopStory(int64_t limit) {
    // With a limit of 3 the branch leaves by "true" for i = 0, 1 and 2 and by "false" at 3. The
    // node "get" feeds both "less" and "add", so it counts twice in a pass.
    Json nodes = {
        {"start", {{"defKey", "start"}, {"outputs", {{"default", Flow("loop")}}}}},
        {"loop",
         {{"defKey", "branch"},
          {"inputs", {{"in", {{"type", "flow"}}}, {"value", Wire("bool", "less", "out")}}},
          {"outputs", {{"true", Flow("inc")}, {"false", Flow("end")}}}}},
        {"less",
         {{"defKey", "int_less_than"},
          {"obj", {{"b", limit}}},
          {"inputs", {{"a", Wire("integer", "get", "out")}}},
          {"outputs", {{"out", {{"type", "bool"}}}}}}},
        {"get",
         {{"defKey", "getVariable"}, {"obj", {{"variable", "i"}}}, {"outputs", {{"out", {{"type", "integer"}}}}}}},
        {"inc",
         {{"defKey", "setVariable"},
          {"obj", {{"variable", "i"}}},
          {"inputs", {{"in", Wire("integer", "add", "result")}}},
          {"outputs", {{"default", Flow("loop")}}}}},
        {"add",
         {{"defKey", "int_add"},
          {"obj", {{"b", 1}}},
          {"inputs", {{"a", Wire("integer", "get", "out")}}},
          {"outputs", {{"result", {{"type", "integer"}}}}}}},
        {"end", {{"defKey", "end"}, {"inputs", {{"in", {{"type", "flow"}}}}}}},
    };
    return {{"nodes", nodes}, {"variables", {{"i", {{"type", "integer"}, {"value", 0}}}}}, {"startNode", "start"}};
}

} // namespace

static void BM_LoadOneMegabyteStory(benchmark::State& state) {
    Platform::Log::SetEchoToStderr(false);
    std::string text = BigStoryText(1 << 20);
    for (auto _ : state) {
        // Declared inside the loop because the document is moved out of it below.
        Json root;
        OrvaData::JSONAssetLoader::TryParse(text, "Big", root);
        auto context = std::make_shared<OrvaData::StoryContext>();
        context->ReadStoryDocument(std::move(root));
        benchmark::DoNotOptimize(context->IndexOfNode(Id(0)));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_LoadOneMegabyteStory)->Unit(benchmark::kMillisecond);

static void BM_RunMillionNodes(benchmark::State& state) {
    Platform::Log::SetEchoToStderr(false);
    // Integer division gives 166666 passes, so one run is 166666 * 6 + 5 = 1000001 nodes. That
    // total is worked out by hand, so a change to the graph in LoopStory needs the sum below
    // changed too.
    constexpr int64_t passes = 1000000 / 6;
    Json document = LoopStory(passes);
    OrvaData::StoryManager manager;
    manager.Init();
    int64_t nodes = 0;
    for (auto _ : state) {
        auto context = std::make_shared<OrvaData::StoryContext>();
        context->SetStoryManager(&manager);
        context->ReadStoryDocument(&document);
        // The node count relies on the story reaching its end node before this call returns.
        context->Start();
        // Per pass: branch, less, get, set, add, get; plus start, the last branch with its two pulls, and end.
        nodes += passes * 6 + 5;
    }
    state.counters["nodes_per_second"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RunMillionNodes)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
