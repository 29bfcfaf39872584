#pragma once
// Steps that the merge operations repeat in every version they look at:
// going to an element in a version, reading its index entry there, and
// passing over the errors that a step treats as an answer (no such element
// kDb4BadReference, attribute kDb4AttributeNotValid, table kDb2NoSuchTable,
// entry kDb3NotFound).
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "database/kernel/current_element/current_element_stacks.h"
#include "database/kernel/elements/reference_cache.h"
#include "database/kernel/merge/merge_context.h"
#include "database/kernel/sessions/session_files.h"
#include "database/kernel/tables/kernel_tables.h"

namespace krv {

// True when ok, or when the error standing is one of codes, which is then
// forgotten; false with any other error.
bool db5_unless_one_of(bool ok, std::initializer_list<int32_t> codes);

// Makes the block of the version of database dbno current.
bool db5_version_current(int32_t dbno, const Db5Version& version);

// Makes the version's block current and then the element current (kDb4GoTo)
// or pushed (kDb4Push) there.
bool db5_element_in_version(int32_t dbno, const Db5Version& version, std::span<const int32_t, 2> reference,
                            int32_t mode);

// The same, answering present false (the error forgotten) when the version
// has no such element.
bool db5_element_if_in_version(int32_t dbno, const Db5Version& version, std::span<const int32_t, 2> reference,
                               int32_t mode, bool& present);

// The element's index entry (its record address) in the version; present
// false when it has none.
bool db5_index_entry_in_version(int32_t dbno, const Db5Version& version, std::span<const int32_t, 2> reference,
                                std::array<int32_t, 2>& address, bool& present);

// The primary word of the current element's type.
bool db5_ce_is_primary(bool& primary);

}  // namespace krv
