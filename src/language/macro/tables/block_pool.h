#pragma once
// Records handed out from blocks of 200 and recycled through a free list; a
// block is never given back while the process runs. The first record of each
// block stands for the block's link, so a block yields 199 usable records:
// the counts a pool reports follow that rule.
#include <cstdint>
#include <memory>
#include <vector>

namespace krv {

template <typename T>
class BlockPool {
public:
    static constexpr int32_t kBlockRecords = 200;
    static constexpr int32_t kUsablePerBlock = kBlockRecords - 1;

    BlockPool() = default;
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;

    // A free record, as it was left when it was given back (or as it was made).
    T* take() {
        if (free_.empty()) [[unlikely]] grow();
        T* record = free_.back();
        free_.pop_back();
        // Records given back in no order of their addresses come out in none:
        // the next ones are fetched while this one is used.
        constexpr std::size_t kAhead = 4;
        if (free_.size() >= kAhead) __builtin_prefetch(free_[free_.size() - kAhead], 1);
        return record;
    }
    void give(T* record) { free_.push_back(record); }

    int32_t blocks() const { return static_cast<int32_t>(blocks_.size()); }
    int32_t usable() const { return blocks() * kUsablePerBlock; }
    int32_t free() const { return static_cast<int32_t>(free_.size()); }

private:
    void grow() {
        blocks_.push_back(std::make_unique<T[]>(kBlockRecords));
        T* block = blocks_.back().get();
        free_.reserve(free_.size() + kUsablePerBlock);
        // Handed out from the front of the block first.
        for (int32_t i = kBlockRecords - 1; i >= 1; --i) free_.push_back(&block[i]);
    }

    std::vector<std::unique_ptr<T[]>> blocks_;
    std::vector<T*> free_;
};

}  // namespace krv
