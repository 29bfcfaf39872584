// Argument codes and parameter items: the references to the component's and
// the design element's parameters, the design data and small literals that
// catalogue values are built from.
#include <cmath>

#include "database/project/command_abort.h"
#include "model/catalogue/catalogue_definitions.h"
#include "model/catalogue/krvcat/catalogue_messages.h"
#include "model/catalogue/krvcat/literal_codes.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

constexpr int32_t kBadNumber = 13;
constexpr int32_t kBadLiteral = 19;
constexpr int32_t kBadScale = 3;
// With 49 as the highest number, adding the 50 between two families gives 99 at most and stays
// inside its own block of 100.
constexpr int32_t kHighestParameter = 49;
constexpr int32_t kDesignOffset = 50;
constexpr int32_t kTwiceOffset = 500;
constexpr int32_t kNegatedOffset = 1000;
constexpr int32_t kUnitScale = 40;
constexpr float kLargestScale = 32767.0F;

// A parameter number of the command, or false (refused) outside 1 to 49.
bool parameter_number(int32_t& n) {
    // n is overwritten even when it is refused; the callers stop on false and leave
    // record.argument as it was.
    n = TKVALI();
    if (n >= 1 && n <= kHighestParameter) return true;
    MRSINT(1, n);
    refuse_command(catalogue_messages::kModule, kBadNumber);
    return false;
}

// The code of parameter n of the family based at base (the design family
// at base + 50), with the twice and negated offsets.
void set_parameter_code(CatalogueDefinitionRecord& record, int32_t base) {
    int32_t n = 0;
    if (!parameter_number(n)) return;
    int32_t code = n + base + (record.design ? 0 : kDesignOffset);
    // The two offsets are independent and add up: a parameter both twice and negated carries 1500
    // on top of its family number.
    if (record.twice) code += kTwiceOffset;
    if (record.sign < 0.0F) code += kNegatedOffset;
    record.argument = code;
}

}  // namespace

// The parameter steps fold the modifiers into record.argument, where PARAM, AXIS and PLAXI pick it
// up. The modifiers live in the shared record until step 8 puts them back, so an argument that
// starts without step 8 inherits the twice flag and sign of the one before.
void ARG(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("krvcat/ARG");
    CatalogueDefinitionRecord& record = catalogue_definitions();
    switch (step) {
        case 1: set_parameter_code(record, 0); break;
        case 3: record.argument = -3; break;
        case 4: record.argument = -4; break;
        case 5: record.argument = -5; break;
        case 6: {
            // The design flag plays no part for the component's own
            // parameters.
            int32_t n = 0;
            if (!parameter_number(n)) return;
            // Parameter 12, twice and negated, gives 12 + 100 + 500 + 1000 = 1612.
            int32_t code = n + 100 + (record.twice ? kTwiceOffset : 0);
            if (record.sign < 0.0F) code += kNegatedOffset;
            record.argument = code;
            break;
        }
        // A literal's code replaces the argument as it is; the sign and the twice flag are not
        // applied to it.
        case 7: {
            int32_t code = 0;
            if (!catalogue_literals::literal_code(TKVALR(), code)) return refuse_command(catalogue_messages::kModule, kBadLiteral);
            record.argument = code;
            break;
        }
        case 8:
            record.sign = 1.0F;
            record.twice = false;
            record.design = true;
            break;
        case 9: record.twice = true; break;
        case 10: set_parameter_code(record, 200); break;
        case 11: set_parameter_code(record, 300); break;
        case 12: record.sign = TKSIGN(); break;
        case 13: record.design = false; break;
        default: break;
    }
}

// Builds a four-word item: the scale, the kind, and up to two argument codes. Step 1 must come
// first to clear what the last item left, and step 13 copies the finished item to
// item_for_setting, from which SDJC step 32 writes it.
void PARAM(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("krvcat/PARAM");
    CatalogueDefinitionRecord& record = catalogue_definitions();
    std::array<int32_t, 4>& item = record.item;
    switch (step) {
        case 1:
            item = {};
            record.factor = 1.0F;
            break;
        case 2: record.factor = TKVALR(); break;
        case 3: {
            // The factor is kept as a whole number of fortieths: 1.5 becomes 60, and 0.01 gives
            // 0.4, which rounds to 0. The limit lets factors through up to about 819.
            const float scale = record.factor * static_cast<float>(kUnitScale);
            if (std::fabs(scale) > kLargestScale) {
                // The command goes on with the unit scale.
                item[0] = kUnitScale;
                ERROR(catalogue_messages::kModule, kBadScale, true);
                return;
            }
            item[0] = static_cast<int32_t>(std::lround(scale));
            break;
        }
        case 4: item[1] = 2; break;
        case 5: item[1] = 5; break;
        case 6: item[1] = 6; break;
        case 7: item[1] = 3; break;
        case 8: item[1] = 4; break;
        case 14: item[1] = 8; break;
        case 15: item[1] = 9; break;
        case 9:
            item[1] = 1;
            item[2] = record.argument;
            break;
        // A bare number becomes a literal argument at unit scale, so its value sits in word 2 and
        // not in the scale. Zero needs no literal code: scale and argument are both 0.
        case 10: {
            item[0] = kUnitScale;
            item[1] = 1;
            if (record.factor == 0.0F) {
                item[0] = 0;
                item[2] = 0;
                break;
            }
            int32_t code = 0;
            if (!catalogue_literals::literal_code(record.factor, code)) return refuse_command(catalogue_messages::kModule, kBadLiteral);
            item[2] = code;
            break;
        }
        // Both arguments arrive through the one field record.argument, so this step must run
        // before ARG reads the second argument for step 12.
        case 11: item[2] = record.argument; break;
        case 12: item[3] = record.argument; break;
        case 13: record.item_for_setting = item; break;
        default: break;
    }
}

}  // namespace krv
