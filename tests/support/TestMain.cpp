#include <cstdlib>

#include <gtest/gtest.h>

#include "support/KnownSeed.h"

namespace {

// Every test starts from the same random state, whatever ran before it: the seed, the event count,
// every stream, and the seed a fresh game takes instead of the clock's.
class KnownSeedListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { QOVATest::StartFromKnownSeed(); }
};

} // namespace

// Every test runs headless: SDL picks its dummy drivers.
int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new KnownSeedListener);
    return RUN_ALL_TESTS();
}
