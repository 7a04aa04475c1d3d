/*
 * Runs the game that chooses a date's venue by picking a shuffled envelope, or a restaurant from a
 * list opened by the cheat. Setup draws the offer and wires the envelopes, Show waits for a click,
 * and CloseAndShuffle then hands control to the player. Both ways of choosing store the selection
 * before they lead to Reveal, and EndGame passes it on through OnComplete. _phase guards these
 * steps, so input arriving at the wrong moment is ignored. On a first date only the British
 * envelope is accepted and the list stays shut.
 */
#include "agency/venue_draw/DateEnvelopeMiniGame.h"

#include <algorithm>
#include <cmath>

#include "agency/salon/SalonWidgets.h"
#include "agency/venue_draw/Envelope.h"
#include "ui/SparkleEffect.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetTable.h"
#include "core/toolbox/ArrayToolbox.h"
#include "core/toolbox/RandomToolbox.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/Wait.h"
#include "engine/audio/AudioManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "model/dates/ClientDatingHistoryWithCandidate.h"
#include "model/dates/DifficultyHelper.h"
#include "model/progression/Progression.h"
#include "model/progression/StatStrings.h"
#include "model/state/GameState.h"
#include "model/text/BelvyCommentPlaylist.h"
#include "model/text/GameText.h"
#include "platform/EnumInfo.h"
#include "platform/Log.h"
#include "shell/Top.h"
#include "shell/audio/VocalTools.h"
#include "ui/BelvyMessageMultilineTitle.h"
#include "ui/BelvyMessageSpeech.h"
#include "ui/BelvyMessageTitle.h"
#include "ui/FlagSprites.h"
#include "ui/Shuffler.h"
#include "ui/UIButton.h"

