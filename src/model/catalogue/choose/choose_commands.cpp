// The choose command (its options, then the choice), the query of its
// connect mode and the selection-scope command.
#include "database/project/command_abort.h"
#include "model/catalogue/choice_levels.h"
#include "model/catalogue/choose/spec_members.h"
#include "model/catalogue/choose_record.h"
#include "model/catalogue/component_choice.h"
#include "model/catalogue/specification_search.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_routines.h"
#include "system/text/name_codes.h"
#include "ui/forms/input_modes.h"

namespace krv {
namespace {

using namespace choice;

// Keeps the options of the choose command in choose_record() between steps and runs the choice
// from them. A starting step clears the start, option steps each change a field, and step 9 passes
// the collected values to CHOOSE, so options must come before it. QCHOO reads back the connect
// mode that CHOOS sets; SELSPC works on its own setting.
constexpr int32_t kNeedsGraphics = 115;
constexpr int32_t kConnectQuery = 166;
constexpr int32_t kConnectOptionQuery = 167;
constexpr int32_t kWordsModule = 62;
constexpr int32_t kAnswerTrue = 421;
constexpr int32_t kAnswerFalse = 422;
constexpr int32_t kLabelledQuery = 1;
constexpr int32_t kOffWord = name_code("OFF");

// The display mode each option step sets.
int32_t display_mode_of(int32_t step) {
    switch (step) {
        case 4: return 2;
        case 5: return 5;
        case 6: return 8;
        case 7: return 1;
        case 8: return 9;
        case 12: return 3;
        case 13: return 4;
        case 14: return 6;
        case 15: return 7;
        // Stands for a step without a display mode; CHOOS then leaves the current mode alone.
        default: return -1;
    }
}

void start_choice() {
    // The gate refuses the command in terminal mode; this is its own check
    // for a step reached some other way.
    if (!in_graphics_mode()) {
        ERROR(kChooseModule, kNeedsGraphics, true);
        LABORT();
        return;
    }
    SPINI();
    ChooseRecord& record = choose_record();
    // A null start makes the walk take the specification from the element or its owner.
    record.start = {};
    record.quiet = true;
}

}  // namespace

void CHOOS(int32_t& step) {
    ChooseRecord& record = choose_record();
    const bool on = TKONOF() != 0;
    switch (step) {
        case 1:
        case 98:
        case 99: return start_choice();
        case 2: record.use_defaults = true; return;
        case 3: record.use_defaults = false; return;
        case 9: {
            int32_t status = 0;
            // The status is dropped here: the command does not act on a refusal or a cancel.
            CHOOSE(record.use_defaults, record.display_mode, 0.0F, status);
            return;
        }
        case 10: record.connect_mode = on ? 1 : 0; return;
        // Switching this option off falls back to mode 1, not to 0; only step 10 sets 0.
        case 11: record.connect_mode = on ? 2 : 1; return;
        default: {
            const int32_t mode = display_mode_of(step);
            if (mode >= 0) record.display_mode = mode;
            return;
        }
    }
}

void QCHOO(int32_t& step) {
    const int32_t asked = step == 2 ? 2 : 1;
    // The mode must match exactly: with connect_mode 2, step 2 is answered as on and other steps
    // as off.
    const bool current = choose_record().connect_mode == asked;
    int32_t mode = 0;
    QUXMOD(mode);
    if (mode == kLabelledQuery) {
        MRSHSH(1, current ? kOnWord : kOffWord);
        QADMSG(asked == 2 ? kConnectOptionQuery : kConnectQuery, kChooseModule);
        return;
    }
    QADMSG(current ? kAnswerTrue : kAnswerFalse, kWordsModule);
}

// A value other than 2 gives scope 1.
void SELSPC(int32_t& /*step*/) { selection_scope() = TKVALI() == 2 ? 2 : 1; }

}  // namespace krv
