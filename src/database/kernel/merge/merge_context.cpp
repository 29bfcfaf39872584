// The merge list tests and the version switch that every merge operation
// shares.
#include "database/kernel/merge/merge_context.h"

#include <algorithm>

#include "database/kernel/merge/version_steps.h"

namespace krv {

bool db5_merge_list_holds(Db5MergeList list, int32_t count, std::span<const int32_t, 2> reference) {
    const auto entries = std::min<std::size_t>(list.size() / 2, count > 0 ? static_cast<std::size_t>(count) : 0);
    for (std::size_t i = 0; i < entries; ++i) {
        if (list[2 * i] == reference[0] && list[2 * i + 1] == reference[1]) return true;
    }
    return false;
}

bool db5_taken_by_merge_list(Db5MergeList list, int32_t count, std::span<const int32_t, 2> reference) {
    const bool empty = count <= 0;
    if (db5_merge_context().mode == kDb5MergeUnlisted) {
        return !empty && !db5_merge_list_holds(list, count, reference);
    }
    return empty || db5_merge_list_holds(list, count, reference);
}

bool db5_excluded_by_merge_list(Db5MergeList list, int32_t count, std::span<const int32_t, 2> reference) {
    switch (db5_merge_context().mode) {
        case kDb5MergeListed: return !db5_merge_list_holds(list, count, reference);
        case kDb5MergeUnlisted: return db5_merge_list_holds(list, count, reference);
        default: return false;
    }
}

bool db5_make_version_current(const Db5Version& version) {
    return db5_version_current(db5_merge_context().dbno, version);
}

}  // namespace krv
