/*
 * Drives registration, sign-in, reconnect, sign-out and password recovery through the online
 * service on top of a scripted client that plays back queued answers. A test queues its answers
 * first, then calls the service, then runs Deliver so that the replies reach the callbacks. After
 * that it compares the callback values with the caller's Model::Online record, the log, the
 * requests the client recorded and the stored login file. Refusals the service can decide alone
 * are checked without a Deliver, because they must arrive before the call returns.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "model/progression/Online.h"
#include "online/BackendStoredLogin.h"
#include "online/BackendAccount.h"
#include "online/BackendCodes.h"
#include "online/OnlineTestSupport.h"

using namespace QOVA;
using namespace OnlineTest;
namespace fs = std::filesystem;

namespace {

using AccountTest = ScriptedServiceFixture;

// Copies the whole file through its stream buffer. A file that cannot be opened gives an empty
// string, so check that it exists first; otherwise a test that some text is absent would pass on
// nothing.
std::string FileText(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Collects the answer of one registration. The result starts at Success, so a test that expects
// Success must also check answered to tell a real reply from none.
struct Registration {
    bool answered = false;
    OnlineCreateAccountResult result = OnlineCreateAccountResult::Success;
    std::string info;
    OnlineManager::CreateAccountCallback Callback() {
        // The lambda writes through this, so the Registration must stay alive and in place until
        // the reply has been delivered.
        return [this](OnlineCreateAccountResult r, const std::string& i) {
            answered = true;
            result = r;
            info = i;
        };
    }
};

} // namespace

TEST_F(AccountTest, ALinkedSaveRefusesToRegisterAndSendsNothing) {
    InitService();
    // Counted after InitService, so requests sent while starting up do not count against the call
    // under test.
    const auto before = client->Requests().size();
    Model::Online online;
    // An ID in the record is what marks it as linked, and the service refuses on that alone.
    online.ID = "profile-1";
    Registration registration;
    service->CreateFullAccount(online, "Ann", "ann@example.org", "pw", registration.Callback());
    // Answered before the call returns.
    EXPECT_TRUE(registration.answered);
    EXPECT_EQ(registration.result, OnlineCreateAccountResult::UnknownError);
    // The info text carries the linked ID back to the caller; after a failed registration script
    // it is empty instead.
    EXPECT_EQ(registration.info, "profile-1");
    EXPECT_EQ(client->Requests().size(), before);
    EXPECT_TRUE(
        log.Contains("Player already linked to online account with user ID profile-1. Sign in should happen instead"));
}

// Follows one account from registration to sign-out. The record is filled from two sources: the ID
// comes from the login reply, the name and e-mail from the arguments of the call.
TEST_F(AccountTest, RegistrationWritesTheRecordAndKeepsOnlyTheReconnectToken) {
    InitService();
    client->Queue(Operation::Authenticate, Answer::Success(ScriptedBackendClient::AuthenticationReply("p-42")));
    // Registration has two steps, a login that creates the account and then this script, which
    // sets the user name. Both answers are queued up front because a single Deliver carries the
    // whole chain.
    client->QueueScript("finish_email_reg", Answer::Script(200));
    Model::Online online;
    Registration registration;
    service->CreateFullAccount(online, "Ann", "ann@example.org", "s3cret-pass", registration.Callback());
    // Nothing may be answered inside the call here, unlike the linked case, because the result
    // depends on replies.
    EXPECT_FALSE(registration.answered);
    Deliver();

    ASSERT_TRUE(registration.answered);
    EXPECT_EQ(registration.result, OnlineCreateAccountResult::Success);
    EXPECT_EQ(online.ID, "p-42");
    EXPECT_EQ(online.Username, "Ann");
    EXPECT_EQ(online.Email, "ann@example.org");
    EXPECT_TRUE(service->IsLoggedIn());
    EXPECT_TRUE(log.Contains("profileId = p-42"));
    EXPECT_TRUE(log.Contains("Registered user successfully."));

    const auto& requests = client->Requests();
    // Must be an ASSERT, since the lines below index the list. Index 0 belongs to a request made
    // before the registration, which itself takes 1 and 2.
    ASSERT_GE(requests.size(), 3u);
    EXPECT_EQ(requests[1].Kind, Operation::Authenticate);
    EXPECT_TRUE(requests[1].CreateAccount);
    EXPECT_TRUE(requests[1].HadPassword);
    EXPECT_EQ(requests[2].Name, "finish_email_reg");
    // Compared as exact text, so a changed key, an added field or other spacing in the script's
    // input fails here.
    EXPECT_EQ(requests[2].Input, std::optional<std::string>(R"({"username":"Ann"})"));

    // The stored login is owner-only and holds neither the password nor the e-mail.
    const std::string path = BackendStoredLogin::FilePath();
    ASSERT_TRUE(fs::exists(path));
    // The mask keeps just the group and other bits. A mode of 0600 leaves 0 and passes, while 0644
    // leaves 0044 and fails.
    EXPECT_EQ(fs::status(path).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
    EXPECT_EQ(fs::status(fs::path(path).parent_path()).permissions() & (fs::perms::group_all | fs::perms::others_all),
              fs::perms::none);
    const std::string stored = FileText(path);
    // Finding the ID shows that the file was really read, which gives the two absence checks after
    // it their meaning.
    EXPECT_NE(stored.find("p-42"), std::string::npos);
    EXPECT_EQ(stored.find("s3cret-pass"), std::string::npos);
    EXPECT_EQ(stored.find("ann@example.org"), std::string::npos);
    // The password must stay out of the log as well, whatever the level of the line.
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("s3cret-pass"), std::string::npos) << line.text;

    // Signing out removes it.
    client->Queue(Operation::Logout, Answer::Success("{}"));
    // Starts false, so a sign-out that gives no answer fails the check below.
    bool signedOut = false;
    service->SignOut(online, [&](bool ok) { signedOut = ok; });
    Deliver();
    EXPECT_TRUE(signedOut);
    EXPECT_TRUE(log.Contains("SignOut: Signed out"));
    EXPECT_FALSE(fs::exists(path));
    EXPECT_FALSE(service->IsLoggedIn());
    EXPECT_EQ(online.ID, "p-42"); // the record is the caller's to change
}

// When the script fails, the login before it has already succeeded, so the service has to undo
// that login: log out, drop the stored login, and then answer. The caller must not be told of a
// failure while still signed in to a half-made account.
TEST_F(AccountTest, AFailedRegistrationScriptSignsOutAndForgetsTheLoginBeforeAnswering) {
    struct Case {
        const char* name;
        Answer scriptAnswer;
        OnlineCreateAccountResult expected;
        const char* line;
    };
    // The first two rows share a status and differ in the reason, 2 for the user name and 1 for
    // the e-mail. In the third the call itself fails, which says nothing about either, so the
    // result is UnknownError.
    const Case cases[] = {
        {"user name taken", Answer::Script(BackendCodes::IDENTITY_IN_USE_REASON_CODE, "", 2),
         OnlineCreateAccountResult::UsernameTaken, "RegisterNewFullAccount: Error registering new user."},
        {"e-mail taken", Answer::Script(BackendCodes::IDENTITY_IN_USE_REASON_CODE, "", 1),
         OnlineCreateAccountResult::EmailTaken, "RegisterNewFullAccount: Error registering new user."},
        {"call failed", Answer::Failure(500, 12, "down"), OnlineCreateAccountResult::UnknownError,
         "Failed | 500 12 down"},
    };
    InitService();
    for (const Case& c : cases) {
        // The first two rows expect the same log line; without the clear, the second could pass on
        // the line left by the first.
        log.Clear();
        client->Queue(Operation::Authenticate, Answer::Success(ScriptedBackendClient::AuthenticationReply("p-7")));
        client->QueueScript("finish_email_reg", c.scriptAnswer);
        // The logout answer is queued too, because the service sends that request by itself once
        // the script has failed.
        client->Queue(Operation::Logout, Answer::Success("{}"));
        Model::Online online;
        Registration registration;
        // Both flags start at the value that fails, so a callback that does not run cannot pass
        // for a finished clean-up.
        bool signedInWhenAnswered = true;
        bool loginStoredWhenAnswered = true;
        // The state is sampled inside the callback, since the order is what matters. Read after
        // Deliver, it would look right even if the clean-up had come after the answer.
        service->CreateFullAccount(online, "Ann", "ann@example.org", "pw",
                                   [&](OnlineCreateAccountResult result, const std::string& info) {
                                       registration.Callback()(result, info);
                                       signedInWhenAnswered = service->IsLoggedIn();
                                       loginStoredWhenAnswered = fs::exists(BackendStoredLogin::FilePath());
                                   });
        Deliver();
        ASSERT_TRUE(registration.answered) << c.name;
        EXPECT_EQ(registration.result, c.expected) << c.name;
        EXPECT_EQ(registration.info, "") << c.name;
        EXPECT_FALSE(signedInWhenAnswered) << c.name;
        EXPECT_FALSE(loginStoredWhenAnswered) << c.name;
        EXPECT_FALSE(client->StoredLogin().CanReconnect()) << c.name;
        // The last request must ask for the user to be forgotten; a plain logout would not do.
        EXPECT_TRUE(client->Requests().back().ForgetUser) << c.name;
        // The login reply named p-7, yet the record must end without an ID. With one, the next
        // attempt would be refused as already linked.
        EXPECT_FALSE(online.HasID()) << c.name;
        EXPECT_TRUE(log.Contains(c.line)) << c.name;
    }
}

TEST_F(AccountTest, RegistrationResultsByCode) {
    struct Case {
        int status;
        int reason;
        OnlineCreateAccountResult result;
    };
    // The reason counts only together with status 40583: 40583/1 is EmailTaken, but 1010/1 is
    // UnknownError. A reason outside the known two, as in 40583/3, is unknown as well.
    const Case cases[] = {
        {40583, 1, OnlineCreateAccountResult::EmailTaken},   {40583, 2, OnlineCreateAccountResult::UsernameTaken},
        {40583, 3, OnlineCreateAccountResult::UnknownError}, {1010, 2, OnlineCreateAccountResult::UnknownError},
        {1010, 1, OnlineCreateAccountResult::UnknownError},  {500, 0, OnlineCreateAccountResult::UnknownError},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BackendAccount::CreateFullAccountResult(c.status, c.reason), c.result)
            << c.status << "/" << c.reason;

    // A refused registration login: 40307 means the e-mail is taken, anything else is unknown.
    InitService();
    // Both rows are refused with status 403, so the reason alone has to tell them apart.
    const std::pair<int, OnlineCreateAccountResult> logins[] = {{40307, OnlineCreateAccountResult::EmailTaken},
                                                                {40306, OnlineCreateAccountResult::UnknownError}};
    for (const auto& [reason, expected] : logins) {
        log.Clear();
        client->Queue(Operation::Authenticate, Answer::Failure(403, reason, "refused"));
        Model::Online online;
        Registration registration;
        service->CreateFullAccount(online, "Ann", "ann@example.org", "pw", registration.Callback());
        Deliver();
        // Registration starts at Success, which neither row expects, so a missing answer fails
        // here too.
        EXPECT_EQ(registration.result, expected) << reason;
        EXPECT_TRUE(log.Contains("RegisterNewFullAccount: Error registering player with email and password"));
        EXPECT_TRUE(log.Contains("Failed | 403 " + std::to_string(reason) + " refused"));
        // The name script must not go out after a refused login. The client is not renewed between
        // rounds, so the count covers both.
        EXPECT_EQ(client->CountOf(Operation::Script), 0);
    }
}

TEST_F(AccountTest, SignInWhileOfflineLogsAndSendsNothing) {
    // Not initialised: the client has no settings.
    client = std::make_shared<ScriptedBackendClient>(std::nullopt);
    // The manager is given its client when it is built, so exchanging the client means building a
    // new manager as well.
    service = std::make_unique<BackendManager>(client);
    InitService();
    EXPECT_FALSE(service->IsOnline());
    EXPECT_FALSE(service->IsAvailable());
    // Taken after InitService, so that whatever starting up does is left out of the comparison.
    const auto before = client->Requests().size();
    Model::Online online;
    // Both values start as the opposite of what is expected, so silence and success each fail a
    // check.
    bool answered = false, success = true;
    service->LogPlayerInWithEmailAndPassword(online, "ann@example.org", "pw",
                                             [&](bool ok, const std::string& name, const std::string& email) {
                                                 answered = true;
                                                 success = ok;
                                                 // The address passed in is not echoed on failure;
                                                 // both texts come back empty.
                                                 EXPECT_EQ(name, "");
                                                 EXPECT_EQ(email, "");
                                             });
    // There is no Deliver before this check: being offline is known at once, so the answer comes
    // within the call.
    EXPECT_TRUE(answered);
    EXPECT_FALSE(success);
    EXPECT_TRUE(log.Contains("You are not online."));
    EXPECT_EQ(client->Requests().size(), before);
}

TEST_F(AccountTest, SignInAnswersTheAccountsNameOrYou) {
    InitService();
    struct Case {
        std::string reply;
        std::string name;
    };
    // The first reply carries a display name, the second does not, and then the fallback "You" is
    // handed to the callback.
    const Case cases[] = {{ScriptedBackendClient::AuthenticationReply("p-1", "Annie"), "Annie"},
                          {ScriptedBackendClient::AuthenticationReply("p-1"), "You"}};
    Model::Online online;
    for (const Case& c : cases) {
        client->Queue(Operation::Authenticate, Answer::Success(c.reply));
        bool success = false;
        std::string name, email;
        service->LogPlayerInWithEmailAndPassword(online, "ann@example.org", "pw",
                                                 [&](bool ok, const std::string& n, const std::string& e) {
                                                     success = ok;
                                                     name = n;
                                                     email = e;
                                                 });
        Deliver();
        EXPECT_TRUE(success);
        EXPECT_EQ(name, c.name);
        // The address is the one the caller typed, and it arrives together with the name.
        EXPECT_EQ(email, "ann@example.org");
        // Signing in must not ask for an account to be created, or a mistyped address could
        // register a new one. Reading the last request also shows that nothing is sent after the
        // login.
        EXPECT_FALSE(client->Requests().back().CreateAccount);
    }
    EXPECT_TRUE(service->IsAvailable());

    // A refused sign-in forgets the stored login.
    client->Queue(Operation::Authenticate, Answer::Failure(403, 40307, "wrong password"));
    // The rounds above ended signed in, so there is a login for the refusal to remove.
    bool success = true;
    service->LogPlayerInWithEmailAndPassword(online, "ann@example.org", "bad",
                                             [&](bool ok, const std::string&, const std::string&) { success = ok; });
    Deliver();
    EXPECT_FALSE(success);
    EXPECT_TRUE(log.Contains("Failed | 403 40307 wrong password"));
    EXPECT_FALSE(client->StoredLogin().CanReconnect());
    EXPECT_FALSE(fs::exists(BackendStoredLogin::FilePath()));
}

// Checks three calls that are under way together. Answers are queued per operation, so the first
// password reset takes the failure and the second takes the success, with the logout between them.
TEST_F(AccountTest, FailureLinesOfRecoveryAndSignOut) {
    InitService();
    client->Queue(Operation::PasswordReset, Answer::Failure(900, 3, "no network"));
    client->Queue(Operation::Logout, Answer::Failure(500, 8, "busy"));
    client->Queue(Operation::PasswordReset, Answer::Success("{}"));
    std::vector<bool> answers;
    Model::Online online;
    service->SendPasswordRecovery("ann@example.org", [&](bool ok) { answers.push_back(ok); });
    service->SignOut(online, [&](bool ok) { answers.push_back(ok); });
    service->SendPasswordRecovery("ann@example.org", [&](bool ok) { answers.push_back(ok); });
    Deliver();
    // Replies arrive in the order of the calls: reset fails, logout fails, reset succeeds, hence
    // false, false, true.
    EXPECT_EQ(answers, (std::vector<bool>{false, false, true}));
    auto lines = log.Texts(Platform::LogLevel::Message);
    // The find compares whole lines, so the double spaces around the reason count. The
    // registration failures use single spaces.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Failed | 900  3  no network"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Failed | 500  8  busy"), lines.end());
    EXPECT_TRUE(log.Contains("SendPasswordRecovery: Password reset email sent"));
}

TEST_F(AccountTest, AReconnectRefusedForAnOldVersionSetsTheFlag) {
    // Queued before InitService because the reconnect is sent during start-up. The reply has also
    // been handled by the time InitService returns, as no Deliver follows.
    client->Queue(Operation::Reconnect,
                  Answer::Failure(403, BackendCodes::GAME_VERSION_OUT_OF_DATE_REASON_CODE, "old"));
    InitService();
    EXPECT_TRUE(service->IsVersionOutOfDate());
    // A refusal still proves that the backend was reached, so the service counts as online, though
    // neither logged in nor available.
    EXPECT_TRUE(service->IsOnline());
    EXPECT_FALSE(service->IsLoggedIn());
    EXPECT_FALSE(service->IsAvailable());
    auto lines = log.Texts(Platform::LogLevel::Message);
    // The failure was queued through the named constant, so the literal 40322 here also pins that
    // constant's value.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "[Reconnect Failed] 403  40322  old"), lines.end());
}

TEST_F(AccountTest, AnyOtherReconnectFailureLeavesTheVersionAlone) {
    // The same 403 with a reason one below 40322: the flag must depend on the reason, not on the
    // status.
    client->Queue(Operation::Reconnect, Answer::Failure(403, 40321, "no login"));
    InitService();
    EXPECT_FALSE(service->IsVersionOutOfDate());
}

TEST_F(AccountTest, AStoredLoginReconnectsOnTheNextRun) {
    InitService();
    client->Queue(Operation::Authenticate, Answer::Success(ScriptedBackendClient::AuthenticationReply("p-9")));
    Model::Online online;
    // Signing in without a callback must still store the login, since the second half of the test
    // depends on it.
    service->LogPlayerInWithEmailAndPassword(online, "a@b.c", "pw", nullptr);
    Deliver();
    ASSERT_TRUE(service->IsLoggedIn());

    // The next run: a new client reads the stored login and reconnects with it.
    auto next = std::make_shared<ScriptedBackendClient>();
    next->Queue(Operation::Reconnect, Answer::Success("{}"));
    BackendManager nextService(next);
    nextService.Init();
    EXPECT_FALSE(nextService.IsLoggedIn()); // the reply comes later
    // Deliver runs the replies of this second client too, although the fixture did not create it.
    Deliver();
    EXPECT_TRUE(nextService.IsLoggedIn());
    // The reconnect reply is an empty object, so p-9 can only have come from the stored login.
    EXPECT_EQ(nextService.ProfileId(), "p-9");
}

TEST_F(AccountTest, OtherOperationsAnswerTheirFailureValueAtOnce) {
    InitService();
    // The callback folds both values into one, so false proves a failure as well as a null player.
    // Starting at true catches a callback that does not run.
    bool found = true;
    service->GetOnlinePlayer(
        "ab123456", [&](bool ok, const std::shared_ptr<OnlinePlayer>& p) { found = ok || p; }, true);
    EXPECT_FALSE(found);
    EXPECT_EQ(service->PlayersOnlinePlayer(), nullptr);
}

// Passing nullptr as the callback is allowed, and the effects on the record and the stored login
// must be the same as with one.
TEST_F(AccountTest, CallsWithoutACallbackStillDoTheirWork) {
    InitService();
    client->Queue(Operation::Authenticate, Answer::Success(ScriptedBackendClient::AuthenticationReply("p-3")));
    client->QueueScript("finish_email_reg", Answer::Script(200));
    Model::Online online;
    service->CreateFullAccount(online, "Ann", "a@b.c", "pw", nullptr);
    Deliver();
    EXPECT_EQ(online.ID, "p-3");
    // Shows that the file exists before the sign-out, so that its absence at the end is the work
    // of SignOut.
    ASSERT_TRUE(fs::exists(BackendStoredLogin::FilePath()));
    client->Queue(Operation::Logout, Answer::Success("{}"));
    service->SignOut(online, nullptr);
    Deliver();
    EXPECT_FALSE(service->IsLoggedIn());
    EXPECT_FALSE(fs::exists(BackendStoredLogin::FilePath()));
}

TEST_F(AccountTest, UseBeforeInitAnswersFailureAtOnce) {
    Model::Online online;
    bool answered = false;
    // The flag becomes true only if the callback runs and reports failure, so one check covers
    // both.
    service->SignOut(online, [&](bool ok) { answered = !ok; });
    EXPECT_TRUE(answered);
    // Without Init nothing may reach the client, not even the logout.
    EXPECT_TRUE(client->Requests().empty());
    EXPECT_TRUE(log.Contains("SignOut: the online service was used before Init."));
}
