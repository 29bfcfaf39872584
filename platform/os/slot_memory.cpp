#include "platform/os/slot_memory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <utility>

#include "platform/os/faults.h"

#if defined(KRV_SLOT_MEMORY_GAPS)
#include <sanitizer/asan_interface.h>
#endif

namespace os {
namespace {

constexpr std::size_t kLargePage = std::size_t{2} << 20;
constexpr std::size_t kSlotAlignment = 64;
#if defined(KRV_SLOT_MEMORY_GAPS)
constexpr std::size_t kGap = kSlotAlignment;
#else
constexpr std::size_t kGap = 0;
#endif

constexpr std::size_t round_up(std::size_t value, std::size_t unit) { return (value + unit - 1) / unit * unit; }

// An anonymous mapping of length bytes starting on a large-page boundary when
// it spans one or more large pages; nullptr when the system refuses.
std::byte* map_aligned(std::size_t length) {
    const int protection = PROT_READ | PROT_WRITE;
    const int flags = MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE;
    if (length < kLargePage) {
        void* at = ::mmap(nullptr, length, protection, flags, -1, 0);
        return at == MAP_FAILED ? nullptr : static_cast<std::byte*>(at);
    }
    // Map a large page more and give back the ends around the aligned part.
    const std::size_t padded = length + kLargePage;
    void* at = ::mmap(nullptr, padded, protection, flags, -1, 0);
    if (at == MAP_FAILED) return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(at);
    const std::uintptr_t aligned = round_up(start, kLargePage);
    if (aligned > start) ::munmap(at, aligned - start);
    const std::uintptr_t end = start + padded;
    if (end > aligned + length) ::munmap(reinterpret_cast<void*>(aligned + length), end - (aligned + length));
    // Only advice: without large pages the slots work the same.
    ::madvise(reinterpret_cast<void*>(aligned), length, MADV_HUGEPAGE);
    return reinterpret_cast<std::byte*>(aligned);
}

}  // namespace

SlotMemory SlotMemory::make(std::size_t count, std::size_t size) {
    SlotMemory memory;
    if (count == 0 || size == 0) return memory;
    const std::size_t stride = round_up(size, kSlotAlignment) + kGap;
    if (stride > SIZE_MAX / count) return memory;
    const std::size_t length = round_up(stride * count, static_cast<std::size_t>(::sysconf(_SC_PAGESIZE)));
    if (fault_due(FaultedCall::map)) return memory;
    std::byte* base = map_aligned(length);
    if (base == nullptr) return memory;
    memory.base_ = base;
    memory.length_ = length;
    memory.count_ = count;
    memory.stride_ = stride;
#if defined(KRV_SLOT_MEMORY_GAPS)
    for (std::size_t i = 0; i < count; ++i) ASAN_POISON_MEMORY_REGION(base + i * stride + size, stride - size);
#endif
    return memory;
}

SlotMemory::~SlotMemory() { release(); }

SlotMemory::SlotMemory(SlotMemory&& other) noexcept
    : base_(std::exchange(other.base_, nullptr)),
      length_(std::exchange(other.length_, 0)),
      count_(std::exchange(other.count_, 0)),
      stride_(std::exchange(other.stride_, 0)) {}

SlotMemory& SlotMemory::operator=(SlotMemory&& other) noexcept {
    if (this != &other) {
        release();
        base_ = std::exchange(other.base_, nullptr);
        length_ = std::exchange(other.length_, 0);
        count_ = std::exchange(other.count_, 0);
        stride_ = std::exchange(other.stride_, 0);
    }
    return *this;
}

void SlotMemory::release() {
    if (base_ == nullptr) return;
#if defined(KRV_SLOT_MEMORY_GAPS)
    // The shadow of the gaps would outlive the mapping and poison whatever
    // the system maps here next.
    ASAN_UNPOISON_MEMORY_REGION(base_, length_);
#endif
    ::munmap(base_, length_);
    base_ = nullptr;
    length_ = count_ = stride_ = 0;
}

}  // namespace os
