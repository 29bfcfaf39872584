#pragma once
// The answers of the scalar property reads that give one word (integers,
// logicals, reals, name codes) kept from their first search, by the family,
// the attribute or element type, the property and the kind of result. The
// tables they come from change only when the file is opened again, and the
// file's records are out of reach once it is closed, so ATTOPE and ATCLOS
// drop every kept answer. Answers that the file's records could not give
// (unreadable) and those of user-defined attributes, whose definitions change
// while the file is open, are never kept. While the searches are traced
// nothing is kept or answered here, so the trace shows every search.
#include <cstddef>
#include <cstdint>

#include "runtime/trace/trace_flags.h"

namespace krv {

// The kinds of result of the scalar reads.
inline constexpr int32_t kAttlibAnyKind = 0;  // a name code
inline constexpr int32_t kAttlibLogicalKind = 1;
inline constexpr int32_t kAttlibRealKind = 2;
inline constexpr int32_t kAttlibIntegerKind = 3;

// What a read asks: kind is the family (attributes 16) plus the kind of
// result plus 1, never 0, so that 0 marks an empty entry.
struct AttlibMemoRead {
    int32_t kind = 0;
    int32_t subject = 0;
    int32_t property = 0;

    bool operator==(const AttlibMemoRead&) const = default;
};

constexpr AttlibMemoRead attlib_memo_read(bool attributes, int32_t kind, int32_t subject, int32_t property) {
    return {(attributes ? 16 : 0) + kind + 1, subject, property};
}

struct AttlibMemoEntry {
    AttlibMemoRead read;
    int32_t status = 0;
    int32_t word = 0;
};

// The memo's open-addressed table, at most half full so that a read finds its
// answer in one or two probes, as the reads see it: the table itself is the
// memo's own, kept in step with this view.
struct AttlibMemoView {
    const AttlibMemoEntry* entries = nullptr;  // none before the first answer kept
    std::size_t mask = 0;                      // the number of entries, a power of two, less 1
    uint32_t generation = 1;                   // one more each time the kept answers go
};

inline AttlibMemoView& attlib_memo_view() {
    static constinit AttlibMemoView record{};
    return record;
}

inline std::size_t attlib_memo_start(const AttlibMemoRead& read, std::size_t mask) {
    const uint64_t mixed = (uint64_t{static_cast<uint32_t>(read.subject)} << 32 | static_cast<uint32_t>(read.property)) ^
                           static_cast<uint64_t>(read.kind) << 27;
    return static_cast<std::size_t>((mixed * 0x9E3779B97F4A7C15u) >> 32) & mask;
}

// The kept answer, or none.
inline const AttlibMemoEntry* attlib_memo_find(const AttlibMemoRead& read) {
    const AttlibMemoView& view = attlib_memo_view();
    if (view.entries == nullptr) return nullptr;
    for (std::size_t at = attlib_memo_start(read, view.mask);; at = (at + 1) & view.mask) {
        const AttlibMemoEntry& entry = view.entries[at];
        if (entry.read == read) return &entry;
        if (entry.read.kind == 0) return nullptr;
    }
}

// Whether a read's routine would give its answer without a line of trace:
// the routines trace from level 1 of the dictionary's flag.
inline bool attlib_routines_untraced() { return trace_flag<kDictionaryFlag>() < 1; }

// The last answer an object that stands for an element type or an attribute
// had from the memo, kept in the object: its next read of the same property
// costs a few comparisons. It goes with the memo's generation.
struct AttlibLastAnswer {
    uint32_t generation = 0;
    int32_t property = 0;
    int32_t kind = 0;
    int32_t status = 0;
    int32_t word = 0;

    bool holds(int32_t asked, int32_t asked_kind) const {
        return property == asked && kind == asked_kind && generation == attlib_memo_view().generation;
    }
    void take(int32_t asked, int32_t asked_kind, const AttlibMemoEntry& entry) {
        *this = {attlib_memo_view().generation, asked, asked_kind, entry.status, entry.word};
    }
};

// Keeps the answer of a read not kept yet.
void attlib_memo_keep(const AttlibMemoRead& read, int32_t status, int32_t word);

// Every kept answer goes.
void attlib_memo_forget();

}  // namespace krv
