#pragma once
// The three-way merge of one element (base, working and target version of
// the merge database): the user's members-list changes replayed on the
// target's list, then the record, taken whole from the working version or
// merged attribute by attribute. And the three operations with which a
// partial merge (merge mode 2 or 3) keeps the members lists of created and
// deleted elements in step with the elements the merge list lets through.
//
// Each answers true on success and false with the kernel error set. The
// target element's record and lists change in memory only; the save of the
// target version writes them.
#include <cstdint>
#include <span>

#include "database/kernel/merge/merge_context.h"

namespace krv {

// Merges the element, which must exist in the working and the target version
// (10 when not). merge_flag 1 merges its own change; 0 carries only the list
// changes of members selected in their own right. The database's current
// element stacks are destroyed when it succeeds and when the attribute merge
// fails.
bool db4_merge_user_element(std::span<const int32_t, 2> reference, int32_t merge_flag, int32_t dbno,
                            const Db5Version& base, const Db5Version& working,
                            const Db5Version& target, int32_t mode, Db5MergeList list,
                            int32_t count);

// Whether a list change concerning the member applies: a primary member
// (primary word not 0) when the merge list selects it (use_base: as the base
// version has it), any other member when merge_flag is 1. changed is 1 or 0.
bool db4_should_el_be_changed(std::span<const int32_t, 2> member, int32_t merge_flag,
                              int32_t primary, bool use_base, Db5MergeList list, int32_t count,
                              int32_t& changed);

// After an element created in the working version was merged: removes from
// its target members list the primary members that the merge list leaves out.
bool db4_remove_els_from_mem_list_for_ins(std::span<const int32_t, 2> reference, int32_t dbno,
                                          Db5MergeList list, int32_t count,
                                          const Db5Version& working, const Db5Version& target,
                                          int32_t mode);

// For an element deleted in the working version whose deletion the merge
// leaves out: removes from its target members list the primary members that
// the merge list takes. The walk ends at the first member the working version
// lacks.
bool db4_remove_els_from_mem_list_for_del(std::span<const int32_t, 2> reference, int32_t dbno,
                                          Db5MergeList list, int32_t count,
                                          const Db5Version& working, const Db5Version& target,
                                          int32_t mode);

// For an element created in the working version and left out of the merge
// (merge mode 3): inserts into its target members list each primary member of
// its working list that the non-empty merge list does not hold, after the
// nearest earlier working member that the target list holds.
bool db4_insert_els_into_mem_list(std::span<const int32_t, 2> reference, int32_t dbno,
                                  Db5MergeList list, int32_t count, const Db5Version& working,
                                  const Db5Version& target);

}  // namespace krv