namespace QOVA {

namespace {
using Model::DateVenue;
using Model::GameText;

void Play(const char* group) { Engine::AudioManager::Play(group, 1); }

// Both overloads accept null, so callers can pass optional parts without checking them first.
void SetActive(Engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}
void SetActive(UIButton* button, bool active) {
    if (button) button->GetGameObject()->SetActive(active);
}
using SalonUi::Select;
} // namespace

void DateEnvelopeMiniGame::SetTuning(const Tuning& tuning) {
    _tuning = tuning;
    // At most 9 envelopes keeps every row from RowLengths at 4 or fewer, which is as many columns
    // as LayoutPositions has.
    _tuning.maxEnvelopesToShow = std::clamp(tuning.maxEnvelopesToShow, 3, 9);
}

// Collects the venues that may be offered: first the starting ones, then those bought in the shop.
// The result holds no null and no asset twice, which lets later code dereference its items
// directly.
RestaurantAssetList DateEnvelopeMiniGame::UnlockedRestaurants(const RestaurantAssetList& assets,
                                                              Model::Progression& progression) {
    RestaurantAssetList unlocked;
    auto add = [&](DateVenue venue) {
        // The first asset of the wanted nationality is taken. A venue without an asset adds
        // nothing, and one already collected, such as a starting venue that was also bought, is
        // not added again.
        for (const auto& asset : assets)
            if (asset && asset->GetNationality() == venue) {
                if (std::find(unlocked.begin(), unlocked.end(), asset) == unlocked.end()) unlocked.push_back(asset);
                return;
            }
    };
    // The shop's venues, each with whether it is bought.
    std::vector<std::pair<DateVenue, bool>> sold;
    auto table = SpreadsheetDatabase::Instance().GetTable("restaurant_unlocks");
    const int keyColumn = table ? table->GetColumnIndexByName("key") : -1;
    const int dataColumn = table ? table->GetColumnIndexByName("data") : -1;
    if (table && (keyColumn < 0 || dataColumn < 0))
        Platform::Log::Warning("[DateEnvelope] restaurant_unlocks: the key or data column is missing");
    // keyColumn is -1 when there is no table, so the loop condition fails before the table is
    // dereferenced. Row 0 is skipped.
    for (int row = 1; keyColumn >= 0 && dataColumn >= 0 && row < table->Length(); ++row) {
        const auto& cells = table->Item(row);
        // A row too short to hold both cells is passed over without a warning.
        if (static_cast<int>(cells.size()) <= std::max(keyColumn, dataColumn)) continue;
        const std::string& key = cells[static_cast<std::size_t>(keyColumn)];
        DateVenue venue = DateVenue::Unknown;
        if (!Platform::EnumInfo<DateVenue>::TryParse(cells[static_cast<std::size_t>(dataColumn)], venue) ||
            venue == DateVenue::Unknown) {
            Platform::Log::Warning("[DateEnvelope] restaurant_unlocks, row " + key + ", data: not a venue: " +
                                   cells[static_cast<std::size_t>(dataColumn)]);
            continue;
        }
        // Unbought venues are recorded as well, because the starting venues below must know what
        // is for sale, not just what is owned.
        sold.emplace_back(venue, progression.GetUnlockableState(key) == Model::Progression::UnlockableState::Unlocked);
    }
    // Every agency starts with these three, but one the shop sells is the shop's to give: offering it
    // before it is bought would show the player a venue the shop still lists as locked. British is
    // always there, since the first date must be able to go there.
    for (DateVenue start : {DateVenue::British, DateVenue::Jamaican, DateVenue::American}) {
        const bool forSale = std::any_of(sold.begin(), sold.end(), [&](const auto& s) { return s.first == start; });
        if (start == DateVenue::British || !forSale) add(start);
    }
    for (const auto& [venue, bought] : sold)
        if (bought) add(venue);
    return unlocked;
}

RestaurantAssetList DateEnvelopeMiniGame::BuildOffer(const RestaurantAssetList& unlocked,
                                                     const std::function<bool(const RestaurantAsset&)>& visited,
                                                     int maximum, DateVenue mustOffer) {
    RestaurantAssetList offer, unvisited;
    // Visited venues go straight into the offer and take precedence; unvisited ones only fill the
    // remaining places. Without a visited test everything counts as unvisited.
    for (const auto& asset : unlocked) (visited && visited(*asset) ? offer : unvisited).push_back(asset);
    VXToolbox::ArrayToolbox::Shuffle(unvisited, true);
    // With a maximum of 6, 2 visited and 7 unvisited venues, room is 4 and the offer has 6. With 8
    // visited, room is -2 and the loop adds nothing.
    const int room = maximum - static_cast<int>(offer.size());
    for (int i = 0; i < room && i < static_cast<int>(unvisited.size()); ++i)
        offer.push_back(unvisited[static_cast<std::size_t>(i)]);
    // Mixes visited and unvisited venues so that position tells nothing, and makes the cut below
    // drop random venues when there are too many visited ones.
    VXToolbox::ArrayToolbox::Shuffle(offer, true);
    // A negative maximum is raised to 0, since converting it to size_t would ask for a huge list.
    if (static_cast<int>(offer.size()) > maximum) offer.resize(static_cast<std::size_t>(std::max(maximum, 0)));
    // The one venue that may be picked (the first date's) must be among the envelopes: it takes the
    // place of a random one when the draw left it out.
    auto isRequired = [&](const auto& asset) { return asset && asset->GetNationality() == mustOffer; };
    const auto required = std::find_if(unlocked.begin(), unlocked.end(), isRequired);
    // Nothing is replaced when no venue is required, when the required one is not unlocked, or
    // when the offer is empty. A replacement keeps the number of envelopes the same.
    if (mustOffer != DateVenue::Unknown && required != unlocked.end() && !offer.empty() &&
        std::none_of(offer.begin(), offer.end(), isRequired))
        offer[static_cast<std::size_t>(VXToolbox::RandomToolbox::Range(0, static_cast<int>(offer.size()), true))] =
            *required;
    return offer;
}

// Splits the envelopes into rows, top row first: 3 gives {3}, 7 gives {3, 4}, and 9 gives {3, 3,
// 3}. The lengths always add up to count.
std::vector<int> DateEnvelopeMiniGame::RowLengths(int count) {
    if (count <= 0) return {};
    if (count <= 3) return {count};
    if (count <= 8) return {count / 2, count - count / 2};
    const int first = count / 3;
    const int b = (count - first) / 2;
    return {first, count - first - b, b};
}

// Gives one position per envelope, row by row from the top and left to right, centred on x = 0.
// CloseAndShuffle uses the same row lengths, so the two must agree on the order.
std::vector<Platform::Vector2> DateEnvelopeMiniGame::LayoutPositions(int count, Platform::Vector2 size) {
    std::vector<Platform::Vector2> positions;
    const auto rows = RowLengths(count);
    const float w = size.x, h = size.y;
    const std::vector<float> three{-w, 0, w}, four{-1.5f * w, -0.5f * w, 0.5f * w, 1.5f * w}, two{-0.5f * w, 0.5f * w};
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // For a height of 200, one row lies at 0, two rows at 100 and -100, and three rows at 110,
        // -90 and -290, because the three-row layout is shifted down by 90.
        const float y = rows.size() == 1   ? 0
                        : rows.size() == 2 ? h / 2 - h * static_cast<float>(r)
                                           : h - h * static_cast<float>(r) - 90;
        // The last branch makes a temporary, so the whole expression yields a copy, which the
        // const reference keeps alive for the loop below.
        const auto& xs = rows[r] >= 4 ? four : rows[r] == 3 ? three : rows[r] == 2 ? two : std::vector<float>{0};
        for (int i = 0; i < rows[r]; ++i) positions.push_back({xs[static_cast<std::size_t>(std::min<int>(i, xs.size() - 1))], y});
    }
    return positions;
}

