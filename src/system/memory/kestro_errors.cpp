// The manager's error report: every failure goes to the area's handler with
// the routine's number, the error's number and a composed message.
#include <array>
#include <string>
#include <string_view>

#include "runtime/console/console.h"
#include "system/memory/kestro_records.h"
#include "system/process/process_exit.h"

namespace krv {
namespace {

constexpr std::array<std::string_view, 39> kErrorTexts = {
    "MEM Insufficient dynamic memory",
    "AOP Invalid AOPTS parameter",
    "ARE AREA does not exist",
    "FHE FH routines error",
    "ELM ELMNT does not exist",
    "CSM Cannot shrink memory",
    "BOD Off beginning of data",
    "NWD NWDS is negative",
    "EOD Off end of data",
    "NIR NIR is negative",
    "ELB ELMNTB does not exist",
    "ELO ELMNT already has an owner",
    "EBO ELMNTB does not have an owner",
    "NS  NS is negative",
    "NCR NCRET is zero",
    "NNM NNAM is not positive",
    "NCH NCHARS is negative",
    "REL Invalid REL parameter",
    "TMA Too many areas (> 127)",
    "TME Too many elements (> 16777215)",
    "ANT Area does not allow trees",
    "NSA ELMNT and ELMNTB not in same area",
    "ENA ELMNT not in AREA",
    "NDF Invalid dump file",
    "IRL Too much I/R data (> 16777215)",
    "BTI Bad template identifier",
    "TAD Template already defined",
    "TAA Too many attributes",
    "BAI Bad attribute identifier",
    "BAS Bad attribute size",
    "BAT Bad attribute type",
    "AAD Attribute already defined",
    "TNF template not found",
    "ANF Attribute not found",
    "AWT Attribute wrong type",
    "BOV Off beginning of variable array",
    "EOV Off end of variable array",
    "TNC Template not complete",
    "SVL String/VA length too large (>65535)",
};

struct RoutineName {
    int32_t number;
    std::string_view name;
};

constexpr std::array<RoutineName, 51> kRoutineNames = {{
    {1, "HDLTAR"},  {2, "HCRTAR"},  {6, "HCRTEL"},  {7, "HMODNM"},  {8, "HQLNIR"},
    {10, "HQTYPE"}, {13, "HSCNAR"}, {14, "HTYPEL"}, {15, "HGETIA"}, {16, "HGETI1"},
    {17, "HADDIA"}, {18, "HPUTIA"}, {19, "HGETRA"}, {20, "HGETR1"}, {21, "HADDRA"},
    {22, "HPUTRA"}, {23, "HLENIR"}, {24, "HEXTIR"}, {25, "HCPYIR"}, {26, "HDLTEL"},
    {27, "HRMVEL"}, {28, "HQTREE"}, {29, "HINSEL"}, {30, "HPUTI1"}, {31, "HPUTR1"},
    {32, "HDMPAR"}, {33, "HRTVAR"}, {34, "HPLGER"}, {35, "HQIXIR"}, {36, "HQRXIR"},
    {37, "HPUTS1"}, {38, "HGETS1"}, {39, "HADDS1"}, {40, "HEXTSA"}, {41, "HQNCS1"},
    {42, "HQLNSA"}, {43, "HLENSA"}, {44, "HCHIS1"}, {45, "HTAGAR"}, {46, "HQATAG"},
    {47, "HADDI1"}, {48, "HADDR1"}, {52, "HCHPS1"}, {53, "HCHPI1"}, {54, "HCPYTR"},
    {55, "HCPYEL"}, {59, "HQCXS1"}, {61, "HPUTIV"}, {62, "HGETIV"}, {67, "HQSIZV"},
    {86, "??????"},
}};

// The routine's name and the number a handler receives (86 for a routine
// outside the list).
RoutineName routine_name(int32_t routine) {
    for (const RoutineName& entry : kRoutineNames) {
        if (entry.number == routine) return entry;
    }
    return kRoutineNames.back();
}

}  // namespace

std::string kestro_message(int32_t routine, const KESTRO_Area* area, int32_t error) {
    const KESTRO_Area& where = area != nullptr ? *area : KESTRO().null_area;
    std::string_view text = "???";
    int32_t number = kestro_error::UNKNOWN;
    if (error >= 1 && error <= static_cast<int32_t>(kErrorTexts.size())) {
        text = kErrorTexts[static_cast<std::size_t>(error - 1)];
        number = error;
    }
    std::string message(routine_name(routine).name.substr(0, 6));
    message += " Area:'";
    message.append(where.tag.data(), where.tag.size());
    message += "' Error:";
    message += std::to_string(number);
    message += ' ';
    message += text.substr(0, 32);
    return message;
}

void kestro_report(int32_t routine, const KESTRO_Area* area, int32_t error) {
    KESTRO_State& state = KESTRO();
    const RoutineName name = routine_name(routine);
    if (!state.initialised) {
        CONTXT(" \n" + std::string(name.name) + ": KESTRO not initialised!\n");
        MNABRT();
    }
    const KESTRO_Area& where = area != nullptr ? *area : state.null_area;
    const KestroHandler handler =
        where.handler != nullptr ? where.handler : state.null_area.handler;
    const int32_t number =
        (error >= 1 && error <= static_cast<int32_t>(kErrorTexts.size())) ? error
                                                                           : kestro_error::UNKNOWN;
    const std::string message = kestro_message(routine, &where, error);
    if (handler != nullptr) handler(name.number, number, message);
}

void kestro_report_handle(int32_t routine, int32_t handle, int32_t error) {
    kestro_report(routine, kestro_area(kestro_area_part(handle)), error);
}

void kestro_default_handler(int32_t /*routine*/, int32_t /*error*/, std::string_view message) {
    CONTXT(" \nKESTRO default error handler entered\n \n" + std::string(message) + "\n");
    MNABRT();
}

}  // namespace krv
