/*
 * Runs the phone-a-friend list from request to choice. Show asks the online service for friends,
 * gives each one left after filtering a pooled row, and requests that friend's avatar; each answer
 * fills or hides its row, and the last one closes the gaps and marks the first choosable row. A
 * click on a row fetches the player again, copies the character into this game and raises
 * OnCharacterChosen. The service answers through callbacks, so these hold ObjectRefs, and the list
 * callbacks also carry a generation number that lets answers to an older request be dropped.
 */
#include "agency/phone_a_friend/UIPhoneAFriendMenu.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>

#include <fmt/format.h>

#include "agency/bio/BioCardBuilder.h"
#include "agency/bio/UIBio.h"
#include "core/toolbox/RandomToolbox.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "input/UISelectableCandidate.h"
#include "model/characters/Character.h"
#include "model/characters/generation/CharacterPersonalityCreator.h"
#include "model/letters/ReceivedCharacterCheck.h"
#include "model/matchmaking/Lobby.h"
#include "model/progression/BelvyPinsDatabase.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "online/OnlineFriendData.h"
#include "online/OnlineManager.h"
#include "platform/Log.h"
#include "platform/serialization/DataTreeCloner.h"
#include "shell/Top.h"
#include "ui/UIButton.h"
#include "ui/UIButtonStateController.h"
#include "ui/UIImage.h"

