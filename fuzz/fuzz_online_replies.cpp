// The backend's replies, of any content, as the game reads them: the first byte picks the request
// (friends, friend requests, daily challenges, avatar letters, a friend's avatar or agency), the rest
// is the payload the script returns. Every name read is plain text.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "model/state/GameState.h"
#include "online/BackendManager.h"
#include "online/OnlinePlayer.h"
#include "online/PeerText.h"
#include "online/ScriptedBackendClient.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/MainQueue.h"

namespace {
std::shared_ptr<QOVA::ScriptedBackendClient> g_client;
// Built over g_client, so a reply queued on the client answers a request made through the service.
// Both last for the whole run and are not rebuilt between inputs.
std::unique_ptr<QOVA::BackendManager> g_service;

// The limit is one more than the text's own length, so a difference comes from the characters and
// not from a cut.
void CheckPlain(const std::string& text) {
    if (QOVA::PeerText::Plain(text, text.size() + 1) != text) std::abort();
}

// A missing list and null entries are passed over; just the names that were read are checked.
void CheckPlayers(const QOVA::OnlinePlayerList* players) {
    if (!players) return;
    for (const auto& player : *players)
        if (player) CheckPlain(player->Name);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Platform::Log::SetEchoToStderr(false);
    // The process id in the folder's name keeps fuzzers running side by side out of each other's
    // files.
    const auto folder = std::filesystem::temp_directory_path() / ("qova_fuzz_online_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    Platform::DataFolder::SetPersistentPath(folder.string());
    auto game = std::make_shared<QOVA::Model::GameState>();
    game->Online.ID = "me-1";
    game->Online.Username = "Me";
    // The local player is in place before the service is built and initialised.
    QOVA::Model::GameState::Set(game);
    g_client = std::make_shared<QOVA::ScriptedBackendClient>();
    g_service = std::make_unique<QOVA::BackendManager>(g_client);
    g_service->Init();
    Platform::MainQueue::DrainAll();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string payload(reinterpret_cast<const char*>(data + 1), size - 1);
    auto player = std::make_shared<QOVA::OnlinePlayer>();
    player->ID = "f-1";
    auto any = [](auto&&...) {};
    // The remainder spreads the first byte over the six requests: 13 gives 1, the friend requests,
    // and 5 falls to the default. In each case the reply is queued before the request is made, so
    // that the request finds it.
    switch (data[0] % 6) {
    case 0:
        g_client->QueueScript("get_friend_list", QOVA::ScriptedBackendClient::Answer::Script(200, payload));
        g_service->GetFriendsList([](bool, const QOVA::OnlinePlayerList* list) { CheckPlayers(list); }, false);
        break;
    case 1:
        g_client->QueueScript("get_friend_requests", QOVA::ScriptedBackendClient::Answer::Script(200, payload));
        g_service->GetFriendRequests([](bool, const QOVA::OnlinePlayerList* list) { CheckPlayers(list); }, false);
        break;
    case 2:
        g_client->QueueScript("get_daily_challenges", QOVA::ScriptedBackendClient::Answer::Script(200, payload));
        g_service->GetDailyChallenges(any);
        break;
    case 3:
        g_client->QueueScript("get_avatar_letters", QOVA::ScriptedBackendClient::Answer::Script(200, payload));
        g_service->GetAvatarLetters(any);
        break;
    case 4:
        g_client->QueueScript("get_avatar", QOVA::ScriptedBackendClient::Answer::Script(200, payload));
        g_service->GetAvatarForOnlinePlayer(player, any);
        break;
    default:
        g_client->QueueScript("get_agency", QOVA::ScriptedBackendClient::Answer::Script(200, payload));
        g_service->GetAgencyForOnlinePlayer(player, any);
        break;
    }
    // Work the request left on the main queue runs here, before the name is checked and before the
    // next input, so a late callback cannot mix with another payload.
    Platform::MainQueue::DrainAll();
    CheckPlain(player->Name);
    return 0;
}
