#pragma once
// The calls of both families that carry work between the files of an
// extract chain (see saving/extract_flush.h). The routine layer's leave a
// failure in the kernel error; the object layer's answer 1 on success and 0
// when the kernel error is set afterwards. A list holds count references of two
// words; a flush of only, or all but, the listed elements with no list
// flushes everything. The comment is packed text; primary_flag goes to word
// 11 of the session page written.
#include <cstdint>
#include <span>

namespace krv {

// Routine layer, with the arguments of the object layer's calls below.
void DFLSH(int32_t dbno, std::span<const int32_t> comment, int32_t primary_flag, std::span<const int32_t> list,
           int32_t count);
void DFLAB(int32_t dbno, std::span<const int32_t> comment, int32_t primary_flag, std::span<const int32_t> list,
           int32_t count);
void DEOFL(int32_t dbno, std::span<const int32_t> comment, int32_t primary_flag, std::span<const int32_t> list,
           int32_t count, int32_t source_extract, int32_t sesno, int32_t expected_base);
void DEOFAB(int32_t dbno, std::span<const int32_t> comment, int32_t primary_flag, std::span<const int32_t> list,
            int32_t count, int32_t source_extract, int32_t sesno, int32_t expected_base);
void DEXFL(int32_t dbno, std::span<const int32_t> comment, int32_t primary_flag, std::span<const int32_t> list,
           int32_t count, int32_t& first, int32_t& second);
void DEXFAB(int32_t dbno, std::span<const int32_t> comment, int32_t primary_flag, std::span<const int32_t> list,
            int32_t count, int32_t& first, int32_t& second);
void DRFDB(int32_t dbno, std::span<const int32_t> comment, int32_t primary_flag, int32_t extno);
void DABAND(int32_t dbno, std::span<const int32_t> comment, int32_t primary_flag, std::span<const int32_t> list,
            int32_t count);
void DABDB(int32_t dbno, std::span<const int32_t> comment, int32_t primary_flag);
void DUNDFF(int32_t dbno, int32_t sesno);
void DUDFUP(int32_t dbno);

// Object layer.
// Into the owning extract, then the working extract refreshed from it.
int32_t db_flush(int32_t dbno, std::span<const int32_t> comment, int32_t primary_flag,
                 std::span<const int32_t> list, int32_t count);
int32_t db_flush_all_but(int32_t dbno, std::span<const int32_t> comment, int32_t primary_flag,
                         std::span<const int32_t> list, int32_t count);
// Into the owning extract only, the work of source_extract's session sesno,
// which rests on expected_base (0: no check).
int32_t db_flush_to_owning_ext(int32_t dbno, std::span<const int32_t> comment, int32_t primary_flag,
                               std::span<const int32_t> list, int32_t count, int32_t source_extract,
                               int32_t sesno, int32_t expected_base);
int32_t db_flush_all_but_to_owning_ext(int32_t dbno, std::span<const int32_t> comment, int32_t primary_flag,
                                       std::span<const int32_t> list, int32_t count, int32_t source_extract,
                                       int32_t sesno, int32_t expected_base);
// Inside the working extract; first and second as db5_flush_from_local_ext.
int32_t db_flush_from_local_ext(int32_t dbno, std::span<const int32_t> comment, int32_t primary_flag,
                                std::span<const int32_t> list, int32_t count, int32_t& first, int32_t& second);
int32_t db_flush_all_but_from_local_ext(int32_t dbno, std::span<const int32_t> comment, int32_t primary_flag,
                                        std::span<const int32_t> list, int32_t count, int32_t& first,
                                        int32_t& second);
int32_t db_refresh_db(int32_t dbno, std::span<const int32_t> comment, int32_t primary_flag, int32_t extno);
// The listed elements' work; with no list all of it.
int32_t db_abandon(int32_t dbno, std::span<const int32_t> comment, int32_t primary_flag,
                   std::span<const int32_t> list, int32_t count);
int32_t db_abandon_db(int32_t dbno, std::span<const int32_t> comment, int32_t primary_flag);
int32_t db_undo_failed_flush(int32_t dbno, int32_t sesno);
int32_t db_undo_flush_using_parent(int32_t dbno);

}  // namespace krv
