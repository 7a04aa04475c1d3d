/*
 * Checks how character voices and the hostess's stings and recorded lines are chosen, replaced and
 * mixed. Each character id has one current clip, and the hostess has an id of her own, so most
 * checks start a sound and read that clip back. A recorded line also lowers the shared gameplay
 * music factor and restores it afterwards, which the ducking tests follow by running frames.
 * Stings leave the factor alone.
 */
#include "shell/audio/VocalTools.h"
#include "ShellAudioFixture.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioMixerGroup.h"
#include "model/characters/Character.h"
#include "model/text/GameText.h"
#include "model/text/GameTextStrings.h"

using namespace QOVA;
using Engine::AudioManager;

namespace VocalToolsTests {

// Adds the groups that the voice code looks up by name, since a name without a group plays nothing
// new. The tools component belongs to its game object, so the tests hold a plain pointer and never
// delete it.
class VocalToolsTest : public ShellAudioTest::ShellAudioFixture {
protected:
    void SetUp() override {
        ShellAudioFixture::SetUp();
        Model::GameText::Reset();
        // The authored level of 0.8 is the base for the bus check in the ducking test.
        AudioManager::AddBus("MusicBus", 0.8f);
        for (const char* sting : {"belvy_pleased", "belvy_superpositive", "belvy_negative_grade01",
                                  "belvy_negative_grade02", "belvy_condescending"})
            AddGroup(sting, "BelvyBus");
        // A recorded line of 1.5 s, named after its text key.
        WriteClip("line", 1.5f);
        AddGroup("#belvyWelcome", "BelvyBus", {"line"});
        // Shares the recording with the other key but counts as a separate line, so one can follow
        // the other without being spent.
        AddGroup("#belvyTip", "BelvyBus", {"line"});
        tools = Engine::GameObject::Create("Top")->AddComponent<VocalTools>();
    }
    void TearDown() override {
        Model::GameText::Reset();
        ShellAudioFixture::TearDown();
    }
    std::string BelvyGroup() const { return tools->CurrentClip(VocalTools::BelvyCharacterID).GroupName(); }
    float Factor() const { return AudioVolumeHelper::GameplayMusicVolume(); }

