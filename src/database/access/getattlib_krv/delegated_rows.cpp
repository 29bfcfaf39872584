// The modelling family's rows that another subsystem answers. Where the row
// limits itself to some element types it says so here; the answer itself is
// the called routine's.
#include "database/access/getattlib_krv/delegated_rows.h"

#include <array>

#include "database/access/getattlib/family_outcome.h"
#include "database/access/getattlib_krv/modelling_rows.h"
#include "database/access/getattlib_krv/real_rows.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"

namespace krv::modelling_rows {
namespace {

constexpr int32_t kNotFoundKernelCode = 5;
constexpr int32_t kPpointMember = name_code("PTSE");

// Reals whose routines are not built: tube runs and lengths, end matching
// angles, keyed properties, centre lines, generic sections, plate sizes,
// mass values and weights, p-line angles and bore ranges.
constexpr std::array<int32_t, 47> kDelegatedReals{
    name_code("LENG"),   name_code("JLEN"),   name_code("BTUBL"),  name_code("BTUBW"),  name_code("BTUBA"),
    name_code("ITAREA"), name_code("ITWGT"),  name_code("ITLEN"),  name_code("LTLEN"),  name_code("ATLEN"),
    name_code("MTLEN"),  name_code("STUBL"),  name_code("STUBA"),  name_code("CCLD"),   name_code("PROPR"),
    name_code("PROPN"),  name_code("PROPK"),  name_code("CLLEN"),  name_code("CLANG"),  name_code("GSDA"),
    name_code("GSDB"),   name_code("PLSIZE"), name_code("PLANG"),  name_code("DENS"),   name_code("NWGT"),
    name_code("GWGT"),   name_code("BWNET"),  name_code("BWGRS"),  name_code("BWINS"),  name_code("PWNET"),
    name_code("PWGRS"),  name_code("PWINS"),  name_code("NSRF"),   name_code("GSRF"),   name_code("NVOL"),
    name_code("GVOL"),   name_code("CVOL"),   name_code("NINER"),  name_code("GINER"),  name_code("PLANGA"),
    name_code("PLANGB"), name_code("PRANGE"), name_code("TRANGE"), name_code("QANGA"),  name_code("QANGB"),
    name_code("QANGC"),  name_code("QANGD")};
constexpr std::array<int32_t, 2> kDelegatedRealsMore{name_code("PQANGA"), name_code("PQANGB")};

constexpr std::array<int32_t, 17> kDelegatedPositions{
    name_code("PSTA"),  name_code("PSTB"),  name_code("PSTC"),  name_code("PSTD"),  name_code("PSTE"),
    name_code("PSTF"),  name_code("NCOFG"), name_code("GCOFG"), name_code("BRCGN"), name_code("BRCGG"),
    name_code("BRCGI"), name_code("BRCGW"), name_code("ITPOS"), name_code("PLPSA"), name_code("PLPSB"),
    name_code("PLPFA"), name_code("PLPFB")};

constexpr std::array<int32_t, 9> kDelegatedLogicals{name_code("PLFA"),  name_code("PLFB"),  name_code("ITUBE"),
                                                    name_code("QCON"),  name_code("LQCON"), name_code("PQCON"),
                                                    name_code("QBORA"), name_code("QBORL"), name_code("PQBOR")};

constexpr std::array<int32_t, 10> kDelegatedIntegers{name_code("PLLE"),  name_code("BTOT"), name_code("PTNUM"),
                                                     name_code("ABPA"),  name_code("ABPB"), name_code("ABPC"),
                                                     name_code("AWPN"),  name_code("PCRN"), name_code("RSNO"),
                                                     name_code("CONERR")};

constexpr std::array<int32_t, 6> kDelegatedWords{name_code("PLWA"),   name_code("PLWB"), name_code("PRPWD"),
                                                 name_code("PRKEYS"), name_code("OWNKYS"), name_code("HLPT")};

}  // namespace

bool delegated_real_rows(RealRequest& request) {
    if (!serves(kDelegatedReals, request.attribute) && !serves(kDelegatedRealsMore, request.attribute)) {
        return false;
    }
    pseudo_not_served(request.found, request.status);
    return true;
}

bool delegated_position_rows(GetterElement /*element*/, int32_t type, int32_t attribute, int32_t /*qualifier*/,
                             GetterElement /*wrt*/, int32_t /*wrt_type*/, std::span<float, 3> /*value*/,
                             bool& found, int32_t& status) {
    const bool tube_position = attribute == kPositionAttribute && type == kTubeRole;
    if (!tube_position && !serves(kDelegatedPositions, attribute)) return false;
    pseudo_not_served(found, status);
    return true;
}

bool delegated_logical_rows(GetterElement /*element*/, int32_t /*type*/, int32_t attribute, int32_t /*qualifier*/,
                            std::span<int32_t> /*values*/, int32_t& /*count*/, int32_t& status) {
    if (!serves(kDelegatedLogicals, attribute)) return false;
    status = getter_status::not_answered;
    return true;
}

bool delegated_integer_rows(GetterElement /*element*/, int32_t /*type*/, int32_t attribute, int32_t /*qualifier*/,
                            std::span<int32_t> /*values*/, int32_t& /*count*/, int32_t& status) {
    if (!serves(kDelegatedIntegers, attribute)) return false;
    status = getter_status::not_answered;
    return true;
}

bool delegated_word_rows(GetterElement /*element*/, int32_t /*type*/, int32_t attribute, int32_t /*qualifier*/,
                         std::span<int32_t> /*values*/, int32_t& /*count*/, int32_t& status) {
    if (!serves(kDelegatedWords, attribute)) return false;
    status = getter_status::not_answered;
    return true;
}

void first_member_property_keys(GetterElement element, int32_t /*type*/, std::span<int32_t> /*values*/,
                                int32_t& count, int32_t& status) {
    count = 0;
    const GetterFrame frame;
    DGOTO(element);
    if (db_last_error() == 0) DFINDI(kDbDirectionFromStart, kTypeWordAttribute, kPpointMember, kPpointMember);
    const int32_t error = db_last_error();
    db_clear_error();
    if (error != 0) {
        status = error == kNotFoundKernelCode ? getter_status::not_answered : getter_status::no_value;
        return;
    }
    // The keyed properties are not built: the member has none to list.
    status = getter_status::not_answered;
}

}  // namespace krv::modelling_rows
