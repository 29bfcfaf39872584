// The names of the interface routines by routine number, for error reports
// and traces; numbers without a routine hold "??????".
#include <array>

#include "graphics/kernel/interface/kernel_errors.h"
#include "graphics/kernel/interface/kernel_state.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

// The position is the routine number, so entry i belongs to number i + 1 and an entry put in or
// left out renames every routine after it. The leading digits of the GKENTR codes follow the same
// numbering: GSVPI0 enters with 361 and is the 36th name. A list that is too short still compiles
// and leaves empty names at the end.
constexpr std::array<std::string_view, kKernelRoutineCount> kRoutineNames{
    "GOPEN ", "GDFPIC", "GSTPIC", "GDLPIC", "GSTMTR", "GOPPMK", "GOPPLN", "GOPCCL", "GOPELL", "GOPPCC", "GOPPCN",
    "GOPFLN", "GOPTXS", "GADTXF", "GSTTXA", "GSTTXG", "GSTPRN", "GDFPRN", "GDFDPA", "GDFSEG", "GSTCPA", "GSTCPR",
    "GDFPGP", "GSTSGA", "GSTSGU", "GSTSGT", "GDLSTE", "GCLSEG", "GCYPGP", "GCYSGH", "GSTSGO", "GSTSGP", "GMASTE",
    "GDFSGM", "GOPSGI", "GSVPI0", "GRTPH0", "GRTPC0", "GRTPF0", "GRTPI0", "GARPGP", "GOLPGP", "GARSEG", "GRLPIC",
    "GCHSGM", "GQUMSG", "??????", "??????", "??????", "GOPBCL", "GOPBEL", "GOPBCC", "GOPBCN", "GOPBLN", "GQUBLN",
    "GQUBCN", "??????", "GRGPIC", "GRFDEV", "??????", "GSTABL", "GE1DEV", "??????", "??????", "??????", "??????",
    "??????", "??????", "GQUHAT", "GQUPGL", "GDXFRD", "GSTTRC", "GFINIS", "GSTERR", "GQUPIL", "GQUPIB", "GQUMTR",
    "GQUPRN", "GQUTXA", "GQUTXE", "GQUCPS", "GQUREL", "GQUPRA", "GQUPMK", "GQUPLN", "GQUPCN", "GQUFLN", "GQUTXS",
    "GQUSGA", "GQUSGT", "GQUSGU", "GQUSGM", "GQUSGI", "GQUMDA", "GQURDA", "GQUVPL", "GQUITV", "GQUWIN", "GQULIR",
    "GDFPIB", "GCLPGP", "GRTPV0", "GDFLPI", "GDFLPA", "GDFPIX", "GDFHAT", "GDFGLY", "GDFBOX", "GQUDPR", "GQUTXF",
    "GSTWKS", "GFIWKS", "GSTVEW", "GFIVEW", "GCHVEW", "GUPVEW", "GRSVEW", "GRPVEW", "GTHITV", "GUTPNT", "GUTVEC",
    "GCHCOL", "GRGVEW", "GSTTMD", "GSTTMX", "GFITMD", "GOPFCN", "GQUFCN", "GOPFCL", "GOPFEL", "GOPFCC", "GSTBIX",
    "GSTTHX", "GSTSHX", "GSTHCD", "GFIHCD", "GSTDRG", "GFIDRG", "GCRVEW",
};

}  // namespace

// The range is tested before the index is formed: 1 reads entry 0, 139 the last, while 0 and 140
// get the same text as an unused number. The view points to a literal and stays valid after the
// call.
std::string_view kernel_routine_name(int32_t number) {
    if (number < 1 || number > kKernelRoutineCount) return "??????";
    return kRoutineNames[static_cast<std::size_t>(number - 1)];
}

// The number comes from the shared state record, which starts at 1, so the answer is "GOPEN "
// until something sets another.
void GKRNAM(std::span<char> text) { put_padded(text, kernel_routine_name(kernel_state().routine_number)); }

}  // namespace krv
