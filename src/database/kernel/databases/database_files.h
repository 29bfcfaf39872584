#pragma once
// Writing new database files and changing the header pages of existing ones,
// on files the caller has opened. No database block is needed.
// Implemented in new_master.cpp, new_extract.cpp, header_changes.cpp.
#include <cstdint>
#include <span>

namespace krv {

inline constexpr int32_t kDb2CreatorArrayLimit = 53;

// A new master file on token; with an existing file (old_token, old_extno
// above 0) the new master is placed above it and the old file becomes its
// extract. -1, -1 for none.
bool db2_create_master(int32_t dbno, int32_t token, int32_t extno, int32_t old_token,
                       int32_t old_extno, int32_t template_type, int32_t access,
                       std::span<const int32_t> array, int32_t n);

// A new extract file on token below the parent's session parent_sesno (0 for
// its newest). The parent's child list is not changed.
bool db2_create_extract(int32_t dbno, int32_t parent_token, int32_t parent_extno,
                        int32_t parent_sesno, int32_t token, int32_t extno, int32_t variant,
                        std::span<const int32_t> array, int32_t n);

// Appends child to the child list of the file on token.
bool db2_insert_extract(int32_t dbno, int32_t token, int32_t extno, int32_t child);

// Changes the access kind (item "ACCESS") or the NAC count (item "NACCNT").
bool db2_modify_header_page(int32_t dbno, int32_t extno, int32_t token, int32_t item,
                            int32_t value);

}  // namespace krv
