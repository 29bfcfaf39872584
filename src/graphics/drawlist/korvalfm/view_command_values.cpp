// The values a view command takes from the command line: a position or
// direction in world co-ordinates, and an identified element.
#include <array>
#include <cstdint>

#include "database/project/command_abort.h"
#include "graphics/drawlist/korvalfm/view_commands.h"
#include "language/expressions/position_actions.h"
#include "module/element_identification.h"
#include "runtime/messages/message_routines.h"

namespace krv {
namespace {

bool abandoned_unless_zero(int32_t status) {
    if (status == 0) return true;
    MOLMES(status);
    LABORT();
    return false;
}

}  // namespace

bool given_world_value(std::array<float, 3>& value) {
    int32_t kind = 0;
    int32_t status = 0;
    DOPWOR(value, kind, status);
    return abandoned_unless_zero(status);
}

bool identified_element(std::array<int32_t, 2>& element) {
    int32_t type = 0;
    int32_t status = 0;
    IDGTEV(element, type, status);
    return abandoned_unless_zero(status);
}

}  // namespace krv
