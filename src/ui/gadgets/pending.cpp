// The line source until the interaction manager reads a terminal and picks
// with the cursor: each line is the engine's current scope's next line. A
// line longer than the reader has room for is refused whole, so that its
// tail never comes through as a command of its own.
#include <algorithm>

#include "database/project/muvo_mrb/command_history.h"
#include "language/macro/command_engine.h"
#include "support/narrow.h"
#include "ui/gadgets/line_source.h"

namespace krv {
namespace {

// The status of a line refused for its length (the reader raises its own
// message for any failed read).
constexpr int32_t kLineTooLong = 14;

}  // namespace

void IMCURA(std::span<int32_t> buffer, int32_t maximum, int32_t& length, int32_t& status) {
    status = 0;
    // Characters offered for editing are not taken up: the line stands on its own.
    const auto room = static_cast<std::size_t>(std::clamp<int32_t>(maximum, 0, narrow<int32_t>(buffer.size())));
    int32_t count = -1;
    ZEKRDL(buffer.first(room), count);
    if (count < 0) {
        length = -1;
        status = kLineSourceEnd;
        return;
    }
    if (static_cast<std::size_t>(count) > room) {
        length = 0;
        status = kLineTooLong;
        return;
    }
    length = count;
    if (count >= 1) CMDPUT(buffer, count);
}

}  // namespace krv

// ---- Forms object kinds -----------------------------------------------------------
// No forms gadgets exist here: macros get no forms object kinds.
#include "ui/gadgets/forms_objects.h"

namespace krv {

void FVSINI() {}

}  // namespace krv

// ---- The current form and gadget -----------------------------------------------------
// No forms are defined yet: there is no current form, gadget or form object.
#include "system/text/fixed_text.h"
#include "ui/gadgets/current_form.h"

namespace krv {

void FRTFNM(std::span<char> name, int32_t& length) {
    put_padded(name, "");
    length = 0;
}

void FRTGNM(std::span<char> name, int32_t& length) {
    put_padded(name, "");
    length = 0;
}

int32_t FSHCFD(std::string_view /*name*/) { return 0; }

}  // namespace krv
