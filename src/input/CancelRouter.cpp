/*
 * Decides who answers a single cancel press. Register stores takers under ids in a shared list;
 * Route collects the eligible ones, sorts them and calls them until one returns true. In-front
 * takers come first, then the event system's own cancel, then the rest.
 */
#include "input/CancelRouter.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ModalPanel.h"

namespace QOVA {

struct CancelRouter::Takers : Platform::Detail::EventStateBase {
    std::vector<Entry> entries;
    int nextId = 0;
    void Remove(int id) override {
        entries.erase(std::remove_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; }),
                      entries.end());
    }
};

Platform::Subscription CancelRouter::Register(Engine::GameObject* owner, Taker taker, bool inFront) {
    if (!_takers) _takers = std::make_shared<Takers>();
    // Ids start at 1 and are not reused, so an id collected by Route cannot match an entry added
    // later.
    const int id = ++_takers->nextId;
    _takers->entries.push_back({id, Engine::ObjectRef<Engine::GameObject>(owner), std::move(taker), inFront});
    return Platform::Subscription(_takers, id);
}

std::size_t CancelRouter::TakerCount() const { return _takers ? _takers->entries.size() : 0; }

namespace {
// How deep in the open panels the object lies: 0 outside every panel, else one more than the panel's place.
int PanelDepth(const Engine::GameObject* object) {
    const auto& open = Engine::UI::ModalPanel::OpenPanels();
    // Searched from the back so the topmost panel wins: with three open, an object in the last
    // gets 3 and one in only the first gets 1.
    for (int i = static_cast<int>(open.size()) - 1; i >= 0; --i)
        if (open[static_cast<std::size_t>(i)]->Contains(object)) return i + 1;
    return 0;
}
} // namespace

bool CancelRouter::Route() {
    struct Ask {
        int id;
        bool inFront;
        int depth;
        std::size_t order;
    };
    std::vector<Ask> asks;
    // This local reference keeps the list alive even if a taker destroys the router.
    std::shared_ptr<Takers> takers = _takers;
    if (takers)
        for (std::size_t i = 0; i < takers->entries.size(); ++i) {
            const Entry& e = takers->entries[i];
            Engine::GameObject* owner = e.owner.Get();
            if (!owner || !owner->ActiveInHierarchy()) continue;
            if (!e.inFront && !Engine::UI::ModalPanel::Allows(owner)) continue;
            asks.push_back({e.id, e.inFront, PanelDepth(owner), i});
        }
    // Among takers not in front, for example, depth 2 goes before depth 0, and at equal depth
    // order 5 goes before order 3.
    std::stable_sort(asks.begin(), asks.end(), [](const Ask& a, const Ask& b) {
        if (a.inFront != b.inFront) return a.inFront;
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.order > b.order;
    });
    // A taker may register or unregister others while it runs: each is found again by its id.
    auto ask = [&](const Ask& a) {
        auto it = std::find_if(takers->entries.begin(), takers->entries.end(), [&](const Entry& e) { return e.id == a.id; });
        if (it == takers->entries.end()) return false;
        // Called through a copy, since a taker that unregisters itself would otherwise destroy the
        // function while it runs.
        Taker taker = it->taker;
        return taker && taker();
    };
    std::size_t next = 0;
    for (; next < asks.size() && asks[next].inFront; ++next)
        if (ask(asks[next])) return true;
    if (auto* events = Engine::UI::EventSystem::Current(); events && events->Cancel()) return true;
    for (; next < asks.size(); ++next)
        if (ask(asks[next])) return true;
    return false;
}

} // namespace QOVA
