// The module's mode and device words and the cursor record: one record,
// read by every part that chooses between forms and terminal behaviour.
#include <algorithm>
#include <utility>

#include "ui/forms/input_modes.h"

namespace krv {
namespace {

struct ModeWords {
    int32_t mode = 0;
    int32_t device = kTerminalDeviceType;
    int32_t cursor_code = 0;
    CursorTypes cursor_types;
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

int32_t QCURIN() { return mode_words().cursor_code; }

void SCURIN(int32_t code) { mode_words().cursor_code = code; }

CursorTypes& cursor_types() { return mode_words().cursor_types; }

std::span<const int32_t> cursor_identify_types() {
    const CursorTypes& record = mode_words().cursor_types;
    return std::span<const int32_t>(record.types).first(
        static_cast<std::size_t>(std::clamp(record.count, 0, kCursorTypeRoom)));
}

}  // namespace krv
