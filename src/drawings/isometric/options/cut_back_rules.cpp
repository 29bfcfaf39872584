// The cut-back rules: a scratch element listing the rule slots (word 1 the
// count, then a rule handle or -1 for a default slot per slot), each rule a
// scratch element holding its condition's code stream and, after it, the
// distance in millimetres.
#include "drawings/isometric/options/cut_back_rules.h"

#include <algorithm>
#include <array>
#include <vector>

#include "drawings/isometric/extraction/transfer_file.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "drawings/isometric/options/rule_queries.h"
#include "drawings/isometric/symbols/query_message.h"
#include "language/expressions/compile_state.h"
#include "language/expressions/compiled_results.h"
#include "language/expressions/expression_evaluation.h"
#include "module/sp/input_processor.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_routines.h"
#include "system/memory/memory_areas.h"
#include "system/memory/scratch_area.h"
#include "system/text/name_codes.h"
#include "system/text/numbers/misc_conversions.h"

namespace krv {
namespace {

constexpr int32_t kDefaultCutBack = 69;
constexpr int32_t kDefaultSlot = -1;
constexpr int32_t kFirstListWords = 5;
constexpr int32_t kCutBackRecord = 250;
constexpr int32_t kMostConditionWords = 2000;
constexpr std::size_t kConditionTextChars = 1000;
constexpr int32_t kCutBackQueryValuesOnly = 2;

int32_t cut_back_list() { return iso_shared().cutBackRules; }

// No list counts as no slots, and a negative count word reads as zero, so loops from 1 to the
// count simply do nothing.
int32_t cut_back_slot_count() {
    const int32_t list = cut_back_list();
    return list == 0 ? 0 : std::max(HGETI1(list, 1), 0);
}

int32_t cut_back_slot(int32_t i) { return HGETI1(cut_back_list(), i + 1); }

// Slot i lies in word i + 1 because word 1 is the count. Filling slot 5 of a five-word list needs
// word 6, so the list is lengthened first.
void set_cut_back_slot(int32_t i, int32_t value) {
    const int32_t list = cut_back_list();
    if (HQLNIR(list) < i + 1) HLENIR(list, i + 1);
    HPUTI1(list, i + 1, value);
}

// The stream's first word is its own length, itself included. It is held between 1 and the
// element's length less one, since the last word is the distance: in a 13-word element a length of
// 12 gives words 1 to 12, and a stored 40 is cut to 12.
std::vector<int32_t> cut_back_condition(int32_t rule) {
    const int32_t length = std::clamp(HGETI1(rule, 1), 1, std::max(HQLNIR(rule) - 1, 1));
    std::vector<int32_t> code(static_cast<std::size_t>(length));
    HGETIA(rule, 1, code, length);
    return code;
}

// Bounds the length just as cut_back_condition does; the two must agree, or the distance would be
// read from a word of the condition.
float cut_back_distance(int32_t rule) {
    const int32_t length = std::clamp(HGETI1(rule, 1), 1, std::max(HQLNIR(rule) - 1, 1));
    return HGETRF(rule, length + 1);
}

// Takes back the count that step 1 of CUTBAK raised when the rule for that slot cannot be made.
// The rules before it keep their slots, and the next step 1 counts the same slot again.
void drop_pending_slot() {
    const int32_t list = cut_back_list();
    const int32_t count = cut_back_slot_count();
    if (list == 0 || count == 0) return;
    HPUTI1(list, 1, count - 1);
}

// The rule element of the pending distance after the code stream; 0 when it
// cannot be made.
int32_t make_cut_back_rule(std::span<const int32_t> code) {
    const auto length = static_cast<int32_t>(code.size());
    int32_t rule = 0;
    PCRTAR();
    PCRTEL(length + 1, 0, rule);
    if (rule == 0) return 0;
    HPUTIA(rule, 1, code, length);
    HPUTR1(rule, length + 1, iso_shared().pendingCutBack);
    return rule;
}

bool cut_back_labels_wanted() {
    int32_t mode = 0;
    QUXMOD(mode);
    return mode != kCutBackQueryValuesOnly;
}

}  // namespace

// The rules go before the list, because their handles are read from it. Default slots hold -1
// instead of a handle and are stepped over. The list's own handle is zeroed last, so that the next
// step 1 of CUTBAK starts a new list.
void delete_cut_back_rules() {
    const int32_t list = cut_back_list();
    if (list != 0) {
        for (int32_t i = 1; i <= cut_back_slot_count(); ++i) {
            const int32_t rule = cut_back_slot(i);
            if (rule != kDefaultSlot && rule > 0 && HQEXST(rule)) HDLTEL(rule);
        }
        if (HQEXST(list)) HDLTEL(list);
    }
    iso_shared().cutBackRules = 0;
}

// Step 1 takes the distance and counts a slot; step 2, 3 or 5 then fills that slot with an
// unconditional rule, a conditional rule or the default. Step 4 drops everything. The distance
// waits in the shared record between the calls, so step 1 must come first.
void CUTBAK(int32_t& step) {
    IsoOptions& options = ISOOPT();
    IsoSharedRecord& shared = iso_shared();
    switch (step) {
        case 1: {
            float distance = 0.0F;
            if (!EXGERU(name_code("DIST"), distance)) return;
            // A negative cut-back would draw the bend longer than its
            // tangents: refused before any slot is counted.
            if (distance < 0.0F) {
                ERRFTL(780);
                CISKIP();
                return;
            }
            shared.pendingCutBack = distance;
            if (shared.cutBackRules == 0) {
                int32_t list = 0;
                PCRTAR();
                PCRTEL(kFirstListWords, 0, list);
                if (list == 0) return;
                HPUTI1(list, 1, 1);
                shared.cutBackRules = list;
            } else {
                HPUTI1(shared.cutBackRules, 1, cut_back_slot_count() + 1);
            }
            break;
        }
        case 2: {
            if (shared.cutBackRules == 0) return;
            // A stream of just its own length word means no condition: the element is two words, 1
            // and the distance, and CBKREC takes it as holding.
            const std::array<int32_t, 1> no_condition = {1};
            const int32_t rule = make_cut_back_rule(no_condition);
            if (rule == 0) return drop_pending_slot();
            set_cut_back_slot(cut_back_slot_count(), rule);
            break;
        }
        case 3: {
            if (shared.cutBackRules == 0) return;
            std::vector<int32_t> code(kMostConditionWords);
            int32_t type = 0;
            int32_t status = 0;
            EXGTST(code, type, status);
            if (status != 0) {
                MOLMES(status);
                return drop_pending_slot();
            }
            // Cuts the 2000-word buffer to the length the stream gives in its first word, so that
            // the distance directly follows the code in the rule element.
            code.resize(static_cast<std::size_t>(std::clamp(code[0], 1, kMostConditionWords)));
            const int32_t rule = make_cut_back_rule(code);
            if (rule == 0) return drop_pending_slot();
            set_cut_back_slot(cut_back_slot_count(), rule);
            break;
        }
        case 4:
            delete_cut_back_rules();
            options.IOPT[kDefaultCutBack] = 0;
            options.ROPT[kDefaultCutBack] = 0.0F;
            break;
        case 5:
            if (shared.cutBackRules == 0) return;
            // The slot only keeps the default's place in the listing; the distance itself goes to
            // the options, as an integer and as a real.
            set_cut_back_slot(cut_back_slot_count(), kDefaultSlot);
            options.IOPT[kDefaultCutBack] = NINTCL(shared.pendingCutBack);
            options.ROPT[kDefaultCutBack] = shared.pendingCutBack;
            break;
        default: break;
    }
}

// Slots are tried in the order they were entered and the first rule that holds is written, so an
// unconditional rule hides those after it. Default slots are passed over, and when no rule holds
// no record is written.
void CBKREC() {
    if (cut_back_list() == 0) return;
    for (int32_t i = 1; i <= cut_back_slot_count(); ++i) {
        const int32_t rule = cut_back_slot(i);
        if (rule == kDefaultSlot || rule <= 0) continue;
        const std::vector<int32_t> code = cut_back_condition(rule);
        bool holds = code.size() < 2;
        if (!holds) {
            int32_t logical = 0;
            int32_t status = 0;
            EXEVLG(code, false, logical, status);
            if (status != 0) MOLMES(status);
            // A condition that cannot be evaluated is reported and counts as not holding, so the
            // search goes on to the next slot.
            holds = status == 0 && logical != 0;
        }
        if (!holds) continue;
        clear_iso_record(kCutBackRecord);
        ISOREC()[1] = NINTCL(cut_back_distance(rule));
        BUFREC(2);
        return;
    }
}

void QCUTB1(int32_t i) {
    const int32_t rule = cut_back_slot(i);
    if (rule == kDefaultSlot) {
        QADDST(ISOOPT().ROPT[kDefaultCutBack]);
        QMSISG(448, true);
        return;
    }
    QADDST(cut_back_distance(rule));
    QMSISG(451, false);
    const std::vector<int32_t> code = cut_back_condition(rule);
    if (code.size() < 2) return QADNL();
    QMSISG(452, false);
    std::array<char, kConditionTextChars> text{};
    int32_t used = 0;
    int32_t status = 0;
    EXRTXT(code, text, used, status);
    if (status != 0) {
        QADNL();
        MOLMES(status);
        return;
    }
    QADCHL(std::string_view(text.data(), text.size()), std::clamp<int32_t>(used, 0, kConditionTextChars));
    QADNL();
}

void QCUTBK(int32_t /*mode*/) {
    const bool labels = cut_back_labels_wanted();
    if (cut_back_slot_count() == 0) {
        if (labels) QMSISG(450, false);
        QMSISG(453, true);
        return;
    }
    for (int32_t i = 1; i <= cut_back_slot_count(); ++i) {
        if (labels) QMSISG(450, false);
        QCUTB1(i);
    }
}

void QCTBAK(int32_t& step) {
    switch (step) {
        case 2: QADI1(cut_back_slot_count()); break;
        case 3: {
            const int32_t n = TKVALI();
            // Slots are numbered from 1; with three slots, 0 and 4 are refused here before the
            // list is read.
            if (n < 1 || n > cut_back_slot_count()) {
                ERROR(33, 444, true);
                return;
            }
            QCUTB1(n);
            break;
        }
        default: QCUTBK(0); break;
    }
}

}  // namespace krv
