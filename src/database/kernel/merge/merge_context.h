#pragma once
// The merge context: the kernel's one record of the three versions of a
// database that a merge and its checks look at, and what part of the work is
// merged. The caller of a merge fills it before the checks; every merge
// operation reads it. A version is a database block of the merge database,
// named by its extract and session number.
#include <array>
#include <cstdint>
#include <span>

namespace krv {

struct Db5Version {
    int32_t extno = 0;
    int32_t sesno = 0;
};

// Merge modes: every change; only the changes of the primary elements in the
// merge list; every change except those.
inline constexpr int32_t kDb5MergeEverything = 1;
inline constexpr int32_t kDb5MergeListed = 2;
inline constexpr int32_t kDb5MergeUnlisted = 3;

// Check kinds of db5_is_merge_allowed: multiwrite save, flush to the owning
// extract, and the two refreshes that abandon changes.
inline constexpr int32_t kDb5CheckSave = 0;
inline constexpr int32_t kDb5CheckFlush = 1;
inline constexpr int32_t kDb5CheckRefresh = 2;
inline constexpr int32_t kDb5CheckAbandon = 3;

struct Db5MergeContext {
    int32_t dbno = 0;     // the merge database, 1 to 8191
    Db5Version working;   // the user's own block (selectors 0 and 1)
    Db5Version base;      // the saved session the work started from
    Db5Version target;    // the version the changes go into
    int32_t mode = kDb5MergeEverything;
};

inline Db5MergeContext& db5_merge_context() {
    static constinit Db5MergeContext record{};
    return record;
}

// A merge list: count element references of two words each. The span may hold
// more words than count covers; only the first 2 x count are the list.
using Db5MergeList = std::span<const int32_t>;

// Whether the list holds the reference.
bool db5_merge_list_holds(Db5MergeList list, int32_t count, std::span<const int32_t, 2> reference);

// Taken by the list: under mode 3, a non-empty list that does not hold the
// element; under the other modes, an empty list or one that holds it.
bool db5_taken_by_merge_list(Db5MergeList list, int32_t count, std::span<const int32_t, 2> reference);

// Excluded by the list: under mode 2 not held, under mode 3 held; under mode 1
// never.
bool db5_excluded_by_merge_list(Db5MergeList list, int32_t count, std::span<const int32_t, 2> reference);

// Makes the version's block of the merge database current.
bool db5_make_version_current(const Db5Version& version);

}  // namespace krv
