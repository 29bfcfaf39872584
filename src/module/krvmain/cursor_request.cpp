// The request of the forms layer for a cursor value, and the frame of every
// pick. The pick record is cleared before each wait, so that a wait ended
// by anything but a pick (the events running out, a loop given nothing)
// never hands on the value of an earlier pick.
#include <algorithm>
#include <array>
#include <charconv>

#include "database/changes/element_names.h"
#include "graphics/drawlist/pick/pick_command.h"
#include "module/cursor_pick.h"
#include "module/krvmain/cursor_identification.h"
#include "module/krvmain/cursor_pick_frame.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/fixed_text.h"
#include "ui/forms/fmalert/status_line.h"
#include "ui/forms/input_modes.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kGeneralCommandsFlag>;

int32_t request_kind(std::string_view code) {
    const std::size_t first = std::min(code.find_first_not_of(' '), code.size());
    const std::string_view digits = trim_right(code.substr(first));
    int32_t kind = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), kind);
    if (error != std::errc() || end != digits.data() + digits.size()) return 0;
    return kind;
}

}  // namespace

bool cursor_pick_waited(int32_t prompt, std::span<char> answer, int32_t& status) {
    std::fill(answer.begin(), answer.end(), ' ');
    cursor_pick_record() = {};
    if (!waited_for_pick(prompt) || cursor_pick_record().view == 0) {
        SCURIN(0);
        status = cursor_status::kNoPick;
        return false;
    }
    FHDCPR();
    if (status == cursor_status::kTaken) {
        status = 0;
        return false;
    }
    return status == 0;
}

void put_answer(std::span<char> answer, std::string_view text) {
    std::fill(answer.begin(), answer.end(), ' ');
    std::copy_n(text.begin(), std::min(text.size(), answer.size()), answer.begin());
}

void put_message_answer(std::span<char> answer, int32_t number) {
    std::fill(answer.begin(), answer.end(), ' ');
    MRMESS(kCursorModule, number, answer);
}

std::string element_name(std::span<const int32_t, 2> reference) {
    std::array<char, 256> text{};
    int32_t length = 0;
    UTNMRF(reference, text, length);
    return std::string(text.data(), static_cast<std::size_t>(std::clamp<int32_t>(length, 0, int32_t(text.size()))));
}

void KRVCUR(std::string_view code, std::span<char> answer, int32_t& replaced, int32_t& status) {
    const Trace trace("krvinter/KRVCUR");
    const int32_t kind = request_kind(code);
    switch (kind) {
        case 1: DEIS3D(answer, replaced, status); return;
        case 4: DEIPCD(answer, replaced, status); return;
        case 6: DEIPTU(answer, replaced, status); return;
        case 7: DEIPIN(answer, replaced, status); return;
        case 17: DEIAX3(answer, replaced, status); return;
        case 19: DEIPLN(answer, replaced, status); return;
        case 20: case 21: DEIPID(kind, answer, replaced, status); return;
        case 23: DEIPLX(answer, replaced, status); return;
        case 25: DEIS2D(answer, replaced, status); return;
        default:
            replaced = 0;
            status = cursor_status::kUnknownKind;
            return;
    }
}

}  // namespace krv
