/*
 * Drives RunScriptCall of BackendSystemBase through a small wrapper, with a scripted client
 * supplying the answers. A test queues an answer under the script's name, makes the call and then
 * delivers the main queue, which is when the callback runs. The tests cover the JSON that is sent,
 * the value and log lines after a failure, and a wrapper destroyed before its reply.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "online/BackendSystemBase.h"
#include "online/OnlineTestSupport.h"

using namespace QOVA;
using namespace OnlineTest;

namespace {

// A wrapper as the area wrappers are written: one script call with the usual lines.
class ProbeWrapper : public BackendSystemBase {
public:
    using BackendSystemBase::BackendSystemBase;

    // A failure gives false and -1. Success gives n, or -1 when the reply has no n, so the flag
    // alone tells the two apart.
    void Call(const std::optional<JSONValue>& request, std::function<void(bool, int)> callback) {
        RunScriptCall(
            "Probe", "probe_script", request,
            [callback](BackendCustomResponse& response) {
                callback(true, JSONData::GetInt(response.Data(), "n", -1));
            },
            [callback] { callback(false, -1); });
    }
};

class ScriptCallTest : public ScriptedServiceFixture {
protected:
    void SetUp() override {
        ScriptedServiceFixture::SetUp();
        InitService();
        probe = std::make_unique<ProbeWrapper>(*service, *client, service->Response());
    }
    void TearDown() override {
        // The wrapper was built from *service and *client, so it goes before the base class resets
        // the service.
        probe.reset();
        ScriptedServiceFixture::TearDown();
    }
    std::vector<std::pair<bool, int>> Run(const std::optional<JSONValue>& request) {
        std::vector<std::pair<bool, int>> answers;
        // The lambda refers to the local answers, which works because Deliver runs before Run
        // returns.
        probe->Call(request, [&](bool ok, int n) { answers.emplace_back(ok, n); });
        Deliver();
        return answers;
    }
    bool HasLine(const std::string& text) const {
        auto lines = log.Texts(Platform::LogLevel::Message);
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    }
    std::unique_ptr<ProbeWrapper> probe;
};

} // namespace

TEST_F(ScriptCallTest, AScriptWithoutInputSendsNoJson) {
    client->QueueScript("probe_script", Answer::Script(200, R"({"n":5})"));
    EXPECT_EQ(Run(std::nullopt), (std::vector<std::pair<bool, int>>{{true, 5}}));
    ASSERT_EQ(client->Requests().back().Name, "probe_script");
    EXPECT_EQ(client->Requests().back().Input, std::nullopt);

    // A request is compact JSON with its keys in the order they were added.
    JSONValue request = JSONValue::object();
    request["zeta"] = 1;
    request["alpha"] = true;
    request["name"] = "x";
    client->QueueScript("probe_script", Answer::Script(200, ""));
    EXPECT_EQ(Run(request), (std::vector<std::pair<bool, int>>{{true, -1}}));
    EXPECT_EQ(client->Requests().back().Input, std::optional<std::string>(R"({"zeta":1,"alpha":true,"name":"x"})"));
}

TEST_F(ScriptCallTest, ErrorsAndFailuresAnswerTheFailureValueWithTheirLines) {
    // The first two replies carry a usable n of 5 and must still answer -1: one has status 1010,
    // the other has status 200 but false as its last argument. The third is not JSON and the
    // fourth fails outright, hence three Script Error lines and one Failed line.
    client->QueueScript("probe_script", Answer::Script(1010, R"({"n":5})", 3));
    client->QueueScript("probe_script", Answer::Script(200, R"({"n":5})", 0, false));
    client->QueueScript("probe_script", Answer::Success("not json"));
    client->QueueScript("probe_script", Answer::Failure(500, 40001, "timed out"));
    std::vector<std::pair<bool, int>> answers;
    for (int i = 0; i < 4; ++i) probe->Call(std::nullopt, [&](bool ok, int n) { answers.emplace_back(ok, n); });
    EXPECT_TRUE(answers.empty()); // replies come later
    Deliver();
    EXPECT_EQ(answers, (std::vector<std::pair<bool, int>>(4, {false, -1})));
    EXPECT_EQ(log.Count("Probe: Script Error"), 3);
    EXPECT_TRUE(HasLine("Probe: Failed | 500  40001  timed out"));
}

TEST_F(ScriptCallTest, AReplyAfterTheWrapperIsGoneDoesNothing) {
    client->QueueScript("probe_script", Answer::Script(200, R"({"n":5})"));
    bool called = false;
    probe->Call(std::nullopt, [&](bool, int) { called = true; });
    // Destroyed between the call and the delivery, while the reply is still pending.
    probe.reset();
    Deliver();
    EXPECT_FALSE(called);
}