namespace QOVA {

namespace {
void ShowObject(Engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}
void ShowLabel(Engine::UI::Label* label, bool on) {
    if (label) label->GetGameObject()->SetActive(on);
}
// The state controller is preferred when the button has one; the engine button is set directly
// only without it.
void SetButtonInteractable(UIButton* button, bool interactable) {
    if (!button) return;
    if (auto* state = button->ButtonStateController())
        state->SetInteractable(interactable);
    else if (auto* engineButton = button->GetGameObject()->GetComponent<Engine::UI::Button>())
        engineButton->SetInteractable(interactable);
}
// A missing button counts as not interactable, but a UIButton without an engine button counts as
// interactable.
bool ButtonInteractable(UIButton* button) {
    if (!button) return false;
    if (auto* engineButton = button->GetGameObject()->GetComponent<Engine::UI::Button>()) return engineButton->IsInteractable();
    return true;
}
// The length is in bytes, not characters. With a limit of 32 and a two-byte character at bytes 31
// and 32, the cut moves back to 31 and that character is dropped whole.
std::string Capped(const std::string& text, std::size_t length) {
    if (text.size() <= length) return text;
    std::size_t cut = length;
    // Never split a UTF-8 sequence.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return text.substr(0, cut);
}
std::string Lower(std::string text) {
    // The cast to unsigned char is required: tolower is undefined for negative values, which bytes
    // of non-ASCII names can be where char is signed.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}
bool OnCooldown(const std::string& id) {
    const auto& state = Model::GameState::Current();
    return state && state->Online.IsOnFriendCooldown(id);
}
} // namespace

// ---- list item ----

std::string UIPhoneAFriendListItem::CooldownText(double totalSeconds) {
    // Negative time counts as zero and fractions are dropped: 3725.9 gives 01:02:05. Two digits is
    // a minimum width, so 100 hours prints as 100:00:00.
    const long long seconds = totalSeconds > 0 ? static_cast<long long>(totalSeconds) : 0;
    return fmt::format("{0:02}:{1:02}:{2:02}", seconds / 3600, (seconds / 60) % 60, seconds % 60);
}

// Makes the row invisible through its alpha but leaves the object active, so it keeps its place in
// the list while the avatar is awaited. The cleared id and flag make Clicked ignore it until Setup
// has run.
void UIPhoneAFriendListItem::Prepare() {
    if (_parts.group) _parts.group->alpha = 0;
    _counting = false;
    _showsCharacter = false;
    _playerId.clear();
    ShowLabel(_parts.cooldownLabel, false);
}

// Blocking and the unsuitable text are separate inputs because a cooldown blocks the row as well,
// without showing that text.
void UIPhoneAFriendListItem::ApplyState(bool blocked, bool showUnsuitable) {
    SetButtonInteractable(_parts.button, !blocked);
    if (_parts.occupationLabel)
        _parts.occupationLabel->SetColor(blocked ? Platform::Color{0.55f, 0.5f, 0.55f, 1} : Platform::Color{0.1f, 0.1f, 0.15f, 1});
    ShowLabel(_parts.unsuitableLabel, showUnsuitable);
}

void UIPhoneAFriendListItem::Setup(const OnlinePlayer& onlinePlayer, const std::string& overriddenOccupationKey,
                                   bool isUnsuitable) {
    // Nothing is changed in this case, so a row that was just prepared stays invisible.
    if (!onlinePlayer.HasFriendData()) return;
    _playerId = onlinePlayer.ID;
    _unsuitable = isUnsuitable;
    if (_parts.nameLabel) _parts.nameLabel->SetText(Capped(onlinePlayer.Name, UIPhoneAFriendMenu::MaxFriendNameLength));
    if (_parts.occupationLabel) _parts.occupationLabel->SetText({});
    const auto pin = onlinePlayer.BelvyPin.empty() ? std::nullopt : Model::BelvyPinsDatabase::GetPin(onlinePlayer.BelvyPin);
    if (pin) BioCardBuilder::EnsurePinSprite(pin->SpriteName);
    if (pin && _parts.pinImage) _parts.pinImage->ChangeSprite(pin->SpriteName);
    if (_parts.pinImage) _parts.pinImage->GetGameObject()->SetActive(pin.has_value());
    ShowObject(_parts.pinBackground, pin.has_value());
    ShowObject(_parts.preferences, false);
    const bool cooldown = OnCooldown(_playerId);
    // A cooldown takes precedence over the unsuitable text. A friend who is both shows the timer
    // first, and Update brings up the text when the time runs out.
    ApplyState(isUnsuitable || cooldown, isUnsuitable && !cooldown);
    _counting = cooldown;
    // Starting at a full second makes the next Update write the timer at once instead of after a
    // second.
    _sinceTick = 1;
    ShowLabel(_parts.cooldownLabel, cooldown);
    const auto& character = onlinePlayer.Character;
    ShowObject(_parts.missingAvatar, character == nullptr);
    _showsCharacter = false;
    if (!character) return;
    ShowObject(_parts.preferences, true);
    if (_parts.genderImage) _parts.genderImage->ChangeSprite(UIBio::GenderSprite(static_cast<int>(character->Gender)));
    if (_parts.sexuality) _parts.sexuality->Setup(*character);
    std::string key = overriddenOccupationKey;
    // The menu passes the job it drew for this friend. The character's own job is the fallback
    // when that key is empty.
    if (key.empty() && character->Personality) key = character->Personality->Occupation();
    std::string job = Model::GameText::GetStringAndReplaceSymbolsWithGender(key, character->Gender);
    if (!job.empty() && std::islower(static_cast<unsigned char>(job[0])))
        job[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(job[0])));
    if (_parts.occupationLabel) _parts.occupationLabel->SetText(job);
    _showsCharacter = true;
    if (_parts.group) _parts.group->alpha = 1;
    // Fills in the timer text now, so the row doesn't show the previous text for a frame.
    if (cooldown) Update();
}

bool UIPhoneAFriendListItem::IsChoosable() const {
    return GetGameObject()->ActiveSelf() && _showsCharacter && ButtonInteractable(_parts.button);
}

// Refreshes the countdown about once a second. The remaining time is read from the game state each
// time, not counted down here, so uneven frames can't make it drift.
void UIPhoneAFriendListItem::Update() {
    if (!_counting) return;
    _sinceTick += Engine::Time::DeltaTime();
    if (_sinceTick < 1) return;
    _sinceTick = 0;
    const auto& state = Model::GameState::Current();
    // Without a game state the remaining time is 0, which ends the countdown.
    const double left = state ? state->Online.GetFriendCooldownTimeRemaining(_playerId).TotalSeconds() : 0;
    if (left > 0) {
        if (_parts.cooldownLabel) _parts.cooldownLabel->SetText(CooldownText(left));
        return;
    }
    _counting = false;
    ShowLabel(_parts.cooldownLabel, false);
    // The cooldown is over, so suitability alone now decides whether the row is blocked.
    ApplyState(_unsuitable, _unsuitable);
}

void UIPhoneAFriendListItem::Clicked() {
    if (_playerId.empty() || !_showsCharacter) return;
    // The menu is found through the parents, so a row must stay somewhere below the menu object
    // for its clicks to arrive.
    if (auto* menu = GetGameObject()->GetComponentInParent<UIPhoneAFriendMenu>()) menu->ListItemClicked(_playerId);
}

// ---- menu ----

void UIPhoneAFriendMenu::SetParts(Parts parts) {
    _parts = std::move(parts);
    if (_parts.backButton) {
        Engine::ObjectRef<UIPhoneAFriendMenu> self(this);
        _parts.backButton->AssignOnClick([self] {
            if (auto* menu = self.Get()) menu->BackButtonClicked();
        });
    }
}

// A manager set through SetOnlineManager wins over the game's own. The result can be null, and
// callers check for that before starting a request.
OnlineManager* UIPhoneAFriendMenu::Online() const {
    if (_online) return _online;
    Top* top = Top::Instance();
    return top ? top->GetOnlineManager() : nullptr;
}

// The client may be null; then no friend is marked unsuitable.
void UIPhoneAFriendMenu::Show(const std::shared_ptr<Model::Character>& filterClient) {
    _filterClient = filterClient;
    GetGameObject()->SetActive(true);
    ShowObject(_parts.errorLabel, false);
    UpdateFriendsList();
}

void UIPhoneAFriendMenu::Hide() { GetGameObject()->SetActive(false); }

void UIPhoneAFriendMenu::BackButtonClicked() {
    Hide();
    OnClosed.Invoke();
}

// The flag and the canvas group change together: the group blocks input on the widgets, while the
// flag stops ListItemClicked when it is called directly.
void UIPhoneAFriendMenu::DisableInteraction() {
    _interactable = false;
    if (_parts.interactionGroup) _parts.interactionGroup->interactable = false;
}

void UIPhoneAFriendMenu::SetInteractable() {
    _interactable = true;
    if (_parts.interactionGroup) _parts.interactionGroup->interactable = true;
}

// Null entries are skipped, and a null lobby just means no agency check. The stable sort keeps the
// incoming order for names that differ only in letter case.
OnlinePlayerList UIPhoneAFriendMenu::FilterFriends(const OnlinePlayerList& friends, const Model::Lobby* lobby) {
    OnlinePlayerList kept;
    for (const auto& player : friends) {
        if (!player) continue;
        if (player->FriendData && player->FriendData->IsLocalPlayer()) continue;
        if (lobby && lobby->IsOnlineIDAlreadyInAgency(player->ID)) continue;
        kept.push_back(player);
    }
    std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return Lower(a->Name) < Lower(b->Name); });
    return kept;
}

