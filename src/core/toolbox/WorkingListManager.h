/*
 * Lends out vectors so that their allocated memory can be used again. A list is in use while its
 * index stands in _indexInUseList; GetList adds the index, and ReturnList or ReturnAllLists
 * removes it.
 */
#pragma once
#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace VXToolbox {

// A pool of reusable working lists: GetList hands one out, ReturnList empties it and takes it back.
// Lists keep their address for the manager's lifetime, so callers may hold references.
template <typename T>
class WorkingListManager {
public:
    static constexpr std::size_t START_CAPACITY = 32;

    WorkingListManager() { AddList(START_CAPACITY); }
    // The count sets both the number of lists and the capacity of each: 3 makes three lists with
    // room for 3. With 0 the first GetList creates a list.
    explicit WorkingListManager(std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) AddList(count);
    }

    std::vector<T>& GetList() {
        for (std::size_t i = 0; i < _lists.size(); ++i) {
            if (!InUse(i)) {
                _indexInUseList.push_back(i);
                return *_lists[i];
            }
        }
        AddList(START_CAPACITY);
        _indexInUseList.push_back(_lists.size() - 1);
        return *_lists.back();
    }

    // Finds the list by address, not content; a vector from elsewhere is left untouched.
    void ReturnList(std::vector<T>& list) {
        for (std::size_t i = 0; i < _lists.size(); ++i) {
            if (_lists[i].get() == &list) {
                // Clearing destroys the elements but keeps the capacity for the next borrower.
                list.clear();
                _indexInUseList.erase(std::remove(_indexInUseList.begin(), _indexInUseList.end(), i),
                                      _indexInUseList.end());
                return;
            }
        }
    }

    // References still held stay valid, but their lists may now be handed to someone else.
    void ReturnAllLists() {
        for (auto& list : _lists) list->clear();
        _indexInUseList.clear();
    }

    std::size_t ListCount() const { return _lists.size(); }
    std::size_t InUseCount() const { return _indexInUseList.size(); }

private:
    bool InUse(std::size_t index) const {
        return std::find(_indexInUseList.begin(), _indexInUseList.end(), index) != _indexInUseList.end();
    }
    void AddList(std::size_t capacity) {
        auto list = std::make_unique<std::vector<T>>();
        list->reserve(capacity);
        _lists.push_back(std::move(list));
    }

    // The vectors sit behind pointers so that growth of this outer vector does not move them.
    std::vector<std::unique_ptr<std::vector<T>>> _lists;
    std::vector<std::size_t> _indexInUseList;
};

} // namespace VXToolbox
