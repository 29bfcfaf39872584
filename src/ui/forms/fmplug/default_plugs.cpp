// The default routines of the forms plugs: what the forms layer does while
// the module has installed nothing of its own.
#include <algorithm>
#include <string>

#include "runtime/console/console.h"
#include "system/process/error_exit.h"
#include "ui/forms/fmplug/forms_plugs.h"

namespace krv {

void XXCURS(std::string_view code, std::span<char> answer, int32_t& replaced, int32_t& status) {
    CONOUT(" unknown cursor function (" + std::string(code) + " )");
    std::fill(answer.begin(), answer.end(), ' ');
    replaced = 0;
    status = 100;
}

void XXEVNT(int32_t /*action*/, int32_t /*view*/, int32_t /*event*/) {}
void XXVCLE(int32_t /*view*/) {}
void XXDREH(std::string_view text) { SYFATL(text); }
void XXINMC(int32_t /*view*/, int32_t /*input_mode*/, int32_t& /*refusal*/) {}
void XXGUPD() {}
void XXTMOU() {}
void XXGDBM(int32_t /*gadget*/, int32_t /*argument*/) {}
void XXVADD(int32_t /*view*/, std::span<const int32_t> /*arguments*/, int32_t& status) { status = -1; }

}  // namespace krv