// Borrows the shared random generator: its seed and event count are saved, it is reseeded from the
// friend's id, and both are put back at the end. Any return added in between would have to restore
// them too, or later draws elsewhere would change. Without a lobby the result is empty, and
// callers then keep the character's own job.
std::string UIPhoneAFriendMenu::DrawOccupationFor(const std::string& friendId, const Model::Character& character) {
    using VXToolbox::RandomToolbox;
    const std::int32_t savedSeed = RandomToolbox::BaseSeed();
    const std::int32_t savedCount = RandomToolbox::DeterministicEventCount();
    // A stable hash, so the friend has the same job on every device and run.
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : friendId) hash = (hash ^ c) * 16777619u;
    // Dropping the top bit keeps the seed from going negative, and the next line turns 0 into 1.
    // The hash's starting value 2166136261, for example, would become 18652613.
    std::int32_t seed = static_cast<std::int32_t>(hash & 0x7fffffff);
    if (seed < 1) seed = 1;
    RandomToolbox::ResetSeed(seed, 0);
    std::string occupation;
    const auto& state = Model::GameState::Current();
    if (state && state->Lobby) {
        // The draw writes into a scratch personality, so the friend's character stays unchanged.
        Model::CharacterPersonality working;
        Model::CharacterPersonalityCreator::SetupOccupation(character, working, state->Lobby->GetOccupationStarRating());
        occupation = working.Occupation();
    }
    RandomToolbox::ResetSeed(savedSeed, savedCount);
    return occupation;
}

