/*
 * Keeps one row object per challenge under a content container and redraws a row when the model
 * reports a change to its challenge. Setup clears the old rows, asks the manager for today's data
 * with Populate as the callback, and then subscribes to the model. Populate shows either the error
 * message or the rows. Later model events go through UpdateByKey to CreateOrUpdateItem, which
 * finds the row by key or builds it. Callbacks hold an ObjectRef instead of a raw pointer, so one
 * that arrives after the list is gone does nothing.
 */
#include "menus/challenges/DailyChallengesList.h"
#include "menus/challenges/DailyChallengesRules.h"

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "input/UISelectableCandidate.h"
#include "menus/challenges/DailyChallengeListItem.h"
#include "model/progression/DailyChallenges.h"
#include "model/state/GameState.h"
#include "online/DailyChallengesManager.h"
#include "shell/Top.h"
#include "shell/audio/OneShotAudio.h"
#include "ui/UIButton.h"

namespace QOVA {

namespace {
constexpr float ItemStep = 190;

using DailyChallengesRules::Challenges;

// Detaching comes first so that the object stops counting as a child at once, whenever
// Engine::Destroy takes effect. Populate adds new rows right after a clear, and RefreshSelectables
// then relies on child 0 being a live row.
void Remove(Engine::GameObject* object) {
    if (!object) return;
    object->GetTransform().SetParent(nullptr, false);
    object->SetActive(false);
    Engine::Destroy(object);
}
} // namespace

void DailyChallengesList::SetParts(const Parts& parts) { _parts = parts; }

void DailyChallengesList::Setup() {
    GetGameObject()->SetActive(true);
    if (_parts.errorMessage) _parts.errorMessage->SetActive(false);
    ClearContainer();
    Engine::ObjectRef<DailyChallengesList> self(this);
    auto populate = [self] {
        if (auto* list = self.Get()) list->Populate();
    };
    // With no Top or no manager the list still fills, from whatever challenges the model already
    // holds.
    Top* top = Top::Instance();
    if (DailyChallengesManager* manager = top ? top->GetDailyChallengesManager() : nullptr)
        manager->FetchDailyChallengesIfNeeded(populate);
    else
        populate();
    // One set of subscriptions however often the screen opens.
    _modelSubscriptions.clear();
    if (Model::DailyChallenges* challenges = Challenges()) {
        _modelSubscriptions.push_back(challenges->OnChallengeProgressChanged.Subscribe(
            [self](const std::string& key, int progress, int target) {
                if (auto* list = self.Get()) list->OnChallengeUpdated(key, progress, target);
            }));
        _modelSubscriptions.push_back(challenges->OnChallengeCompleted.Subscribe([self](const std::string& key) {
            if (auto* list = self.Get()) list->OnChallengeCompleted(key);
        }));
        _modelSubscriptions.push_back(challenges->OnChallengeClaimed.Subscribe([self](const std::string& key, int p) {
            if (auto* list = self.Get()) list->OnChallengeClaimed(key, p);
        }));
    }
}

void DailyChallengesList::OnDestroy() { _modelSubscriptions.clear(); }

// Clears again even though Setup has done so, because the fetch may call back later, when rows may
// already exist.
void DailyChallengesList::Populate() {
    ClearContainer();
    Model::DailyChallenges* challenges = Challenges();
    if (!challenges || challenges->GetChallenges().empty()) {
        if (_parts.errorMessage) _parts.errorMessage->SetActive(true);
        return;
    }
    if (_parts.errorMessage) _parts.errorMessage->SetActive(false);
    for (const auto& [key, data] : challenges->GetChallenges()) CreateOrUpdateItem(&data);
    RefreshSelectables();
}

void DailyChallengesList::ClearContainer() {
    if (!_parts.contentContainer) return;
    // Tracked rows go first, then whatever else is still parented to the container.
    for (auto& [key, ref] : _items)
        if (auto* item = ref.Get()) Remove(item->GetGameObject());
    _items.clear();
    auto& transform = _parts.contentContainer->GetTransform();
    // Runs backwards because each removal shifts the later children down: with three children it
    // takes 2, 1, 0 and skips none.
    for (int i = transform.ChildCount() - 1; i >= 0; --i) Remove(transform.GetChild(i)->GetGameObject());
}

void DailyChallengesList::CreateOrUpdateItem(const Model::DailyChallengeData* challenge) {
    if (!challenge || challenge->Key.empty()) return;
    // A null here means either an unknown key or a row that has been destroyed; both lead to a new
    // row under the same key.
    DailyChallengeListItem* item = Item(challenge->Key);
    if (!item) {
        if (!_parts.entryTemplate.IsValid() || !_parts.contentContainer) return;
        Engine::GameObject* object =
            Engine::GameObject::Instantiate(_parts.entryTemplate, &_parts.contentContainer->GetTransform());
        item = object ? object->GetComponent<DailyChallengeListItem>() : nullptr;
        if (!item) return;
        object->SetActive(true);
        // Must be stored before LayoutItems runs, since that places only the rows found in the
        // map.
        _items[challenge->Key] = item;
        // Cancel on an entry leaves the screen, as the back button does.
        if (UIButton* button = item->Button()) {
            Engine::ObjectRef<DailyChallengesList> self(this);
            button->AssignOnCancel([self] {
                if (auto* list = self.Get()) list->BackButtonClicked();
            });
        }
        // Only a new row changes the layout; an update to an existing row leaves the positions
        // alone.
        LayoutItems();
    }
    const std::string description = DailyChallengesManager::GetLocalizedDescription(*challenge);
    // Stays 0 for challenges that are not based on a stat, or when no game is running; GetProgress
    // gets this value either way.
    int current = 0;
    const auto& state = Model::GameState::Current();
    if (state && challenge->IsStatBased && !challenge->Stat1Id.empty())
        current = state->Player.Stats.GetIntStatValue(challenge->Stat1Id);
    item->Setup(*challenge, description, challenge->GetProgress(current));
}

// Rows follow the map's insertion order, so the challenge created first is on top. The height is
// 190 - 190 * row: three rows sit at 190, 0 and -190, centred on the container. The row number
// advances only for rows that still exist, so a destroyed one leaves no gap.
void DailyChallengesList::LayoutItems() {
    int row = 0;
    for (auto& [key, ref] : _items)
        if (auto* item = ref.Get())
            if (auto* rect = Engine::UI::RectTransform::Of(item->GetGameObject()))
                rect->SetAnchoredPosition({0, -ItemStep * static_cast<float>(row++) + ItemStep});
}

// Leaves only the first entry enabled as a selection candidate, adding the component there if it
// is lacking and switching it off on later entries that have one.
void DailyChallengesList::RefreshSelectables() {
    if (!_parts.contentContainer) return;
    auto& transform = _parts.contentContainer->GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i) {
        Engine::GameObject* child = transform.GetChild(i)->GetGameObject();
        auto* item = child->GetComponent<DailyChallengeListItem>();
        // The button takes the focus when the entry has one; otherwise the child object itself
        // does.
        Engine::GameObject* target = item && item->Button() ? item->Button()->GetGameObject() : child;
        auto* candidate = target->GetComponent<UISelectableCandidate>();
        if (i == 0) {
            if (!candidate) candidate = target->AddComponent<UISelectableCandidate>();
            candidate->SetEnabled(true);
            // The list fills after the screen took the focus; keyboard and pad players start on its first entry.
            if (auto* events = Engine::UI::EventSystem::Current()) {
                Engine::GameObject* selected = events->CurrentSelectedGameObject();
                // A selection already inside the list is kept, so refilling does not pull the
                // player away from it.
                if (!selected || !selected->GetTransform().IsChildOf(&transform)) events->SetSelectedGameObject(target);
            }
        } else if (candidate) {
            candidate->SetEnabled(false);
        }
    }
}

