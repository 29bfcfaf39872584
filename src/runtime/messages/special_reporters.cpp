// The special reporters of the routine layer: kernel errors, memory-area
// errors, and the test by which the macro engine's standard error handles
// catch errors of module 2.
#include <algorithm>
#include <array>
#include <initializer_list>

#include "database/kernel/interface/error_state.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/channels.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

constexpr std::size_t kLineLength = 256;
constexpr std::size_t kNameField = 7;

struct KernelMessage {
    int32_t code;
    int32_t number;
};

constexpr std::array<KernelMessage, 6> kKernelMessages{{
    {1, 1}, {5, 35}, {6, 66}, {48, 41}, {50, 29}, {91, 54},
}};

// Message (module, number) into a blank line of 256 characters; the number of
// characters the message took.
std::size_t message_into(std::array<char, kLineLength>& line, int32_t module, int32_t number) {
    return static_cast<std::size_t>(std::max(MRMESS(module, number, line), 0));
}

// Puts text into the line from position on, cut at the line's end.
void put_at(std::array<char, kLineLength>& line, std::size_t position, std::string_view text) {
    if (position >= line.size()) return;
    const std::size_t n = std::min(text.size(), line.size() - position);
    std::copy_n(text.begin(), n, line.begin() + static_cast<std::ptrdiff_t>(position));
}

void write_line(const std::array<char, kLineLength>& line) {
    OCTEXT(trim_right(std::string_view(line.data(), line.size())));
    OCFLSH();
}

// The error handles of module 41 that catch error (2, n), from the standard
// handles of the macro engine.
struct CaughtBy {
    int32_t error;
    std::initializer_list<int32_t> handles;
};

const std::array<CaughtBy, 31> kModule2Catches{{
    {12, {301}},
    {13, {302}},
    {14, {303}},
    {15, {304}},
    {16, {305}},
    {17, {306}},
    {18, {307, 225}},
    {19, {308}},
    {20, {309, 54}},
    {25, {54}},
    {101, {74}},
    {102, {28}},
    {106, {28, 221, 240}},
    {107, {6, 28, 221, 240}},
    {108, {229}},
    {109, {6, 28, 69, 240}},
    {110, {219}},
    {111, {68, 222}},
    {112, {18}},
    {113, {66}},
    {114, {28}},
    {115, {28}},
    {116, {35}},
    {130, {25}},
    {131, {235}},
    {201, {26, 30, 232, 302, 67}},
    {202, {308}},
    {203, {238, 301}},
    {204, {302}},
    {205, {305}},
    {221, {27, 95}},
}};

}  // namespace

void KERR() {
    const RoutineTrace<kMessageRoutinesFlag> trace("meslib/KERR");
    const int32_t code = db_last_error();
    const auto found = std::find_if(kKernelMessages.begin(), kKernelMessages.end(),
                                    [code](const KernelMessage& m) { return m.code == code; });
    if (found != kKernelMessages.end()) {
        db_clear_error();
        BARMES(found->number);
        return;
    }
    OCPUSH();
    OCSEL("DEBUG");
    OCMESI("&KERROR = $S$/", code);
    db_clear_error();
    OCPOP();
}

void SPAERR(std::string_view name, std::string_view error) {
    const RoutineTrace<kMessageRoutinesFlag> trace("meslib/SPAERR");
    std::array<char, kLineLength> line;
    const std::size_t length = message_into(line, 99, 330);
    const std::size_t name_at = length + 2;
    put_at(line, name_at, name.substr(0, kNameField));
    put_at(line, name_at + kNameField, error);
    OCPUSH();
    OCSEL("ERROR");
    OCFLSH();
    write_line(line);
    message_into(line, 99, 331);
    write_line(line);
    OCPOP();
}

bool ZEKEMP(int32_t handle_module, int32_t handle_number, int32_t error_module, int32_t error_number) {
    const RoutineTrace<kMessageRoutinesFlag> trace("message/ZEKEMP");
    if (error_module == 47 && error_number == 15) return handle_module == 41 && handle_number == 134;
    if (error_module != 2) return false;
    if (handle_module == 42) return error_number == 256 && handle_number >= 56 && handle_number <= 59;
    if (handle_module != 41) return false;
    auto catches = [&](const CaughtBy& entry) {
        return entry.error == error_number &&
               std::find(entry.handles.begin(), entry.handles.end(), handle_number) != entry.handles.end();
    };
    return std::any_of(kModule2Catches.begin(), kModule2Catches.end(), catches);
}

}  // namespace krv