// The key is looked up first, so a restaurant without a row gives Unknown instead of a lookup on a
// missing key.
Model::Difficulty DateEnvelopeMiniGame::DifficultyOf(const RestaurantAsset& restaurant) {
    auto table = SpreadsheetDatabase::Instance().GetTable(RestaurantAsset::TableName);
    if (!table || table->GetRowIndexByKey(restaurant.key) < 0) return Model::Difficulty::Unknown;
    return table->GetEnumForValue<Model::Difficulty>(restaurant.key, "difficulty");
}

RestaurantAssetList DateEnvelopeMiniGame::SortedByDifficulty(const RestaurantAssetList& unlocked) {
    RestaurantAssetList sorted = unlocked;
    // Compares the numeric values of the difficulty enum, so its order decides the list's order.
    // Equal difficulties keep the order in which the venues were unlocked above.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        return static_cast<int>(DifficultyOf(*a)) < static_cast<int>(DifficultyOf(*b));
    });
    return sorted;
}

// Builds the name of the recording for a comment and a venue, padding the number to two digits: a
// venue numbered 3 ends in "_restaurantName03". Jamaican ends in 06 and Spanish in 07, whatever
// their enum values.
std::string DateEnvelopeMiniGame::VoiceKey(const std::string& commentKey, DateVenue venue) {
    int number = static_cast<int>(venue);
    // The recordings number these two the other way round.
    if (venue == DateVenue::Jamaican) number = 6;
    if (venue == DateVenue::Spanish) number = 7;
    return commentKey + "_restaurantName" + (number < 10 ? "0" : "") + std::to_string(number);
}

// Visits belong to the current pairing of client and candidate, so without both of them no venue
// counts as visited.
bool DateEnvelopeMiniGame::IsVisited(const RestaurantAsset& restaurant) {
    const auto& state = Model::GameState::Current();
    if (!state || !state->Client() || !state->Candidate()) return false;
    auto history = state->CurrentClientCandidateHistory();
    return history && history->HasVenueBeenVisited(restaurant.GetNationality());
}

