// Redefining colour entries, collecting a mix, and the bell.
#include "database/project/command_abort.h"
#include "module/sp/token_accessors.h"
#include "platform/kandor/kandor.h"
#include "platform/kandor/toolkit_calls.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/text_helpers.h"
#include "ui/forms/fmscreen/workstation.h"
#include "ui/forms/imcolours/colour_names.h"
#include "ui/forms/imcolours/colours.h"

namespace krv {
namespace {

constexpr int32_t kTargetOutside = 225;
constexpr int32_t kChosenOutside = 224;
constexpr int32_t kRefused = 227;
constexpr int32_t kBadPercentage = 209;
// Entries a SYSCL word or a chosen colour may make the target.
constexpr int32_t kSystemColours = 195;

// A redefinition the table took is passed on and remembered for re-creation;
// one it refused is reported and goes no further.
void settle(int32_t entry, bool done) {
    // The toolkit's error code goes into message slot 1 and the entry into slot 2 before ERROR is
    // called. The early return keeps a refused entry from being marked user-defined.
    if (!done) {
        MRSINT(1, kandor::CTQERR());
        MRSINT(2, entry);
        ERROR(kColourModule, kRefused, true);
        return;
    }
    pass_colour_change(entry);
    // Only entries 1 to 128 have a flag, entry 1 at index 0 and entry 128 at index 127. A change
    // to entry 202, say, is passed on but gets no line from RECCOL.
    if (entry >= 1 && entry <= kUserColours) colour_record().user_defined[static_cast<std::size_t>(entry - 1)] = true;
}

// Giving an entry the name it has already would only repaint everything.
void redefine_by_name(int32_t entry, const std::string& name) {
    if (TXTEQU(colour_entry_name(entry), name) != 0) return;
    settle(entry, kandor::CTCNAM(entry, name));
}

void redefine_by_mix(int32_t entry, float red, float green, float blue) {
    settle(entry, kandor::CTCRGB(entry, red, green, blue));
}

// Named sources are copied by name and mixed ones by their actual RGB, so RECCOL later writes the
// copy in the same form as its source. The source may be any entry the table holds, not just a
// user colour.
void copy_entry(int32_t target, int32_t source) {
    if (source < 1 || source > kandor::CTQSIZ()) {
        ERROR(kColourModule, kNoSuchColour, true);
        return;
    }
    if (source == target) return;
    const std::string name = colour_entry_name(source);
    // An empty name means a mixed entry, which has only its components to copy.
    if (!name.empty()) {
        redefine_by_name(target, name);
        return;
    }
    float red = 0.0F;
    float green = 0.0F;
    float blue = 0.0F;
    kandor::CT_get_actual_rgb(source, red, green, blue);
    redefine_by_mix(target, red, green, blue);
}

}  // namespace

// Step 1 or one of steps 5 to 9 sets the target, and steps 2 to 4 redefine it. The target stays in
// the shared record between calls, so it must be set first.
void SETCL(int32_t& step) {
    const RoutineTrace<kFormsFlag> trace("imcolours/SETCL");
    ColourRecord& record = colour_record();
    switch (step) {
    case 1:
        record.target = TKVALI();
        if (record.target < 1 || record.target > kUserColours) {
            MRSINT(1, kUserColours);
            refuse_command(kColourModule, kTargetOutside);
        }
        break;
    case 2:
        redefine_by_name(record.target, current_colour_word());
        break;
    case 3:
        // MIXCL has reported a bad percentage already.
        if (!record.mix_given) {
            LABORT();
            break;
        }
        // Whole percentages become fractions for the toolkit: 25 is passed as 0.25.
        redefine_by_mix(record.target, static_cast<float>(record.mix[0]) / 100.0F,
                        static_cast<float>(record.mix[1]) / 100.0F, static_cast<float>(record.mix[2]) / 100.0F);
        break;
    case 4:
        copy_entry(record.target, TKVALI());
        break;
    case 5: record.target = 205; break;
    case 6: record.target = 202; break;
    case 7: record.target = 204; break;
    case 8: record.target = 199; break;
    case 9:
        // This is the colour COLNO chose last. Before any choice it is 0, which fails the range
        // check.
        record.target = UQCOLN();
        if (record.target < 1 || record.target > kSystemColours) refuse_command(kColourModule, kChosenOutside);
        break;
    default: break;
    }
}

// Step 2 reads one percentage into mix_value, and step 3, 4 or 5 then files it as red, green or
// blue, so step 2 must run before each of them. With 30 read, step 4 sets mix[1] to 30.
void MIXCL(int32_t& step) {
    const RoutineTrace<kFormsFlag> trace("imcolours/MIXCL");
    ColourRecord& record = colour_record();
    if (step == 1) {
        record.mix_given = true;
        // A component that is not given stays at 0.
        record.mix.fill(0);
    } else if (step == 2) {
        record.mix_value = TKVALI();
        if (record.mix_value < 0 || record.mix_value > 100) {
            ERROR(kColourModule, kBadPercentage, true);
            // Later components are now ignored until step 1 starts a new mix, and SETCL's step 3
            // aborts instead of using a partial one.
            record.mix_given = false;
        }
    } else if (step >= 3 && step <= 5 && record.mix_given) {
        record.mix[static_cast<std::size_t>(step - 3)] = record.mix_value;
    }
}

void AALARM(int32_t& step) {
    const RoutineTrace<kFormsFlag> trace("imcolours/AALARM");
    if (step == 1) FSTBEL(true);
    else if (step == 2) FSTBEL(false);
}

}  // namespace krv
