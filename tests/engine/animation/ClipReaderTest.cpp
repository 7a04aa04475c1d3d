#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Animator.h"
#include "platform/ContentJson.h"
#include "support/ContentSwaps.h"
#include "support/LogCapture.h"

using Engine::AnimationClip;
using EngineTest::EngineFixture;

namespace ClipReaderTests {

// The first clip of the shipped clips file, as a text of its own.
std::string FirstShippedClip() {
    auto clips = nlohmann::ordered_json::parse(QOVATest::ShippedText("characters/clips.json"), nullptr, false);
    if (!clips.is_object() || !clips["clips"].is_array() || clips["clips"].empty()) return {};
    // A clip with every part: tracks with keyed tangents, sprite keys and events.
    auto clip = clips["clips"][0];
    clip["sprites"] = nlohmann::ordered_json::parse(R"([{"path": "Head", "keys": [[0, ""], [0.5, "none"]]}])");
    clip["events"] = nlohmann::ordered_json::parse(R"([{"time": 0.5, "name": "Blink", "argument": "x"}])");
    clip["tracks"].push_back(nlohmann::ordered_json::parse(
        R"({"path": "Head", "property": "position.x", "keys": [{"t": 0, "v": 1, "in": 0, "out": 2}]})"));
    return clip.dump();
}

// Each field of a clip given each other JSON type: the clip is refused with the field's path as its
// reason, or read with a line naming the field; never a throw.
TEST(ClipReader, EveryTypeSwappedFieldIsRefusedOrLoggedWithItsPath) {
    const std::string clip = FirstShippedClip();
    ASSERT_FALSE(clip.empty());
    const auto swaps = QOVATest::TypeSwaps(clip, 3);
    ASSERT_GT(swaps.size(), 20u);
    for (const auto& swap : swaps) {
        QOVATest::LogCapture log;
        std::string error;
        std::shared_ptr<AnimationClip> read;
        EXPECT_NO_THROW(read = AnimationClip::FromJson(swap.text, &error, "characters/clips.json")) << swap.path;
        const bool refused = !read && error.find(swap.field) != std::string::npos;
        const bool logged = QOVATest::NamesFileAndField(log, "characters/clips.json", swap);
        // A name is free text, so a number there is logged and the clip kept.
        EXPECT_TRUE(refused || logged) << swap.path << " = " << swap.found << " (error: " << error << ")";
    }
}

// The clips file that stopped the rig preview: a number where the first track's path belongs.
TEST(ClipReader, AClipWithANumberForItsPathIsSkippedAndTheOthersLoad) {
    const auto file = Platform::ContentJson::Parse(QOVATest::FixtureText("content-readers/clips_path_number.json"),
                                                   "characters/clips.json");
    ASSERT_TRUE(file["clips"].IsList());
    int loaded = 0;
    std::vector<std::string> errors;
    for (const auto& entry : file["clips"].Items()) {
        std::string error;
        if (AnimationClip::FromContent(entry, &error))
            ++loaded;
        else
            errors.push_back(error);
    }
    EXPECT_EQ(loaded, static_cast<int>(file["clips"].Size()) - 1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "$.clips[0].tracks[0].path: expected a path, found the number 3");
}

TEST(ClipReader, CurveKeysWithHostileNumbersAreClampedAndWrongTangentsTakenFlat) {
    QOVATest::LogCapture log;
    const auto keys = Platform::ContentJson::Parse(
        R"({"k": [[0, 1e300], {"t": 1e39, "v": 2, "in": "steep", "out": null}, [2, -1e300]]})", "curve.json");
    Engine::AnimationCurve curve;
    ASSERT_TRUE(Engine::AnimationCurve::FromJson(keys["k"], curve));
    // Keys are kept in time order: the clamped far time comes last.
    ASSERT_EQ(curve.Keys().size(), 3u);
    EXPECT_FLOAT_EQ(curve.Keys()[0].value, 1e6f);
    EXPECT_FLOAT_EQ(curve.Keys()[1].value, -1e6f);
    EXPECT_FLOAT_EQ(curve.Keys()[2].time, 1e6f);
    EXPECT_FLOAT_EQ(curve.Keys()[2].inTangent, 0);
    EXPECT_FLOAT_EQ(curve.Keys()[2].outTangent, 0);
    EXPECT_EQ(log.Count("\"curve.json\" $.k[1].in: expected a number, found text \"steep\""), 1);
    EXPECT_FALSE(Engine::AnimationCurve::FromJson(keys["absent"], curve));
}

TEST_F(EngineFixture, AnAnimatorTextOfWrongTypesLoadsWhatItCanWithoutAThrow) {
    QOVATest::LogCapture log;
    auto* animator = Engine::GameObject::Create("Reader")->AddComponent<Engine::Animator>();
    std::string error;
    EXPECT_TRUE(animator->LoadJson(R"({"states": [{"name": "Idle", "speed": 1e300}], "default": 3,
        "transitions": [{"to": "Idle", "from": 4, "bools": {"a": "yes", "b": true}, "exitTime": "no"}]})",
                                   &error));
    EXPECT_FALSE(animator->LoadJson(R"({"states": [{"name": 5}]})", &error));
    EXPECT_EQ(error, "$.states[0]: state without name");
}

} // namespace ClipReaderTests