// Returns null when there is no character or game state, when the character fails the check, or
// when cloning fails. The check runs on the received character before an id is generated or
// anything is copied.
std::shared_ptr<Model::Character> UIPhoneAFriendMenu::MakeChosenCopy(const OnlinePlayer& onlinePlayer,
                                                                     const std::string& occupationKey,
                                                                     bool freshSecrets) {
    if (!onlinePlayer.Character) return nullptr;
    const auto& state = Model::GameState::Current();
    if (!state) return nullptr;
    const std::string problem = Model::ReceivedCharacterCheck::FindProblem(*onlinePlayer.Character);
    if (!problem.empty()) {
        Platform::Log::Warning("[PhoneAFriend] A friend's avatar was refused: " + problem);
        return nullptr;
    }
    auto copy = Model::Character::Create(state->GenerateID());
    if (!Platform::DataTreeCloner::DeepCopy(*onlinePlayer.Character, *copy)) return nullptr;
    // Whatever the avatar says about itself, who it is comes from the verified friends list and
    // its id from this game.
    copy->OnlineState.reset();
    copy->AddOnlineStateData(onlinePlayer.ID, Capped(onlinePlayer.Name, MaxFriendNameLength), state->GenerateID());
    copy->OnlineState->BelvyPin = onlinePlayer.BelvyPin;
    if (copy->Personality) {
        // An empty key leaves the job that came with the copied character.
        if (!occupationKey.empty()) copy->Personality->SetOccupation(occupationKey);
        if (freshSecrets) Model::CharacterPersonalityCreator::SetupJuicySecrets(*copy->Personality);
    }
    return copy;
}

// Reuses a switched-off row before making a new one. The caller must switch the row on before
// asking again, or it would get the same row twice.
UIPhoneAFriendListItem* UIPhoneAFriendMenu::TakeItem() {
    for (auto& ref : _items)
        if (auto* item = ref.Get(); item && !item->GetGameObject()->ActiveSelf()) return item;
    if (!_parts.makeItem || !_parts.content) return nullptr;
    UIPhoneAFriendListItem* item = _parts.makeItem(*_parts.content);
    if (item) _items.emplace_back(item);
    return item;
}

// Walks the container's children instead of _items, because rows are reordered as siblings and
// _items keeps the order in which they were made.
std::vector<UIPhoneAFriendListItem*> UIPhoneAFriendMenu::ShownItems() const {
    std::vector<UIPhoneAFriendListItem*> shown;
    if (!_parts.content) return shown;
    auto& transform = _parts.content->GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i)
        if (auto* item = transform.GetChild(i)->GetGameObject()->GetComponent<UIPhoneAFriendListItem>())
            if (item->GetGameObject()->ActiveSelf()) shown.push_back(item);
    return shown;
}

