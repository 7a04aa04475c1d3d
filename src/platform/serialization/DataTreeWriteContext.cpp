#include "platform/serialization/DataTreeWriteContext.h"

namespace Platform {

bool DataTreeKeys::IsReserved(std::string_view key) {
    return key == Type || key == Content || key == Id || key == Ref || key == Version;
}

bool DataTreeWriteContext::Enter() {
    if (++_depth > DataTreeMaxDepth) {
        --_depth;
        return Fail("nesting deeper than " + std::to_string(DataTreeMaxDepth) + " levels");
    }
    return true;
}

bool DataTreeWriteContext::Fail(std::string message) {
    if (!_failed) {
        _failed = true;
        _error = std::move(message);
    }
    return false;
}

bool DataTreeWriteContext::WriteReference(const void* object, DataTree& out) {
    auto it = _ids.find(object);
    if (it == _ids.end()) return false;
    _referenced.insert(it->second);
    out = DataTree::object();
    out.get_ref<DataTree::object_t&>().emplace_back(DataTreeKeys::Ref, it->second);
    return true;
}

std::string DataTreeWriteContext::Remember(const void* object) {
    std::string id = std::to_string(++_lastId);
    _ids[object] = id;
    return id;
}

void DataTreeWriteContext::DropUnusedIds(DataTree& tree) const {
    if (_referenced.size() == _ids.size()) return;
    std::vector<DataTree*> pending{&tree};
    while (!pending.empty()) {
        DataTree* node = pending.back();
        pending.pop_back();
        if (node->is_object()) {
            // An "$id" is written first, or second behind the "$type" of a general-object wrapper.
            auto& entries = static_cast<DataTree::object_t::Container&>(node->get_ref<DataTree::object_t&>());
            size_t at = entries.size();
            for (size_t i = 0; i < entries.size() && i < 2; ++i)
                if (entries[i].first == DataTreeKeys::Id) {
                    at = i;
                    break;
                }
            if (at < entries.size() && entries[at].second.is_string() &&
                !_referenced.count(entries[at].second.get_ref<const std::string&>())) {
                auto content = node->find(DataTreeKeys::Content);
                if (content != node->end() && node->size() == 2) {
                    DataTree inner = std::move(*content);
                    *node = std::move(inner);
                    pending.push_back(node);
                    continue;
                }
                auto& object = node->get_ref<DataTree::object_t&>();
                object.erase(object.begin() + static_cast<std::ptrdiff_t>(at));
            }
            for (auto& entry : entries)
                if (entry.second.is_structured()) pending.push_back(&entry.second);
        } else if (node->is_array()) {
            for (auto& item : node->get_ref<DataTree::array_t&>())
                if (item.is_structured()) pending.push_back(&item);
        }
    }
}

} // namespace Platform
