#pragma once
// Memory for many equal slots that are reached at random, such as the page
// frames of the database kernel: one anonymous mapping, offered to the system
// for large pages, so that a slot reached at random rarely misses the
// processor's cache of address translations as separate heap blocks would.
// The system commits its bytes as they are first touched; they read as zeros.
//
// Under the address sanitizer every slot is followed by a poisoned gap, so
// that a write past a slot's end is still caught as it is in a heap block.
#include <cstddef>

// Whether the slots have poisoned gaps: under the address sanitizer of
// either compiler.
#if defined(__SANITIZE_ADDRESS__)
#define KRV_SLOT_MEMORY_GAPS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KRV_SLOT_MEMORY_GAPS 1
#endif
#endif

namespace os {

class SlotMemory {
public:
    SlotMemory() = default;
    // count slots of size bytes each; an empty object when the system gives
    // no memory (or count or size is 0).
    static SlotMemory make(std::size_t count, std::size_t size);

    ~SlotMemory();
    SlotMemory(SlotMemory&& other) noexcept;
    SlotMemory& operator=(SlotMemory&& other) noexcept;
    SlotMemory(const SlotMemory&) = delete;
    SlotMemory& operator=(const SlotMemory&) = delete;

    bool empty() const { return base_ == nullptr; }
    std::size_t count() const { return count_; }
    // The first byte of slot i (i below count()), aligned to 64 bytes.
    std::byte* slot(std::size_t i) const { return base_ + i * stride_; }

private:
    void release();

    std::byte* base_ = nullptr;
    std::size_t length_ = 0;  // bytes mapped from base_
    std::size_t count_ = 0;
    std::size_t stride_ = 0;
};

}  // namespace os
