// The settings sections of the display-recreation macro: navigation and
// representation, the module colours, the clash and choose switches, the
// axes and the draw list.
#include <array>
#include <cstdint>
#include <utility>

#include "checks/clash/clash_display.h"
#include "graphics/drawlist/build/setting_lines.h"
#include "graphics/drawlist/build/representation_settings.h"
#include "graphics/drawlist/draw_list.h"
#include "graphics/drawlist/markers/axes_markers.h"
#include "graphics/drawlist/recreate/display_recreation.h"
#include "language/values/element_identifiers.h"
#include "model/catalogue/choose_record.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"
#include "ui/forms/imcolours/colours.h"

namespace krv {
namespace {

using SettingsTrace = RoutineTrace<kGeneralCommandsFlag>;

constexpr int32_t kRecreateBlank = ' ';
constexpr int32_t kRecreateModelModule = 61;
constexpr int32_t kRecreateWordsModule = 62;
constexpr int32_t kRecreateOnCode = name_code("ON");
constexpr int32_t kRecreateOffCode = name_code("OFF");
constexpr int32_t kRecreateClashSwitch = 361;
constexpr int32_t kRecreateChooseConnect = 170;
constexpr int32_t kRecreateChooseOption = 171;
// Element names as names, the reference for an element without one.
constexpr int32_t kRecreateNameForm = 3;
constexpr int32_t kRecreateFullNames = 1;

struct ModuleColourLine {
    std::string_view words;
    int32_t colour;
};
constexpr std::array<ModuleColourLine, 6> kRecreateModuleColours{{
    {"Colour Active", 195},
    {"Colour Visible", 194},
    {"Colour CE", 193},
    {"Colour Clash", 192},
    {"Colour Obst", 191},
    {"Colour Aids", 184},
}};

void switch_message(int32_t number, int32_t module, bool first) {
    MRSHSH(1, first ? kRecreateOnCode : kRecreateOffCode);
    QADMSG(number, module);
    QADNL();
}

}  // namespace

void DERCST() {
    const SettingsTrace trace("recrekrv/DERCST");
    QADCHS(IDQFOR() ? "Forwards" : "Backwards");
    QADNL();
    QADCHS("Remove All");
    QADNL();
    const int32_t style = kSettingCommandStyle;
    const int32_t flags = representation_settings().words[0];
    // The level, tolerance, grid and mass-property lines of the query carry
    // no command words outside the labelled query, so the levels are
    // written here as the command that sets them.
    const RepresentationSettings& settings = representation_settings();
    for (const auto& [letter, level] : {std::pair{"G", settings.level_g}, std::pair{"P", settings.level_p},
                                        std::pair{"N", settings.level_n}, std::pair{"S", settings.level_s}}) {
        QADCHS("REPRESENTATION LEVEL");
        QADAS1(kRecreateBlank);
        QADCHS(letter);
        QADAS1(kRecreateBlank);
        QADI1(level);
        QADNL();
    }
    QPTCEN(style, flags);
    QPTTUB(style, flags, true);
    QPTOBS(style, flags);
    QPTINS(style, flags);
    QPTHOL(style, flags);
    for (int32_t kind = 1; kind <= 3; ++kind) QPTRPP(kind, style);
    for (int32_t node_kind = 1; node_kind <= 2; ++node_kind) {
        for (int32_t item = 1; item <= 3; ++item) QPTNOD(node_kind, item, style);
    }
    QPTRPT(style);
    for (int32_t kind = 1; kind <= 2; ++kind) QPTRPL(kind, style);
    QPTRPK(style);
    QDARCT(style);
}

void RECDSC() {
    const SettingsTrace trace("recrekrv/RECDSC");
    for (const ModuleColourLine& line : kRecreateModuleColours) {
        QADCHS(line.words);
        QADAS1(kRecreateBlank);
        QPTCOL(line.colour);
    }
}

void RECAUT() {
    const SettingsTrace trace("recrekrv/RECAUT");
    switch_message(kRecreateClashSwitch, kRecreateWordsModule, clash_display_lists().automatic_update);
}

void RECCHO() {
    const SettingsTrace trace("recrekrv/RECCHO");
    // Each line sets the mode afresh: the option line alone sets mode 2, the
    // plain line alone modes 1 and 0, so the line that gives the mode is
    // written last.
    const int32_t mode = choose_record().connect_mode;
    if (mode == 2) {
        switch_message(kRecreateChooseConnect, kRecreateModelModule, false);
        switch_message(kRecreateChooseOption, kRecreateModelModule, true);
        return;
    }
    switch_message(kRecreateChooseOption, kRecreateModelModule, false);
    switch_message(kRecreateChooseConnect, kRecreateModelModule, mode == 1);
}

void RECAXE() {
    const SettingsTrace trace("recrekrv/RECAXE");
    const AxesRecord& axes = axes_record();
    if (!axes.on) {
        QADCHS("Axes off");
        QADNL();
        return;
    }
    // The command takes the position before the height.
    QADCHS("Axes");
    QADAS1(kRecreateBlank);
    if (axes.position != std::array<float, 3>{0.0F, 0.0F, 0.0F}) {
        QADCHS("at");
        QADAS1(kRecreateBlank);
        QADPOS(axes.position);
        QADAS1(kRecreateBlank);
    }
    QADCHS("height");
    QADAS1(kRecreateBlank);
    QADDST(axes.height);
    QADNL();
}

void DERCAD() {
    const SettingsTrace trace("recrekrv/DERCAD");
    // The colour rules come back last: they must not act while the elements
    // are added again.
    QADCHS("AUTOCOLOUR OFF");
    QADNL();
    const int32_t count = DRLLEN();
    for (int32_t position = 1; position <= count; ++position) {
        const DrawListEntry entry = draw_list_entry(position);
        QADCHS("Add");
        QADAS1(kRecreateBlank);
        QADRFF(entry.element, kRecreateNameForm, kRecreateFullNames);
        if (entry.colour != kDefaultDrawColour) {
            QADCHS(" Colour");
            QADAS1(kRecreateBlank);
            QADI1(entry.colour);
        }
        if (entry.translucency != 0) {
            QADCHS(" Translucency");
            QADAS1(kRecreateBlank);
            QADI1(entry.translucency);
            if (entry.edges) QADCHS(" Edges On");
        }
        QADNL();
    }
}

}  // namespace krv
