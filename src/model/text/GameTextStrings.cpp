/*
 * Copies texts into blocks and finds them through a hash table whose slots hold views into those
 * blocks. Storing makes room in the table, probes for the key's slot, then copies the characters;
 * finding repeats the probe and copies nothing. The views own nothing, so table and store must
 * live and move together.
 */
#include "model/text/GameTextStrings.h"

#include <cstring>
#include <functional>
#include <utility>

namespace QOVA::Model {
namespace {

constexpr std::size_t BlockSize = 16 * 1024;

// Where an empty text points, so a kept key is never null.
constexpr char Nothing[] = "";

std::size_t HashOf(std::string_view key) { return std::hash<std::string_view>{}(key); }

} // namespace

GameTextStrings::TextStore::TextStore(TextStore&& other) noexcept
    : _blocks(std::exchange(other._blocks, {})), _at(std::exchange(other._at, nullptr)),
      _left(std::exchange(other._left, 0)) {}

// The blocks and the write position move as one; a source that kept its position would write into
// memory it no longer owns.
GameTextStrings::TextStore& GameTextStrings::TextStore::operator=(TextStore&& other) noexcept {
    if (this != &other) {
        _blocks = std::exchange(other._blocks, {});
        _at = std::exchange(other._at, nullptr);
        _left = std::exchange(other._left, 0);
    }
    return *this;
}

std::string_view GameTextStrings::TextStore::Keep(std::string_view text) {
    if (text.empty()) return std::string_view(Nothing, 0);
    // A text that does not fit gives up the rest of the block: with 100 bytes left, 150 bytes open
    // a new one.
    if (text.size() > _left) {
        std::size_t size = text.size() > BlockSize ? text.size() : BlockSize;
        _blocks.push_back(std::make_unique_for_overwrite<char[]>(size));
        _at = _blocks.back().get();
        _left = size;
    }
    std::memcpy(_at, text.data(), text.size());
    std::string_view kept(_at, text.size());
    _at += text.size();
    _left -= text.size();
    return kept;
}

GameTextStrings::Table::Table(Table&& other) noexcept
    : _slots(std::exchange(other._slots, {})), _count(std::exchange(other._count, 0)) {}

GameTextStrings::Table& GameTextStrings::Table::operator=(Table&& other) noexcept {
    if (this != &other) {
        _slots = std::exchange(other._slots, {});
        _count = std::exchange(other._count, 0);
    }
    return *this;
}

// Needs a power-of-two size and a free slot, or the probe could run forever. Returns the key's
// slot, or the free one where it belongs.
std::size_t GameTextStrings::Table::SlotOf(std::string_view key, std::size_t hash) const {
    const std::size_t mask = _slots.size() - 1;
    std::size_t i = hash & mask;
    while (_slots[i].key.data() != nullptr && (_slots[i].hash != hash || _slots[i].key != key)) i = (i + 1) & mask;
    return i;
}

const std::string_view* GameTextStrings::Table::Find(std::string_view key) const {
    if (_count == 0) return nullptr;
    const Slot& slot = _slots[SlotOf(key, HashOf(key))];
    return slot.key.data() != nullptr ? &slot.text : nullptr;
}

void GameTextStrings::Table::Set(std::string_view key, std::string_view text, TextStore& store) {
    // Grows before a slot is picked, as Rehash replaces them. 256 slots take 192 keys; the next
    // Set doubles them.
    if ((_count + 1) * 4 > _slots.size() * 3) Grow();
    const std::size_t hash = HashOf(key);
    Slot& slot = _slots[SlotOf(key, hash)];
    if (slot.key.data() == nullptr) {
        slot.key = store.Keep(key);
        slot.hash = hash;
        ++_count;
    }
    slot.text = store.Keep(text);
}

void GameTextStrings::Table::Grow() { Rehash(_slots.empty() ? 256 : _slots.size() * 2); }

// The count is a total: 1000 keys give 2048 slots, since 1024 take only 768.
void GameTextStrings::Table::Reserve(std::size_t count) {
    std::size_t size = _slots.empty() ? 256 : _slots.size();
    while (count * 4 > size * 3) size *= 2;
    if (size != _slots.size()) Rehash(size);
}

void GameTextStrings::Table::Rehash(std::size_t size) {
    std::vector<Slot> old = std::exchange(_slots, std::vector<Slot>(size));
    const std::size_t mask = size - 1;
    for (const Slot& slot : old) {
        if (slot.key.data() == nullptr) continue;
        // Old keys are distinct, so the first free slot will do.
        std::size_t i = slot.hash & mask;
        while (_slots[i].key.data() != nullptr) i = (i + 1) & mask;
        _slots[i] = slot;
    }
}

} // namespace QOVA::Model
