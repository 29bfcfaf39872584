// A component classified by its symbol key: whether it is made from tube, so
// that the tube piece runs on through it, and whether an olet is listed on
// its own besides.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "drawings/isometric/symbols/symbol_keys.h"
#include "drawings/spool/prtnum/branch_head.h"
#include "drawings/spool/prtnum/member_walk.h"
#include "drawings/spool/prtnum/numbering_trace.h"
#include "drawings/spool/prtnum/numbering_name_codes.h"
#include "drawings/spool/prtnum/numbering_services.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/value_tracers.h"

namespace krv {
namespace {

namespace names = numbering_names;

constexpr int32_t kOletAnswer = 2;
constexpr int32_t kTeeAnswer = 1;
// Types that carry no symbol key.
constexpr std::array<int32_t, 3> kKeylessTypes{names::kAttachment, names::kGasket, names::kIgnoredComponent};
// The one type for which a plain tube key means made from tube.
constexpr int32_t kFabricatedTube = name_code("FTUB");
// An olet listed on its own is not, with this setting.
constexpr int32_t kOletNotListed = names::kMtoDottedUp;

bool formed_from_tube(std::string_view key) {
    static constexpr std::array<std::string_view, 6> kSingles{"CRRF", "CRSO", "MIPL", "TERF", "TESO", "TPUL"};
    if (std::find(kSingles.begin(), kSingles.end(), key) != kSingles.end()) return true;
    // Four families of one digit 1 to 9 each.
    static constexpr std::array<std::string_view, 4> kFamilies{"PB D", "BU D", "L PL", "TB D"};
    if (key.size() != 4) return false;
    for (std::string_view family : kFamilies) {
        const std::size_t digit = family.find(' ');
        bool same = key[digit] >= '1' && key[digit] <= '9';
        for (std::size_t i = 0; i < 4 && same; ++i)
            if (i != digit && key[i] != family[i]) same = false;
        if (same) return true;
    }
    return false;
}

std::array<int32_t, 4> symbol_key(const std::array<int32_t, 2>& specification) {
    std::array<int32_t, 4> record{};
    GETKEY(specification, record);
    std::array<int32_t, 4> key{};
    GETSKE(record, key);
    return key;
}

std::string key_text(const std::array<int32_t, 4>& key) {
    std::string text;
    for (int32_t c : key) text += static_cast<char>(c & 0xff);
    return text;
}

}  // namespace

void PRTGSK(const std::array<int32_t, 2>& specification, int32_t element_type, int32_t ppoint, bool& counts_as_tube,
            bool& in_table, bool& mto_exception) {
    const RoutineTrace<kGeneralCommandsFlag> trace("prtnum/PRTGSK");
    counts_as_tube = false;
    in_table = false;
    mto_exception = false;
    if (std::find(kKeylessTypes.begin(), kKeylessTypes.end(), element_type) != kKeylessTypes.end()) {
        if (numbering_debug_level() > 0) MTRHSH("TYPE = ", element_type, true);
        return;
    }
    const std::array<int32_t, 4> key = symbol_key(specification);
    const std::string text = key_text(key);
    if (numbering_debug_level() > 0) MTRTXT("SKEY = ", text, true);
    if (formed_from_tube(text)) {
        counts_as_tube = true;
        in_table = true;
    }
    if (element_type == kFabricatedTube && text == "TUBE") counts_as_tube = true;

    bool marked = false;
    if (element_type == names::kTee || element_type == names::kOlet) {
        if (ITEOL(element_type, key) == kTeeAnswer) {
            marked = text == "TPUL" || text == "TERF" || text == "TESO";
        } else {
            marked = true;
            mto_exception = true;
            int32_t setting = 0;
            PRTMTO(names::kComponentMto, setting);
            if (setting == kOletNotListed) mto_exception = false;
        }
    } else if (element_type == names::kCross) {
        marked = text == "CRRF" || text == "CRSO";
    }
    // A marked component is tube along its run only, not at its outlet.
    if (marked) counts_as_tube = ppoint == 1 || ppoint == 2;
}

bool ISOLET() {
    const RoutineTrace<kGeneralCommandsFlag> trace("prtnum/ISOLET");
    const int32_t type = current_element_type();
    if (type != names::kTee && type != names::kOlet) return false;
    std::array<int32_t, 2> specification{};
    if (!read_reference(prtnum::kSpecificationReference, specification) || is_null_reference(specification)) return false;
    return ITEOL(type, symbol_key(specification)) == kOletAnswer;
}

}  // namespace krv
