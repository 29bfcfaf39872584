// Setting up, growing and releasing the reorder arrays.
#include "database/kernel/merge/reorder_arrays.h"

#include "database/kernel/control/kernel_memory.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/merge/merge_lists.h"

namespace krv {
namespace {

constexpr std::string_view kReorderedLabel = "reordered";
constexpr std::string_view kToBeReorderedLabel = "to_be_reordered";
constexpr std::size_t kFirstWords = 16;

// The count goes to 0 before any resize, so an array is empty for the next merge even when memory
// runs out. Old words stay behind it, unread because count is 0.
bool grow(Db4ReorderArray& array, std::size_t words, std::string_view label) {
    array.count = 0;
    // A large enough array is left alone: with 16 words held, a call for 10 changes only the
    // count.
    return array.words.size() >= words || db5_resize(array.words, words, label);
}

void release(Db4ReorderArray& array, std::string_view label) {
    // Capacity is tested rather than size, so storage is given back even if the vector is empty.
    if (array.words.capacity() != 0) db5_release(array.words, label);
    array.count = 0;
}

}  // namespace

bool db4_initd() {
    const Db5Section section("4.11.1", "db4_initd");
    Db4ReorderArrays& arrays = db4_reorder_arrays();
    // A start without a finish before it keeps what it had; the arrays only grow.
    return grow(arrays.reordered, kFirstWords, kReorderedLabel) &&
           grow(arrays.to_be_reordered, kFirstWords, kToBeReorderedLabel);
}

void db4_release_reorder_arrays() {
    Db4ReorderArrays& arrays = db4_reorder_arrays();
    release(arrays.reordered, kReorderedLabel);
    release(arrays.to_be_reordered, kToBeReorderedLabel);
}

bool db4_prepare_reorder_arrays(int32_t words) {
    Db4ReorderArrays& arrays = db4_reorder_arrays();
    // A negative number is taken as 0 before the cast; cast directly, -1 would become an enormous
    // size.
    const auto size = static_cast<std::size_t>(words < 0 ? 0 : words);
    return grow(arrays.reordered, size, kReorderedLabel) &&
           grow(arrays.to_be_reordered, size, kToBeReorderedLabel);
}

}  // namespace krv
