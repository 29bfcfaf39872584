// The walk over a structural element and its subtree, the dispatch of each
// element to its structural check, and the small lookups the branch checks
// share.
#include <algorithm>
#include <array>

#include "checks/consistency/branch_checks.h"
#include "checks/consistency/check_reads.h"
#include "checks/consistency/consistency_name_codes.h"
#include "checks/consistency/datacon_trace.h"
#include "checks/consistency/structure_checks.h"
#include "database/access/getattlib/typed_getters.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/tree_calls.h"

namespace krv {

namespace {

using namespace datacon;

// The order is part of the result: NDCONN answers with the place in this table counted from 1, so
// OPEN gives 1 and NULL gives 5. Moving an entry changes the number callers receive.
constexpr std::array<int32_t, 5> kOpenEnds{
    name_code("OPEN"), name_code("CLOS"), name_code("DRAN"), name_code("VENT"), name_code("NULL"),
};
// As above, the place is the answer. The zero in seventh place is a real entry, so a code of 0
// gives 7, while a code missing from the table gives 0.
constexpr std::array<int32_t, 12> kAttachmentKinds{
    name_code("FLOW"), name_code("XXXX"), name_code("CCCC"), name_code("CCNN"), name_code("NULL"), name_code("NUL"),
    0,                 name_code("SSSS"), name_code("INPP"), name_code("WELD"), name_code("HANG"), name_code("PENI"),
};

template <std::size_t N>
int32_t position_in(const std::array<int32_t, N>& table, int32_t code) {
    const auto found = std::find(table.begin(), table.end(), code);
    return found == table.end() ? 0 : static_cast<int32_t>(found - table.begin()) + 1;
}

}  // namespace

int32_t NDCONN(int32_t code) { return position_in(kOpenEnds, code); }
int32_t NDATTA(int32_t code) { return position_in(kAttachmentKinds, code); }

// Reads the stored position of the current element. A failure is told through err alone, since the
// kernel error is cleared before the status is tested; callers must look at err before using the
// position.
void FINDP(std::span<float, 3> position, int32_t& err) {
    const DataconTrace trace("datacon/FINDP");
    err = 0;
    CheckReference own{};
    int32_t type = 0;
    if (!read_own(own) || !read_type(type)) {
        err = 1;
        return;
    }
    int32_t status = 0;
    GATPS1(own, type, name_code("APOS"), position, status);
    db_clear_error();
    if (status != 0) err = 1;
}

void CASTR(std::span<const int32_t, 2> reference, int32_t type) {
    const DataconTrace trace("datacon/CASTR");
    // Set anew for each element, before its check can report anything.
    check_state().reportType = kComponent;
    if (type == kPrimaryJoint) return CHPJOI(reference, type);
    if (type == kSection) return CHSECT(reference, type);
    if (type == kSecondaryJoint) return CHSJOI(reference, type);
    if (type == name_code("PCOJ") || type == name_code("SCOJ")) return CHCJOI(reference, type);
    if (type == name_code("SUBJ")) return CHSUBJ(reference, type);
    if (type == kFitting) return CHFITT(reference, type);
    if (type == name_code("PFIT")) return CHPFIT(reference, type);
    if (type == name_code("LOAP")) return CHLOAP(reference, type);
    if (type == name_code("SDLO") || type == name_code("SNOD") || type == name_code("SPLO")) {
        return CHZDIS(reference, type);
    }
    // Tested ahead of the component class, so a hanger goes to CHHANG whatever IHCOMP answers for
    // it. A type that matches no line here is passed over without a report.
    if (type == kHanger) return CHHANG(reference, type);
    if (IHCOMP(type) > 0) return CHHCOM(reference, type);
    if (type == name_code("PAVE") || type == name_code("SEVE")) return CHVERT(reference, type);
}

// Walks depth first without recursion, starting from the current element, which must be the one
// reference names. The caller's reference is overwritten with each member visited, so afterwards
// it no longer names the starting element unless that had no members.
void CHKST(std::span<int32_t, 2> reference, int32_t type) {
    const DataconTrace trace("datacon/CHKST");
    DCSTAT& state = check_state();
    const int32_t remembered = state.indent;
    PRTSTL(reference, type);
    CASTR(reference, type);
    for (;;) {
        bool member = false;
        // state.indent less remembered is the depth below the start. At kDeepestWalk no further
        // members are looked for, so the element is treated as a leaf and the walk climbs back.
        if (state.indent - remembered < kDeepestWalk) {
            DFIND(kDbDirectionForward, 1);
            member = kernel_ok();
        }
        if (member) {
            int32_t member_type = 0;
            CheckReference own{};
            if (!read_type(member_type) || !read_own(own)) return;
            ++state.indent;
            std::copy(own.begin(), own.end(), reference.begin());
            PRTSTL(reference, member_type);
            CASTR(reference, member_type);
            // The next pass searches from the member just checked, so its own members come before
            // its siblings.
            continue;
        }
        // With no member left, the walk steps back to the owner and the next forward find
        // continues there. For a start with two leaf members the depth runs 0, 1, 0, 1, 0, and one
        // more return takes it below the starting value, which ends the walk. The current element
        // has then moved out of the starting element, and it is not restored here.
        DRETUR();
        if (!kernel_ok()) return;
        --state.indent;
        if (state.indent < remembered) return;
    }
}

}  // namespace krv
