// Reference values as listing text: each reference as the name (or the
// reference) of the element it points at, joined by blanks and cut into
// parts that fit a line.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "query/datal/datal_listing.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr std::size_t kMostReferences = 5000;

bool reference_reachable(std::span<const int32_t, 2> element) {
    int32_t stack = 0;
    DSAVE(stack);
    DGOTO(element);
    const bool there = db_last_error() == 0;
    db_clear_error();
    DRESTO(stack);
    db_clear_error();
    return there;
}

}  // namespace

void DTLREF(int32_t attribute, bool names, bool reference_form, int32_t first, std::string& text,
            std::size_t capacity, int32_t& next, int32_t& status) {
    const RoutineTrace<kActionsFlag> trace("datal/DTLREF");
    text.clear();
    next = 0;
    status = 1;
    const ElementRef holder = current_reference();
    std::vector<int32_t> words(2 * kMostReferences);
    int32_t count = 0, read = 0;
    GATREF(holder, current_element_type(), attribute, 0, 0, 0, words, count, read);
    db_clear_error();
    if (read != 0 || count <= 0) return;
    count = std::min<int32_t>(count, static_cast<int32_t>(kMostReferences));
    if (count == 1 && words[0] == 0 && words[1] == 0) {
        status = 2;
        return;
    }
    for (int32_t entry = std::max(first, 1); entry <= count; ++entry) {
        std::array<int32_t, 2> reference{words[2 * static_cast<std::size_t>(entry - 1)],
                                         words[2 * static_cast<std::size_t>(entry - 1) + 1]};
        if (!is_null_reference(reference) && !reference_reachable(reference)) {
            MRSHSH(1, attribute);
            MRSREF(1, holder);
            MSSAG2(2, 731, true);
            reference = {0, 0};
        }
        std::string piece = is_null_reference(reference) ? std::string("=0/0")
                            : reference_form ? DTLOL2(reference, names && count == 1)
                                             : DTLOL2(reference, false);
        if (!text.empty() && text.size() + 1 + piece.size() > capacity) {
            next = entry;
            break;
        }
        if (!text.empty()) text += ' ';
        text += piece;
    }
    // An end connection's type is not written after its reference: the
    // assignment takes references alone, and a word after one would make
    // the line fail on read-back.
    status = text.empty() ? 1 : 0;
}

}  // namespace krv
