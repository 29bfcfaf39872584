// ---- Component placing -------------------------------------------------------------
// The auto-router's placing is not built: nothing is placed and nothing
// changes; the call is only remembered.
#include <algorithm>

#include "piping/autorouter/router/component_placing.h"

namespace krv {
namespace {

constexpr int32_t kNothingPlaced = 1;

RomdexArguments& romdex_record() {
    static RomdexArguments record;
    return record;
}

}  // namespace

void ROMDEX(std::span<const int32_t, 2> element, std::span<const float, 3> arrive, std::span<const float, 3> leave,
            std::span<const float, 3> position, float selection, int32_t& status) {
    RomdexArguments& record = romdex_record();
    record.element = {element[0], element[1]};
    std::copy(arrive.begin(), arrive.end(), record.arrive.begin());
    std::copy(leave.begin(), leave.end(), record.leave.begin());
    std::copy(position.begin(), position.end(), record.position.begin());
    record.selection = selection;
    ++record.calls;
    status = kNothingPlaced;
}

const RomdexArguments& romdex_last_arguments() { return romdex_record(); }

void romdex_forget_arguments() { romdex_record() = RomdexArguments{}; }

}  // namespace krv