// The rows are gone before OnClosed is raised, so listeners find the list already empty.
void DailyChallengesList::BackButtonClicked() {
    ClearContainer();
    OneShotAudio::Event("BackSFX")();
    OnClosed.Invoke();
}

// Keys the model does not know are ignored.
void DailyChallengesList::UpdateByKey(const std::string& key) {
    if (Model::DailyChallenges* challenges = Challenges())
        if (const Model::DailyChallengeData* challenge = challenges->GetChallenge(key)) CreateOrUpdateItem(challenge);
}

// The numbers carried by the events are not used: the row is redrawn from the model's own data,
// which is why the three handlers do the same.
void DailyChallengesList::OnChallengeUpdated(const std::string& key, int, int) { UpdateByKey(key); }
void DailyChallengesList::OnChallengeCompleted(const std::string& key) { UpdateByKey(key); }
void DailyChallengesList::OnChallengeClaimed(const std::string& key, int) { UpdateByKey(key); }

// Returns living rows in insertion order, leaving out those destroyed elsewhere.
std::vector<DailyChallengeListItem*> DailyChallengesList::Items() const {
    std::vector<DailyChallengeListItem*> items;
    for (const auto& [key, ref] : _items)
        if (auto* item = ref.Get()) items.push_back(item);
    return items;
}

DailyChallengeListItem* DailyChallengesList::Item(const std::string& key) const {
    auto it = _items.find(key);
    return it != _items.end() ? it->second.Get() : nullptr;
}

bool DailyChallengesList::ShowsError() const { return _parts.errorMessage && _parts.errorMessage->ActiveSelf(); }

} // namespace QOVA
