#include "module/krvact/submode_dispatch.h"

#include <algorithm>
#include <string_view>

#include "module/krvact/command_dispatch.h"
#include "module/sp/graph_interpreter.h"
#include "module/sp/graph_starts.h"

namespace krv {
namespace {

// The router's stamp is the one its library was released with, not the
// time these tables were generated.
constexpr std::string_view kRouterStamp = "(WINDOWS-NT 5.1)  (18 Nov 2004 : 13:57)";
static_assert(kRouterStamp.size() == kBuildStampLength);

}  // namespace

void ROUSYN() {
    static const CiGraphStarts starts(router_command_tables());
    CIGRAF(router_command_tables(), &starts);
}

void ROUACT(int32_t& graph, int32_t& step) { dispatch_command_step(router_command_tables(), "ROUACT", graph, step); }

int32_t ROUSTP(std::span<int32_t> text, int32_t& count) {
    const std::size_t n = std::min(text.size(), kRouterStamp.size());
    for (std::size_t i = 0; i < n; ++i) text[i] = static_cast<unsigned char>(kRouterStamp[i]);
    count = kBuildStampLength;
    return kBuildStampLength;
}

void ISSSYN() {
    static const CiGraphStarts starts(isometric_command_tables());
    CIGRAF(isometric_command_tables(), &starts);
}

void ISSACT(int32_t& graph, int32_t& step) {
    dispatch_command_step(isometric_command_tables(), "ISSACT", graph, step);
}

}  // namespace krv
