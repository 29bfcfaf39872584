/*
 * One static record serves every caller; its maps are dropped at the first usable call after the
 * generation changes, so fetch the pointer afresh for each read.
 */
#include "model/elements/wrappers/wrapper_kept_reads.h"

#include "database/objects/db_kept_reads.h"

namespace krv {

WrapperKeptReads* wrapper_kept_reads() {
    static WrapperKeptReads kept;
    if (!DB_KeptReads::usable()) return nullptr;
    if (const uint64_t generation = DB_KeptReads::generation(); generation != kept.generation) {
        kept.movable.clear();
        kept.host_frames.clear();
        kept.branch_frames.clear();
        kept.generation = generation;
    }
    return &kept;
}

}  // namespace krv
