#pragma once
// Whether the work of the merge context's working version may be merged into
// its target: names taken twice, members created under elements the other
// side deleted, and, for a merge list, elements it would separate. Each
// refused element goes to the kernel error list (claim value 0) and the
// checks go on; a kernel failure ends them with its own error.
#include <cstdint>
#include <span>

#include "database/kernel/merge/merge_context.h"

namespace krv {

inline constexpr int32_t kDb5NameClash = 561;
inline constexpr int32_t kDb5CreatedUnderDeleted = 562;
inline constexpr int32_t kDb5NoPrimaryOwner = 565;
inline constexpr int32_t kDb5MergeRefused = 576;
inline constexpr int32_t kDb5PrimaryOwnerMoved = 582;
inline constexpr int32_t kDb5OwnerNotMerged = 585;
inline constexpr int32_t kDb5MemberNotMerged = 586;

// Runs every check. False with 576 when any element was recorded, else with
// the failure's error.
bool db5_is_merge_allowed(Db5MergeList list, int32_t count, int32_t check_kind);

// The checks, each true when it ran (having recorded or not), false only on a
// kernel failure.
bool db5_check_for_name_clash(Db5MergeList list, int32_t count, int32_t check_kind);
bool db5_check_reflist_for_del_el(std::span<const int32_t, 2> reference, Db5MergeList list,
                                  int32_t count, int32_t check_kind);
bool db5_check_reflist_for_ins_el(std::span<const int32_t, 2> reference, Db5MergeList list,
                                  int32_t count, int32_t check_kind);
bool db5_check_reflist_for_moved_el(std::span<const int32_t, 2> reference, Db5MergeList list,
                                    int32_t count, int32_t check_kind);

}  // namespace krv
