#pragma once
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ObjectRef.h"
#include "engine/Transform.h"

namespace QOVA::OnlineListItemPool {

// A hidden row to reuse, else a new one made under the list's content (null when nothing can make one).
template <class Item>
Item* Get(std::vector<Engine::ObjectRef<Item>>& pool, const std::function<Item*(Engine::GameObject&)>& make,
          Engine::GameObject* content) {
    for (const auto& ref : pool)
        if (auto* item = ref.Get(); item && !item->GetGameObject()->ActiveSelf()) return item;
    if (!make || !content) return nullptr;
    Item* item = make(*content);
    if (item) pool.emplace_back(item);
    return item;
}

// The rows on show, top to bottom as the list lays them out.
template <class Item>
std::vector<Item*> Shown(const std::vector<Engine::ObjectRef<Item>>& pool) {
    std::vector<std::pair<int, Item*>> shown;
    for (const auto& ref : pool)
        if (auto* item = ref.Get(); item && item->GetGameObject()->ActiveSelf())
            shown.emplace_back(item->GetTransform().SiblingIndex(), item);
    std::stable_sort(shown.begin(), shown.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<Item*> items;
    for (auto& [index, item] : shown) items.push_back(item);
    return items;
}

} // namespace QOVA::OnlineListItemPool
