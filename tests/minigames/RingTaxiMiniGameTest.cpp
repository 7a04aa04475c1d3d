/*
 * Plays the taxi game, in which a waiter says a phone number and the player dials it, from the
 * first line to the reported result. The fixture swaps in known lines, number formats and sound
 * events, while the number itself is read from the game. An attempt ends with the call key or with
 * one digit too many; one right call or three failed attempts end the game, and the result is
 * reported about four seconds later. Keys are dead while the phone slides in and for about a
 * second after a failed attempt, so the waits between steps matter.
 */
#include <gtest/gtest.h>

#include <map>

#include "characters/SceneCharacterBuilder.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetTable.h"
#include "engine/input/Keyboard.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "minigames/TimingGameFixture.h"
#include "minigames/timing/RingTaxiMiniGame.h"
#include "minigames/timing/RingTaxiMiniGameSubScene.h"
#include "model/characters/Character.h"
#include "model/characters/generation/CharacterCreator.h"
#include "model/characters/generation/WaiterCharacterCreator.h"
#include "model/dates/Date.h"
#include "shell/audio/OneShotAudio.h"
#include "support/LogCapture.h"
#include "ui/UIButton.h"
#include "ui/UICheatButton.h"
#include "ui/UISpeechBubble.h"

namespace MiniGameTest {
namespace RingTaxiMiniGameTests {

using QOVA::RingTaxiMiniGame;
using Result = QOVA::RingTaxiMiniGameResult;

class RingTaxiMiniGameTest : public TimingGameFixture {
protected:
    void SetUp() override {
        TimingGameFixture::SetUp();
        // The waiter's lines by row, each in the posh voice ("b").
        auto table = std::make_shared<QOVA::SpreadsheetTable>(
            QOVA::SpreadsheetTable::FromCSV("key\n#taxiLine1\n#taxiLine2\n#taxiLine3\n#taxiLine4\n"));
        table->name = RingTaxiMiniGame::TableName;
        QOVA::SpreadsheetDatabase::Instance().RegisterTable(table);
        strings->AddString("#taxiLine1b", "First: @phoneNumber");
        strings->AddString("#taxiLine2b", "Again: @phoneNumber");
        strings->AddString("#taxiLine3b", "Last time: @phoneNumber");
        main = MainCamera({0, 2.2f, -10});
        // The waiter is made as an ordinary random character first and then turned into a waiter.
        // The voice is set last, because it picks the lines registered above and must not be
        // overwritten by the steps before it.
        waiterModel = QOVA::Model::Character::Create(state->GenerateID());
        QOVA::Model::CharacterCreator::SetupRandomCharacter(*waiterModel, true);
        QOVA::Model::WaiterCharacterCreator::SetupWaiter(*waiterModel, QOVA::Model::DateVenue::French);
        waiterModel->SpeechVoice = QOVA::Model::VoiceType::Posh;
        restaurantWaiter = QOVA::SceneCharacterBuilder::Create(nullptr, "RestaurantWaiter");
        restaurantWaiter->Setup(waiterModel);
        game = QOVA::RingTaxiMiniGameSubScene::BuildGame(nullptr, main);
        // The three formats differ in their number of digits, 10, 4 and 11, so a test can tell
        // from the number alone which one was used. They must be in place before Setup, which
        // makes the number.
        QOVA::RingTaxiTuning tuning = game->Tuning();
        tuning.easyPhoneNumberFormat = "(xxx)xxx-xxxx";
        tuning.mediumPhoneNumberFormat = "xx-xx";
        tuning.hardPhoneNumberFormat = "+xx xxx xxxxxx";
        game->SetTuning(tuning);
        completed = game->OnComplete.Subscribe([this](Result r) { results.push_back(r); });
        state->Date = std::make_shared<QOVA::Model::Date>();
        // The date's dilemma is set to this game's own key; the tests expect a right call to turn
        // on EndDateMinigameSuccess.
        state->Date->EndDateDilemma = RingTaxiMiniGame::SuccessKey;
        Player().AddCoins(100);
        // Replaces each phone sound with a recorder that adds a short name to the sounds list. The
        // entries are told apart by address, which relies on Event giving back the same entry each
        // time it is asked for a name.
        for (auto* entry :
             {&QOVA::OneShotAudio::Event("PhoneTaxiButton1SFX"), &QOVA::OneShotAudio::Event("PhoneTaxiButton2SFX"),
              &QOVA::OneShotAudio::Event("PhoneTaxiButton3SFX"), &QOVA::OneShotAudio::Event("PhoneTaxiDialCorrectSFX"),
              &QOVA::OneShotAudio::Event("PhoneTaxiDialIncorrectSFX")}) {
            std::string name = entry == &QOVA::OneShotAudio::Event("PhoneTaxiButton1SFX")       ? "tone1"
                               : entry == &QOVA::OneShotAudio::Event("PhoneTaxiButton2SFX")     ? "tone2"
                               : entry == &QOVA::OneShotAudio::Event("PhoneTaxiButton3SFX")     ? "tone3"
                               : entry == &QOVA::OneShotAudio::Event("PhoneTaxiDialCorrectSFX") ? "correct"
                                                                                                : "incorrect";
            *entry = QOVA::PlayOneShotSound([this, name] { sounds.push_back(name); });
        }
    }
    // The recorders hold a pointer to this fixture, while the sound events are reached through a
    // static function and live on. They are emptied before the fixture goes, and the events are
    // bound again for the tests that follow.
    void TearDown() override {
        for (auto* entry :
             {&QOVA::OneShotAudio::Event("PhoneTaxiButton1SFX"), &QOVA::OneShotAudio::Event("PhoneTaxiButton2SFX"),
              &QOVA::OneShotAudio::Event("PhoneTaxiButton3SFX"), &QOVA::OneShotAudio::Event("PhoneTaxiDialCorrectSFX"),
              &QOVA::OneShotAudio::Event("PhoneTaxiDialIncorrectSFX")})
            *entry = {};
        QOVA::OneShotAudio::BindEvents();
        TimingGameFixture::TearDown();
    }
    // Waits 0.7 s, long enough for the phone to slide in and the waiter to speak, so the keys work
    // when this returns. It may be called again on the same game, which then starts over with a
    // new difficulty.
    void Play(QOVA::Model::Difficulty difficulty = QOVA::Model::Difficulty::Easy) {
        QOVA::SceneCharacterMiniGameParams params;
        params.Difficulty = difficulty;
        params.SceneCharacter = restaurantWaiter;
        game->Setup(params);
        game->Show(true);
        RunSeconds(0.7);
    }
    // The phone's own keys, clicked as a player would.
    void Press(const std::string& key) {
        // Keys are found by object name: "7" looks for Key7 and "Call" for KeyCall. A missing key
        // is reported as a failure of the test, which still goes on.
        for (auto* button : game->GetParts().phone->GetGameObject()->GetComponentsInChildren<QOVA::UIButton>())
            if (button->GetGameObject()->Name() == "Key" + key) {
                button->Button()->onClick.Invoke();
                return;
            }
        ADD_FAILURE() << "no key " << key;
    }
    void Dial(const std::string& digits) {
        for (char c : digits) Press(std::string(1, c));
    }
    // Same length as the right number and different in its first digit alone: 4 becomes 5, and 9
    // wraps to 0 so that it stays a digit. The same right number gives the same wrong one, so a
    // test can call this again to get the number it dialled.
    std::string WrongNumber() const {
        std::string wrong = game->CorrectPhoneNumber();
        wrong[0] = wrong[0] == '9' ? '0' : static_cast<char>(wrong[0] + 1);
        return wrong;
    }
    std::string Label() const { return game->GetParts().phoneNumberLabel->Text(); }
    bool HintShown() const { return game->CheatButton()->GetGameObject()->ActiveSelf(); }

