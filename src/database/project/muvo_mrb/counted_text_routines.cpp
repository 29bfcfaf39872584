/*
 * Wraps the kernel's name table and text attribute calls for texts that carry their length in word
 * 0. A counted text is checked before the kernel is called, and a bad one sets KERROR and returns
 * at once. After the kernel call, finish moves the pending error into KERROR. Routines that are
 * given an element to work on make their call inside a Positioned scope, which must close before
 * finish runs, because its destructor moves the kernel back and still needs the error pending.
 */
#include "database/project/muvo_mrb/counted_text_routines.h"

#include <algorithm>
#include <array>
#include <optional>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/table_calls.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/muvo_mrb/kernel_error_word.h"
#include "database/project/name_table.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {

namespace {

constexpr int32_t kOwnReference = name_code("REF");
// Kernel error codes, apart from the 23 to 30 that callers see: the first steers Positioned, the
// other two are translated by finish.
constexpr int32_t kNoCurrentElement = 538;
constexpr int32_t kEntryPresent = 529;
constexpr int32_t kEntryAbsent = 534;

using Trace = RoutineTrace<kDatabaseInterfaceFlag>;

// Takes the kernel's error away, translates it and leaves it in KERROR.
void finish(int32_t translated_from = 0, int32_t translated_to = 0) {
    int32_t code = db_last_error();
    if (code != 0) {
        db_clear_error();
    }
    // With the default arguments nothing is translated, since a code of 0 never gets past the
    // first test.
    if (code != 0 && code == translated_from) {
        code = translated_to;
    }
    // Runs for code 0 as well, so a success replaces whatever an earlier routine left in KERROR.
    KERSET(code);
}

// The characters of a counted text: words 1 to its length, or nothing when the
// length is not positive or goes beyond the capacity or the array.
std::optional<std::span<const int32_t>> counted_characters(std::span<const int32_t> text, int32_t capacity) {
    if (text.empty() || capacity <= 0) {
        return std::nullopt;
    }
    const int32_t length = text[0];
    // Word 0 takes one place of the array: capacity 10 with 8 words leaves room for 7 characters,
    // and a length of 8 is refused.
    const auto room = static_cast<int32_t>(std::min<std::size_t>(static_cast<std::size_t>(capacity), text.size() - 1));
    if (length <= 0 || length > room) {
        return std::nullopt;
    }
    return text.subspan(1, static_cast<std::size_t>(length));
}

// Both words must be 0; a single zero word still counts as a reference.
bool is_null(std::span<const int32_t, 2> reference) { return reference[0] == 0 && reference[1] == 0; }

// Brings the given element under the kernel for the work of one routine, and
// the caller's current element back afterwards with the work's error kept.
class Positioned {
public:
    explicit Positioned(std::span<const int32_t, 2> reference) {
        std::array<int32_t, 2> current{};
        DGETF(kOwnReference, current);
        const int32_t code = db_last_error();
        // Without a current element there is nothing to come back to, so saved_ stays false and
        // the given element remains current.
        if (code == kNoCurrentElement) {
            db_clear_error();
            DGOTO(reference);
        } else if (code != 0) {
            // The error stays pending, which makes ready() false and lets finish report it.
            return;
        } else if (current[0] != reference[0] || current[1] != reference[1]) {
            DSAVE(stack_);
            if (db_last_error() != 0) {
                return;
            }
            // Set before the move, so that the saved position is restored even when DGOTO fails.
            saved_ = true;
            DGOTO(reference);
        }
    }
    ~Positioned() {
        if (saved_) {
            // The work's error is put aside first, because the clear after DRESTO would wipe it;
            // an error of the restore itself is dropped.
            DSVERR();
            DRESTO(stack_);
            db_clear_error();
            DRSERR();
        }
    }
    Positioned(const Positioned&) = delete;
    Positioned& operator=(const Positioned&) = delete;

    // The element is current and no error stands in the way.
    bool ready() const { return db_last_error() == 0; }

private:
    int32_t stack_ = 0;
    bool saved_ = false;
};

}  // namespace

