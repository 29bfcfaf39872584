#pragma once
// The one registry of the modelling library: every live object under its id.
// Ids are issued from 1 in strictly increasing order and never reused, so the
// table is indexed by id directly, in pages that are released once every id
// in them has been withdrawn.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class GM_UserObject;
namespace krv {
template <typename T>
class LastingRecord;
}

class GM_ObjectRegistry {
public:
    static GM_ObjectRegistry& instance();

    // Enters the object under the next id, stores the id in it and answers it.
    int32_t add(GM_UserObject& object);
    // Withdraws the object's id.
    void remove(const GM_UserObject& object);
    // The object under id, or none.
    GM_UserObject* find(int32_t id) const {
        if (id <= 0 || id > lastId_) return nullptr;
        const auto page = static_cast<std::size_t>(id) / kPageSize;
        if (page >= pages_.size() || !pages_[page]) return nullptr;
        return pages_[page]->slots[static_cast<std::size_t>(id) % kPageSize];
    }

    int32_t lastId() const { return lastId_; }
    int32_t size() const { return live_; }
    // The ids of the live objects in increasing order, taken now, so that the
    // caller may delete objects while it walks them.
    std::vector<int32_t> ids() const;
    // One entry's size for each object plus every object's memoryUse.
    int32_t memoryUse() const;

private:
    static constexpr std::size_t kPageSize = 256;
    struct Page {
        std::array<GM_UserObject*, kPageSize> slots{};
        int32_t live = 0;
    };

    friend class krv::LastingRecord<GM_ObjectRegistry>;
    GM_ObjectRegistry() = default;

    std::vector<std::unique_ptr<Page>> pages_;
    int32_t lastId_ = 0;
    int32_t live_ = 0;
    // Every page before it is released.
    std::size_t firstPage_ = 0;
};

// Objects are owned by the library between their creation and their removal;
// these are the only places where they are made and destroyed.
template <class T, class... Args>
T* gm_make(Args&&... args) {
    return std::make_unique<T>(std::forward<Args>(args)...).release();
}
template <class T>
void gm_destroy(T* object) {
    std::unique_ptr<T> owned(object);
}
