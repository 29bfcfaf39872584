// The colour named for the next command: by number, by name or by one of
// the system colours' words.
#include <array>

#include "database/project/command_abort.h"
#include "module/sp/token_accessors.h"
#include "runtime/trace/routine_trace.h"
#include "ui/forms/fmutils/forms_utilities.h"
#include "ui/forms/imcolours/colour_names.h"
#include "ui/forms/imcolours/colours.h"

namespace krv {
namespace {

constexpr int32_t kByNumber = 1;
constexpr int32_t kByName = 13;

// The entries of the system colours' words, steps 2 to 14 (13 is the name).
constexpr std::array<int32_t, 13> kSystemEntries{195, 194, 193, 192, 191, 190, 189, 188, 187, 186, 184, 0, 185};

}  // namespace

void COLNO(int32_t& step) {
    const RoutineTrace<kFormsFlag> trace("imcolours/COLNO");
    ColourRecord& record = colour_record();
    if (step == kByNumber) {
        record.chosen = TKVALI();
        if (record.chosen < 1 || record.chosen > kNamedColours) refuse_command(kColourModule, kNoSuchColour);
    } else if (step == kByName) {
        record.chosen = FQCNDX(current_colour_word(), 1, kNamedColours);
        if (record.chosen == 0) refuse_command(kColourModule, kNoSuchColour);
    } else if (step >= 2 && step <= 14) {
        record.chosen = kSystemEntries[static_cast<std::size_t>(step - 2)];
    }
}

}  // namespace krv
