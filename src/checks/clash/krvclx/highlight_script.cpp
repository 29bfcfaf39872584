// The commands that recreate the current clash highlighting, for a macro
// that draws the same picture again.
#include <array>
#include <cstdlib>
#include <string>

#include "checks/clash/clash_display.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_routines.h"

namespace krv {
// Writes a command that clears all highlighting, then one line for each highlight record in list
// order, so that running them rebuilds the list's colours. A negative first word selects the tube
// wording, and the record's kind tells a whole tube from a length at one end.
void RECENH() {
    QADCHN("Unenhance All");
    QADNL();
    const int32_t count = highlight_count();
    for (int32_t k = 1; k <= count; ++k) {
        const HighlightRecord record = highlight_record(k);
        QADCHN("Enhance ");
        if (record.reference[0] < 0) {
            if (record.kind == kWholeHighlight) {
                QADCHN("Ileave tube of");
            } else {
                QADCHN("Length ");
                // PRTHIL stores whole units, so a highlight asked for as 1250.7 is written as
                // 1250.
                QADDST(static_cast<float>(record.length));
                QADCHN(record.kind == kLengthAtEnd ? " of Arrive tube of" : " of Leave tube of");
            }
            QADCHN(" ");
        }
        const std::array<int32_t, 2> element{std::abs(record.reference[0]), record.reference[1]};
        add_clash_element_name(element);
        if (record.code != kNoColourCode) {
            QADCHN(" Colour ");
            if (record.code == kClashColourCode) {
                QADCHN(" Clash ");
            } else if (record.code == kObstructionColourCode) {
                QADCHN(" Obst ");
            } else {
                // The stored code is a negated colour number: -7 is written as 7.
                QADCHN(" " + std::to_string(-record.code));
            }
        }
        QADNL();
    }
}

}  // namespace krv
