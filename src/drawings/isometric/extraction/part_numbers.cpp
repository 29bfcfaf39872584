// Part numbers added to an item number.
#include <array>
#include <cstdint>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/error_state.h"
#include "drawings/isometric/extraction/iso_name_codes.h"
#include "drawings/isometric/extraction/item_generation.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "drawings/isometric/symbols/symbol_helpers.h"
#include "module/logical_words.h"
#include "runtime/messages/message_routines.h"

namespace krv {
namespace {

constexpr int32_t kPartNumberFactor = 1000000;
constexpr std::size_t kPartNumberList = 20;
constexpr int32_t kNoValue = 223;
constexpr int32_t kNoPartNumber = 607;
constexpr int32_t kListTooShort = 608;
constexpr int32_t kBadPartNumber = 609;
constexpr int32_t kBadListedPartNumber = 610;

// The tens digit of option word 25 decides: 120 turns part numbers on, 105 leaves them off.
bool part_numbers_on() { return (ISOOPT().IOPT[24] / 10) % 10 != 0; }

// The pipe is marked as failed even in a bolt run, where only the message is held back.
void fail_part_number(int32_t message, int32_t kind_code, std::span<const int32_t, 2> element, int32_t index) {
    IsoSharedRecord& shared = iso_shared();
    shared.pipeFailed = kRoutineTrue;
    if (is_true_word(shared.boltRun)) return;
    MRSHSH(1, kind_code);
    MRSREF(1, element);
    if (index > 0) MRSINT(1, index);
    MSGERR(message);
}

}  // namespace

// An index of 0 or less asks for the single part number, a positive one picks that entry, counted
// from 1, of the element's list. The item changes only on success.
void GETPTN(int32_t kind_code, int32_t index, int32_t& item) {
    if (!part_numbers_on()) return;
    const ElementRef element = current_reference();
    const int32_t type = current_element_type();
    const int32_t mode = iso_shared().spoolRun;
    int32_t part = 0;
    if (index <= 0) {
        int32_t status = 0;
        PNGETI(mode, kind_code, element, type, part, status);
        // Cleared so that a failed lookup does not show up in a later error test.
        db_clear_error();
        // A tube without a part number is accepted and keeps its plain item number.
        if (status == kNoValue && kind_code == iso_names::kTubePartNumber) return;
        if (status != 0) return fail_part_number(kNoPartNumber, kind_code, element, 0);
    } else {
        std::array<int32_t, kPartNumberList> parts{};
        int32_t count = 0;
        PNGETA(mode, kind_code, element, type, parts, count);
        db_clear_error();
        // The second test keeps the subscript inside the array whatever count says.
        if (count < index || index > static_cast<int32_t>(kPartNumberList)) {
            return fail_part_number(kListTooShort, kind_code, element, index);
        }
        part = parts[static_cast<std::size_t>(index - 1)];
    }
    if (part > 0) {
        // Part 12 added to item 345 gives 12000345, so the item must be below 1000000 for the two
        // to stay separable.
        item += part * kPartNumberFactor;
        return;
    }
    // A zero or negative part number is itself the first integer of the message, which moves the
    // index to second place; fail_part_number puts the index first.
    IsoSharedRecord& shared = iso_shared();
    shared.pipeFailed = kRoutineTrue;
    if (is_true_word(shared.boltRun)) return;
    MRSHSH(1, kind_code);
    MRSREF(1, element);
    MRSINT(1, part);
    if (index > 0) MRSINT(2, index);
    MSGERR(index > 0 ? kBadListedPartNumber : kBadPartNumber);
}

}  // namespace krv