// Prepares a fresh round and may be called again for the next one: old envelopes and list items
// are destroyed, and the selection and flags are reset before anything new is built.
void DateEnvelopeMiniGame::Setup(const MiniGameParams& params) {
    MiniGameObject<MiniGameParams>::Setup(params);
    // The cheat stays off until the shuffle has finished; CloseAndShuffle turns it on.
    SetCanCheatInner(false);
    _phase = Phase::Idle;
    _selected.reset();
    _selectedVenue = DateVenue::Unknown;
    _warningShown = false;
    _listOpen = false;
    _lastVoiceKey.clear();
    for (auto& ref : _envelopes)
        if (auto* e = ref.Get()) Engine::DestroyImmediate(e->GetGameObject());
    _envelopes.clear();
    _britishEnvelope = nullptr;
    const auto& state = Model::GameState::Current();
    if (!state) return;
    // The first date narrows the choice: the offer must then contain the British venue, and
    // PickEnvelope accepts no other.
    _isFirstDate = state->Player.Stats.GetIntStatValue(Model::StatStrings::datesCompleted) == 0;
    const RestaurantAssetList unlocked = UnlockedRestaurants(_parts.restaurants, state->Progression);
    const RestaurantAssetList offer =
        BuildOffer(unlocked, [](const RestaurantAsset& r) { return IsVisited(r); }, _tuning.maxEnvelopesToShow,
                   _isFirstDate ? DateVenue::British : DateVenue::Unknown);
    if (_parts.envelopeContainer && _parts.makeEnvelope)
        for (const auto& restaurant : offer) {
            Envelope* envelope = _parts.makeEnvelope(*_parts.envelopeContainer);
            if (!envelope) continue;
            // The callbacks can run much later, so they look the game up again and do nothing if
            // it is gone.
            Engine::ObjectRef<DateEnvelopeMiniGame> self(this);
            envelope->onEnvelopeClicked = [self](Envelope& e) {
                if (auto* game = self.Get()) game->PickEnvelope(e);
            };
            envelope->onEnvelopeOpened = [self](Envelope&) {
                if (auto* game = self.Get()) game->Reveal();
            };
            envelope->Setup(restaurant, DifficultyOf(*restaurant), IsVisited(*restaurant));
            if (restaurant->GetNationality() == DateVenue::British) _britishEnvelope = envelope;
            _envelopes.emplace_back(envelope);
        }
    // The list of every unlocked restaurant, easiest first.
    _listOrder = SortedByDifficulty(unlocked);
    _listItems.clear();
    if (auto* parent = _parts.listItemsParent) {
        Engine::Transform& t = parent->GetTransform();
        // Goes backwards because destroying a child at once shifts the indices of those after it.
        for (int i = t.ChildCount() - 1; i >= 0; --i) Engine::DestroyImmediate(t.GetChild(i)->GetGameObject());
        for (int i = 0; i < static_cast<int>(_listOrder.size()) && _parts.makeListItem; ++i) {
            const auto& restaurant = _listOrder[static_cast<std::size_t>(i)];
            UIButton* item = _parts.makeListItem(*parent, *restaurant, DifficultyOf(*restaurant), IsVisited(*restaurant));
            if (!item) continue;
            Engine::ObjectRef<DateEnvelopeMiniGame> self(this);
            // The index captured here refers to _listOrder, not to _listItems, which is shorter
            // when an item could not be made.
            item->AssignOnClick([self, i] {
                if (auto* game = self.Get()) game->PickFromList(i);
            });
            _listItems.push_back(item);
        }
    }
    // Uses the envelopes actually made, not the size of the offer, so a failed one leaves no gap
    // in the layout.
    const auto positions = LayoutPositions(static_cast<int>(_envelopes.size()), _parts.envelopeSize);
    for (std::size_t i = 0; i < _envelopes.size(); ++i)
        if (auto* e = _envelopes[i].Get()) {
            if (auto* rect = e->Rect()) rect->SetAnchoredPosition(positions[i]);
            e->GetGameObject()->SetActive(true);
        }
    if (_parts.revealPanel) _parts.revealPanel->SetActive(false);
    SetActive(_parts.continueButton, false);
    SetActive(_parts.freeCheatButton, false);
    SetActive(_parts.list, false);
    SetActive(_parts.fullscreenButton, false);
    SetActive(_parts.handPointer, false);
    if (_parts.title) _parts.title->Hide(false);
    if (_parts.multilineTitle) _parts.multilineTitle->Hide(false);
    if (_parts.speech) _parts.speech->Hide(false);
}

void DateEnvelopeMiniGame::Show(bool animate) {
    MiniGameFrame::Show(animate);
    if (_parts.multilineTitle)
        _parts.multilineTitle->Show(GameText::GetStringAndReplaceSymbols("#belvyenvelope03"),
                                    GameText::GetStringAndReplaceSymbols("#belvyenvelope03a"));
    // This button takes the click that starts the shuffle. The same handler later dismisses the
    // first-date warning, so it is bound only once.
    if (auto* button = _parts.fullscreenButton) {
        button->GetGameObject()->SetActive(true);
        Engine::ObjectRef<DateEnvelopeMiniGame> self(this);
        button->AssignOnClick([self] {
            if (auto* game = self.Get()) game->StartShuffle();
        });
        Select(button->GetGameObject());
    }
    _phase = Phase::WaitingForStart;
}

// Handles both uses of the fullscreen button. The phase tells them apart: before the shuffle it is
// WaitingForStart, while a warning appears during picking and is marked by _warningShown.
void DateEnvelopeMiniGame::StartShuffle() {
    if (_phase == Phase::WaitingForStart) {
        SetActive(_parts.fullscreenButton, false);
        if (_parts.multilineTitle) _parts.multilineTitle->Hide(true);
        // Set before the routine starts, so a second click cannot start another shuffle.
        _phase = Phase::Shuffling;
        StartRoutine(CloseAndShuffle());
    } else if (_warningShown) {
        // The click that dismisses the first-date warning.
        _warningShown = false;
        if (_parts.speech) _parts.speech->Hide(true);
        SetActive(_parts.fullscreenButton, false);
        ShowPickingTitle();
        ShowHandAtBritish();
        if (auto* british = _britishEnvelope.Get()) Select(british->Button()->GetGameObject());
    }
}

