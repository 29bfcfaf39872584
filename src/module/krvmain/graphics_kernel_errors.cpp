// The graphics kernel's error callback: its fatal errors end the module, its
// other errors are reported on the channel "DEBUG" while reports are asked
// for (or graphics debugging is on), and the last failure's code is kept for
// the callers that ask after a kernel call.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "graphics/kernel/interface/kernel_interface.h"
#include "module/fatal_handler.h"
#include "module/font_setup.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/channels.h"
#include "runtime/trace/trace_flags.h"
#include "system/process/log_file.h"
#include "system/text/fixed_text.h"

namespace krv {

namespace {

constexpr int32_t kWarning = 1;
constexpr int32_t kFatal = 4;
// Codes that are the kernel's ordinary answers, never worth a report.
constexpr std::array<int32_t, 2> kUnreported{116, 53};
constexpr int32_t kHitTestCode = 92;
constexpr std::string_view kHitTestRoutine = "GTHITV";
constexpr std::size_t kReportedNameLength = 17;
constexpr std::size_t kVersionLength = 20;
// Graphics debugging: bit value 8 of the segment-graphics trace flag.
constexpr int32_t kGraphicsDebugBit = 8;

struct KernelErrorState {
    bool report = false;
    int32_t last_code = 0;
};
KernelErrorState& kernel_error_state() {
    static KernelErrorState state;
    return state;
}

bool graphics_debugging() { return (trace_flag(kSegmentGraphicsFlag) & kGraphicsDebugBit) != 0; }

std::string kernel_version() {
    std::array<char, kVersionLength> text{};
    text.fill(' ');
    GKVERS(text);
    return std::string(trim_right(std::string_view(text.data(), text.size())));
}

// The name of entry (from 1) of the report, without trailing blanks.
std::string entry_name(std::span<const char> names, int32_t width, int32_t entry) {
    if (width <= 0 || entry < 1) return {};
    const auto start = static_cast<std::size_t>(entry - 1) * static_cast<std::size_t>(width);
    if (start >= names.size()) return {};
    const std::size_t length = std::min(names.size() - start, static_cast<std::size_t>(width));
    return std::string(trim_right(std::string_view(names.data() + start, length)));
}

void header_line(const std::string& routine) {
    OCTEXT(kernel_version() + " " + routine);
    OCFLSH();
}

std::string_view severity_word(int32_t severity) {
    switch (severity) {
        case 1: return "( WARNING ) ";
        case 2: return "( FAILS ) ";
        case 3: return "( INVALID ) ";
        default: return {};
    }
}

}  // namespace

void set_kernel_error_reports(bool on) {
    KernelErrorState& state = kernel_error_state();
    state.report = on;
    if (on) state.last_code = 0;
}

int32_t last_kernel_error_code() { return kernel_error_state().last_code; }

void FATGTI(std::span<const char> names, int32_t name_width, int32_t index, std::span<const int32_t> pairs,
            int32_t count) {
    CLFNTF();
    const std::string routine = entry_name(names, name_width, index);
    const auto reported = static_cast<std::size_t>(std::clamp<int32_t>(count, 0, static_cast<int32_t>(pairs.size() / 2)));
    const int32_t code = reported > 0 ? pairs[2 * reported - 2] : 0;
    OCTEXT(kernel_version());
    OCFLSH();
    if (!routine.empty()) {
        OCTEXT(routine);
        OCFLSH();
        SYLOGW("Exiting : " + routine);
    }
    std::string code_text = std::to_string(code);
    code_text.resize(std::max<std::size_t>(code_text.size(), 4), ' ');
    OCTEXT("FATAL ERROR " + code_text + " LOCATION " + routine);
    OCFLSH();
    PRMESN(61, 190);
    fatal_save_question("Fatal BALDUN Error");
}

void GKERRS(std::span<const char> names, int32_t name_width, int32_t index, int32_t count,
            std::span<const int32_t> pairs) {
    const auto reported = static_cast<std::size_t>(std::clamp<int32_t>(count, 0, static_cast<int32_t>(pairs.size() / 2)));
    // The kernel reports a fatal error at once, so it is the last pair.
    if (reported > 0 && pairs[2 * reported - 1] == kFatal) FATGTI(names, name_width, index, pairs, count);
    KernelErrorState& state = kernel_error_state();
    state.last_code = 0;
    const bool debugging = graphics_debugging();
    OCPUSH();
    OCSEL("DEBUG");
    if (count == 0) {
        header_line(entry_name(names, name_width, index));
    } else {
        bool headed = false;
        for (std::size_t i = 0; i < reported; ++i) {
            const int32_t code = pairs[2 * i];
            const int32_t severity = pairs[2 * i + 1];
            if (std::find(kUnreported.begin(), kUnreported.end(), code) != kUnreported.end()) continue;
            if (severity == kWarning && !debugging) continue;
            if (severity != kWarning) state.last_code = code;
            if (!state.report && !debugging) continue;
            const std::string routine = entry_name(names, name_width, static_cast<int32_t>(i) + 1);
            if (!debugging && code == kHitTestCode && routine == kHitTestRoutine) continue;
            if (!headed) {
                header_line(entry_name(names, name_width, index));
                headed = true;
            }
            OCMESI("SEVERITY $S ", severity);
            OCTEXT(severity_word(severity));
            OCMESI("ERROR $S LOCATION ", code);
            OCTEXT(routine.substr(0, kReportedNameLength));
            OCFLSH();
        }
    }
    OCPOP();
}

}  // namespace krv
