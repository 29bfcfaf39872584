// ---- Binary save file --------------------------------------------------------------
// Until the save file is built the forms are not written: a save holds only
// what its caller writes after them, and a restore reads nothing, keeps the
// running forms and has no windows to rebuild.
#include "ui/gadgets/fmsave/binary_save_file.h"

namespace krv {

void FSVBIN(int32_t /*token*/) {}

void FRTBIN(int32_t /*token*/, bool& build_window, int32_t& status) {
    build_window = false;
    status = 0;
}

void FRECFM(bool /*build_window*/, int32_t& error_token) { error_token = 0; }

}  // namespace krv
