#pragma once
// The merge of a user's working version of a multiwrite database into the
// newest session of its file: the save and the refresh that carry the work
// over, the quit that gives back what the work held, and the steps that the
// flushes between extracts share (tables, element changes, claims of deleted
// primary elements). Every step works in the versions of the kernel's one
// merge context and answers true on success, false with the kernel error set.
// Implemented in the files of this folder.
#include <cstdint>
#include <span>

#include "database/kernel/merge/merge_context.h"

namespace krv {

// Error codes of the merge beside the layers' own.
inline constexpr int32_t kDb5CreatedTypeDiffers = 569;

// Who runs a merge step: the multiwrite save or refresh, a flush into the
// owning extract, a flush from a local extract, and the merge back into the
// working extract after a flush with refresh or an abandon.
inline constexpr int32_t kDb5MergeMultiwrite = 0;
inline constexpr int32_t kDb5MergeFlush = 1;
inline constexpr int32_t kDb5MergeLocalFlush = 2;
inline constexpr int32_t kDb5MergeBack = 3;

// What the save or refresh of one multiwrite database asks for.
struct Db5MergeRequest {
    int32_t dbno = 0;
    int32_t sesno = 0;                  // the session to make; 0 the next one
    std::span<const int32_t> comment;   // at most 128 words are kept
    int32_t primary_flag = 0;           // word 11 of the session page
    int32_t refresh = 0;                // 0 save, 1 refresh
};

bool db5_multiwrite_merge_work(const Db5MergeRequest& request);

// Puts back the index entries of the elements the work deleted and releases
// every claim of the database (release-all mode 2).
bool db5_multiwrite_quit(int32_t dbno);

// Merges one user table's changes from the working version into the target.
bool db5_merge_tables(int32_t table, int32_t kind, Db5MergeList list, int32_t count);

// Merges every element that the working version created, changed or deleted.
bool db5_merge_element_changes(int32_t kind, Db5MergeList list, int32_t count);

// Removes from the target's claim table the entries of the primary elements
// that the working version deleted, as far as the list selects them.
bool db5_delete_primary_els(Db5MergeList list, int32_t count);

// Whether the change of the element (read in the base version when use_base)
// is selected by the merge mode and list; under merge mode 1 needed is left
// as it is. No primary ancestor: 565.
bool db5_is_merge_needed(std::span<const int32_t, 2> reference, bool use_base, Db5MergeList list,
                         int32_t count, bool& needed);

// Merges one element that the working version has; merge_flag 0 carries its
// members-list changes only.
bool db5_merge_user_element(std::span<const int32_t, 2> reference, int32_t merge_flag, int32_t kind,
                            Db5MergeList list, int32_t count);

}  // namespace krv
