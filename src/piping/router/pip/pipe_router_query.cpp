// The query of the pipe router's settings.
#include "model/modelling/position/posit_command.h"
#include "piping/router/pip/pipe_router_command.h"
#include "piping/router/pip/router_settings.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/channels.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"
#include "ui/forms/input_modes.h"

namespace krv {
namespace {

constexpr int32_t kNewLine = 10;
constexpr int32_t kFrameElement = 30;
constexpr int32_t kNoFrameElement = 31;
constexpr int32_t kPlanesHeading = 32;
constexpr int32_t kVolumesHeading = 33;
constexpr int32_t kObstaclesHeading = 34;
constexpr int32_t kNoneListed = 35;
constexpr int32_t kClearance = 36;
constexpr int32_t kNameForm = 2;
constexpr int32_t kNameFlags = -1;

void add_message(int32_t number) { QADMSG(number, kRouterMessageModule); }

void add_list(int32_t heading, const RouterElementList& list) {
    add_message(heading);
    if (list.count == 0) add_message(kNoneListed);
    for (int32_t index = 0; index < list.count; ++index) {
        QADAS1(kNewLine);
        QADRFF(list.elements[static_cast<std::size_t>(index)], kNameForm, kNameFlags);
    }
    QADAS1(kNewLine);
}

}  // namespace

void QPIP(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("pip/QPIP");
    const PipeRouterSettings& settings = PIPCOM();
    switch (step) {
        case 2:
            OCSEL("RQUEST");
            // Writing out finishes this query's level too; the query the
            // command sits in goes on with its own.
            QUOUT(-1);
            return;
        case 3:
            if (settings.frame_element[0] == 0 && settings.frame_element[1] == 0) {
                add_message(kNoFrameElement);
            } else {
                MRSREF(1, settings.frame_element);
                add_message(kFrameElement);
            }
            QADAS1(kNewLine);
            return;
        case 4: return add_list(kPlanesHeading, settings.planes);
        case 5: return add_list(kVolumesHeading, settings.volumes);
        case 6: return add_list(kObstaclesHeading, settings.obstacles);
        case 7:
            MRSINT(1, static_cast<int32_t>(settings.clearance_factor));
            add_message(kClearance);
            QADAS1(kNewLine);
            return;
        default:
            QUINI();
            CCSYS();
            // As the query frame does: at the terminal the line is empty when
            // a command starts, and ending it would put out an empty line.
            if (in_graphics_mode()) OCFLSH();
            return;
    }
}

}  // namespace krv
