#pragma once
// The kernel's error state as its callers see it: the error code, its detail
// text, the ring of the last five interface calls and one saved copy of all
// three. This is the only home of the kernel's error code and text: kernel
// functions set them through db_set_error, and the kernel's control record
// reads them here rather than keeping its own.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

inline constexpr int32_t kDbRingSlots = 5;
inline constexpr std::size_t kDbErrorTextSize = 512;  // zero-terminated
inline constexpr std::size_t kDbSavedTextSize = 128;

// One recorded interface call.
struct DbCallSlot {
    int32_t operation = 0;               // index in db_operation_names
    std::array<int32_t, 2> reference{};  // current element when the call began; 0/0 none
};

struct DbCallRing {
    std::array<DbCallSlot, kDbRingSlots> slots{};
    int32_t position = -1;  // the newest slot; -1 before the first call

    // The slot of the call j calls before the newest (0: the newest itself).
    // Before the first call this walks the untouched zero slots.
    const DbCallSlot& back(int32_t j) const {
        const int32_t index = ((position + kDbRingSlots - j) % kDbRingSlots + kDbRingSlots) %
                              kDbRingSlots;
        return slots[static_cast<std::size_t>(index)];
    }

    // Moves the position on to the slot that the next call overwrites: the
    // step modulo 5, as a compare, since every kernel call pays it.
    DbCallSlot& advance() {
        position = position + 1 < kDbRingSlots ? position + 1 : 0;
        return slots[static_cast<std::size_t>(position)];
    }
};

// The copy that DSVERR writes and DRSERR reads back; one level only.
struct DbSavedError {
    int32_t code = 0;
    std::array<char, kDbSavedTextSize> text{};  // the first bytes of the detail text
    DbCallRing ring;
};

// A detail text written when it is first read rather than when the error is
// set: a read of an attribute an element does not hold fails on every checked
// put, and its caller clears the error unread. The writer gets the words kept.
struct DbDeferredDetail {
    void (*write)(const DbDeferredDetail& detail, std::span<char> text) = nullptr;  // null: none
    const char* prefix = "";
    int32_t first = 0;
    int32_t second = 0;
};

struct DbErrorState {
    int32_t db_error_code = 0;  // 0: no error pending
    // Read it through db_error_detail or db_error_text_copy, which write a
    // deferred text first.
    std::array<char, kDbErrorTextSize> db_error_text{};
    DbDeferredDetail deferred;
    DbCallRing db_call_ring;
    DbSavedError saved;
};

// Constant-initialised, so every call of the process, however early, finds it
// ready and pays one address load for it.
inline DbErrorState& db_error_state() {
    static constinit DbErrorState record{};
    return record;
}

// The error code: 0 when no error is pending.
inline int32_t db_last_error() { return db_error_state().db_error_code; }

// The detail text, empty when there is none.
std::string_view db_error_detail();

// Whether the detail text names a file that the file layer found in use by
// another process (its status FIU): a refusal that ends when the other
// process lets the file go.
bool db_error_file_in_use();

// Sets the error code; the detail text stays as it is.
void db_set_error(int32_t code);
// The same, answering false: the end of a check that refuses.
inline bool db_refuse(int32_t code) {
    db_set_error(code);
    return false;
}

// Sets the error code and writes the detail text in the printf manner, cut to
// the field (511 characters).
[[gnu::format(printf, 2, 3)]] void db_set_error(int32_t code, const char* format, ...);
// Sets the error code with a detail text that the writer makes from the
// prefix and the two words when the text is read.
void db_set_error_deferred(int32_t code, const DbDeferredDetail& detail);
// The detail text as it stands, a deferred one written; and the code and text
// put back from such a copy.
std::array<char, kDbErrorTextSize> db_error_text_copy();
void db_restore_error(int32_t code, const std::array<char, kDbErrorTextSize>& text);
// Empties the detail text, leaving the code.
void db_forget_error_text();

// Clears the error: code 0, detail text empty, and the error callback told with
// code 0, " ", length 1 and the reference -1/-1, so that the routine layer's
// error word follows. No trace call, no ring step, no pending-error test.
void db_clear_error();

// The detail text into a caller's field: as much of it as fits, the rest blank.
void DGTERS(std::span<char> text);

// Moves the error code, the first 128 bytes of the detail text and the ring
// aside and clears the error (DSVERR), and brings them back (DRSERR). The error
// and trace callbacks bracket their own interface calls with the pair.
void DSVERR();
void DRSERR();

}  // namespace krv