    Engine::Camera* main = nullptr;
    std::shared_ptr<QOVA::Model::Character> waiterModel;
    QOVA::SceneCharacter* restaurantWaiter = nullptr;
    RingTaxiMiniGame* game = nullptr;
    std::vector<Result> results;
    std::vector<std::string> sounds;
    Engine::Subscription completed;
};

// Each x takes the next digit and other characters are copied as they stand, but the text ends
// with the last digit. So 012 gives "(012" without the closing bracket, which appears when a
// fourth digit follows, as in "(012)3". With no digits the result is empty, even for a format that
// has no x.
TEST(RingTaxiNumbers, TheDisplayedNumberFillsTheFormatUpToTheLastDigit) {
    struct Case {
        const char* format;
        const char* digits;
        const char* shown;
    };
    for (Case c :
         {Case{"(xxx)xxx-xxxx", "", ""}, Case{"(xxx)xxx-xxxx", "0", "(0"}, Case{"(xxx)xxx-xxxx", "0123", "(012)3"},
          Case{"(xxx)xxx-xxxx", "012", "(012"}, Case{"(xxx)xxx-xxxx", "0123456789", "(012)345-6789"},
          Case{"xx-xx", "12", "12"}, Case{"+xx xxx", "4", "+4"}, Case{"no digits", "", ""}}) {
        SCOPED_TRACE(std::string(c.format) + " / " + c.digits);
        EXPECT_EQ(RingTaxiMiniGame::GetDisplayNumber(c.format, c.digits), c.shown);
    }
}

TEST_F(RingTaxiMiniGameTest, TheFormatOfTheDifficultyShapesTheNumber) {
    using D = QOVA::Model::Difficulty;
    struct Case {
        D difficulty;
        const char* format;
        std::size_t digits;
    };
    // Unknown falls back to the easy format. The digit counts are the numbers of x: 3 + 3 + 4 for
    // easy, 2 + 2 for medium and 2 + 3 + 6 for hard.
    for (Case c : {Case{D::Unknown, "(xxx)xxx-xxxx", 10}, Case{D::Easy, "(xxx)xxx-xxxx", 10},
                   Case{D::Medium, "xx-xx", 4}, Case{D::Hard, "+xx xxx xxxxxx", 11}}) {
        SCOPED_TRACE(c.format);
        // Opened before Play, because the number is logged while the round is being started.
        QOVATest::LogCapture log;
        Play(c.difficulty);
        EXPECT_EQ(game->CurrentPhoneFormat(), c.format);
        EXPECT_EQ(game->CorrectPhoneNumber().size(), c.digits);
        EXPECT_EQ(game->CorrectPhoneNumber().find_first_not_of("0123456789"), std::string::npos);
        EXPECT_TRUE(log.Contains("Correct phone number: " +
                                 RingTaxiMiniGame::GetDisplayNumber(c.format, game->CorrectPhoneNumber())));
        EXPECT_EQ(Label(), c.format) << "the format shows before the first digit";
    }
}

TEST_F(RingTaxiMiniGameTest, TheWaiterSaysTheNumberOnceThePhoneIsOut) {
    // Done by hand rather than through Play, whose wait would hide the state during the slide. The
    // difficulty is left unset, and the easy format is expected.
    QOVA::SceneCharacterMiniGameParams params;
    params.SceneCharacter = restaurantWaiter;
    game->Setup(params);
    game->Show(true);
    EXPECT_FALSE(restaurantWaiter->GetGameObject()->ActiveSelf()) << "the game's own waiter stands in";
    EXPECT_FALSE(game->KeysTakeInput()) << "not while the phone slides in";
    EXPECT_TRUE(game->LastLine().empty());
    RunSeconds(0.7);
    EXPECT_TRUE(game->KeysTakeInput());
    EXPECT_EQ(game->LastLine(),
              "First: " + RingTaxiMiniGame::GetDisplayNumber("(xxx)xxx-xxxx", game->CorrectPhoneNumber()));
    EXPECT_EQ(game->LastClip(), "characterAnim_questioningPlayer");
    EXPECT_TRUE(game->GetParts().speechBubble->GetGameObject()->ActiveSelf());
    // All three attempts are left, so the signal is full.
    EXPECT_FLOAT_EQ(game->SignalFill(), 1);
}

TEST_F(RingTaxiMiniGameTest, TheRightNumberSucceedsAndReportsTheResult) {
    Play();
    QOVATest::LogCapture log;
    // Four digits reach just past the closing bracket, so the label must show it: 0123 would read
    // "(012)3".
    Dial(game->CorrectPhoneNumber().substr(0, 4));
    EXPECT_EQ(Label(), "(" + game->CorrectPhoneNumber().substr(0, 3) + ")" + game->CorrectPhoneNumber()[3]);
    Dial(game->CorrectPhoneNumber().substr(4));
    Press("Call");
    EXPECT_EQ(game->Result(), Result::Success);
    EXPECT_EQ(Label(), "");
    EXPECT_FALSE(game->KeysTakeInput());
    EXPECT_TRUE(state->Date->EndDateMinigameSuccess);
    EXPECT_TRUE(log.Contains("The phone number " + game->CorrectPhoneNumber() + " is <color=green>correct</color>!"));
    EXPECT_EQ(sounds.back(), "correct");
    // The two waits put the report between 3.9 s and 4.1 s after the call. Until then the phone
    // stays up and nothing is reported, though the result is already known.
    RunSeconds(3.9);
    EXPECT_TRUE(results.empty());
    RunSeconds(0.2);
    EXPECT_EQ(results, (std::vector<Result>{Result::Success}));
    EXPECT_FALSE(game->GetGameObject()->ActiveSelf());
    // The waiter hidden at the start comes back once the game is gone.
    EXPECT_TRUE(restaurantWaiter->GetGameObject()->ActiveSelf());
}

TEST_F(RingTaxiMiniGameTest, AnEleventhDigitFailsTheAttemptAndTheWaiterRepeatsIrritated) {
    Play();
    // The whole right number is typed, but without the call key it decides nothing, so all
    // attempts remain. One more digit makes it too long and fails the attempt by itself.
    Dial(game->CorrectPhoneNumber());
    EXPECT_EQ(game->RemainingAttempts(), 3);
    Press("5");
    EXPECT_EQ(game->RemainingAttempts(), 2) << "without the call key";
    EXPECT_EQ(sounds.back(), "incorrect");
    EXPECT_FALSE(game->KeysTakeInput());
    EXPECT_EQ(Label(), "");
    // Two bars, or three for the flicker of the extra one.
    EXPECT_FLOAT_EQ(game->SignalFill(), game->ShowsExtraSignal() ? 1.0f : 2.0f / 3.0f);
    // The pause after a failed attempt is about a second; then the input is empty, the keys work
    // and the waiter says the same number with his second line.
    RunSeconds(1.05);
    EXPECT_TRUE(game->KeysTakeInput());
    EXPECT_TRUE(game->CurrentInputNumber().empty());
    EXPECT_EQ(game->LastLine(),
              "Again: " + RingTaxiMiniGame::GetDisplayNumber("(xxx)xxx-xxxx", game->CorrectPhoneNumber()));
    EXPECT_EQ(game->LastClip(), "characterAnim_irritated01_player");
    EXPECT_TRUE(results.empty());
}

TEST_F(RingTaxiMiniGameTest, ThreeWrongCallsFailWithNoFurtherLine) {
    Play();
    // Two failed calls, each followed by the pause, because digits pressed during it would not
    // count.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Dial(WrongNumber());
        Press("Call");
        RunSeconds(1.05);
    }
    // Searching backwards from position 0 can match at the very start alone, so this asks whether
    // the line begins with these words.
    EXPECT_EQ(game->LastLine().rfind("Last time: ", 0), 0u);
    QOVATest::LogCapture log;
    Dial(WrongNumber());
    Press("Call");
    EXPECT_EQ(game->Result(), Result::Fail);
    EXPECT_EQ(game->RemainingAttempts(), 0);
    // WrongNumber is worked out afresh here, after the call, and must still match what was
    // dialled, so the right number may not change when an attempt fails.
    EXPECT_TRUE(log.Contains("The phone number " + WrongNumber() + " is <color=red>incorrect</color>!"));
    RunSeconds(4.1);
    EXPECT_EQ(game->LastLine().rfind("Last time: ", 0), 0u) << "no line after the last attempt";
    EXPECT_EQ(results, (std::vector<Result>{Result::Fail}));
    EXPECT_FALSE(state->Date->EndDateMinigameSuccess);
    // With no attempts left there are no bars, and no extra one flickers.
    EXPECT_FLOAT_EQ(game->SignalFill(), 0);
}

TEST_F(RingTaxiMiniGameTest, KeyTonesFollowTheKeyGroups) {
    Play();
    Dial("1234567890");
    // The tone follows the key's column: 1, 4 and 7 give tone3, 2, 5 and 8 give tone2, and 3, 6
    // and 9 give tone1. The 0 belongs to the middle column. Ten digits just fill the easy format,
    // so no sound of a failed attempt gets into the list.
    EXPECT_EQ(sounds, (std::vector<std::string>{"tone3", "tone2", "tone1", "tone3", "tone2", "tone1", "tone3", "tone2",
                                                "tone1", "tone2"}));
}

// The format is a prompt shown before the first digit and does not come back: once digits have
// been typed and erased, the label is blank. Erasing before any digit leaves the prompt alone.
TEST_F(RingTaxiMiniGameTest, ErasingEveryDigitLeavesTheLabelEmpty) {
    Play();
    Press("Erase");
    EXPECT_EQ(Label(), "(xxx)xxx-xxxx") << "nothing to erase";
    Dial("42");
    EXPECT_EQ(Label(), "(42");
    Press("Erase");
    EXPECT_EQ(Label(), "(4");
    Press("Erase");
    EXPECT_EQ(Label(), "");
    EXPECT_TRUE(game->CurrentInputNumber().empty());
}

TEST_F(RingTaxiMiniGameTest, TheHintComesWithTheFirstDigitAndGoesAtEachCall) {
    Play();
    EXPECT_FALSE(HintShown());
    EXPECT_FALSE(game->CanCheat());
    Press("7");
    EXPECT_TRUE(HintShown());
    EXPECT_FALSE(game->GetParts().speechBubble->GetGameObject()->ActiveSelf()) << "dialling hides the line";
    // The hint costs 20 of the 100 coins and makes the waiter repeat his line. It uses up no
    // attempt, so he still uses the first one.
    game->CheatButton()->UIButton()->Button()->onClick.Invoke();
    EXPECT_EQ(Player().Coins(), 80);
    EXPECT_EQ(game->LastLine().rfind("First: ", 0), 0u) << "said again for the same attempt";
    EXPECT_TRUE(game->GetParts().speechBubble->GetGameObject()->ActiveSelf());
    // One digit is not the number, so this call fails the attempt and takes the hint away until a
    // digit is dialled again.
    Press("Call");
    EXPECT_FALSE(HintShown());
    EXPECT_FALSE(game->CanCheat());
}

TEST_F(RingTaxiMiniGameTest, TheKeyboardDialsToo) {
    Play();
    const std::string number = game->CorrectPhoneNumber();
    // Types the first digit, then a 9 too many that backspace takes away, then the rest, so the
    // final number is right only if erasing works from the keyboard.
    Tap(*keyboard->Key("digit" + number.substr(0, 1)));
    Tap(*keyboard->Key("digit9"));
    Tap(*keyboard->Key("backspace"));
    for (char c : number.substr(1)) Tap(*keyboard->Key(std::string("digit") + c));
    EXPECT_EQ(game->CurrentInputNumber(), number);
    Tap(*keyboard->Key("enter"));
    EXPECT_EQ(game->Result(), Result::Success);
    Tap(*keyboard->Key("digit1"));
    // The label is cleared after a right call but the typed number is kept, so a digit that
    // slipped through would show up here as an eleventh.
    EXPECT_TRUE(game->CurrentInputNumber() == number) << "keys stay still during the end";
}

TEST_F(RingTaxiMiniGameTest, TheStandAloneSceneDressesAWaiterOfItsOwnAndDialsEasy) {
    Engine::GameObject* root = Engine::GameObject::Create("TaxiScene");
    // The root stays inactive while the waiter and the game are put under it, so the scene
    // component starts with everything in place and finds the game built here.
    root->SetActive(false);
    QOVA::SceneCharacter* standIn = QOVA::SceneCharacterBuilder::Create(&root->GetTransform(), "RestaurantWaiter",
                                                                        QOVA::SceneCharacter::CharacterType::Waiter);
    RingTaxiMiniGame* own = QOVA::RingTaxiMiniGameSubScene::BuildGame(root, main);
    auto* scene = root->AddComponent<QOVA::RingTaxiMiniGameSubScene>();
    scene->SetWaiterCharacter(standIn);
    root->SetActive(true);
    ASSERT_EQ(scene->Game(), own);
    const std::size_t before = state->TemporaryCharacters.size();
    scene->CreateTestData();
    ASSERT_EQ(state->TemporaryCharacters.size(), before + 1);
    const auto waiter = state->TemporaryCharacters.back();
    EXPECT_EQ(standIn->Character(), waiter);
    scene->SceneLoaded(0);
    EXPECT_EQ(own->CurrentPhoneFormat(), own->Tuning().easyPhoneNumberFormat);
    EXPECT_EQ(own->GetParts().character->Character(), waiter) << "the game's waiter looks like the one it hides";
    EXPECT_FALSE(standIn->GetGameObject()->ActiveSelf());
    RunSeconds(0.7);
    EXPECT_TRUE(own->KeysTakeInput()) << "shown with the phone's slide";
}

// Same set-up with another screen width, for pictures. The tests of the base class are not run
// again here, since gtest ties each test to the fixture it names.
class RingTaxiMiniGameScreenTest : public RingTaxiMiniGameTest {
protected:
    int ScreenWidth() const override { return 960; }
};

TEST_F(RingTaxiMiniGameScreenTest, ThePhoneAndTheWaitersLine) {
    Play();
    Shot("minigame_taxi_said.png");
    Dial(game->CorrectPhoneNumber().substr(0, 5));
    Shot("minigame_taxi_dialling.png");
    // WrongNumber differs from the right one in its first digit alone, so from the sixth digit on
    // the two are the same. This therefore completes the right number, 5 + 5 digits, and the added
    // 1 is the eleventh digit that fails the attempt.
    Dial(WrongNumber().substr(5) + "1");
    // Short enough to stay within the pause, so the picture shows the phone just after the failed
    // attempt.
    RunSeconds(0.2);
    Shot("minigame_taxi_wrong.png");
}

} // namespace RingTaxiMiniGameTests
} // namespace MiniGameTest
