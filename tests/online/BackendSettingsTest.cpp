/*
 * Checks where the backend settings come from, what the client without a backend does, which
 * service the factory picks and how a stored login is written and read. These parts depend on
 * process-wide state: the data folder, environment variables, the command line and the main queue.
 * The fixture points the folder at a temporary one, clears the rest around each test, and leaves
 * it to the test to set what it needs.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "model/progression/Online.h"
#include "online/BackendSettings.h"
#include "online/BackendStoredLogin.h"
#include "online/BackendManager.h"
#include "online/OnlineServiceFactory.h"
#include "online/TestOnlineManager.h"
#include "online/UnconfiguredBackendClient.h"
#include "platform/CommandLine.h"
#include "platform/DataFolder.h"
#include "platform/MainQueue.h"
#include "support/LogCapture.h"

using namespace QOVA;

namespace {

class BackendSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must be read before the next line replaces it, as TearDown puts this value back.
        _previous = Platform::DataFolder::PersistentPath();
        Platform::DataFolder::SetPersistentPath(temp.Path());
        ClearEnvironment();
        // Tasks left over by an earlier test would otherwise run in this one's DrainAll.
        Platform::MainQueue::Clear();
    }
    // Runs before the members are destroyed, so the data folder points back to the earlier path
    // before the temporary one goes away.
    void TearDown() override {
        ClearEnvironment();
        Platform::MainQueue::Clear();
        Platform::CommandLine::Set(std::vector<std::string>{});
        Platform::DataFolder::SetPersistentPath(_previous);
    }
    static void ClearEnvironment() {
        unsetenv(BackendSettings::AppIdVariable);
        unsetenv(BackendSettings::AppSecretVariable);
        unsetenv(BackendSettings::ServerUrlVariable);
    }
    // The stream is a temporary, closed at the end of the statement, so the text is in the file
    // before a following Load. Earlier content is replaced.
    void WriteSettingsFile(const std::string& text) { std::ofstream(BackendSettings::FilePath()) << text; }

    QOVATest::TempDir temp;
    QOVATest::LogCapture log;

private:
    std::string _previous;
};

} // namespace

TEST_F(BackendSettingsTest, IdAndSecretComeFromTheFileOrTheEnvironment) {
    // With neither a file nor variables there are no settings at all, which is a normal state and
    // not an error.
    EXPECT_EQ(BackendSettings::Load(), std::nullopt);

    WriteSettingsFile(R"({"appId":"file-app","appSecret":"file-secret","serverUrl":"https://example.org"})");
    auto fromFile = BackendSettings::Load();
    ASSERT_TRUE(fromFile);
    EXPECT_EQ(fromFile->AppId, "file-app");
    EXPECT_EQ(fromFile->AppSecret, "file-secret");
    EXPECT_EQ(fromFile->ServerUrl, "https://example.org");

    // The environment wins value by value: the secret is now env-secret, while the ID still comes
    // from the file.
    setenv(BackendSettings::AppSecretVariable, "env-secret", 1);
    auto mixed = BackendSettings::Load();
    ASSERT_TRUE(mixed);
    EXPECT_EQ(mixed->AppId, "file-app");
    EXPECT_EQ(mixed->AppSecret, "env-secret");

    // An id without a secret is not enough.
    WriteSettingsFile(R"({"appId":"file-app"})");
    // The variable has to go first, or it would supply the secret that the file now lacks.
    unsetenv(BackendSettings::AppSecretVariable);
    EXPECT_EQ(BackendSettings::Load(), std::nullopt);
    setenv(BackendSettings::AppIdVariable, "env-app", 1);
    setenv(BackendSettings::AppSecretVariable, "env-secret", 1);
    EXPECT_TRUE(BackendSettings::Load());

    // A broken file is ignored with a warning that names no value.
    ClearEnvironment();
    // Both values are complete and only the closing brace is missing, so this also shows that
    // nothing is salvaged from a broken file.
    WriteSettingsFile(R"({"appId":"leaky", "appSecret": "leaky-secret")");
    EXPECT_EQ(BackendSettings::Load(), std::nullopt);
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("leaky-secret"), std::string::npos) << line.text;
}

TEST_F(BackendSettingsTest, TheShippedClientStaysOfflineAndFailsEveryCallLater) {
    // Full settings are given on purpose: this client must stay offline even with them.
    setenv(BackendSettings::AppIdVariable, "env-app", 1);
    setenv(BackendSettings::AppSecretVariable, "env-secret", 1);
    auto client = std::make_shared<UnconfiguredBackendClient>();
    BackendManager service(client);
    service.Init();
    EXPECT_FALSE(service.IsOnline());
    EXPECT_FALSE(service.IsLoggedIn());
    EXPECT_FALSE(service.IsAvailable());

    int failures = 0;
    // Shared by the five calls below, whose success callbacks fail the test if they run.
    auto fail = [&](int, int, const std::string& error) {
        ++failures;
        EXPECT_EQ(error, UnconfiguredBackendClient::NotInitialisedError);
    };
    client->RunScript(
        "get_friend_list", std::nullopt, [](const std::string&) { ADD_FAILURE(); }, fail);
    client->AuthenticateEmailPassword(
        "a@b.c", "pw", false, [](const std::string&) { ADD_FAILURE(); }, fail);
    client->SendPasswordResetEmail(
        "a@b.c", [](const std::string&) { ADD_FAILURE(); }, fail);
    client->Logout(
        true, [](const std::string&) { ADD_FAILURE(); }, fail);
    client->FindUserByExactName(
        "Ann", [](const std::string&) { ADD_FAILURE(); }, fail);
    // No callback may run inside its own call; the failures wait in the main queue, so callers see
    // the same order as with real replies.
    EXPECT_EQ(failures, 0);
    Platform::MainQueue::DrainAll();
    // One failure for each of the five calls. The reconnect started by Init fails in the same
    // drain, but it goes to the service and shows up as the log line below.
    EXPECT_EQ(failures, 5);
    EXPECT_TRUE(log.Contains("[Reconnect Failed] 0  0  "));
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("env-secret"), std::string::npos) << line.text;

    Model::Online online;
    bool signedIn = true;
    service.LogPlayerInWithEmailAndPassword(online, "a@b.c", "pw", [&](bool ok, auto&, auto&) { signedIn = ok; });
    // Answered without another drain, because the service refuses by itself while offline.
    EXPECT_FALSE(signedIn);
}

TEST_F(BackendSettingsTest, ASwitchSelectsTheTestService) {
    Platform::CommandLine::Set(std::vector<std::string>{"qova"});
    auto shipped = OnlineServiceFactory::Create();
    // The cast gives null for any other type, so this tells which class the factory built.
    EXPECT_NE(dynamic_cast<BackendManager*>(shipped.get()), nullptr);
    Platform::CommandLine::Set(std::vector<std::string>{"qova", OnlineServiceFactory::TestServiceSwitch});
    auto test = OnlineServiceFactory::Create();
    EXPECT_NE(dynamic_cast<TestOnlineManager*>(test.get()), nullptr);
    EXPECT_TRUE(test->IsAvailable());
}

TEST_F(BackendSettingsTest, AStoredLoginThatCannotReconnectLeavesNoFile) {
    BackendStoredLogin login{"p-1", "token", "Email"};
    ASSERT_TRUE(login.Save());
    auto read = BackendStoredLogin::Load();
    EXPECT_EQ(read.ProfileId, "p-1");
    EXPECT_EQ(read.AnonymousId, "token");
    EXPECT_EQ(read.AuthenticationType, "Email");
    // Without this value the login cannot reconnect. Save then removes the file and still reports
    // success.
    login.AnonymousId.clear();
    ASSERT_TRUE(login.Save());
    EXPECT_FALSE(std::ifstream(BackendStoredLogin::FilePath()).good());
    EXPECT_FALSE(BackendStoredLogin::Load().CanReconnect());

    // The folder must exist for the write below to work. Without it the stream would fail
    // silently, and the test would see a missing file instead of a broken one.
    std::filesystem::create_directories(std::filesystem::path(BackendStoredLogin::FilePath()).parent_path());
    std::ofstream(BackendStoredLogin::FilePath()) << "{broken";
    EXPECT_FALSE(BackendStoredLogin::Load().CanReconnect());
    EXPECT_TRUE(log.Contains("the stored login cannot be read"));
}
