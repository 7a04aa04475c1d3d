/*
 * Prepares the global state that the online feature tests share and puts it back afterwards. SetUp
 * points the clock, the generation tables and the current game at members of the fixture and then
 * starts the service, so derived fixtures call it before adding their own tables. Tests move time
 * by changing one member, queue script replies and then inspect the requests the client recorded.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetTable.h"
#include "model/characters/generation/GenerationTable.h"
#include "model/state/GameState.h"
#include "online/OnlineClock.h"
#include "online/OnlineTestSupport.h"
#include "platform/DateTime.h"

namespace OnlineTest {

// A table from CSV lines.
inline std::shared_ptr<QOVA::SpreadsheetTable> Table(const std::string& name, const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    auto table = std::make_shared<QOVA::SpreadsheetTable>(QOVA::SpreadsheetTable::FromCSV(text));
    // The CSV text holds no table name, and RegisterTable is passed none, so it is set here.
    table->name = name;
    return table;
}

// The scripted service with a clock the test moves, a current game with an online id, and a
// small database of the tables a friend's avatar is checked against.
class OnlineFeatureFixture : public ScriptedServiceFixture {
protected:
    void SetUp() override {
        ScriptedServiceFixture::SetUp();
        // The clock reads the member at each call, so Advance takes effect at once without a new
        // source.
        QOVA::OnlineClock::SetSource([this] { return now; });
        QOVA::Model::GenerationTable::UseDatabase(&db);
        db.RegisterTable(Table("eye_colour", {"key,name", "eyeBlue,Blue", "eyeGreen,Green"}));
        db.RegisterTable(Table("hair_colour", {"key,name", "hairRed,Red", "hairBlack,Black"}));
        db.RegisterTable(Table("interests", {"key", "#hobbyChess", "#hobbyRunning"}));
        db.RegisterTable(Table("occupations", {"key", "#jobBaker"}));
        db.RegisterTable(Table("heads", {"key", "h1", "h2"}));
        game = std::make_shared<QOVA::Model::GameState>();
        game->Online.ID = "me-1";
        game->Online.Username = "Me";
        QOVA::Model::GameState::Set(game);
        InitService();
    }
    // The globals refer to members of this fixture, so they are cleared before it is destroyed; a
    // clock source left behind would read a dead object.
    void TearDown() override {
        QOVA::Model::GameState::Set(nullptr);
        QOVA::Model::GenerationTable::UseDatabase(nullptr);
        QOVA::OnlineClock::SetSource({});
        ScriptedServiceFixture::TearDown();
    }

    void Advance(double seconds) { now = now.AddMilliseconds(seconds * 1000.0); }
    int Calls(const std::string& script) const {
        int count = 0;
        for (const auto& request : client->Requests())
            if (request.Kind == Operation::Script && request.Name == script) ++count;
        return count;
    }
    // The input the last call of the script sent.
    std::string LastInput(const std::string& script) const {
        for (auto it = client->Requests().rbegin(); it != client->Requests().rend(); ++it)
            if (it->Kind == Operation::Script && it->Name == script) return it->Input.value_or("<none>");
        return "<not called>";
    }
    void QueueData(const std::string& script, const std::string& data) {
        client->QueueScript(script, Answer::Script(200, data));
    }

    Platform::DateTime now{2026, 3, 14, 12, 0, 0, 0, Platform::DateTimeKind::Utc};
    QOVA::SpreadsheetDatabase db;
    std::shared_ptr<QOVA::Model::GameState> game;
};

} // namespace OnlineTest