// Closes the envelopes row by row, shuffles them, and only then opens the game to input. Each
// envelope is looked up again after a wait, since it may have been destroyed in the meantime.
Engine::Routine DateEnvelopeMiniGame::CloseAndShuffle() {
    const auto rows = RowLengths(static_cast<int>(_envelopes.size()));
    std::size_t next = 0;
    for (int length : rows) {
        for (int i = 0; i < length && next < _envelopes.size(); ++i, ++next)
            if (auto* e = _envelopes[next].Get()) e->CloseEnvelopeAnimation();
        Play("envelope_row_into_envelopes");
        // Each row takes a second and one more follows the last: 7 envelopes in two rows wait 3
        // seconds before the first shuffle.
        co_await Engine::Wait::Seconds(1.0f);
    }
    co_await Engine::Wait::Seconds(1.0f);
    _shuffleLoop = Engine::AudioManager::Play("envelope_shuffling_loop", 1);
    for (int s = 0; s < _tuning.numberOfShuffles; ++s) {
        std::vector<Engine::UI::RectTransform*> rects;
        for (auto& ref : _envelopes)
            if (auto* e = ref.Get()) rects.push_back(e->Rect());
        Shuffler::Shuffle(rects, _tuning.shuffleDuration);
        Play("envelope_shuffle");
        // Waits for the whole movement plus the pause, so one shuffle has ended before the next
        // begins.
        co_await Engine::Wait::Seconds(_tuning.shuffleDuration + _tuning.timeBetweenShuffles);
    }
    _shuffleLoop.Stop();
    Play("envelope_shuffling_loop_end");
    // The pad starts at the left-most envelope, the top one first.
    Envelope* first = nullptr;
    Platform::Vector2 best{};
    for (auto& ref : _envelopes) {
        Envelope* e = ref.Get();
        if (!e || !e->Rect()) continue;
        // The shuffle has moved the envelopes, so their list order no longer tells where they are.
        // Rounding lets envelopes of one column compare as equal: x values of -100.0001 and
        // -99.9999 both become -100, and the higher y then decides.
        const Platform::Vector2 p{std::nearbyint(e->Rect()->AnchoredPosition().x),
                                  std::nearbyint(e->Rect()->AnchoredPosition().y)};
        if (!first || p.x < best.x || (p.x == best.x && p.y > best.y)) {
            first = e;
            best = p;
        }
    }
    for (auto& ref : _envelopes)
        if (auto* e = ref.Get()) e->SetInteractable(true);
    SetActive(_parts.freeCheatButton, true);
    SetCanCheatInner(true);
    ShowPickingTitle();
    // From here PickEnvelope accepts clicks and SetListOpen may open the list.
    _phase = Phase::Picking;
    if (first && first->Button()) Select(first->Button()->GetGameObject());
    if (_isFirstDate) ShowHandAtBritish();
}

void DateEnvelopeMiniGame::ShowHandAtBritish() {
    if (!_parts.handPointer) return;
    auto* hand = Engine::UI::RectTransform::Of(_parts.handPointer);
    auto* container = _parts.envelopeContainer ? Engine::UI::RectTransform::Of(_parts.envelopeContainer) : nullptr;
    Envelope* british = _britishEnvelope.Get();
    // The hand points up at the British envelope from just under its lower edge (and its frame),
    // wherever the shuffle put it, covering none of it.
    if (hand && container && british && british->Rect())
        hand->SetAnchoredPosition(container->AnchoredPosition() + british->Rect()->AnchoredPosition() +
                                  Platform::Vector2{0, -_parts.envelopeSize.y * 0.5f - hand->SizeDelta().y * 0.5f - 12});
    SetActive(_parts.handPointer, true);
}

void DateEnvelopeMiniGame::ShowPickingTitle() {
    if (_parts.title) _parts.title->Show(GameText::GetStringAndReplaceSymbols("#belvyenvelope01"));
}

