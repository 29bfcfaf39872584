#include "geometry/modeller/gm_object_registry.h"

#include <limits>
#include <stdexcept>

#include "geometry/modeller/gm_user_object.h"
#include "support/lasting_record.h"

GM_ObjectRegistry& GM_ObjectRegistry::instance() {
    // Never destroyed: objects left at process end still withdraw their ids.
    static krv::LastingRecord<GM_ObjectRegistry> registry;
    return registry.get();
}

int32_t GM_ObjectRegistry::add(GM_UserObject& object) {
    if (lastId_ == std::numeric_limits<int32_t>::max()) throw std::length_error("modelling library ids used up");
    const int32_t id = lastId_ + 1;
    const auto page = static_cast<std::size_t>(id) / kPageSize;
    if (page >= pages_.size()) pages_.resize(page + 1);
    if (!pages_[page]) pages_[page] = std::make_unique<Page>();
    pages_[page]->slots[static_cast<std::size_t>(id) % kPageSize] = &object;
    ++pages_[page]->live;
    ++live_;
    lastId_ = id;
    object.id_ = id;
    return id;
}

void GM_ObjectRegistry::remove(const GM_UserObject& object) {
    const int32_t id = object.id_;
    if (find(id) != &object) return;
    const auto page = static_cast<std::size_t>(id) / kPageSize;
    pages_[page]->slots[static_cast<std::size_t>(id) % kPageSize] = nullptr;
    --live_;
    // A page is released once no id in it can be live again.
    if (--pages_[page]->live == 0 && (page + 1) * kPageSize <= static_cast<std::size_t>(lastId_) + 1) {
        pages_[page].reset();
        // Ids only grow, so the released pages at the front stay released:
        // the walks start after them and do not slow down as ids are used.
        while (firstPage_ < pages_.size() && !pages_[firstPage_]) ++firstPage_;
    }
}

std::vector<int32_t> GM_ObjectRegistry::ids() const {
    std::vector<int32_t> out;
    out.reserve(static_cast<std::size_t>(live_));
    for (std::size_t p = firstPage_; p < pages_.size(); ++p) {
        if (!pages_[p]) continue;
        for (std::size_t i = 0; i < kPageSize; ++i) {
            if (pages_[p]->slots[i] != nullptr) out.push_back(static_cast<int32_t>(p * kPageSize + i));
        }
    }
    return out;
}

int32_t GM_ObjectRegistry::memoryUse() const {
    int32_t total = 0;
    for (const int32_t id : ids()) {
        total += static_cast<int32_t>(sizeof(GM_UserObject*) + sizeof(int32_t)) + find(id)->memoryUse();
    }
    return total;
}