void UIPhoneAFriendMenu::UpdateFriendsList() {
    DisableInteraction();
    _occupations.clear();
    for (auto& ref : _items)
        if (auto* item = ref.Get()) item->GetGameObject()->SetActive(false);
    OnlineManager* online = Online();
    // Raising the number makes callbacks from earlier requests return early, so a late answer
    // can't fill a row that now belongs to another friend.
    const int generation = ++_generation;
    if (!online) {
        SetInteractable();
        ShowObject(_parts.errorLabel, true);
        return;
    }
    Engine::ObjectRef<UIPhoneAFriendMenu> self(this);
    online->GetFriendsList(
        [self, generation](bool success, const OnlinePlayerList* players) {
            auto* menu = self.Get();
            if (!menu || generation != menu->_generation) return;
            menu->SetInteractable();
            if (!success || !players) {
                ShowObject(menu->_parts.errorLabel, true);
                return;
            }
            Platform::Log::Message(fmt::format("Friends list updated with {0} friends", players->size()));
            const auto& state = Model::GameState::Current();
            const OnlinePlayerList friends = FilterFriends(*players, state ? state->Lobby.get() : nullptr);
            // Having no friends to offer is not an error: the list stays empty and the error text
            // stays hidden.
            if (friends.empty()) {
                menu->AssignSelectableCandidate();
                return;
            }
            // The full count is set before the first request. Counting up one by one would let an
            // answer that arrives inside the call reach zero while rows are still being added.
            menu->_pendingAvatars = static_cast<int>(friends.size());
            for (std::size_t i = 0; i < friends.size(); ++i) {
                UIPhoneAFriendListItem* item = menu->TakeItem();
                if (!item) {
                    --menu->_pendingAvatars;
                    continue;
                }
                item->GetGameObject()->SetActive(true);
                item->GetGameObject()->GetTransform().SetSiblingIndex(static_cast<int>(i));
                if (menu->_parts.placeItem) menu->_parts.placeItem(*item, static_cast<int>(i));
                item->Prepare();
                Engine::ObjectRef<UIPhoneAFriendListItem> itemRef(item);
                std::shared_ptr<OnlinePlayer> player = friends[i];
                // The lambda shares ownership of the player, so it lives until the answer comes.
                // The avatar is read from this same object's Character.
                menu->Online()->GetAvatarForOnlinePlayer(player, [self, itemRef, player, generation](bool ok) {
                    auto* m = self.Get();
                    if (!m || generation != m->_generation) return;
                    auto* it = itemRef.Get();
                    if (it) {
                        if (ok && player->Character) {
                            const auto& client = m->_filterClient;
                            if (client && client->OnlineState && client->OnlineState->ID() == player->ID) {
                                // The friend is the client: not offered as their own date.
                                it->Prepare();
                            } else {
                                // Both sides must suit each other; one refusal is enough to mark
                                // the row unsuitable.
                                const bool unsuitable = client && !(client->IsSuitableFor(*player->Character) &&
                                                                    player->Character->IsSuitableFor(*client));
                                const std::string job = DrawOccupationFor(player->ID, *player->Character);
                                m->_occupations[player->ID] = job;
                                it->Setup(*player, job, unsuitable);
                                // Unsuitable friends move to the end. If B of A, B, C is
                                // unsuitable, the order becomes A, C, B once the rows are placed
                                // again.
                                if (unsuitable) it->GetGameObject()->GetTransform().SetAsLastSibling();
                            }
                        } else {
                            it->GetGameObject()->SetActive(false);
                        }
                    }
                    // Counted even if the row has been destroyed or the avatar failed; otherwise
                    // the total would never reach zero and the final layout would not happen.
                    m->AvatarAnswered(generation);
                });
            }
            // Covers the case where no row could be made, so no avatar answer would trigger this
            // step.
            if (menu->_pendingAvatars <= 0) menu->AssignSelectableCandidate();
        },
        false);
}

void UIPhoneAFriendMenu::AvatarAnswered(int generation) {
    if (generation != _generation) return;
    if (--_pendingAvatars <= 0) {
        // Hidden rows have left gaps by now. If the second of three failed, the rows at positions
        // 0 and 2 are placed at 0 and 1.
        if (_parts.placeItem) {
            const auto shown = ShownItems();
            for (std::size_t i = 0; i < shown.size(); ++i) _parts.placeItem(*shown[i], static_cast<int>(i));
        }
        AssignSelectableCandidate();
    }
}

// Leaves the marker on the first choosable shown row and removes it from the other shown rows.
// Rows are reused, so one may still carry a marker from an earlier list.
void UIPhoneAFriendMenu::AssignSelectableCandidate() {
    bool assigned = false;
    for (UIPhoneAFriendListItem* item : ShownItems()) {
        auto* marker = item->GetGameObject()->GetComponent<UISelectableCandidate>();
        const bool wants = !assigned && item->IsChoosable();
        if (wants) assigned = true;
        if (wants && !marker) item->GetGameObject()->AddComponent<UISelectableCandidate>();
        if (!wants && marker) Engine::DestroyImmediate(marker);
    }
}

void UIPhoneAFriendMenu::ListItemClicked(const std::string& playerId) {
    OnlineManager* online = Online();
    if (!online || !_interactable) return;
    // Blocks further clicks until the answer arrives, so one choice can't start two requests.
    DisableInteraction();
    Engine::ObjectRef<UIPhoneAFriendMenu> self(this);
    online->GetOnlinePlayer(
        playerId,
        [self](bool found, const std::shared_ptr<OnlinePlayer>& player) {
            auto* menu = self.Get();
            if (!menu) return;
            // Input comes back before the checks below, so after a failed lookup or a refused
            // character the menu stays open and another friend can be picked.
            menu->SetInteractable();
            if (!found || !player) return;
            auto it = menu->_occupations.find(player->ID);
            auto copy = MakeChosenCopy(*player, it == menu->_occupations.end() ? std::string() : it->second);
            if (!copy) return;
            // The menu is closed before listeners run, so a listener that opens it again isn't
            // undone by this call.
            menu->Hide();
            menu->OnCharacterChosen.Invoke(copy);
        },
        true);
}

} // namespace QOVA
