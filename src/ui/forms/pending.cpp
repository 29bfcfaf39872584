// Error reports until the forms layer exists: there is no graphics mode yet,
// so every report goes to the channel "ERROR".
#include "ui/forms/forms_alerts.h"

#include "runtime/messages/message_routines.h"

namespace krv {

void ERROR3(std::string_view text) { ERROR2(text); }

}  // namespace krv

// ---- Module mode and cursor input ----------------------------------------------
// Until the forms layer starts graphics, the module runs in terminal mode on
// a terminal device, and no cursor pick is ever pending unless a caller says
// so.
#include "ui/forms/input_modes.h"

namespace krv {
namespace {

struct CursorInput {
    bool pending = false;
};

CursorInput& cursor_input() {
    static CursorInput record;
    return record;
}

}  // namespace

int32_t QRYMOD() { return 0; }

int32_t QRYDEV() { return 11; }

bool QCURIN() { return cursor_input().pending; }

void SCURIN(bool pending) { cursor_input().pending = pending; }

}  // namespace krv

// ---- Alpha windows ---------------------------------------------------------------
// No window exists before the forms layer starts graphics.
#include "ui/forms/alpha_windows.h"

namespace krv {

void mf_clear_alpha(std::string_view /*name*/) {}

}  // namespace krv

// ---- Tracked names ---------------------------------------------------------------
// No form exists before the forms layer starts graphics, so no form tracks
// anything.
#include "ui/forms/tracked_names.h"

namespace krv {

void FCHTKA(std::string_view /*name*/, int32_t /*length*/) {}

}  // namespace krv
