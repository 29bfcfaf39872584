// Colour queries into the query buffer, and the re-creation lines of the
// entries redefined in this run.
#include <cmath>

#include "database/project/command_abort.h"
#include "module/sp/token_accessors.h"
#include "platform/kandor/kandor.h"
#include "platform/kandor/toolkit_calls.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"
#include "ui/forms/fmutils/forms_utilities.h"
#include "ui/forms/imcolours/colour_names.h"
#include "ui/forms/imcolours/colours.h"

namespace krv {
namespace {

constexpr int32_t kWordsModule = 62;
constexpr int32_t kColourWord = 517;
constexpr int32_t kMixWord = 518;
constexpr int32_t kChannelModule = 100;
constexpr int32_t kRedWord = 7;
constexpr int32_t kGreenWord = 8;
constexpr int32_t kBlueWord = 9;
constexpr int32_t kDisplayMode = 1;
constexpr int32_t kBlank = 32;
// The entries above the system colours that the toolkit names at the start.
constexpr int32_t kFirstTableColour = 206;

bool display_mode() {
    int32_t mode = 0;
    QUXMOD(mode);
    return mode == kDisplayMode;
}

// A percentage is cut, never rounded: a third prints 33.
int32_t percent(float fraction) { return static_cast<int32_t>(std::trunc(fraction * 100.0F)); }

int32_t entry_named(const std::string& name, int32_t first, int32_t limit) { return FQCNDX(name, first, limit); }

int32_t user_or_table_entry(const std::string& name) {
    const int32_t user = entry_named(name, 1, kUserColours);
    return user != 0 ? user : entry_named(name, kFirstTableColour, kNamedColours);
}

}  // namespace

void QPTCOL(int32_t entry) {
    const RoutineTrace<kFormsFlag> trace("imcolours/QPTCOL");
    const std::string name = colour_entry_name(entry);
    if (!name.empty()) {
        QADCHN(name);
        QADNL();
        return;
    }
    float red = 0.0F;
    float green = 0.0F;
    float blue = 0.0F;
    kandor::CT_get_actual_rgb(entry, red, green, blue);
    QADMSG(kMixWord, kWordsModule);
    QADMSG(kRedWord, kChannelModule);
    // The numbers are kept apart from the next word so that the line reads
    // back as a COLOUR command.
    QADI1(percent(red));
    QADAS1(kBlank);
    QADMSG(kGreenWord, kChannelModule);
    QADI1(percent(green));
    QADAS1(kBlank);
    QADMSG(kBlueWord, kChannelModule);
    QADI1(percent(blue));
}

void QCOL(int32_t& step) {
    const RoutineTrace<kFormsFlag> trace("imcolours/QCOL");
    ColourRecord& record = colour_record();
    switch (step) {
    case 1:
        if (record.query <= 0) {
            refuse_command(kColourModule, kNoSuchColour);
            break;
        }
        if (display_mode()) QADMSG(kColourWord, kWordsModule);
        QADI1(record.query);
        break;
    case 2: record.query_name = current_colour_word(); break;
    case 3: record.query = user_or_table_entry(record.query_name); break;
    case 4: record.query = entry_named(record.query_name, 1, kUserColours); break;
    case 5: record.query = entry_named(record.query_name, kFirstTableColour, kNamedColours); break;
    case 6: record.query = entry_named(record.query_name, 1, kNamedColours); break;
    case 7:
        if (record.query < 1 || record.query > kNamedColours) {
            refuse_command(kColourModule, kNoSuchColour);
            break;
        }
        if (display_mode()) QADMSG(kColourWord, kWordsModule);
        QPTCOL(record.query);
        break;
    case 8: record.query = TKVALI(); break;
    case 9: record.query = UQCOLN(); break;
    case 10:
        if (display_mode()) {
            QADMSG(kColourWord, kWordsModule);
            QADI1(UQCOLN());
            QADAS1(kBlank);
        }
        QPTCOL(UQCOLN());
        break;
    default: break;
    }
}

void RECCOL() {
    const RoutineTrace<kFormsFlag> trace("imcolours/RECCOL");
    const ColourRecord& record = colour_record();
    for (int32_t entry = 1; entry <= kUserColours; ++entry) {
        if (!record.user_defined[static_cast<std::size_t>(entry - 1)]) continue;
        QADCHN("Colour");
        QADAS1(kBlank);
        QADI1(entry);
        QADAS1(kBlank);
        QPTCOL(entry);
        // A mix does not end its line as a name does; each entry needs its own.
        if (colour_entry_name(entry).empty()) QADNL();
    }
}

}  // namespace krv
