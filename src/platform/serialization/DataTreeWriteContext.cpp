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
    if (it == _ids.end())
        return false;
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
    if (_referenced.size() == _ids.size())
        return;
    std::vector<DataTree*> pending{&tree};
    while (!pending.empty()) {
        DataTree* node = pending.back();
        pending.pop_back();
        if (node->is_object()) {
            auto id = node->find(DataTreeKeys::Id);
            if (id != node->end() && id->is_string() && !_referenced.count(id->get_ref<const std::string&>())) {
                auto content = node->find(DataTreeKeys::Content);
                if (content != node->end() && node->size() == 2) {
                    DataTree inner = std::move(*content);
                    *node = std::move(inner);
                    pending.push_back(node);
                    continue;
                }
                node->erase(id);
            }
        }
        if (node->is_structured())
            for (auto& child : *node)
                pending.push_back(&child);
    }
}

} // namespace Platform
