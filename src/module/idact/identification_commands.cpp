// The identification commands that act at once: going to the identified
// element or back to the previous one, the type kept for a later action, the
// text "*" stands for in names, the name echo and the navigation direction.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "database/dictionary/nounactlib/noun_operand_actions.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/command_abort.h"
#include "database/project/mdblib/mdb_names.h"
#include "language/values/element_identifiers.h"
#include "module/current_element.h"
#include "module/idact/identification_actions.h"
#include "module/idact/identification_list.h"
#include "module/logical_words.h"
#include "module/sp/input_processor.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

// Each action takes a step number and acts on it at once, keeping no state of its own: the
// identifier comes from the identification list, the kept type lies in that list's record, and the
// current and previous elements lie in the current element record. An identifier has to be
// finished before step 1 of MOVE can fetch it and hand it to IDMOVE. Failures end in a message
// followed by LABORT.
constexpr int32_t kNoPreviousElement = 110;
constexpr int32_t kNameNotReadable = 130;
constexpr int32_t kStarInName = 131;
constexpr int32_t kNameReadError = 150;
constexpr int32_t kKernelNoName = 28;
constexpr std::size_t kStarTextCharacters = 121;

void refuse(int32_t message) {
    MOLMES(message);
    LABORT();
}

void star_text_from_name_token() {
    std::array<char, kStarTextCharacters> text{};
    const int32_t length = TKNAMT(text);
    // The length is bounded to 0 to 121 before the view is made: -1 gives an empty name, and 130
    // gives the 121 characters the buffer has.
    const std::string_view name(text.data(), std::min<std::size_t>(static_cast<std::size_t>(std::max(length, 0)),
                                                                   text.size()));
    if (name.find('*') != std::string_view::npos) return refuse(kStarInName);
    CISTAR(name);
}

void star_text_from_current_element() {
    std::array<int32_t, 2> current{};
    int32_t type = 0;
    IDGTCE(current, type);
    std::string name;
    MDDECO(current, name);
    // The number is taken before the error is cleared, since the message depends on it: 28 leads
    // to message 130, while another number goes to MRSINT ahead of message 150.
    if (const int32_t error = db_last_error(); error != 0) {
        db_clear_error();
        if (error == kKernelNoName) return refuse(kNameNotReadable);
        MRSINT(1, error);
        return refuse(kNameReadError);
    }
    CISTAR(std::string_view(name).substr(0, kStarTextCharacters));
}

}  // namespace

void MOVE(int32_t& step) {
    const RoutineTrace<kDatabaseAccessFlag> trace("idact/MOVE");
    if (step == 1) {
        std::array<int32_t, kIdentificationListWords> block{};
        int32_t status = 0;
        IDGTST(block, status);
        // IDGTST lets through a length from 2 up to the size of block, so block[0] is a valid
        // count here. Both calls report through status, and IDMOVE runs only after a 0 from the
        // first.
        if (status == 0) IDMOVE(std::span<const int32_t>(block).first(static_cast<std::size_t>(block[0])), status);
        if (status != 0) refuse(status);
        return;
    }
    if (step == 2) {
        if ((IDSAME() & 1) == 0) refuse(kNoPreviousElement);
        return;
    }
    unknown_identification_step();
}

void NOUN(int32_t& step) {
    const RoutineTrace<kDatabaseAccessFlag> trace("idact/NOUN");
    if (step == 1) {
        // IDAINI does not reset this field, so the type outlasts the building of later identifiers
        // and can still be read through IDNOUN or IDGETN.
        identification_list().stored_type = TKWRDH();
        return;
    }
    if (step == 2) {
        int32_t flag = 0;
        NOCGET(identification_list().stored_type, flag);
        return;
    }
    unknown_identification_step();
}

void STSTR(int32_t& step) {
    const RoutineTrace<kDatabaseAccessFlag> trace("idact/STSTR");
    switch (step) {
        case 1: return star_text_from_name_token();
        case 2: return star_text_from_current_element();
        case 3: return CISTAR("*");
        default: unknown_identification_step();
    }
}

void CNTRL(int32_t& step) {
    const RoutineTrace<kDatabaseAccessFlag> trace("idact/CNTRL");
    // Step 1 turns the echo on and any other step turns it off; no step is refused here.
    IDSTTR(step == 1 ? kRoutineTrue : 0);
}

void BACKWD(int32_t& step) {
    const RoutineTrace<kDatabaseAccessFlag> trace("idact/BACKWD");
    if (step == 2) {
        BACKWA();
    } else {
        FORWAR();
    }
}

}  // namespace krv
