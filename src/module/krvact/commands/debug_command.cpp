// KRVDEBUG: debugging output of the modelling library, its monitoring and
// the segment graphics.
#include <algorithm>
#include <array>
#include <span>

#include "geometry/modeller/gm_forms_output.h"
#include "graphics/drawlist/draw_list.h"
#include "module/krvact/commands/module_commands.h"
#include "module/sp/token_accessors.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

constexpr int32_t kLibraryMode = 1;
constexpr int32_t kMonitoringMode = 2;
constexpr int32_t kMonitoringFileMode = 3;
constexpr int32_t kHighestMonitoringLevel = 2;
constexpr int32_t kRestartingOutput = 4;
constexpr std::size_t kNameRoom = 120;

void set_level(const DebugCommandRecord& record, int32_t value) {
    if (record.mode == kLibraryMode) {
        GMDBUG(value);
    } else if (record.mode == kMonitoringMode) {
        if (value <= kHighestMonitoringLevel) {
            GMMLEV(value);
        } else {
            GMMOUT();
            if (value == kRestartingOutput) GMMINI();
        }
    }
}

void name_file(const DebugCommandRecord& record) {
    std::array<int32_t, kNameRoom> name{};
    const int32_t length = std::clamp(TKNAMA(name), 0, static_cast<int32_t>(kNameRoom));
    // The element-name token carries its leading "/".
    const std::span<const int32_t> file =
        length > 0 ? std::span<const int32_t>(name).subspan(1, static_cast<std::size_t>(length - 1))
                   : std::span<const int32_t>();
    const auto n = static_cast<int32_t>(file.size());
    if (record.mode == kLibraryMode) {
        GMFLOG(file, n);
    } else if (record.mode == kMonitoringMode) {
        GMMOFL(file, n);
    } else if (record.mode == kMonitoringFileMode) {
        GMMOFL(file, n);
        GMMLEV(0);
    }
}

}  // namespace

DebugCommandRecord& debug_command_record() {
    static DebugCommandRecord record;
    return record;
}

void KRVDBG(int32_t& step) {
    const RoutineTrace<kGeneralCommandsFlag> trace("krvact/KRVDBG");
    DebugCommandRecord& record = debug_command_record();
    switch (step) {
        case 1: return AVDUMP();
        case 4:
            record = DebugCommandRecord{};
            return;
        case 5: return GMDBUG(0);
        case 6:
        case 9:
        case 13:
            record.mode = TKVALI();
            return;
        case 7: return set_level(record, TKVALI());
        case 8: return GMFLGX();
        case 10: return name_file(record);
        case 11:
            record.range[0] = TKVALI();
            return;
        case 12:
            record.range[1] = TKVALI();
            return;
        case 14: return pelvane::GLDUMP(record.range[0], record.range[1], record.mode);
        default: return;
    }
}

}  // namespace krv
