#include <benchmark/benchmark.h>

#include "platform/Log.h"

// Logging with the stderr echo off: the cost every logged line pays in the frame loop.
static void BM_LogToSink(benchmark::State& state) {
    Platform::Log::SetEchoToStderr(false);
    int handle = Platform::Log::AddSink([](Platform::LogLevel, const std::string&) {});
    for (auto _ : state) Platform::Log::Message("a line of text");
    Platform::Log::RemoveSink(handle);
}
BENCHMARK(BM_LogToSink);

BENCHMARK_MAIN();
