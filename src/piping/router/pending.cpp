// ---- Specification choice ----------------------------------------------------------
// The router's choice from the specification is not built: nothing is chosen
// and nothing changes; the call is only remembered.
#include "piping/router/router/specification_choice.h"

namespace krv {
namespace {

constexpr int32_t kNothingChosen = 1;

RomselArguments& romsel_record() {
    static RomselArguments record;
    return record;
}

}  // namespace

void ROMSEL(std::span<const int32_t, 2> element, int32_t attribute, float& bore, bool direction, int32_t& status) {
    RomselArguments& record = romsel_record();
    record.element = {element[0], element[1]};
    record.attribute = attribute;
    record.bore = bore;
    record.direction = direction;
    ++record.calls;
    status = kNothingChosen;
}

const RomselArguments& romsel_last_arguments() { return romsel_record(); }

void romsel_forget_arguments() { romsel_record() = RomselArguments{}; }

}  // namespace krv
