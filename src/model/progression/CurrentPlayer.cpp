/*
 * Holds a single provider shared by the whole process and calls it afresh on every Get, so no
 * player pointer is cached here.
 */
#include "model/progression/CurrentPlayer.h"

#include <utility>

namespace QOVA::Model {

namespace {
CurrentPlayer::Provider& ProviderSlot() {
    static CurrentPlayer::Provider provider;
    return provider;
}
} // namespace

Player* CurrentPlayer::Get() {
    auto& provider = ProviderSlot();
    return provider ? provider() : nullptr;
}

void CurrentPlayer::SetProvider(Provider provider) { ProviderSlot() = std::move(provider); }

} // namespace QOVA::Model
