#pragma once
// One block for the record arrays of a facet structure whose sizes are known
// before it is built (a faceting, a copy): the arrays take their room from
// it in turn, so that building the structure makes one allocation rather
// than one per array, and the block goes back whole with the structure.
// Room asked for beyond the block comes from the heap as usual. Under
// AddressSanitizer the room no array holds is poisoned, so that a stale
// reference into an array that has moved is still caught.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define GM_ARENA_POISON(p, n) ASAN_POISON_MEMORY_REGION((p), (n))
#define GM_ARENA_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION((p), (n))
#else
#define GM_ARENA_POISON(p, n) ((void)(p), (void)(n))
#define GM_ARENA_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

class GM_RecordArena {
public:
    GM_RecordArena() = default;
    GM_RecordArena(const GM_RecordArena&) = delete;
    GM_RecordArena& operator=(const GM_RecordArena&) = delete;
    ~GM_RecordArena() {
        if (block_) GM_ARENA_UNPOISON(block_.get(), size_);
    }

    bool hasBlock() const { return block_ != nullptr; }
    std::size_t blockSize() const { return size_; }

    // A block of that many bytes, when there is none yet.
    void prepare(std::size_t bytes) {
        if (block_ || bytes == 0) return;
        block_.reset(new std::byte[bytes]);
        size_ = bytes;
        used_ = 0;
        GM_ARENA_POISON(block_.get(), size_);
    }

    // Pieces start on 16 bytes, whatever they hold, so that poisoning one
    // never reaches into its neighbour.
    static constexpr std::size_t kAlignment = 16;

    void* allocate(std::size_t bytes) {
        if (block_) {
            const std::size_t start = (used_ + kAlignment - 1) / kAlignment * kAlignment;
            if (start <= size_ && bytes <= size_ - start) {
                used_ = start + bytes;
                std::byte* p = block_.get() + start;
                GM_ARENA_UNPOISON(p, bytes);
                return p;
            }
        }
        return ::operator new(bytes);
    }

    void deallocate(void* p, std::size_t bytes) noexcept {
        auto* q = static_cast<std::byte*>(p);
        if (block_ && q >= block_.get() && q < block_.get() + size_) {
            // The block's room comes back with the block; the newest piece
            // can be taken again at once.
            GM_ARENA_POISON(q, bytes);
            if (q + bytes == block_.get() + used_) used_ = static_cast<std::size_t>(q - block_.get());
            return;
        }
        ::operator delete(p);
    }

private:
    std::unique_ptr<std::byte[]> block_;
    std::size_t size_ = 0;
    std::size_t used_ = 0;
};

// The allocator of a structure's record arrays: room from its arena.
template <class T>
class GM_RecordAllocator {
public:
    using value_type = T;
    using propagate_on_container_copy_assignment = std::false_type;
    using propagate_on_container_move_assignment = std::false_type;
    using propagate_on_container_swap = std::false_type;

    explicit GM_RecordAllocator(GM_RecordArena* arena) noexcept : arena_(arena) {}
    template <class U>
    GM_RecordAllocator(const GM_RecordAllocator<U>& other) noexcept : arena_(other.arena()) {}  // NOLINT: rebinding

    T* allocate(std::size_t n) {
        if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_alloc();
        static_assert(alignof(T) <= GM_RecordArena::kAlignment);
        return static_cast<T*>(arena_->allocate(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept { arena_->deallocate(p, n * sizeof(T)); }
    // Room made by resizing is default-initialised, not cleared: a record
    // with initialisers still gets them, while the use array's free room,
    // written before it is ever read, is left as it is.
    template <class U>
    void construct(U* p) noexcept(std::is_nothrow_default_constructible_v<U>) {
        ::new (static_cast<void*>(p)) U;
    }
    // Records are aggregates: brace them, since not every compiler takes an
    // aggregate's members in parentheses yet.
    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
        if constexpr (std::is_aggregate_v<U>)
            ::new (static_cast<void*>(p)) U{std::forward<Args>(args)...};
        else
            ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }

    GM_RecordArena* arena() const noexcept { return arena_; }
    friend bool operator==(const GM_RecordAllocator& a, const GM_RecordAllocator& b) { return a.arena_ == b.arena_; }

private:
    GM_RecordArena* arena_;
};
