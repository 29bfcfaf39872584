#include "module/krvmain/start_mode.h"

#include <array>

#include "checks/compare/comparison_start.h"
#include "database/project/files/db_module_table.h"
#include "database/project/sysdblib/session_queries.h"
#include "runtime/output/channels.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/process/banner.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

struct ModuleVariant {
    int32_t session_module;
    int32_t mode;
    std::string_view title;
};

// Session module numbers are the module codes, the character codes of the
// modules' one-character codes; any other starts the modelling module.
constexpr std::array<ModuleVariant, 4> kVariants{{
    {27, kStartModeHaskorn, "HASKORN"},
    {80, kStartModeCompare, "KORVAL Compare"},
    {81, kStartModeVelgrum, "VELGRUM"},
    {83, kStartModePastrel, "Pastrel"},
}};
constexpr std::string_view kModellingTitle = "KORVAL";
constexpr std::string_view kCompareTitle = "KORVAL Compare";

std::string text_of_field(std::string_view keyword) {
    std::array<char, 120> text{};
    CMPTXT(keyword, text);
    return std::string(trim_right(view_of(text)));
}

}  // namespace

ModuleTitleRecord& module_title_record() {
    static ModuleTitleRecord record;
    return record;
}

std::string_view start_mode_title(int32_t mode) {
    for (const ModuleVariant& variant : kVariants) {
        if (variant.mode == mode) return variant.title;
    }
    return kModellingTitle;
}

int32_t KRVMOD() {
    const RoutineTrace<kGeneralCommandsFlag> trace("krvmain/KRVMOD");
    const int32_t session_module = UQRMOD();
    for (const ModuleVariant& variant : kVariants) {
        if (variant.session_module != session_module) continue;
        set_current_module(variant.session_module);
        return variant.mode;
    }
    return kStartModeModelling;
}

bool KRVCMP() {
    const RoutineTrace<kGeneralCommandsFlag> trace("krvmain/KRVCMP");
    const bool compare = KRVMOD() == kStartModeCompare && current_module_code() == kCompareModule;
    CMSENA(compare);
    return true;
}

void KRVTTL(std::string_view channel, int32_t length) {
    const RoutineTrace<kGeneralCommandsFlag> trace("krvmain/KRVTTL");
    OCPUSH();
    OCSEL(channel.substr(0, static_cast<std::size_t>(std::max<int32_t>(length, 0))));
    ModuleTitleRecord& title = module_title_record();
    if (!title.fixed) {
        title.fixed = true;
        bool compare = false;
        CMQENA(compare);
        if (compare) {
            UQBANI(kCompareTitle);
            // The banner has one version text; the comparison's year follows it.
            const std::string year = text_of_field("YEAR");
            UQBANV(text_of_field("VERSION") + (year.empty() ? "" : " " + year));
        } else {
            UQBANI(start_mode_title(KRVMOD()));
            if (!title.version.empty()) UQBANV(title.version);
        }
    }
    UQBANP();
    OCPOP();
}

}  // namespace krv
