#pragma once
// Copies every page of a table changed since the last save (on a temporary
// page) to new pages of the file in direct update mode, children before
// their parents; new_root is the copy of the root. The table itself keeps
// its pages.
#include <cstdint>
#include <span>

namespace krv {

bool db5_copy_changed_table_pages(int32_t dbno, std::span<const int32_t, 2> root, std::span<int32_t, 2> new_root);

}  // namespace krv