void DDECOD(std::span<const int32_t, 2> reference, std::span<int32_t> name, int32_t capacity) {
    const Trace trace("muvo_mrb/DDECOD");
    if (capacity <= 0 || name.empty()) {
        KERSET(kCountedTextNoRoom);
        return;
    }
    if (is_null(reference)) {
        KERSET(kCountedTextNoName);
        return;
    }
    {
        const Positioned positioned(reference);
        if (positioned.ready()) {
            // Word 0 goes in as the room and is read afterwards as the length. Capacity 20 with an
            // array of 9 words goes in as 8.
            name[0] = std::min(capacity, static_cast<int32_t>(name.size() - 1));
            DGTNTA(kNameTable, name.subspan(1), name[0]);
        }
    }
    // A fixed name that was never given reads as an empty text.
    if (db_last_error() == 0 && name[0] == 0) {
        KERSET(kCountedTextNoName);
        return;
    }
    finish(kEntryAbsent, kCountedTextNoName);
}

void DENCOD(std::span<int32_t, 2> reference, std::span<const int32_t> name, int32_t capacity) {
    const Trace trace("muvo_mrb/DENCOD");
    const auto characters = counted_characters(name, capacity);
    if (!characters) {
        KERSET(kCountedTextNoRoom);
        return;
    }
    DNTGTA(0, kNameTable, *characters, static_cast<int32_t>(characters->size()), reference);
    // The same kernel code becomes 28 where the search went by element, but 30 here, where it went
    // by name.
    finish(kEntryAbsent, kCountedTextUnknownName);
}

void DDEFIN(std::span<const int32_t, 2> reference, std::span<const int32_t> name, int32_t capacity) {
    const Trace trace("muvo_mrb/DDEFIN");
    const auto characters = counted_characters(name, capacity);
    if (!characters) {
        KERSET(kCountedTextNoRoom);
        return;
    }
    {
        const Positioned positioned(reference);
        if (positioned.ready()) {
            int32_t length = static_cast<int32_t>(characters->size());
            DPTNTA(kNameTable, *characters, length);
        }
    }
    // A name already in the table comes back as 27; other kernel codes pass through unchanged.
    finish(kEntryPresent, kCountedTextNameInUse);
}

void DUNDEF(std::span<const int32_t, 2> reference) {
    const Trace trace("muvo_mrb/DUNDEF");
    {
        const Positioned positioned(reference);
        if (positioned.ready()) {
            DREMNT(kNameTable);
        }
    }
    finish(kEntryAbsent, kCountedTextNoName);
}

void DPUTTX(int32_t attribute, std::span<const int32_t> text, int32_t& size) {
    const Trace trace("muvo_mrb/DPUTTX");
    // Unlike a name, a text of length 0 is accepted. The empty test must come first, since it
    // guards both text[0] and the subtraction.
    if (text.empty() || text[0] < 0 || static_cast<std::size_t>(text[0]) > text.size() - 1) {
        KERSET(kCountedTextNoRoom);
        return;
    }
    DPUTA(attribute, text.subspan(1), text[0]);
    // Has to be looked at before finish, which clears the kernel's error. A text of 12 characters
    // sets size to 13; on any other outcome size keeps the caller's value.
    if (db_last_error() == kCountedTextNoRoom) {
        size = text[0] + 1;
    }
    finish();
}

void DGETTX(int32_t attribute, std::span<int32_t> text, int32_t& used) {
    const Trace trace("muvo_mrb/DGETTX");
    // The argument brings the room in and takes the count out, so it is copied before being
    // zeroed; each failure then reports 0 words.
    const int32_t capacity = used;
    used = 0;
    if (text.empty()) {
        KERSET(kCountedTextNoRoom);
        return;
    }
    text[0] = 0;
    // One word is kept for the length: 10 words give at most 9 characters, fewer if the array is
    // shorter, and 0 gives 0 rather than -1.
    int32_t length = std::clamp(capacity - 1, 0, static_cast<int32_t>(text.size() - 1));
    DGETA(attribute, text.subspan(1), length);
    // Five characters read give a length of 5 and 6 words used. After an error or an empty text
    // both stay 0.
    if (db_last_error() == 0 && length > 0) {
        text[0] = length;
        used = length + 1;
    }
    finish();
}

void DFINTX(int32_t direction, int32_t attribute, std::span<const int32_t> text) {
    const Trace trace("muvo_mrb/DFINTX");
    if (text.empty() || text[0] < 0 || static_cast<std::size_t>(text[0]) > text.size() - 1) {
        KERSET(kCountedTextNoRoom);
        return;
    }
    // A length of 0 passes the check, so an empty text is handed to the kernel as the text to look
    // for.
    DFINDA(direction, attribute, text.subspan(1), text[0]);
    finish();
}

}  // namespace krv