// Interrupts picking without changing the phase. The fullscreen button takes the next click, and
// StartShuffle then brings back the title and the hand.
void DateEnvelopeMiniGame::ShowFirstDateWarning() {
    SetActive(_parts.handPointer, false);
    if (_parts.title) _parts.title->Hide(false);
    // Without this flag StartShuffle would ignore the dismissing click, since the phase is no
    // longer WaitingForStart.
    _warningShown = true;
    if (_parts.speech)
        _parts.speech->Show(true, BelvyFaceType::Negative, GameText::GetStringAndReplaceSymbols("#belvyenvelope02"));
    if (auto* vocal = Top::Instance() ? Top::Instance()->GetVocalTools() : nullptr)
        vocal->PlayBelvyFace(BelvyFaceType::Negative);
    if (auto* button = _parts.fullscreenButton) {
        button->GetGameObject()->SetActive(true);
        Select(button->GetGameObject());
    }
}

// Stops input on every envelope, including the kept one, and fades the others. Passing null fades
// them all.
void DateEnvelopeMiniGame::FadeOutEnvelopes(Envelope* keep) {
    for (auto& ref : _envelopes)
        if (auto* e = ref.Get()) {
            e->SetInteractable(false);
            if (e != keep) e->FadeOut();
        }
}

void DateEnvelopeMiniGame::PickEnvelope(Envelope& envelope) {
    // Rejects clicks during the shuffle and also a second pick, because an accepted one moves the
    // phase to Revealing.
    if (_phase != Phase::Picking) return;
    Play("envelope_select_an_envelope");
    if (_isFirstDate && envelope.DateVenue() != DateVenue::British) {
        ShowFirstDateWarning();
        // Returns with the phase still at Picking, so the player can choose again after the
        // warning.
        return;
    }
    SetCanCheatInner(false);
    SetActive(_parts.freeCheatButton, false);
    SetActive(_parts.handPointer, false);
    if (_parts.title) _parts.title->Hide(true);
    FadeOutEnvelopes(&envelope);
    // Stored before the opening animation, because Reveal returns at once when nothing is
    // selected.
    _selected = envelope.Restaurant();
    _selectedVenue = envelope.DateVenue();
    Play("envelope_restaurant_select");
    _phase = Phase::Revealing;
    // The reveal follows once the envelope has opened (onEnvelopeOpened).
    envelope.OpenEnvelopeAnimation();
}

// Takes a choice from the open list. The index comes from the click handler made in Setup and is
// checked against _listOrder before use.
void DateEnvelopeMiniGame::PickFromList(int index) {
    if (_phase != Phase::ListOpen || index < 0 || index >= static_cast<int>(_listOrder.size())) return;
    _selected = _listOrder[static_cast<std::size_t>(index)];
    _selectedVenue = _selected->GetNationality();
    // The list is closed by hand here because SetListOpen(false) would return the game to picking
    // and show that title again.
    _listOpen = false;
    SetActive(_parts.list, false);
    if (_parts.title) _parts.title->Hide(true);
    if (_parts.multilineTitle) _parts.multilineTitle->Hide(true);
    Play("phone_restaurant_manager");
    // Opening the list hid the envelopes, so they are made active again for their fade to be seen.
    for (auto& ref : _envelopes)
        if (auto* e = ref.Get()) e->GetGameObject()->SetActive(true);
    FadeOutEnvelopes(nullptr);
    SetCanCheatInner(false);
    _phase = Phase::Revealing;
    // No envelope opens on this path, so no onEnvelopeOpened would call Reveal; a timer does it
    // instead.
    StartRoutine(RevealAfter(2.5f));
}

Engine::Routine DateEnvelopeMiniGame::RevealAfter(float seconds) {
    co_await Engine::Wait::Seconds(seconds);
    Reveal();
}

