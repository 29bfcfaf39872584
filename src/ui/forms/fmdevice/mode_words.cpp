// The module's mode and device words and the cursor-input flag: one record,
// read by every part that chooses between forms and terminal behaviour.
#include <utility>

#include "ui/forms/input_modes.h"

namespace krv {
namespace {

struct ModeWords {
    int32_t mode = 0;
    int32_t device = kTerminalDeviceType;
    bool cursor_pending = false;
};

ModeWords& mode_words() {
    static ModeWords record;
    return record;
}

}  // namespace

int32_t QRYMOD() { return mode_words().mode; }

int32_t SETMOD(int32_t mode) { return std::exchange(mode_words().mode, mode); }

int32_t QRYDEV() { return mode_words().device; }

int32_t SETDEV(int32_t device) { return std::exchange(mode_words().device, device); }

bool QCURIN() { return mode_words().cursor_pending; }

void SCURIN(bool pending) { mode_words().cursor_pending = pending; }

}  // namespace krv
