/*
 * Splits spool-number texts into prefix and trailing number, and finds the prefix a run takes over
 * from texts already written. SPLPRE reads a text of the current element with read_spool_text,
 * splits it with SPLGSP and stores the prefix in the shared numbering record.
 */
#include "drawings/spool/splnum/spool_number_texts.h"

#include <algorithm>
#include <string>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "drawings/spool/spool_number_text.h"
#include "drawings/spool/splnum/spool_name_codes.h"
#include "module/current_element.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

// "P-12" gives number 12 and prefix "P-".
bool SPLGSP(std::span<const int32_t> counted, int32_t& number, SpoolNumberText& prefix) {
    const RoutineTrace<kGeneralCommandsFlag> trace("splnum/SPLGSP");
    const std::string text = counted_string(counted);
    const TrailingNumber tail = scan_trailing_number(text);
    number = 0;
    prefix = {};
    // A run of digits too long for an integer is no number, not a shorter one.
    if (!tail.found || tail.overflow) return false;
    number = tail.value;
    assign_counted(prefix, std::string_view(text).substr(0, tail.prefix_length));
    return true;
}

bool read_spool_text(int32_t attribute, SpoolNumberText& text) {
    std::array<int32_t, kSpoolTextRoom> words{};
    int32_t length = kSpoolTextRoom;
    DGETA(attribute, words, length);
    text = {};
    if (db_last_error() != 0) {
        db_clear_error();
        return false;
    }
    // The length comes back from the kernel call, so it is bounded before it is used to index
    // words.
    length = std::clamp(length, 0, kSpoolTextRoom);
    while (length > 0 && words[static_cast<std::size_t>(length - 1)] == ' ') --length;
    text[0] = length;
    std::copy_n(words.begin(), length, text.begin() + 1);
    return true;
}

void SPLPRE() {
    const RoutineTrace<kGeneralCommandsFlag> trace("splnum/SPLPRE");
    SpoolNumberingRecord& record = spool_numbering_record();
    // The first non-empty prefix wins, which lets this routine be called for element after
    // element. A text such as "12" has an empty prefix, so the search goes on at the next element.
    if (record.working_prefix[0] != 0) return;
    const int32_t type = current_element_record().current_type;
    const auto offer = [&](int32_t attribute) {
        SpoolNumberText text{};
        SpoolNumberText prefix{};
        int32_t number = 0;
        if (!read_spool_text(attribute, text) || !SPLGSP(text, number, prefix)) return false;
        // A prefix longer than a set one could be is cut, so that every text
        // the run writes keeps within 40 + 10 characters.
        assign_counted(record.working_prefix, counted_string(prefix));
        return true;
    };
    if (type == spool_names::kBranch) {
        offer(spool_names::kHeadText);
    } else if (type != 0) {
        // The leave-tube text is tried only if the component text is unreadable or has no trailing
        // number; an empty prefix before a number still counts as an answer.
        if (!offer(spool_names::kComponentText)) offer(spool_names::kLeaveText);
    }
}

}  // namespace krv
