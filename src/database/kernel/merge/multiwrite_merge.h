#pragma once
// The multiwrite branches of save, refresh and quit: merging the work with
// what others saved meanwhile (mode 0 save, 1 refresh), and undoing the
// work's claims on quit. Answer true on success, false with the kernel error
// set. Stand-ins in pending.cpp until the merge is built.
#include <cstdint>
#include <span>

namespace krv {

bool db5_multiwrite_merge_work(int32_t dbno, int32_t extno, int32_t sesno,
                               std::span<const int32_t> comment, int32_t primary_flag,
                               int32_t mode);
bool db5_multiwrite_quit(int32_t dbno);

}  // namespace krv
