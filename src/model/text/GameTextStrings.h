#pragma once
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "core/toolbox/GameLanguage.h"

namespace QOVA::Model {

// One language's string table: key to text, and, for translations, key to subject name.
// Keys and texts are copied in; a text handed out stays valid until the next Add.
class GameTextStrings {
public:
    explicit GameTextStrings(GameLanguage language = GameLanguage::English) : _language(language) {}
    GameTextStrings(GameTextStrings&&) noexcept = default;
    GameTextStrings& operator=(GameTextStrings&&) noexcept = default;
    // The tables point into the object's own storage.
    GameTextStrings(const GameTextStrings&) = delete;
    GameTextStrings& operator=(const GameTextStrings&) = delete;

    GameLanguage Language() const { return _language; }

    // Null when the key has no text.
    const std::string_view* GetString(std::string_view key) const { return _gameText.Find(key); }
    // A key added again takes the later text.
    void AddString(std::string_view key, std::string_view text) { _gameText.Set(key, text, _store); }
    const std::string_view* GetSubject(std::string_view key) const { return _keyToSubjectDict.Find(key); }
    void AddSubject(std::string_view key, std::string_view subject) { _keyToSubjectDict.Set(key, subject, _store); }

    std::size_t Count() const { return _gameText.Size(); }
    // Calls visit(key, text) for every text, in no particular order.
    template <typename Visit>
    void ForEach(Visit&& visit) const {
        _gameText.ForEach(visit);
    }
    // Makes room for this many more texts at once, instead of growing step by step.
    void Reserve(std::size_t moreTexts) { _gameText.Reserve(_gameText.Size() + moreTexts); }

private:
    // Copies of texts in blocks that never move, so the tables hold views and a language's few
    // thousand strings cost a handful of allocations.
    class TextStore {
    public:
        TextStore() = default;
        TextStore(TextStore&& other) noexcept;
        TextStore& operator=(TextStore&& other) noexcept;
        std::string_view Keep(std::string_view text);

    private:
        std::vector<std::unique_ptr<char[]>> _blocks;
        char* _at = nullptr;
        std::size_t _left = 0;
    };

    // An open-addressing table of views; a slot without a key is free.
    class Table {
    public:
        Table() = default;
        Table(Table&& other) noexcept;
        Table& operator=(Table&& other) noexcept;
        const std::string_view* Find(std::string_view key) const;
        void Set(std::string_view key, std::string_view text, TextStore& store);
        std::size_t Size() const { return _count; }
        void Reserve(std::size_t count);
        template <typename Visit>
        void ForEach(Visit& visit) const {
            for (const Slot& slot : _slots)
                if (slot.key.data()) visit(slot.key, slot.text);
        }

    private:
        struct Slot {
            std::string_view key; // data() is null while the slot is free
            std::string_view text;
            std::size_t hash = 0; // kept, so growing needs no hashing and probes rarely compare texts
        };
        std::size_t SlotOf(std::string_view key, std::size_t hash) const;
        void Grow();
        void Rehash(std::size_t size);

        std::vector<Slot> _slots; // a power of two in size, at most three quarters used
        std::size_t _count = 0;
    };

    TextStore _store;
    Table _gameText;
    Table _keyToSubjectDict;
    GameLanguage _language;
};

} // namespace QOVA::Model
