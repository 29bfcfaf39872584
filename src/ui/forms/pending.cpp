// Error reports until the forms layer exists: there is no graphics mode yet,
// so every report goes to the channel "ERROR".
#include "ui/forms/forms_alerts.h"

#include "runtime/messages/message_routines.h"

namespace krv {

void ERROR3(std::string_view text) { ERROR2(text); }

}  // namespace krv

// ---- Module mode and cursor input ----------------------------------------------
// Until the forms layer starts graphics, the module runs in terminal mode and
// no cursor pick is ever pending unless a caller says so.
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

bool QCURIN() { return cursor_input().pending; }

void SCURIN(bool pending) { cursor_input().pending = pending; }

}  // namespace krv
