// The conversion target of a CONVERT: the grammar pushes it again before each
// reading that pops it, and drops it once the reading is done.
#include <cstdint>
#include <string_view>

#include "database/project/command_abort.h"
#include "language/macro/command_engine.h"
#include "language/macro/macro_variables.h"
#include "language/objects/conversion_actions.h"
#include "language/objects/pxlib/conversion_stack.h"

namespace krv {
namespace {

int32_t& kept_target() {
    static int32_t token = 0;
    return token;
}

}  // namespace

void px_raise(int32_t message) {
    ZEKSER(ZEKCEO(2, message, true));
    LABORT();
}

void PXCNVS(int32_t& step) {
    switch (step) {
        case 1:
            kept_target() = ZEKPOP(kConvertStack);
            if (kept_target() == 0) px_raise(811);
            return;
        case 2: return ZEKPSH(kConvertStack, kept_target());
        case 3:
            ZEKPOP(kConvertStack);
            return;
        default: px_raise(160);
    }
}

}  // namespace krv