    VocalTools* tools = nullptr;
};

TEST(VocalNames, AnimationNamesBecomeVocalNames) {
    struct Case {
        const char* animation;
        const char* vocal;
    };
    // The digits after "happy" survive, while those after clenching, disappointed and poked are
    // dropped. Nervous and questioning both become "worried", and a name without the usual prefix
    // is converted as well.
    for (Case c :
         {Case{"characterAnim_happyPlayer_speech", "happy"}, Case{"characterAnim_happyPlayer02_speech", "happy02"},
          Case{"characterAnim_nervous_player", "worried"}, Case{"characterAnim_clenching01", "clenching"},
          Case{"characterAnim_clenching02", "clenching"}, Case{"characterAnim_shocked_speak", "shocked"},
          Case{"characterAnim_shockedBig_speech", "shocked"}, Case{"characterAnim_rollEyes_speak", "rolleyes"},
          Case{"characterAnim_somethingInEye", "somethingineye"}, Case{"characterAnim_questioningPlayer", "worried"},
          Case{"characterAnim_disappointed02_speech", "disappointed"}, Case{"characterAnim_awkward_player", "awkward"},
          Case{"characterAnim_poked01", "poked"}, Case{"characterAnim_laugh_speech", "laugh"},
          Case{"characterAnim_wave_player_speak", "wave"}, Case{"clenching02", "clenching"},
          // Substring tests run in order: disappointed wins over shocked.
          Case{"characterAnim_shocked_disappointed", "disappointed"}, Case{"", ""}})
        EXPECT_EQ(VocalTools::ConvertToVocalSFXName(c.animation), c.vocal) << c.animation;
}

TEST_F(VocalToolsTest, ACharacterVoiceTakesItsSpeechGenderAndPitchAndOneClipPlaysPerCharacter) {
    struct Case {
        Model::Gender gender;
        const char* group;
    };
    // The group name is the vocal name plus a gender suffix, so "shocked" with the non-binary
    // gender gives "shocked_andro".
    for (Case c : {Case{Model::Gender::Male, "shocked_male"}, Case{Model::Gender::Female, "shocked_female"},
                   Case{Model::Gender::NonBinary, "shocked_andro"}}) {
        AddGroup(c.group, "VocalsBus");
        auto character = Model::Character::Create(7);
        character->SpeechGender = c.gender;
        character->SpeechPitch = 1.2f;
        // Cleared in each round so that the message found below comes from this clip.
        log.Clear();
        tools->PlayCharacterVoice(*character, "characterAnim_shocked_speak");
        Engine::SoundHandle clip = tools->CurrentClip(7);
        EXPECT_EQ(clip.GroupName(), c.group);
        EXPECT_FLOAT_EQ(clip.Pitch(), 1.2f);
        EXPECT_TRUE(log.Contains(std::string("Play vocal clip ") + c.group));
    }
    // All three rounds used id 7, and each new clip stopped the one before, so only the last still
    // plays.
    EXPECT_EQ(AudioManager::PlayingCount("shocked_male") + AudioManager::PlayingCount("shocked_female"), 0);
    EXPECT_EQ(AudioManager::PlayingCount("shocked_andro"), 1);

    // Another character's clip leaves this one playing.
    tools->PlayVocalSFX(8, "shocked_male", 1.0f, 1.0f);
    EXPECT_TRUE(tools->CurrentClip(7).IsPlaying());
    // A vocal without a group stops the old clip and keeps its entry.
    Engine::SoundHandle old = tools->CurrentClip(8);
    tools->PlayVocalSFX(8, "giggle_male", 1.0f, 1.0f);
    EXPECT_FALSE(old.IsPlaying());
    EXPECT_EQ(tools->CurrentClip(8), old);

    // An animation the pack gives no voice, as walking on, says nothing and warns of nothing.
    auto walker = Model::Character::Create(7);
    walker->SpeechGender = Model::Gender::Male;
    log.Clear();
    // Silence here also means that the clip still playing for id 7 from the rounds above is
    // stopped.
    tools->PlayCharacterVoice(*walker, "enter01");
    EXPECT_FALSE(tools->CurrentClip(7).IsPlaying());
    EXPECT_TRUE(log.Texts(Platform::LogLevel::Warning).empty());
}

TEST_F(VocalToolsTest, FacesAndExpressionsPlayTheirStings) {
    struct FaceCase {
        BelvyFaceType face;
        const char* sting;
    };
    // Neutral, Ridiculous and NoBelvy have no sting of their own and share the condescending one.
    for (FaceCase c :
         {FaceCase{BelvyFaceType::Neutral, "belvy_condescending"}, FaceCase{BelvyFaceType::Positive, "belvy_pleased"},
          FaceCase{BelvyFaceType::SuperPositive, "belvy_superpositive"},
          FaceCase{BelvyFaceType::Negative, "belvy_negative_grade01"},
          FaceCase{BelvyFaceType::SuperNegative, "belvy_negative_grade02"},
          FaceCase{BelvyFaceType::Ridiculous, "belvy_condescending"},
          FaceCase{BelvyFaceType::NoBelvy, "belvy_condescending"}}) {
        tools->PlayBelvyFace(c.face);
        EXPECT_EQ(BelvyGroup(), c.sting) << static_cast<int>(c.face);
    }
    struct ExpressionCase {
        const char* expression;
        const char* sting;
    };
    // Matching is case-sensitive, so "Positive" gets the default sting, and a trailing "01" does
    // no harm. "superpositive" contains "positive" yet must give the stronger sting, so the order
    // of the tests matters.
    for (ExpressionCase c :
         {ExpressionCase{"positive01", "belvy_pleased"}, ExpressionCase{"superpositive", "belvy_superpositive"},
          ExpressionCase{"negative", "belvy_negative_grade01"},
          ExpressionCase{"supernegative01", "belvy_negative_grade02"},
          ExpressionCase{"ridiculous01", "belvy_condescending"}, ExpressionCase{"Positive", "belvy_condescending"},
          ExpressionCase{"surprised", "belvy_condescending"}}) {
        tools->PlayBelvyExpression(c.expression);
        EXPECT_EQ(BelvyGroup(), c.sting) << c.expression;
    }
    // Only one clip at a time for the hostess.
    EXPECT_EQ(AudioManager::PlayingCount("belvy_pleased") + AudioManager::PlayingCount("belvy_superpositive"), 0);
    EXPECT_FALSE(tools->IsDuckingMusic());
}

TEST_F(VocalToolsTest, ALanguageWithoutVoiceLinesPlaysTheStingAndDoesNotDuck) {
    Model::GameText::SetStrings(std::make_shared<Model::GameTextStrings>(Model::GameLanguage::French));
    tools->PlayBelvyVoice(BelvyFaceType::Positive, "#belvyWelcome");
    EXPECT_EQ(BelvyGroup(), "belvy_pleased");
    // Longer than the 0.4 s fade, so a duck begun by mistake would show in the factor by now.
    RunSeconds(0.5f);
    EXPECT_FALSE(tools->IsDuckingMusic());
    EXPECT_FLOAT_EQ(Factor(), 1.0f);
    // Back in English the line was never spent.
    Model::GameText::SetStrings(std::make_shared<Model::GameTextStrings>(Model::GameLanguage::English));
    tools->PlayBelvyVoice(BelvyFaceType::Positive, "#belvyWelcome");
    EXPECT_EQ(BelvyGroup(), "#belvyWelcome");
}

TEST_F(VocalToolsTest, AKeyPlaysItsLineOnceThenTheStingUntilAllowedAgain) {
    tools->PlayBelvyVoice(BelvyFaceType::Negative, "#belvyWelcome");
    EXPECT_EQ(BelvyGroup(), "#belvyWelcome");
    // A recorded line plays at half volume.
    EXPECT_FLOAT_EQ(tools->CurrentClip(VocalTools::BelvyCharacterID).Volume(), 0.5f);
    tools->PlayBelvyVoice(BelvyFaceType::Negative, "#belvyWelcome");
    EXPECT_EQ(BelvyGroup(), "belvy_negative_grade01");
    // The overload taking an expression name shares the record of spent keys with the one taking a
    // face: the line was used up above, so this call gives the sting.
    tools->PlayBelvyVoice("supernegative", "#belvyWelcome");
    EXPECT_EQ(BelvyGroup(), "belvy_negative_grade02");
    tools->AllowBelvyVOToBeReplayed("#belvyWelcome");
    tools->PlayBelvyVoice(BelvyFaceType::Negative, "#belvyWelcome");
    EXPECT_EQ(BelvyGroup(), "#belvyWelcome");

    // An empty key or one without a recorded line falls back to the sting.
    tools->PlayBelvyVoice(BelvyFaceType::Positive, "");
    EXPECT_EQ(BelvyGroup(), "belvy_pleased");
    tools->PlayBelvyVoice("superpositive01", "#noRecording");
    EXPECT_EQ(BelvyGroup(), "belvy_superpositive");
}

TEST_F(VocalToolsTest, StoppingTheVoiceOverLeavesAStingPlaying) {
    tools->PlayBelvyFace(BelvyFaceType::Positive);
    // Lines and stings share the hostess's one clip, so the stop has to tell which kind is
    // playing.
    tools->StopBelvyVO();
    EXPECT_TRUE(tools->IsBelvyPlaying());
    tools->PlayBelvyVO("#belvyTip");
    EXPECT_TRUE(tools->IsBelvyPlaying());
    tools->StopBelvyVO();
    EXPECT_FALSE(tools->IsBelvyPlaying());
}

TEST_F(VocalToolsTest, ALineDucksTheMusicToAQuarterAndBringsItBackAfterwards) {
    // At 10 the setting adds no reduction, which leaves the bus at its authored level times the
    // factor: 0.8 * 0.25 = 0.2.
    settings->MusicVolume = 10;
    tools->PlayBelvyVoice(BelvyFaceType::Neutral, "#belvyWelcome");
    EXPECT_TRUE(tools->IsDuckingMusic());
    // Halfway through the 0.4 s fade from 1 to 0.25 the factor is 1 - 0.75 / 2 = 0.625. One frame
    // moves it by about 0.031, hence the tolerance.
    RunSeconds(0.2f);
    EXPECT_NEAR(Factor(), 0.625f, 0.03f);
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(Factor(), 0.25f);
    EXPECT_FLOAT_EQ(AudioManager::BusVolume("MusicBus"), 0.8f * 0.25f);
    // Held down while the 1.5 s line plays.
    RunSeconds(0.9f);
    EXPECT_FLOAT_EQ(Factor(), 0.25f);
    EXPECT_TRUE(tools->IsBelvyPlaying());
    // The line ends at 1.5 s; within a 0.1 s poll the factor starts back over 0.4 s.
    RunSeconds(0.6f);
    EXPECT_FALSE(tools->IsBelvyPlaying());
    EXPECT_GT(Factor(), 0.25f);
    // 2.5 s after the start, beyond the latest end of the return: 1.5 + 0.1 + 0.4 = 2.0 s.
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(Factor(), 1.0f);
    EXPECT_FALSE(tools->IsDuckingMusic());
}

TEST_F(VocalToolsTest, ASecondLineKeepsTheLevelFromBeforeTheFirst) {
    AudioVolumeHelper::SetGameplayMusicVolume(0.8f);
    tools->PlayBelvyVoice(BelvyFaceType::Neutral, "#belvyWelcome");
    // The duck is relative to the level it finds: 0.8 * 0.25 = 0.2.
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(Factor(), 0.2f);
    // Starts while the music is already down. Taking 0.2 as the new base would lower the factor to
    // 0.05 and later bring it back only to 0.2.
    tools->PlayBelvyVoice(BelvyFaceType::Neutral, "#belvyTip");
    RunSeconds(1.0f);
    EXPECT_FLOAT_EQ(Factor(), 0.2f);
    // The second line runs from 0.5 s to 2.0 s and the factor is back by 2.5 s at the latest; this
    // check comes at 2.7 s.
    RunSeconds(1.2f);
    EXPECT_FLOAT_EQ(Factor(), 0.8f);
}

TEST_F(VocalToolsTest, TheDuckWaitsWhileTimeIsStopped) {
    tools->PlayBelvyVO("#belvyTip");
    // Set before any frame has run, so the fade has not moved and the factor is still 1 when it is
    // checked below.
    Engine::Time::SetTimeScale(0.0f);
    // The line itself ends in real time, but the duck neither falls nor comes back.
    RunSeconds(3.0f);
    EXPECT_FALSE(tools->IsBelvyPlaying());
    EXPECT_TRUE(tools->IsDuckingMusic());
    EXPECT_FLOAT_EQ(Factor(), 1.0f);
    Engine::Time::SetTimeScale(1.0f);
    // Enough for the whole delayed duck: 0.4 s down, up to 0.1 s until the poll sees that the line
    // is over, and 0.4 s back up.
    RunSeconds(1.5f);
    EXPECT_FALSE(tools->IsDuckingMusic());
    EXPECT_FLOAT_EQ(Factor(), 1.0f);
}

TEST_F(VocalToolsTest, LookModesRouteNewVoicesThroughTheirMixerGroup) {
    AudioManager::AddMixerGroup({"VocalsElf", 1.5f, 0.0f});
    AudioManager::AddMixerGroup({"VocalsAlien", 0.5f, 2000.0f});
    AddGroup("poked_male", "VocalsBus");
    struct Case {
        CharacterSecretMode mode;
        const char* mixer;
        float pitch;
    };
    // The order matters: the two modes without a mixer group come after Alien, so they also show
    // that the earlier route is cleared from the bus.
    for (Case c :
         {Case{CharacterSecretMode::Elf, "VocalsElf", 1.5f}, Case{CharacterSecretMode::Alien, "VocalsAlien", 0.5f},
          Case{CharacterSecretMode::BigHead, "", 1.0f}, Case{CharacterSecretMode::None, "", 1.0f}}) {
        tools->SetAudioMixerForSecretMode(c.mode);
        EXPECT_EQ(AudioManager::GetBus("VocalsBus")->mixerGroup, c.mixer);
        // A fresh clip in each round, since the route applies to voices started after the mode
        // change. The requested pitch of 1 is multiplied by the group's, giving 1.5 for Elf and
        // 0.5 for Alien.
        tools->PlayVocalSFX(3, "poked_male", 1.0f, 1.0f);
        EXPECT_EQ(tools->CurrentClip(3).MixerGroup(), c.mixer);
        EXPECT_FLOAT_EQ(tools->CurrentClip(3).Pitch(), c.pitch);
    }
}

} // namespace VocalToolsTests
