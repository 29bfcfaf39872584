#pragma once
// An element seen in several versions of one database (the versions of the
// merge context or any other blocks of it): whether it differs between two of
// them, the merge of the attributes that the user changed into the target,
// the removal from the target of what a gone element left there, and the
// members that one side added under an element the other side deleted.
// Each answers true on success and false with the kernel error set; each
// makes the blocks it works in current and leaves the last one current.
#include <cstdint>
#include <span>

#include "database/kernel/merge/merge_context.h"

namespace krv {

// Whether the element differs between the first (earlier) and the second
// version: record type and owner, attributes, user-defined and special
// attributes, the rows of its table attributes, and members. skip leaves out
// descriptors with word 6 set; non_primary compares only the members that are
// not primary. changed is 1 when anything differs, else 0.
bool db4_compare_el_versions(int32_t dbno, std::span<const int32_t, 2> reference,
                             const Db5Version& first, const Db5Version& second, bool skip,
                             bool non_primary, int32_t& changed);

// Writes into the target every attribute of the element whose working value
// differs from the base value; the others keep the target's value.
bool db4_merge_changed_atts(std::span<const int32_t, 2> reference, int32_t dbno,
                            const Db5Version& base, const Db5Version& working,
                            const Db5Version& target);

// Removes from the target the table rows of the element's table attributes
// (as the base had them) and its entry in its owner's members list.
bool db4_ensure_el_entries_gone(std::span<const int32_t, 2> reference, int32_t dbno,
                                const Db5Version& base, const Db5Version& target);

// For an element of the first version that the other side deleted, records
// 562 naming the element once for every member the second version added
// under it.
bool db4_el_created_under_deleted_el(std::span<const int32_t, 2> reference, int32_t dbno,
                                     const Db5Version& first, const Db5Version& second);

}  // namespace krv
