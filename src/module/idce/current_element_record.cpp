// The record of the current element, what it answers, and its mirror in the
// macro language.
#include <array>
#include <string_view>

#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "module/current_element.h"
#include "module/logical_words.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

// Holds the one current element record and hands its parts out. The record is a local static,
// built at the first call, and the returned reference stays valid while the fields change under
// it. The getters copy values out, so a caller's copy is out of date after the next change. PXUPCE
// writes to the macro language and does not touch the record, so code that changes the element has
// to call it too, as NEWCE2 does.
CurrentElementRecord& current_element_record() {
    static CurrentElementRecord record;
    return record;
}

void IDGTCE(std::span<int32_t, 2> reference, int32_t& type) {
    const RoutineTrace<kQueryLibrariesFlag> trace("idce/IDGTCE");
    const CurrentElementRecord& record = current_element_record();
    reference[0] = record.current[0];
    reference[1] = record.current[1];
    type = record.current_type;
}

void IDPREV(std::span<int32_t, 2> reference) {
    const RoutineTrace<kQueryLibrariesFlag> trace("idce/IDPREV");
    reference[0] = current_element_record().previous[0];
    reference[1] = current_element_record().previous[1];
}

int32_t CETUBI() {
    const RoutineTrace<kQueryLibrariesFlag> trace("idce/CETUBI");
    return current_element_record().current_type == kImpliedTubeType ? kRoutineTrue : 0;
}

int32_t IDTRAC() {
    const RoutineTrace<kQueryLibrariesFlag> trace("idce/IDTRAC");
    return current_element_record().trace;
}

void IDSTTR(int32_t trace_on) {
    const RoutineTrace<kQueryLibrariesFlag> trace("idce/IDSTTR");
    // Only the lowest bit counts: 3 turns the echo on and 2 turns it off.
    current_element_record().trace = (trace_on & 1) != 0 ? kRoutineTrue : 0;
}

void PXUPCE(std::span<const int32_t, 2> reference, int32_t type) {
    const RoutineTrace<kQueryLibrariesFlag> trace("idce/PXUPCE");
    constexpr std::string_view kName = "CE";
    constexpr std::string_view kType = "DBREF";
    std::array<char, 32> found_type{};
    int32_t token = ZEKGTO(kName, 2, true, found_type);
    // A token of 0 leads to a new object; otherwise the existing one is updated. A double holds
    // any 32-bit integer exactly, so the reference words lose nothing.
    if (token == 0) token = ZEKCV(kName, 2, kType, static_cast<int32_t>(kType.size()), true);
    ZEKSOR(token, "REF1", static_cast<double>(reference[0]));
    ZEKSOR(token, "REF2", static_cast<double>(reference[1]));
    ZEKSOR(token, "TYPE", static_cast<double>(type));
}

}  // namespace krv
