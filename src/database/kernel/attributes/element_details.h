#pragma once
// Element definitions and skeletons of an open template, read from its file on
// first use (into the template's locns, database_blocks.h) and kept until the
// template closes.
#include <cstdint>
#include <span>

namespace krv {

// The words of an element type in the template of that type: which 0 gives the
// definition (second empty), any other the element skeleton and the da
// skeleton. Errors: 519 template not open; 3 "Element type is %s" not in it;
// 38 "2GED:..." a failed read; 106 memory; 406 naming the check for a
// definition whose own counts and list positions do not fit inside it. The
// words stay valid until the template closes.
bool db2_get_element_details(int32_t template_type, int32_t element_type, int32_t which,
                             std::span<const int32_t>& first, std::span<const int32_t>& second);

// The definition of an element type in the template of database dbno, or with
// dbno 0 (or not found there) in the first open template that has it. Error 3
// "Element type is %s" when none has it.
bool db2_get_element_definition(int32_t dbno, int32_t element_type,
                                std::span<const int32_t>& definition);

}  // namespace krv