// Shows the chosen venue, its difficulty and the hostess's comment, then lets the player continue.
// Both ways of choosing end here.
void DateEnvelopeMiniGame::Reveal() {
    if (!_selected) return;
    if (auto* panel = _parts.revealPanel) panel->SetActive(true);
    // The reveal card takes over from the opened envelope.
    for (auto& ref : _envelopes)
        if (auto* e = ref.Get()) e->GetGameObject()->SetActive(false);
    if (auto* flag = _parts.revealFlag) flag->sprite = FlagSprites::Get(VenueName(_selectedVenue));
    if (auto* particles = _parts.flagParticles) particles->Play();
    if (auto* name = _parts.revealName) name->SetText(GameText::GetString(_selected->key));
    Play("envelope_restaurant_type_popup");
    const Model::Difficulty difficulty = DifficultyOf(*_selected);
    if (auto* label = _parts.revealDifficulty) {
        label->SetText(Model::DifficultyHelper::GetStringForDifficulty(difficulty));
        label->SetColor(Envelope::DifficultyColour(difficulty));
    }
    Play("envelope_restaurant_difficulty_popup");
    const std::string comment = Model::BelvyCommentPlaylist::GetComment(CommentKey);
    // The symbol must be set before the comment's text is resolved below, or the line could name
    // an earlier restaurant.
    GameText::AddLiteralStringForSymbol("@RestaurantName", GameText::GetString(_selected->key));
    const auto& state = Model::GameState::Current();
    const bool hostessIsClient = state && state->Client() && state->Client()->IsBelvyTressil();
    _phase = Phase::WaitingForContinue;
    // When the hostess herself is the client, she makes no comment, so the continue button appears
    // at once.
    if (hostessIsClient) {
        SetActive(_parts.continueButton, true);
        if (_parts.continueButton) Select(_parts.continueButton->GetGameObject());
        return;
    }
    Engine::ObjectRef<DateEnvelopeMiniGame> self(this);
    // Handed to the speech to run later, so it looks the game up again. Without a speech widget it
    // is called directly, or the continue button would never appear.
    auto showContinue = [self] {
        auto* game = self.Get();
        if (!game || !game->_parts.continueButton) return;
        SetActive(game->_parts.continueButton, true);
        Select(game->_parts.continueButton->GetGameObject());
    };
    if (_parts.speech)
        _parts.speech->Show(true, BelvyFaceType::Positive, GameText::GetStringAndReplaceSymbols(comment), showContinue);
    else
        showContinue();
    // Built from the same comment key as the text, so the voice matches the words on screen.
    _lastVoiceKey = VoiceKey(comment, _selectedVenue);
    Platform::Log::Message("[DateEnvelope] Voice " + _lastVoiceKey);
    if (auto* vocal = Top::Instance() ? Top::Instance()->GetVocalTools() : nullptr)
        vocal->PlayBelvyVoice(BelvyFaceType::Positive, _lastVoiceKey);
}

// On a first date the warning replaces the cheat, and the base handling is not reached.
void DateEnvelopeMiniGame::OnCheat() {
    if (_isFirstDate && (_phase == Phase::Picking || _phase == Phase::ListOpen)) {
        ShowFirstDateWarning();
        return;
    }
    MiniGameFrame::OnCheat();
}

// Toggles the list, so applying the cheat while it is open returns to the envelopes.
void DateEnvelopeMiniGame::OnCheatApplied() { SetListOpen(!_listOpen); }

void DateEnvelopeMiniGame::SetListOpen(bool open) {
    // Only picking and the open list can switch to each other; once a choice is being revealed,
    // the call has no effect.
    if (_phase != Phase::Picking && _phase != Phase::ListOpen) return;
    _listOpen = open;
    // The envelopes and the list are shown in turn, never together. Hiding the envelopes keeps
    // their shuffled positions for when the list closes.
    for (auto& ref : _envelopes)
        if (auto* e = ref.Get()) e->GetGameObject()->SetActive(!open);
    SetActive(_parts.freeCheatButton, !open);
    SetActive(_parts.list, open);
    if (open) {
        if (_parts.title) _parts.title->Hide(false);
        if (_parts.multilineTitle)
            _parts.multilineTitle->Show(GameText::GetStringAndReplaceSymbols("#belvyenvelope04"),
                                        GameText::GetStringAndReplaceSymbols("#belvyenvelope04a"));
        if (!_listItems.empty()) Select(_listItems.front()->GetGameObject());
        _phase = Phase::ListOpen;
    } else {
        if (_parts.multilineTitle) _parts.multilineTitle->Hide(false);
        ShowPickingTitle();
        _phase = Phase::Picking;
    }
}

void DateEnvelopeMiniGame::EndGame() {
    if (_phase != Phase::WaitingForContinue) return;
    // Moving to Ended first makes a repeated call return above, so OnComplete is not invoked twice
    // for one choice.
    _phase = Phase::Ended;
    if (auto* button = _parts.continueButton)
        if (auto* selectable = button->Button()) selectable->SetInteractable(false);
    OnComplete.Invoke(_selected, _selectedVenue);
}

} // namespace QOVA
