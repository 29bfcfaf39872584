// Entering and leaving the router sub-mode, and its banner.
#include <array>
#include <string>

#include "module/krvact/command_dispatch.h"
#include "module/krvact/submode_dispatch.h"
#include "module/sp/graph_interpreter.h"
#include "piping/router/router/router_commands.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

// Switches the command language to the router's syntax and actions or back to the module's own,
// and answers the banner query. Entry depends on the interface version: a mismatch raises the
// error and returns before the switch, so the language in force stays.
constexpr int32_t kStartModule = 61;
constexpr int32_t kWrongVersion = 712;
constexpr int32_t kRouterModule = 62;
constexpr int32_t kBannerLine = 736;
constexpr int32_t kBannerLineEnd = 10;

}  // namespace

void ROUMAI(int32_t& version) {
    const RoutineTrace<kActionsFlag> trace("router/ROUMAI");
    if (version != kRouterInterfaceVersion) {
        // Both inserts are set before the error is raised, because its text draws on them.
        MRSINT(1, kRouterInterfaceVersion);
        MRSINT(2, version);
        ERROR(kStartModule, kWrongVersion, true);
        return;
    }
    CISMOD(ROUSYN, ROUACT);
}

void ROUT(int32_t& /*step*/) {
    const RoutineTrace<kActionsFlag> trace("router/ROUT");
    CISMOD(KRVSYN, KRVACT);
}

void QRBANN(int32_t& /*step*/) {
    const RoutineTrace<kActionsFlag> trace("router/QRBANN");
    MRSNCH(1, kRouterVersion, static_cast<int32_t>(kRouterVersion.size()));
    QADMSG(kBannerLine, kRouterModule);
    std::array<int32_t, kBuildStampLength> stamp{};
    int32_t count = 0;
    ROUSTP(stamp, count);
    // Only the count of characters that ROUSTP reports is added, not the whole array.
    QADASC(stamp, count);
    QADAS1(kBannerLineEnd);
}

}  // namespace krv
