/*
 * Moves single 32-bit words between callers and open file tokens, going to the file only in whole
 * blocks. BWINIT or BRINIT binds a token to a slot through attach; the value routines find that
 * slot again through BRWSLT and pass each word through put_word or take_word, which call BWOUT or
 * BRDIN at the block's end. Writing must finish with BWEND, because the last words exist only in
 * the slot until then, while BREND merely frees the slot. The slots, the lookup cache and the last
 * error are one record shared by all tokens, with no locking here.
 */
#include "system/files/binary_files.h"

#include <algorithm>
#include <bit>
#include <string>

#include "runtime/trace/routine_trace.h"
#include "runtime/trace/value_tracers.h"
#include "system/files/file_records.h"
#include "system/files/file_tokens.h"
#include "system/process/error_exit.h"
#include "system/files/file_errors.h"

namespace krv {
namespace {

using Slot = BinaryBufferPool::Slot;

// Index 439. A slot's position stays within 0 to 439, because put_word and take_word transfer the
// block at this index instead of stepping past it.
constexpr int32_t kLastWord = kBinaryBlockWords - 1;
constexpr int32_t kWriteMode = 2;
constexpr int32_t kReadMode = 1;

// The slot (1 to 8) that holds the token, or 0. -1 marks a free slot and the
// empty cache, so it is never a token that has a slot.
int32_t BRWSLT(int32_t token) {
    // The cache saves the search when many values in a row go to one token. It holds the slot
    // number counted from 1, the same number this routine returns.
    BinaryBufferPool& pool = binary_buffer_pool();
    if (token == -1) return 0;
    if (token == pool.cached_token) return pool.cached_slot;
    for (int32_t k = 1; k <= kBinarySlotCount; ++k) {
        if (pool.slots[static_cast<std::size_t>(k - 1)].token == token) {
            pool.cached_token = token;
            pool.cached_slot = k;
            return k;
        }
    }
    pool.cached_token = -1;
    return 0;
}

// Needs k from 1 to 8, so slot 1 is slots[0]. The 0 that BRWSLT returns for no slot must be tested
// before coming here.
Slot& slot_number(int32_t k) { return binary_buffer_pool().slots[static_cast<std::size_t>(k - 1)]; }

// Marks the exit as an abort and leaves through the fatal exit. Returns only
// when the exit routine is in no-exit mode.
void BRWFAT(std::string_view routine, int32_t token) {
    MCFABT();
    // A token of 0 means that routine already holds the complete message, which is how attach
    // reports a full pool.
    if (token == 0) {
        SYFATL(routine);
        return;
    }
    SYFATL("Fatal BRW error in " + std::string(routine) + " writing to token" + std::to_string(token));
}

// The token's slot for a value routine; a token without one is fatal (null).
Slot* slot_for_values(std::string_view routine, int32_t token) {
    const int32_t k = BRWSLT(token);
    // If the fatal exit returns, the null result lets the value routines skip the transfer; the
    // reading ones then leave the caller's variable unchanged.
    if (k != 0) return &slot_number(k);
    BRWFAT(routine, token);
    return nullptr;
}

// Takes the error number from the pool, so last_error must be set before the call.
void report_transfer_failure(std::string_view where, int32_t token) {
    const int32_t error = binary_buffer_pool().last_error;
    MTRINT("Filing error ", error, true);
    MTRINT(where, token, true);
    MTRTXT(" - ", file_status(), true);
}

// Writes all 440 words whatever the position is, then restarts the slot at word 0 even after a
// failure, so the words of a failed block are not tried again.
void BWOUT(Slot& slot) {
    BinaryBufferPool& pool = binary_buffer_pool();
    pool.last_error = 0;
    // Reverses the slot's own copy, which stays reversed after the write. That does no harm:
    // put_word or the zero fill in BWEND replaces each word before the next write.
    if (slot.swap) SYSWAP(slot.block);
    if (!FHWSQN(slot.token, slot.block, kBinaryBlockWords)) {
        pool.last_error = FLERRN(" ", kWriteMode, slot.token, 0);
        report_transfer_failure(" in BWOUT, writing to token", slot.token);
    }
    slot.position = 0;
}

// Refills the slot and restarts it at word 0. last_error is cleared first and belongs to no single
// token, so a later transfer on another token replaces the error left here.
void BRDIN(Slot& slot) {
    BinaryBufferPool& pool = binary_buffer_pool();
    pool.last_error = 0;
    const bool read = FHRSQN(slot.token, slot.block, kBinaryBlockWords);
    slot.position = 0;
    if (read) {
        if (slot.swap) SYSWAP(slot.block);
        return;
    }
    pool.last_error = FLERRN(" ", kReadMode, slot.token, 0);
    report_transfer_failure(" in BRDIN, reading from token ", slot.token);
    // Clears old or partly read words, so that take_word hands out zeros after a failed read.
    slot.block.fill(0);
}

// Clearing the cache is required: otherwise BRWSLT would go on returning the freed slot for the
// old token.
void BRWEND(Slot& slot) {
    slot.token = -1;
    binary_buffer_pool().cached_token = -1;
}

// The slot already bound to the token, else the first free one; all taken is fatal.
Slot* attach(int32_t token, std::string_view refusal) {
    BinaryBufferPool& pool = binary_buffer_pool();
    const bool tracing = trace_flag<kBinaryFilesFlag>() > 1;
    int32_t chosen = 0;
    // The whole pool is searched for the token before a free slot is considered, so one token
    // cannot end up with two slots.
    for (int32_t k = 1; k <= kBinarySlotCount && chosen == 0; ++k) {
        if (slot_number(k).token == token) {
            chosen = k;
            if (tracing) MTRINT(" is reusing buffer ", k, true);
        }
    }
    for (int32_t k = 1; k <= kBinarySlotCount && chosen == 0; ++k) {
        if (slot_number(k).token == -1) {
            chosen = k;
            if (tracing) MTRINT(" is using new buffer ", k, true);
        }
    }
    if (chosen == 0) {
        BRWFAT(refusal, 0);
        return nullptr;
    }
    Slot& slot = slot_number(chosen);
    slot.token = token;
    pool.cached_token = token;
    pool.cached_slot = chosen;
    pool.last_error = 0;
    // Each attachment starts in native byte order, so BWSWAP has an effect only when called after
    // it.
    slot.swap = false;
    return &slot;
}

// The block goes out as soon as word 439 is stored, not when the next value arrives. After 440
// values the position is therefore 0 again and one block has been written.
void put_word(Slot& slot, int32_t word) {
    slot.block[static_cast<std::size_t>(slot.position)] = word;
    if (slot.position == kLastWord) {
        BWOUT(slot);
    } else {
        ++slot.position;
    }
}

// Refills as soon as word 439 is taken, before another value is asked for. The word is copied out
// first because BRDIN overwrites the block, and an error of that early read shows in BRWERR at
// once.
int32_t take_word(Slot& slot) {
    const int32_t word = slot.block[static_cast<std::size_t>(slot.position)];
    if (slot.position == kLastWord) {
        BRDIN(slot);
    } else {
        ++slot.position;
    }
    return word;
}

// Limits a caller's count to the span, as first() requires: for a span of 4, n = 10 gives 4 and n
// = -3 gives 0.
std::size_t count_of(int32_t n, std::size_t size) {
    return static_cast<std::size_t>(std::clamp<int64_t>(n, 0, static_cast<int64_t>(size)));
}

// Logicals are stored as reals, true as the bits of 1.0f (0x3F800000) and false as a zero word.
constexpr int32_t kTrueWord = std::bit_cast<int32_t>(1.0f);

}  // namespace

BinaryBufferPool& binary_buffer_pool() {
    static BinaryBufferPool pool;
    return pool;
}

void BINIT(int32_t mode) {
    const RoutineTrace<-kBinaryFilesFlag> trace("brw/BINIT");
    BinaryBufferPool& pool = binary_buffer_pool();
    if (mode > 0) {
        pool.last_error = 0;
        return;
    }
    // No block is written here, so words still waiting in a slot are dropped in both remaining
    // modes.
    for (Slot& slot : pool.slots) {
        slot.position = 0;
        if (mode < 0) {
            slot.token = -1;
            slot.swap = false;
        }
    }
    if (mode < 0) pool.cached_token = -1;
}

void BWINIT(int32_t token) {
    const RoutineTrace<-kBinaryFilesFlag> trace("brw/BWINIT");
    // A reused slot may keep a position from earlier use, so it is reset here; BRINIT leaves that
    // to BRDIN.
    if (Slot* slot = attach(token, "All BRW buffers in use in BWINIT")) slot->position = 0;
}

void BWIA(std::span<const int32_t> values, int32_t n, int32_t token) {
    const RoutineTrace<-kBinaryFilesFlag> trace("brw/BWIA");
    Slot* slot = slot_for_values("BWIA", token);
    if (slot == nullptr) return;
    for (int32_t value : values.first(count_of(n, values.size()))) put_word(*slot, value);
}

void BWINT(int32_t value, int32_t token) {
    const RoutineTrace<-kBinaryFilesFlag> trace("brw/BWINT");
    if (Slot* slot = slot_for_values("BWINT", token)) put_word(*slot, value);
}

void BWRA(std::span<const float> values, int32_t n, int32_t token) {
    const RoutineTrace<-kBinaryFilesFlag> trace("brw/BWRA");
    Slot* slot = slot_for_values("BWRA", token);
    if (slot == nullptr) return;
    for (float value : values.first(count_of(n, values.size()))) put_word(*slot, std::bit_cast<int32_t>(value));
}

void BWREAL(float value, int32_t token) {
    const RoutineTrace<-kBinaryFilesFlag> trace("brw/BWREAL");
    if (Slot* slot = slot_for_values("BWREAL", token)) put_word(*slot, std::bit_cast<int32_t>(value));
}

void BWLOG(bool value, int32_t token) {
    const RoutineTrace<-kBinaryFilesFlag> trace("brw/BWLOG");
    if (Slot* slot = slot_for_values("BWLOG", token)) put_word(*slot, value ? kTrueWord : 0);
}

void BWSWAP(int32_t token) {
    const RoutineTrace<-kBinaryFilesFlag> trace("brw/BWSWAP");
    // The flag acts on whole blocks in BWOUT, so words already waiting in the current block are
    // reversed too. Without a slot the call does nothing, unlike the value routines.
    if (const int32_t k = BRWSLT(token); k != 0) slot_number(k).swap = true;
}

void BWEND(int32_t token) {
    const RoutineTrace<-kBinaryFilesFlag> trace("brw/BWEND");
    const int32_t k = BRWSLT(token);
    if (k == 0) return;
    Slot& slot = slot_number(k);
    // Zeroes from the next free word on: after 441 values the position is 1, so words 1 to 439 are
    // cleared. After exactly 440 values the position is 0 and a block of zeros follows the full
    // one.
    std::fill(slot.block.begin() + slot.position, slot.block.end(), 0);
    BWOUT(slot);
    slot.position = 0;
    BRWEND(slot);
}

void BRINIT(int32_t token) {
    const RoutineTrace<-kBinaryFilesFlag> trace("brw/BRINIT");
    if (Slot* slot = attach(token, "All BRW buffers in use in BRINIT")) BRDIN(*slot);
}

void BRIA(std::span<int32_t> values, int32_t n, int32_t token) {
    const RoutineTrace<-kBinaryFilesFlag> trace("brw/BRIA");
    Slot* slot = slot_for_values("BRIA", token);
    if (slot == nullptr) return;
    for (int32_t& value : values.first(count_of(n, values.size()))) value = take_word(*slot);
}

void BRINT(int32_t& value, int32_t token) {
    const RoutineTrace<-kBinaryFilesFlag> trace("brw/BRINT");
    if (Slot* slot = slot_for_values("BRINT", token)) value = take_word(*slot);
}

void BRRA(std::span<float> values, int32_t n, int32_t token) {
    const RoutineTrace<-kBinaryFilesFlag> trace("brw/BRRA");
    Slot* slot = slot_for_values("BRRA", token);
    if (slot == nullptr) return;
    for (float& value : values.first(count_of(n, values.size()))) value = std::bit_cast<float>(take_word(*slot));
}

void BRREAL(float& value, int32_t token) {
    const RoutineTrace<-kBinaryFilesFlag> trace("brw/BRREAL");
    if (Slot* slot = slot_for_values("BRREAL", token)) value = std::bit_cast<float>(take_word(*slot));
}

void BRLOG(bool& value, int32_t token) {
    const RoutineTrace<-kBinaryFilesFlag> trace("brw/BRLOG");
    // Compared as a real, so any nonzero value counts as true and a negative zero as false.
    if (Slot* slot = slot_for_values("BRLOG", token)) value = std::bit_cast<float>(take_word(*slot)) != 0.0f;
}

void BREND(int32_t token) {
    const RoutineTrace<-kBinaryFilesFlag> trace("brw/BREND");
    if (const int32_t k = BRWSLT(token); k != 0) BRWEND(slot_number(k));
}

int32_t BRWERR() { return binary_buffer_pool().last_error; }

bool binary_buffer_attached(int32_t token) { return BRWSLT(token) != 0; }

}  // namespace krv
