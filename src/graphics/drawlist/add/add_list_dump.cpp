// The debug dump of the add list.
#include <algorithm>
#include <array>
#include <string>

#include "database/changes/element_names.h"
#include "graphics/drawlist/draw_list.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/terminal_writer.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kGeneralCommandsFlag>;

constexpr int32_t kNameRoom = 256;
constexpr int32_t kDefaultNameForm = 0;

}  // namespace

// Prints the count and then one name and settings line for each entry, in list order. Visibility
// is fetched with the rest but not printed.
void AVDUMP() {
    const Trace trace("add/AVDUMP");
    const int32_t entries = DRLLEN();
    TTYLIN("Total Number of items    - " + std::to_string(entries));
    TTYLIN("Add List");
    TTYLIN("--------");
    for (int32_t k = 1; k <= entries; ++k) {
        const auto [element, colour, translucency, edges, visible] = draw_list_entry(k);
        std::array<int32_t, kNameRoom> name{};
        int32_t length = 0;
        int32_t status = 0;
        ELNAME(element, 0, kDefaultNameForm, name, length, status);
        // ELNAME reports the length separately from the buffer, so it is capped: a length of 300
        // would print 256 words instead of reading past the array.
        TTYIAR(name, std::min(length, kNameRoom));
        TTYLIN(" Colour " + std::to_string(colour) + " Translucency " + std::to_string(translucency) +
               (edges ? " Edges On" : ""));
    }
}

}  // namespace krv
