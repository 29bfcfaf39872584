#pragma once
// Work passed between the files of an extract chain as whole sessions: a
// flush carries the saved work of the working extract up into its owning
// extract (every change, or only or all but those of listed primary
// elements) and may then refresh the working extract from the result; a
// flush from a local extract does the same inside the working extract, from
// its working state onto the state it was based on; a refresh brings the
// working extract up to its owning extract's newest session, and an abandon
// throws its changes away. Each runs as a merge of the kernel's merge context
// and ends with a session page whose kind records what happened.
//
// Every function answers true on success and false with the kernel error
// set; refused elements are in the error list (576).
#include <cstdint>
#include <span>

#include "database/kernel/merge/merge_context.h"

namespace krv {

// Error codes of the flushes beside the layers' own.
inline constexpr int32_t kDb5FlushChainBroken = 613;
inline constexpr int32_t kDb5FlushRefusedBefore = 631;
inline constexpr int32_t kDb5ClaimedNotAbandoned = 598;

// Kinds of db5_refresh_abandon.
inline constexpr int32_t kDb5AbandonListed = 0;
inline constexpr int32_t kDb5RefreshFromOwner = 1;
inline constexpr int32_t kDb5AbandonAll = 2;

// Makes the newest saved session of the working extract the working
// version, the file held for writing, and the base version's block: the
// session before sesno (0: the newest) names it.
bool db5_prepare_for_flush_refresh(int32_t dbno, Db5MergeList list, int32_t count, int32_t sesno);

// What a flush is asked for. source_extract 0: the working extract;
// expected_base 0: no check of the owning extract's session chain.
struct Db5FlushRequest {
    int32_t dbno = 0;
    std::span<const int32_t> comment;
    int32_t primary_flag = 0;  // session word 11
    int32_t mode = kDb5MergeEverything;
    bool refresh = false;
    Db5MergeList list;
    int32_t count = 0;
    int32_t source_extract = 0;
    int32_t sesno = 0;
    int32_t expected_base = 0;
};

bool db5_flush(const Db5FlushRequest& request);

// first and second: word 510 of the working session before and of the new
// working session after.
bool db5_flush_from_local_ext(int32_t dbno, std::span<const int32_t> comment, int32_t primary_flag, int32_t mode,
                              Db5MergeList list, int32_t count, int32_t& first, int32_t& second);

// kind kDb5AbandonListed, kDb5RefreshFromOwner or kDb5AbandonAll; extno: the
// extract refreshed (0: the working one).
bool db5_refresh_abandon(int32_t dbno, std::span<const int32_t> comment, int32_t kind, int32_t primary_flag,
                         Db5MergeList list, int32_t count, int32_t extno);

// Resets the base of the working extract after a flush that failed; sesno 0
// or less: the base is found from the owning extract's session chain.
bool db5_undo_flush_from_local_ext(int32_t dbno, int32_t sesno);

}  // namespace krv
