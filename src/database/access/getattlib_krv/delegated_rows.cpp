// The modelling family's rows that another subsystem answers. Where the row
// limits itself to some element types it says so here; the answer itself is
// the called routine's.
#include "database/access/getattlib_krv/delegated_rows.h"

#include <algorithm>
#include <array>

#include "database/access/connected_elements.h"
#include "database/access/end_matching.h"
#include "database/access/getattlib/family_outcome.h"
#include "database/access/getattlib_krv/modelling_rows.h"
#include "database/access/getattlib_krv/real_rows.h"
#include "database/access/keyed_properties.h"
#include "database/access/mass_properties.h"
#include "database/access/pline_values.h"
#include "database/access/ppoint_getters.h"
#include "database/access/run_high_points.h"
#include "database/access/section_lengths.h"
#include "database/access/spool_getters.h"
#include "database/access/tube_runs.h"
#include "database/changes/catalogue_ppoints.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/element_history.h"
#include "database/changes/krvdblib/member_steps.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "geometry/backend/computed_values.h"
#include "geometry/backend/member_transforms.h"
#include "geometry/backend/pline_lookups.h"
#include "geometry/backend/section_frames.h"
#include "model/catalogue/catalogue_queries.h"

namespace krv::modelling_rows {
namespace {

// The one kernel error that first_member_property_keys reports as not_answered; the others become
// no_value there.
constexpr int32_t kNotFoundKernelCode = 5;

// Attribute codes grouped by the row that serves them. Several arrays are also read by position,
// so their order is part of the logic: properties lines up with kKinds in keyed_property, ranges
// with range_quantities, and side_angle_names with side_angles. Reordering one without its partner
// would return a different quantity under the same attribute.
struct Codes {
    static constexpr int32_t leng = name_code("LENG");
    static constexpr int32_t jlen = name_code("JLEN");
    static constexpr std::array<int32_t, 5> branch_tubes{name_code("BTUBL"), name_code("BTUBW"), name_code("BTUBA"),
                                                         name_code("CLLE"), name_code("TUCL")};
    // The three selectors of the tube after an element (slope, qualified
    // and plain length), then the exported name of the plain length.
    static constexpr std::array<int32_t, 4> tube_values{name_code("GRDE"), name_code("ITLE"), name_code("ITLEN"),
                                                        name_code("MTLE")};
    static constexpr int32_t after_tube = name_code("LTLEN");
    static constexpr int32_t before_tube = name_code("ATLEN");
    static constexpr int32_t run_tube = name_code("MTLEN");
    static constexpr int32_t straight_after = name_code("STUBL");
    static constexpr int32_t straight_before = name_code("STUBA");
    static constexpr int32_t centre_lines = name_code("CCLD");
    static constexpr std::array<int32_t, 3> properties{name_code("PROPR"), name_code("PROPN"), name_code("PROPK")};
    static constexpr std::array<int32_t, 2> section_lengths{name_code("CUTL"), name_code("STLE")};
    static constexpr std::array<int32_t, 2> generic_reals{name_code("GSDA"), name_code("GSDB")};
    static constexpr int32_t plate_size = name_code("PLSIZE");
    static constexpr int32_t plate_angle = name_code("PLANG");
    static constexpr int32_t density = name_code("DENS");
    static constexpr std::array<int32_t, 2> weights{name_code("NWGT"), name_code("GWGT")};
    static constexpr std::array<int32_t, 6> branch_weights{name_code("BRWEIG"), name_code("BRWWEI"),
                                                           name_code("BRIWEI"), name_code("BRWIWE"),
                                                           name_code("BREARE"), name_code("BRIARE")};
    static constexpr std::array<int32_t, 2> areas{name_code("NSRF"), name_code("GSRF")};
    static constexpr std::array<int32_t, 2> volumes{name_code("NVOL"), name_code("GVOL")};
    static constexpr int32_t coarse_volume = name_code("CVOL");
    static constexpr std::array<int32_t, 2> inertias{name_code("NINER"), name_code("GINER")};
    static constexpr std::array<int32_t, 2> pline_angles{name_code("PLANGA"), name_code("PLANGB")};
    static constexpr std::array<int32_t, 2> ranges{name_code("PRANGE"), name_code("TRANGE")};
    // Not matched against a request here: these are the names passed to GTRANG. PRANGE at index 0
    // asks for DPRES, TRANGE at index 1 for DTEMP.
    static constexpr std::array<int32_t, 2> range_quantities{name_code("DPRES"), name_code("DTEMP")};
    static constexpr std::array<int32_t, 4> side_angles{name_code("QANGA"), name_code("QANGB"), name_code("QANGC"),
                                                        name_code("QANGD")};
    // The same four under the names of the element wrappers.
    static constexpr std::array<int32_t, 4> side_angle_names{name_code("AQANG"), name_code("LQANG"), name_code("AQOFF"),
                                                             name_code("LQOFF")};
    // The first code takes the angle that GTPQAN returns, the second the offset.
    static constexpr std::array<int32_t, 2> ppoint_angles{name_code("PQANGA"), name_code("PQANGB")};
    static constexpr std::array<int32_t, 6> start_points{name_code("PSTA"), name_code("PSTB"), name_code("PSTC"),
                                                         name_code("PSTD"), name_code("PSTE"), name_code("PSTF")};
    static constexpr std::array<int32_t, 2> gravity{name_code("NCOFG"), name_code("GCOFG")};
    static constexpr std::array<int32_t, 4> branch_gravity{name_code("BRCOG"), name_code("BRWCOG"), name_code("BRICOG"),
                                                           name_code("BRWICO")};
    static constexpr int32_t tube_position = name_code("ITPOS");
    static constexpr std::array<int32_t, 4> pline_positions{name_code("PLPSA"), name_code("PLPSB"),
                                                            name_code("PLPFA"), name_code("PLPFB")};
    static constexpr std::array<int32_t, 2> pline_flags{name_code("PLFA"), name_code("PLFB")};
    static constexpr std::array<int32_t, 2> has_tube{name_code("ITUBE"), name_code("TEXIST")};
    static constexpr int32_t arrive_matches = name_code("QCON");
    static constexpr int32_t leave_matches = name_code("LQCON");
    static constexpr int32_t ppoint_matches = name_code("PQCON");
    static constexpr std::array<int32_t, 2> bores_match{name_code("QBORA"), name_code("QBORL")};
    static constexpr int32_t ppoint_bore_matches = name_code("PQBOR");
    static constexpr int32_t pline_pair = name_code("PLLE");
    static constexpr int32_t bolt_total = name_code("BTOT");
    static constexpr int32_t part_number = name_code("PTNUM");
    static constexpr std::array<int32_t, 3> spool_numbers{name_code("ABPA"), name_code("ABPB"), name_code("ABPC")};
    static constexpr int32_t weld_number = name_code("AWPN");
    static constexpr std::array<int32_t, 2> connected{name_code("PCRN"), name_code("PCREF")};
    static constexpr int32_t line_set_number = name_code("RSNO");
    static constexpr int32_t connection_errors = name_code("CONERR");
    static constexpr std::array<int32_t, 2> pline_words{name_code("PLWA"), name_code("PLWB")};
    static constexpr int32_t property_purpose = name_code("PRPWD");
    static constexpr int32_t property_keys = name_code("PRKEYS");
    static constexpr int32_t own_keys = name_code("OWNKYS");
    static constexpr int32_t high_low_point = name_code("HLPT");
    static constexpr int32_t generic_word = name_code("GSWD");
};

bool is_start_end(int32_t type) { return type == kElementRoles.start_end_1 || type == kElementRoles.start_end_2; }

// Common ending of the rows that yield one number. A nonzero status is passed on and lowers found;
// on success found and status are not written, so they keep what the caller set. The result is
// true on each path and says nothing about success.
bool one_real(RealRequest& request, float value, int32_t status) {
    if (status != 0) {
        request.found = false;
        request.status = status;
        return true;
    }
    // When room_for refuses, neither the value nor the count is written.
    if (!room_for(request, 1)) return true;
    request.values[0] = value;
    request.count = 1;
    return true;
}

// LENG is computed for the two start-end types and the generic section. A type outside the gate
// only lowers found and leaves request.status as it was, so a caller must test found as well as
// status.
void type_gated_length(RealRequest& request) {
    const int32_t type = request.type;
    float length = 0.0F;
    int32_t status = 0;
    if (request.attribute == Codes::leng &&
        (is_start_end(type) || type == kElementRoles.generic_section)) {
        GATLEN(request.element, type, std::array<int32_t, 2>{0, 0}, length, status);
        one_real(request, length, status);
        return;
    }
    // The joint-length types are not in the dictionary yet.
    request.found = false;
}

// Length of the tube before the element. It steps backward and then asks G1TITB for the same plain
// length that LTLEN reads without a step. G1TITB takes no element argument, so the steps made
// first decide which tube is measured.
void before_tube(RealRequest& request) {
    // Declared ahead of the first step and kept to the end of the function, so the navigation and
    // the reading of the length both happen inside this frame.
    const GetterFrame frame;
    const bool head_tail = request.type == kElementRoles.branch || request.type == kElementRoles.hanger;
    // A branch or a hanger goes directly to the backward step. Other types need CRETUR to succeed
    // first, and its own status is replaced by no_value.
    if (!head_tail) {
        int32_t status = 0;
        CRETUR(status);
        if (status != 0) {
            request.found = false;
            request.status = getter_status::no_value;
            return;
        }
    }
    NATTA(kDbDirectionBackward);
    // An error raised by the backward step is dropped here, so the status of G1TITB alone decides
    // the outcome.
    db_clear_error();
    float length = 0.0F;
    int32_t status = 0;
    G1TITB(Codes::tube_values[2], length, status);
    one_real(request, length, status);
}

// Combines the arrive and leave points of the current element into one length. Both ends must be
// found before G1TCCL is asked.
void centre_lines(RealRequest& request) {
    int32_t leave = 0;
    // The leave number serves only as a test that the element stores one; its value is not used
    // further down.
    if (!stored_integer(kLeaveNumber, leave)) {
        request.found = false;
        request.status = getter_status::not_answered;
        return;
    }
    std::array<float, 3> arrive_at{};
    std::array<float, 3> arrive_direction{};
    std::array<float, 3> leave_at{};
    std::array<float, 3> leave_direction{};
    float bore = 0.0F;
    int32_t connection = 0;
    int32_t number = 0;
    bool arrived = false;
    bool left = false;
    PARRIV(arrive_at, arrive_direction, bore, connection, number, arrived);
    // Shares bore, connection and number with the arrive call and overwrites them. That is
    // harmless because only the positions and directions go into the length.
    PLEAVE(leave_at, leave_direction, bore, connection, number, left);
    float length = 0.0F;
    int32_t status = 0;
    if (arrived && left) G1TCCL(arrive_at, leave_at, arrive_direction, leave_direction, length, status);
    // A missing end and a failure of G1TCCL are both reported as no_value; the routine's own
    // status does not reach the caller.
    one_real(request, length, arrived && left && status == 0 ? 0 : getter_status::no_value);
}

// Two steps: GATDDT turns the qualifier and the element into a context and a property, then GATDPR
// reads the value from that pair. The second is skipped when the first fails.
void keyed_property(RealRequest& request, int which) {
    // Indexed by the position of the attribute in Codes::properties, so PROPR asks for kind 3,
    // PROPN for kind 1 and PROPK for kind 4.
    constexpr std::array<int32_t, 3> kKinds{3, 1, 4};
    std::array<int32_t, 2> context{};
    std::array<int32_t, 2> property{};
    int32_t status = 0;
    GATDDT(kKinds[static_cast<std::size_t>(which)], request.qualifier, request.element, context, property, status);
    float value = 0.0F;
    if (status == 0) GATDPR(context, property, value, status);
    // These two statuses concern the qualifier and are handed back unchanged, so the caller can
    // tell a refused qualifier from a property without a value. Other failures become no_value.
    const bool refused = status == getter_status::family_qualifier || status == getter_status::family_real_qualifier;
    one_real(request, value, status == 0 || refused ? status : getter_status::no_value);
}

// The room for all nine numbers is checked before the computation, so a short span never receives
// part of the matrix. massprop_inertia returns no status, hence nothing is tested after it.
void mass_inertia(RealRequest& request) {
    if (!room_for(request, 9)) return;
    std::array<float, 9> inertia{};
    massprop_inertia(request.element, request.attribute, inertia);
    std::copy(inertia.begin(), inertia.end(), request.values.begin());
    request.count = 9;
}

// Serves PLSIZE and PLANG from one QPLTSZ call, which yields both extents and the angle. PLANG
// returns one real and PLSIZE two.
void plate_size(RealRequest& request) {
    if (request.type != kElementRoles.plate) {
        request.found = false;
        request.status = getter_status::not_answered;
        return;
    }
    std::array<float, 2> extents{};
    float angle = 0.0F;
    int32_t status = 0;
    QPLTSZ(request.element, extents, angle, status);
    // Each failure of QPLTSZ is reported as no_frame, whatever status it gave.
    if (status != 0) {
        request.found = false;
        request.status = getter_status::no_frame;
        return;
    }
    if (request.attribute == Codes::plate_angle) {
        one_real(request, angle, 0);
        return;
    }
    if (!room_for(request, 2)) return;
    request.values[0] = extents[0];
    request.values[1] = extents[1];
    request.count = 2;
}

// GTRANG writes directly into the caller's values, with the request's qualifier passed along. The
// argument which is the position in Codes::ranges and must be 0 or 1, since it indexes
// range_quantities unchecked.
void bore_range(RealRequest& request, int which) {
    int32_t count = 0;
    int32_t status = 0;
    GTRANG(request.element, request.type, request.qualifier, Codes::range_quantities[static_cast<std::size_t>(which)],
           request.values, count, status);
    // Clamped before the status is looked at, so the count stays within the span on failure too.
    // With room for 2, a count of 5 becomes 2 and a count of -1 becomes 0.
    request.count = std::clamp(count, 0, static_cast<int32_t>(request.values.size()));
    if (status != 0) {
        request.found = false;
        request.status = status;
    }
}

}  // namespace

// The result tells whether a row here owns the attribute, not whether it gave a value: a refusal
// for the wrong type also returns true, with found lowered. False means that no row matched and
// the request is unchanged. On success the rows leave found and status as they were, so the caller
// must set both beforehand.
bool delegated_real_rows(RealRequest& request) {
    const int32_t a = request.attribute;
    const int32_t type = request.type;
    float value = 0.0F;
    // Starts at 0 because the massprop routines below report no status; one_real then takes their
    // value as a success.
    int32_t status = 0;
    if (a == Codes::leng || a == Codes::jlen) {
        type_gated_length(request);
    } else if (serves(Codes::branch_tubes, a)) {
        // For another type only found is lowered; request.status is not touched. The tube values
        // below do the same except for GRDE, which also reports not_answered.
        if (type != kElementRoles.branch) {
            request.found = false;
            return true;
        }
        // Takes the attribute but no element, so the branch measured is the current one and not
        // one named by request.element.
        G1TTBL(a, value, status);
        one_real(request, value, status);
    } else if (serves(Codes::tube_values, a)) {
        if (type != kTubeRole) {
            request.found = false;
            if (a == Codes::tube_values[0]) request.status = getter_status::not_answered;
            return true;
        }
        // MTLE is the exported name of the plain length.
        G1TITB(a == Codes::tube_values[3] ? Codes::tube_values[2] : a, value, status);
        one_real(request, value, status);
    } else if (a == Codes::after_tube) {
        // No type is tested here, unlike ITLEN, which goes to the same routine with the same
        // selector but only for the tube role.
        G1TITB(Codes::tube_values[2], value, status);
        one_real(request, value, status);
    } else if (a == Codes::before_tube) {
        before_tube(request);
    } else if (a == Codes::run_tube) {
        if (type != kElementRoles.branch && type != kTubeRole) {
            request.found = false;
            request.status = getter_status::not_answered;
            return true;
        }
        // G1TMTB also hands back two references along with the length. This row has no use for
        // them and drops them.
        std::array<int32_t, 2> first{};
        std::array<int32_t, 2> last{};
        G1TMTB(a, value, first, last, status);
        one_real(request, value, status);
    } else if (a == Codes::straight_after || a == Codes::straight_before) {
        if (a == Codes::straight_after) {
            G1TSTB(type, value, status);
        } else {
            G1TSTA(type, value, status);
        }
        one_real(request, value, status);
    } else if (a == Codes::centre_lines) {
        centre_lines(request);
    } else if (serves(Codes::properties, a)) {
        keyed_property(request, index_of(Codes::properties, a));
    } else if (serves(Codes::section_lengths, a)) {
        // Both section lengths need a start-end type, and here the refusal carries its own status,
        // no_text.
        if (!is_start_end(type)) {
            request.found = false;
            request.status = getter_status::no_text;
            return true;
        }
        GATCTL(a, request.element, type, value, status);
        one_real(request, value, status);
    } else if (serves(Codes::generic_reals, a)) {
        // Only the generic section has them; it is not in the dictionary yet.
        request.found = false;
    } else if (a == Codes::plate_size || a == Codes::plate_angle) {
        plate_size(request);
    } else if (a == Codes::density) {
        massprop_density(request.element, value);
        one_real(request, value, status);
    } else if (serves(Codes::weights, a)) {
        massprop_weight(request.element, a, value);
        one_real(request, value, status);
    } else if (serves(Codes::branch_weights, a)) {
        BRWGHT(request.element, type, a, value, status);
        one_real(request, value, status);
    } else if (serves(Codes::areas, a)) {
        massprop_area(request.element, a, value);
        one_real(request, value, status);
    } else if (serves(Codes::volumes, a)) {
        massprop_volume(request.element, a, value);
        one_real(request, value, status);
    } else if (a == Codes::coarse_volume) {
        massprop_volume_coarse(request.element, value);
        one_real(request, value, status);
    } else if (serves(Codes::inertias, a)) {
        mass_inertia(request);
    } else if (serves(Codes::pline_angles, a)) {
        PATANG(request.element, type, a, value, status);
        one_real(request, value, status);
    } else if (serves(Codes::ranges, a)) {
        bore_range(request, index_of(Codes::ranges, a));
    } else if (serves(Codes::side_angles, a) || serves(Codes::side_angle_names, a) || serves(Codes::ppoint_angles, a)) {
        // GTQANG and GTPQAN each return an angle and an offset together; the attribute decides
        // which of the two is handed on.
        float angle = 0.0F;
        float offset = 0.0F;
        const int named = index_of(Codes::side_angle_names, a);
        // Maps the wrapper names to the position of their plain code, since GTQANG is always
        // called with a code from side_angles. AQOFF is at index 2 and is asked as QANGC. A
        // negative side means that the attribute is one of the p-point angles.
        const int side = named >= 0 ? named : index_of(Codes::side_angles, a);
        if (side >= 0) {
            GTQANG(request.element, type, Codes::side_angles[static_cast<std::size_t>(side)], angle, offset, status);
        } else {
            GTPQAN(request.element, type, request.qualifier, angle, offset, status);
        }
        // Sides 0 and 1 are angles, sides 2 and 3 offsets. LQANG gives side 1 and returns the
        // angle; AQOFF gives side 2 and returns the offset. PQANGB has side -1 and is not the
        // first p-point code, so it returns the offset.
        const bool first_output = side == 0 || side == 1 || a == Codes::ppoint_angles[0];
        one_real(request, first_output ? angle : offset, status);
    } else {
        return false;
    }
    return true;
}

// Each computed point is read into a local, carried by a transform and copied out last, so value
// is untouched when the point or the transform fails. The function itself only lowers found and
// never raises it, so the caller has to set found and a zero status first.
bool delegated_position_rows(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier,
                             GetterElement wrt, int32_t wrt_type, std::span<float, 3> value, bool& found,
                             int32_t& status) {
    std::array<float, 12> transform{};
    std::array<float, 3> point{};
    if (serves(Codes::start_points, attribute)) {
        // Only the p-line start types, which the dictionary does not bind yet.
        found = false;
    } else if (serves(Codes::gravity, attribute)) {
        massprop_centre(element, attribute, point, status);
        // The transform is asked for only after the centre was read. If own_transform refuses, its
        // findings in found and status stand as the outcome.
        if (status == 0 && own_transform(element, type, wrt, transform, found, status)) {
            carry_position(transform, point);
            std::copy(point.begin(), point.end(), value.begin());
        }
    } else if (serves(Codes::branch_gravity, attribute)) {
        BRCOFG(element, type, attribute, point, status);
        // For a branch the centre is carried by the element's own transform; for other types it is
        // carried by the owner's. Using one transform for both would place the point in the wrong
        // frame.
        const bool own = type == kElementRoles.branch;
        if (status == 0 && (own ? own_transform(element, type, wrt, transform, found, status)
                                : owner_transform(wrt, wrt_type, transform, found, status))) {
            carry_position(transform, point);
            std::copy(point.begin(), point.end(), value.begin());
        }
    } else if (attribute == Codes::tube_position || (attribute == kPositionAttribute && type == kTubeRole)) {
        G3TITB(point, status);
        if (status == 0 && owner_transform(wrt, wrt_type, transform, found, status)) {
            carry_position(transform, point);
            std::copy(point.begin(), point.end(), value.begin());
        }
    } else if (serves(Codes::pline_positions, attribute)) {
        const int which = index_of(Codes::pline_positions, attribute);
        const std::array<int32_t, 8> arguments{qualifier, which % 2 + 1, which / 2, 0, 0, 0, 0, 0};
        // GATPLP receives the wrt element and writes value itself, so no transform is applied
        // here.
        GATPLP(element, type, arguments, wrt, wrt_type, value, status);
    } else {
        return false;
    }
    // Covers the rows whose routine reports only a status and has no access to found, such as
    // massprop_centre and GATPLP.
    if (status != 0) found = false;
    return true;
}

// The rows put their result in answer, and the common ending turns it into a logical word. There
// is no found argument: the caller reads the outcome from status, and count is written only when
// an answer is stored.
bool delegated_logical_rows(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier,
                            std::span<int32_t> values, int32_t& count, int32_t& status) {
    bool answer = false;
    if (serves(Codes::pline_flags, attribute)) {
        std::array<int32_t, 2> pline{};
        std::array<int32_t, 2> set{};
        // The qualifier names the p-line. It must be resolved first, since PIPLFL works on the
        // reference found here. The two failures are kept apart: no_pline for the first step,
        // no_value for the second.
        PIPLID(qualifier, pline, set, status);
        if (status != 0) {
            status = getter_status::no_pline;
            return true;
        }
        std::array<int32_t, 2> pair{};
        bool first = false;
        bool second = false;
        PIPLFL(pline, pair, first, second, status);
        if (status != 0) {
            status = getter_status::no_value;
            return true;
        }
        // One PIPLFL call gives both flags; PLFA takes the first and PLFB the second.
        answer = attribute == Codes::pline_flags[0] ? first : second;
    } else if (serves(Codes::has_tube, attribute)) {
        // Takes neither element nor type, so it answers for the current element. ITUBE and TEXIST
        // get the same answer.
        answer = GATTUB(status);
    } else if (attribute == Codes::arrive_matches) {
        answer = GTQCON(element, type, status);
    } else if (attribute == Codes::leave_matches) {
        answer = GTLQCO(element, type, status);
    } else if (attribute == Codes::ppoint_matches) {
        answer = GTPQCO(element, type, qualifier, status);
    } else if (serves(Codes::bores_match, attribute)) {
        answer = GTQBOR(element, type, attribute, status);
    } else if (attribute == Codes::ppoint_bore_matches) {
        answer = GTPQBO(element, type, qualifier, status);
    } else {
        return false;
    }
    // Room is checked only after a successful answer, so a getter's own failure is not hidden by
    // too_small.
    if (status == 0) {
        if (values.empty()) {
            status = getter_status::too_small;
            return true;
        }
        values[0] = answer ? kLogicalTrue : 0;
        count = 1;
    }
    return true;
}

// Single values go through the lambda one, while lists are written by their getters or copied from
// a local buffer. As with the logicals, the outcome is in status alone and true means only that
// the attribute is served here.
bool delegated_integer_rows(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier,
                            std::span<int32_t> values, int32_t& count, int32_t& status) {
    // Captures status by reference and so sees what the getter has just set. After a failure it
    // stores nothing and keeps that status.
    const auto one = [&](int32_t value) {
        if (status != 0) return;
        if (values.empty()) {
            status = getter_status::too_small;
            return;
        }
        values[0] = value;
        count = 1;
    };
    int32_t value = 0;
    if (attribute == Codes::pline_pair) {
        std::array<int32_t, 2> pline{};
        std::array<int32_t, 2> set{};
        PIPLID(qualifier, pline, set, status);
        if (status != 0) {
            status = getter_status::no_pline;
            return true;
        }
        std::array<int32_t, 2> pair{};
        bool first = false;
        bool second = false;
        PIPLFL(pline, pair, first, second, status);
        if (status != 0) {
            status = getter_status::no_value;
            return true;
        }
        // Both words are stored or neither: a span with room for one gets too_small and stays
        // unwritten.
        if (values.size() < 2) {
            status = getter_status::too_small;
            return true;
        }
        values[0] = pair[0];
        values[1] = pair[1];
        count = 2;
    } else if (attribute == Codes::bolt_total) {
        BGTBTO(element, type, qualifier, value, status);
        one(value);
    } else if (attribute == Codes::part_number) {
        // This getter and the next two write into values and count themselves; the clamp at the
        // end keeps their count within the span.
        GATPTN(element, type, values, count, status);
    } else if (serves(Codes::spool_numbers, attribute)) {
        GATABP(attribute, element, type, values, count, status);
    } else if (attribute == Codes::weld_number) {
        GATAWP(element, type, values, count, status);
    } else if (serves(Codes::connected, attribute)) {
        std::array<int32_t, 4> connected{};
        int32_t held = 0;
        GATPCR(element, type, qualifier, connected, held, status);
        // Limits the count to the size of the local buffer. It has to come before the comparison
        // below, where a negative count would turn into a huge unsigned number.
        held = std::clamp(held, 0, 4);
        // A short span is refused as a whole and not filled in part: 3 references with room for 2
        // give too_small, and nothing is copied.
        if (status == 0 && static_cast<std::size_t>(held) > values.size()) status = getter_status::too_small;
        if (status == 0) {
            std::copy_n(connected.begin(), held, values.begin());
            count = held;
        }
    } else if (attribute == Codes::line_set_number) {
        int32_t held = 0;
        // Only value is passed on; the second output, held, is not consulted.
        GATRSN(element, value, held, status);
        one(value);
    } else if (attribute == Codes::connection_errors) {
        int32_t errors = 0;
        CKCONN(element, false, false, false, std::array<int32_t, 2>{0, 0}, errors, status);
        one(errors);
    } else {
        return false;
    }
    // Last guard for the getters that set count themselves. With room for 4, a reported 6 becomes
    // 4, so a caller looping over count stays inside its span.
    count = std::clamp(count, 0, static_cast<int32_t>(values.size()));
    return true;
}

bool delegated_word_rows(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier,
                         std::span<int32_t> values, int32_t& count, int32_t& status) {
    if (serves(Codes::pline_words, attribute)) {
        std::array<int32_t, 2> pline{};
        std::array<int32_t, 2> set{};
        PIPLID(qualifier, pline, set, status);
        // The p-line's words are not read here yet.
        status = status != 0 ? getter_status::not_answered : getter_status::no_value;
    } else if (attribute == Codes::property_purpose) {
        int32_t found = 0;
        GATDTS(element, type, qualifier, found);
        status = getter_status::no_value;
    } else if (attribute == Codes::property_keys || attribute == Codes::own_keys) {
        // A local copy, because GATDDO replaces the reference in place. PRKEYS reads the keys of
        // the element it yields, while OWNKYS skips that step and reads those of the element
        // itself.
        std::array<int32_t, 2> owner{element[0], element[1]};
        if (attribute == Codes::property_keys) GATDDO(owner, status);
        // Also applies to OWNKYS, which has called nothing yet: status must be 0 on entry, or the
        // keys are not read.
        if (status != 0) return true;
        GATDPL(owner, values, count);
        count = std::clamp(count, 0, static_cast<int32_t>(values.size()));
        // An empty list counts as a failure here. first_member_property_keys differs: it leaves
        // status 0 with a count of 0.
        if (count == 0) status = getter_status::no_value;
    } else if (attribute == Codes::high_low_point) {
        int32_t word = 0;
        GATPOC(type, element, word, status);
        if (status == 0 && !values.empty()) {
            values[0] = word;
            count = 1;
        }
    } else if (attribute == Codes::generic_word) {
        // Only the generic section has it; it is not in the dictionary yet.
        status = getter_status::not_answered;
    } else {
        return false;
    }
    return true;
}

// Moves to the element, finds its first member of the wanted type, takes that member's reference
// and then reads the keys by reference. The navigation is over before GATDPL is called.
void first_member_property_keys(GetterElement element, int32_t /*type*/, std::span<int32_t> values,
                                int32_t& count, int32_t& status) {
    count = 0;
    std::array<int32_t, 2> member{};
    {
        // The inner block ends the life of this frame before the keys are read, and on the early
        // return as well.
        const GetterFrame frame;
        DGOTO(element);
        const int32_t member_type = kElementRoles.ppoint_member;
        // Each step runs only if the one before left no kernel error, so the error read after the
        // chain belongs to the first step that failed.
        if (db_last_error() == 0) DFINDI(kDbDirectionFromStart, kTypeWordAttribute, member_type, member_type);
        if (db_last_error() == 0) DGETF(kDbSettingReference, member);
        // Saved before the clear, which would otherwise lose the code needed to choose the status.
        const int32_t error = db_last_error();
        db_clear_error();
        if (error != 0) {
            status = error == kNotFoundKernelCode ? getter_status::not_answered : getter_status::no_value;
            return;
        }
    }
    status = 0;
    GATDPL(member, values, count);
    count = std::clamp(count, 0, static_cast<int32_t>(values.size()));
}

}  // namespace krv::modelling_rows
