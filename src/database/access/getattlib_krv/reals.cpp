// The reals of modelling elements: transforms, stored and catalogue values,
// orientations in another frame, parameter lists of related elements, and
// the rows of real_rows.h. Rows are tried in a fixed order; the first that
// serves the attribute answers.
#include <algorithm>
#include <array>
#include <cmath>

#include "database/access/getattlib/database_readers.h"
#include "database/access/getattlib/family_outcome.h"
#include "database/access/getattlib/getter_checks.h"
#include "database/access/getattlib_krv/modelling_family.h"
#include "database/access/getattlib_krv/modelling_rows.h"
#include "database/access/getattlib_krv/real_rows.h"
#include "database/access/ppoint_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/dbscroutines/module_queries.h"
#include "database/changes/frame_transforms.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "model/catalogue/catalogue_access.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace real_rows {

using namespace modelling_rows;

constexpr int32_t kTransform = name_code("TRANS");
constexpr int32_t kWorldTransform = name_code("WTRANS");
// These are tried as a stored list first and as a supplied single value second, so one attribute
// may answer with several values or with one.
constexpr std::array<int32_t, 3> kStoredOrSupplied{name_code("DPRES"), name_code("DTEMP"), name_code("DWALL")};
constexpr int32_t kParameters = name_code("PARA");
// Through the connection reference: the parameters of its catalogue
// component, the design parameters it holds; through the owner of the level
// GTOREF gives: the same.
constexpr int32_t kReferencedParameters = name_code("APARA");
constexpr int32_t kReferencedDesign = name_code("DAPARA");
constexpr int32_t kOwnerParameters = name_code("OPARA");
constexpr int32_t kOwnerDesign = name_code("DOPARA");
constexpr int32_t kConnectionReference = name_code("CREF");
constexpr int32_t kTracingParameters = name_code("TPARA");
// Answers half of the first tracing parameter, always as a single value.
constexpr int32_t kTracingHalf = name_code("TTHK");
constexpr int32_t kOrientationInFrame = name_code("ORIE");
// Held either as a real, passed on unchanged, or as an integer count of hundredths, which is
// divided by 100.
constexpr std::array<int32_t, 5> kHundredths{name_code("CFAC"), name_code("DFAC"), name_code("PFAC"),
                                             name_code("SFAC"), name_code("WFAC")};
constexpr int32_t kDesignCleared = name_code("DDES");
constexpr int32_t kPlateThickness = name_code("PLTHK");
constexpr int32_t kPlateLoop = name_code("PLOO");
constexpr int32_t kLoopHeight = name_code("HEIG");
constexpr int32_t kPortBore = name_code("POBO");
constexpr int32_t kInsulationParameters = name_code("IPARA");
constexpr int32_t kMeanDiameter = name_code("DMEAN");
constexpr int32_t kTopDiameter = name_code("DTOP");
constexpr int32_t kBottomDiameter = name_code("DBOT");

// Size of the local lists the rows read into. Counts are cut to it before a list is copied, so a
// copy cannot run past the list.
constexpr int32_t kListRoom = 100;
// At most this many insulation parameters are answered: a component holding 45 gives its first 30.
constexpr int32_t kInsulationRoom = 30;
constexpr int32_t kTransformCount = 12;
// Name codes kept in a real array: strictly between these two.
constexpr float kLowestNameCode = 531442.0F;
// Both bounds are themselves outside the range: 531442.0 stays as it is, while 600000.0 counts as
// a name code.
constexpr float kHighestNameCode = 387951936.0F;

// Up to room values of the current element's real array.
bool stored_reals(int32_t attribute, std::span<float> list, int32_t& count) {
    // The count goes in as the room of the list and is read back as the number of values.
    count = static_cast<int32_t>(list.size());
    DGETRA(attribute, list, count);
    const bool read = db_last_error() == 0 && count > 0;
    // A missing array is an ordinary outcome here, so its error is cleared before it can be
    // mistaken for the failure of a later read.
    db_clear_error();
    // Callers index and copy by this count, so it never exceeds the list: 120 reported for a list
    // of 100 becomes 100. A failed read gives 0.
    count = read ? std::clamp(count, 0, static_cast<int32_t>(list.size())) : 0;
    return read;
}

// The values of the list into the getter's buffer (154 when they do not
// fit); found false for none.
void answer_list(RealRequest& request, std::span<const float> list, int32_t held) {
    // An empty list is no failure: only found changes, and the status keeps the value it had.
    if (held <= 0) {
        request.found = false;
        return;
    }
    // A list that does not fit is refused whole; no shortened list is written.
    if (!room_for(request, held)) return;
    std::copy_n(list.begin(), held, request.values.begin());
    request.count = held;
}

// The parameters of the catalogue component of the current element: its own
// list first, for PARA, when it holds one.
void component_parameters(int32_t type, std::span<float> list, int32_t& held) {
    // Expects the type of the element that is current at the call, which is why callers that have
    // moved read the type again first. The parameters are then read from wherever GATGOC leads, so
    // each caller holds a GetterFrame around this call. When the component is not reached, held
    // stays 0 and answer_list turns that into not found.
    held = 0;
    int32_t reached = 0;
    GATGOC(type, reached);
    if (reached == 0) stored_reals(kParameters, list, held);
}

// The transform is built in a local array and copied only on success, so a failure leaves the
// caller's buffer untouched. own_transform records its own failure in the request; the row then
// just returns, with the count still 0.
void transform_row(RealRequest& request) {
    if (!room_for(request, kTransformCount)) return;
    std::array<float, 12> transform{};
    if (!own_transform(request.element, request.type, request.wrt, transform, request.found, request.status)) return;
    std::copy(transform.begin(), transform.end(), request.values.begin());
    request.count = kTransformCount;
}

// Unlike transform_row, this takes no wrt frame and passes no element to WSTRAM. Any non-zero
// status from it is answered as no_frame.
void world_transform_row(RealRequest& request) {
    if (!room_for(request, kTransformCount)) return;
    std::array<float, 12> transform{};
    int32_t status = 0;
    WSTRAM(transform, status);
    db_clear_error();
    if (status != 0) {
        pseudo_fail(getter_status::no_frame, request.found, request.status);
        return;
    }
    std::copy(transform.begin(), transform.end(), request.values.begin());
    request.count = kTransformCount;
}

// Stored values win. Only when there are none, or their read failed, is RVPLG asked for one value.
// The status of the stored read is kept until then, because a supplied value makes that failure
// irrelevant.
void stored_or_supplied_row(RealRequest& request) {
    std::array<float, kListRoom> list{};
    int32_t count = 0;
    bool found = false;
    int32_t status = 0;
    GATRRE(request.attribute, list, count, found, status);
    if (status == 0 && found && count > 0) {
        // The list has room for 100 values, so a larger count is cut before it is used for
        // copying.
        answer_list(request, list, std::min(count, kListRoom));
        return;
    }
    if (!room_for(request, 1)) return;
    float value = 0.0F;
    bool supplied = false;
    RVPLG(request.type, request.attribute, 1, value, supplied);
    if (supplied) {
        // Set outright, so that the supplied value counts as a full answer even after a failed
        // stored read.
        request.found = true;
        request.status = 0;
        one_value(request, value);
        return;
    }
    // Nothing was supplied either: a failed read is now reported with its own status, while a read
    // that merely found no values answers not found.
    if (status != 0) {
        pseudo_fail(status, request.found, request.status);
    } else {
        request.found = false;
    }
}

// The element's own list comes first. Only without one does the row go to the catalogue component,
// and only that path moves away from the current element and needs the frame.
void parameters_row(RealRequest& request) {
    std::array<float, kListRoom> list{};
    int32_t held = 0;
    if (!stored_reals(kParameters, list, held)) {
        const GetterFrame frame;
        component_parameters(request.type, list, held);
    }
    answer_list(request, list, held);
}

// Works in two steps: find the related element, by the connection reference or by GTOREF, then
// read from it. APARA and OPARA read the parameters of its catalogue component; DAPARA and DOPARA
// read the design parameters held on the element itself. No related element, or one that cannot be
// reached, answers not found and not a failure.
void related_parameters_row(RealRequest& request) {
    const int32_t a = request.attribute;
    const GetterFrame frame;
    std::array<int32_t, 2> related{};
    if (a == kReferencedParameters || a == kReferencedDesign) {
        DGETF(kConnectionReference, related);
        db_clear_error();
    } else {
        GTOREF(request.type, related);
        db_clear_error();
    }
    // Both words zero mean there is no reference. The array starts as zeros, and the errors of the
    // reads above are already cleared, so this test alone decides.
    if (related[0] == 0 && related[1] == 0) {
        request.found = false;
        return;
    }
    DGOTO(related);
    int32_t related_type = 0;
    // The type is read only after a successful move, so that the test below covers both steps. It
    // must be the related element's type, since component_parameters goes by the type of the
    // current element.
    if (db_last_error() == 0) DGETI(kDbSettingHardType, related_type);
    if (db_last_error() != 0) {
        db_clear_error();
        request.found = false;
        return;
    }
    std::array<float, kListRoom> list{};
    int32_t held = 0;
    if (a == kReferencedDesign || a == kOwnerDesign) {
        stored_reals(kDesignParameters, list, held);
    } else {
        component_parameters(related_type, list, held);
    }
    answer_list(request, list, held);
}

// Serves two attributes from the tracing component. Without a component the half answers 0.0, a
// usable value, whereas the parameter list fails. The room for the half can be checked at once;
// the list is checked in answer_list, when its length is known.
void tracing_row(RealRequest& request) {
    const bool half = request.attribute == kTracingHalf;
    if (half && !room_for(request, 1)) return;
    std::array<int32_t, 2> component{};
    int32_t status = 0;
    G1TSPE(request.element, request.type, name_code("TSCO"), component, status);
    if (status != 0 || (component[0] == 0 && component[1] == 0)) {
        if (half) {
            one_value(request, 0.0F);
            return;
        }
        // A zero reference with a good status still needs a failure code, so no_value stands in.
        pseudo_fail(status != 0 ? status : getter_status::no_value, request.found, request.status);
        return;
    }
    const GetterFrame frame;
    DGOTO(component);
    // A component that is named but cannot be reached fails for both attributes; the 0.0 answer of
    // the half is only for having no component or an empty list.
    if (db_last_error() != 0) {
        db_clear_error();
        pseudo_fail(getter_status::no_value, request.found, request.status);
        return;
    }
    std::array<float, kListRoom> list{};
    int32_t held = 0;
    int32_t component_type = 0;
    DGETI(kDbSettingHardType, component_type);
    db_clear_error();
    component_parameters(component_type, list, held);
    if (half) {
        // A first parameter of 50.0 answers 25.0; the other parameters are ignored.
        one_value(request, held > 0 ? list[0] * 0.5F : 0.0F);
        return;
    }
    answer_list(request, list, held);
}

// Reads the stored angles, then lets carry_angles re-express them through the transform of the
// owner in the wrt frame. The owner's transform is used, not the element's own, because that one
// would already contain these angles.
void orientation_row(RealRequest& request) {
    if (!room_for(request, 3)) return;
    std::array<float, 3> angles{};
    int32_t count = 0;
    bool found = false;
    int32_t status = 0;
    GATRRE(kOrientationAttribute, angles, count, found, status);
    // Anything but exactly three angles answers not found, and the status of the read is dropped.
    if (status != 0 || !found || count != 3) {
        request.found = false;
        return;
    }
    std::array<float, 12> transform{};
    if (!owner_transform(request.wrt, request.wrt_type, transform, request.found, request.status)) return;
    carry_angles(transform, angles);
    std::copy(angles.begin(), angles.end(), request.values.begin());
    request.count = 3;
}

// A real is tried first and answered as it stands. Failing that, an integer is read as hundredths,
// so 85 answers 0.85. Only when neither can be read is the attribute not served.
void hundredths_row(RealRequest& request) {
    if (!room_for(request, 1)) return;
    float value = 0.0F;
    DGETR(request.attribute, value);
    if (db_last_error() == 0) {
        one_value(request, value);
        return;
    }
    // Cleared before the integer is tried, so that the failed real read does not count against it.
    db_clear_error();
    int32_t whole = 0;
    if (stored_integer(request.attribute, whole)) {
        one_value(request, static_cast<float>(whole) / 100.0F);
        return;
    }
    pseudo_not_served(request.found, request.status);
}

// The design parameters with their name codes blanked out. Codes become 0.0 and are not removed,
// so every other value keeps its position: 2.5, 600000.0, 10.0 answers 2.5, 0.0, 10.0.
void design_cleared_row(RealRequest& request) {
    std::array<float, kListRoom> list{};
    int32_t count = 0;
    bool found = false;
    int32_t status = 0;
    GATRRE(kDesignParameters, list, count, found, status);
    if (status != 0) {
        pseudo_fail(status, request.found, request.status);
        return;
    }
    const int32_t held = found ? std::min(count, kListRoom) : 0;
    for (int32_t i = 0; i < held; ++i) {
        float& v = list[static_cast<std::size_t>(i)];
        if (v > kLowestNameCode && v < kHighestNameCode) v = 0.0F;
    }
    answer_list(request, list, held);
}

// Climbs to the plate, finds its loop and reads the height there. Each step runs only if the one
// before succeeded, and a failure at any of them ends in the same not served answer. The frame is
// needed because the steps leave the current element.
void plate_thickness_row(RealRequest& request) {
    if (!room_for(request, 1)) return;
    const GetterFrame frame;
    int32_t status = 0;
    CLIMB(kPlateRole, status);
    if (status == 0) DFINDI(kDbDirectionFromStart, kTypeWordAttribute, kPlateLoop, kPlateLoop);
    float value = 0.0F;
    if (status == 0 && db_last_error() == 0) DGETR(kLoopHeight, value);
    if (status != 0 || db_last_error() != 0) {
        db_clear_error();
        pseudo_not_served(request.found, request.status);
        return;
    }
    one_value(request, value);
}

// The qualifier is the port. read_port writes the request's status directly, so on failure only
// found is left to set.
void port_bore_row(RealRequest& request) {
    if (!room_for(request, 1)) return;
    PortData port{};
    read_port(request.qualifier, port, request.status);
    if (request.status != 0) {
        request.found = false;
        return;
    }
    one_value(request, port.bore);
}

// Follows the same path as the tracing list, but a status from G1TSPE is passed on unchanged, and
// the answer is capped at kInsulationRoom values.
void insulation_row(RealRequest& request) {
    std::array<int32_t, 2> component{};
    int32_t status = 0;
    G1TSPE(request.element, request.type, name_code("ISCO"), component, status);
    if (status != 0) {
        pseudo_fail(status, request.found, request.status);
        return;
    }
    const GetterFrame frame;
    DGOTO(component);
    int32_t component_type = 0;
    if (db_last_error() == 0) DGETI(kDbSettingHardType, component_type);
    if (db_last_error() != 0) {
        db_clear_error();
        pseudo_fail(getter_status::no_value, request.found, request.status);
        return;
    }
    std::array<float, kListRoom> list{};
    int32_t held = 0;
    component_parameters(component_type, list, held);
    answer_list(request, list, std::min(held, kInsulationRoom));
}

// The average of the two diameters: 100.0 at the top and 60.0 at the bottom answer 80.0. Both must
// be readable; one alone is not served.
void mean_row(RealRequest& request) {
    if (!room_for(request, 1)) return;
    float top = 0.0F;
    float bottom = 0.0F;
    DGETR(kTopDiameter, top);
    if (db_last_error() == 0) DGETR(kBottomDiameter, bottom);
    if (db_last_error() != 0) {
        db_clear_error();
        pseudo_not_served(request.found, request.status);
        return;
    }
    one_value(request, 0.5F * (top + bottom));
}

// The rows of the attributes this file answers, in the order tried.
bool own_rows(RealRequest& request) {
    // True means that the attribute belongs to a row here, not that a value was found: a row that
    // fails has also answered, and KRVPRE tries nothing further.
    const int32_t a = request.attribute;
    if (a == kTransform) {
        transform_row(request);
    } else if (a == kWorldTransform) {
        world_transform_row(request);
    } else if (serves(kStoredOrSupplied, a)) {
        stored_or_supplied_row(request);
    } else if (a == kParameters) {
        parameters_row(request);
    } else if (a == kReferencedParameters || a == kReferencedDesign || a == kOwnerParameters || a == kOwnerDesign) {
        related_parameters_row(request);
    } else if (a == kTracingParameters || a == kTracingHalf) {
        tracing_row(request);
    } else if (a == kOrientationInFrame) {
        orientation_row(request);
    } else if (serves(kHundredths, a)) {
        hundredths_row(request);
    } else if (a == kDesignCleared) {
        design_cleared_row(request);
    } else if (a == kPlateThickness) {
        plate_thickness_row(request);
    } else if (a == kPortBore) {
        port_bore_row(request);
    } else {
        return false;
    }
    return true;
}

// Kept apart from own_rows because KRVPRE tries these after the coordinate, bore, slope and
// outside diameter rows. The return value means the same as there.
bool later_rows(RealRequest& request) {
    const int32_t a = request.attribute;
    if (a == kInsulationParameters) {
        insulation_row(request);
    } else if (a == kMeanDiameter) {
        mean_row(request);
    } else {
        return false;
    }
    return true;
}

}  // namespace real_rows

// Entry point for the reals. It sets a successful outcome, wraps the arguments in one request and
// offers that to each group of rows until one returns true. If none does, the attribute is not
// served. Either way the outcome goes through pseudo_finish.
void KRVPRE(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, GetterElement wrt,
            int32_t wrt_type, std::span<float> values, int32_t& count, bool& found, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("getattlib_krv/KRVPRE");
    // Rows depend on these starting values: many write found and status only when something goes
    // wrong, and a row that returns early leaves the count at 0.
    found = true;
    status = 0;
    count = 0;
    // The request holds references to count, found and status, so whatever a row writes there
    // reaches the caller directly.
    real_rows::RealRequest request{element, type, attribute, qualifier, wrt, wrt_type, values, count, found, status};
    // The order matters, since evaluation stops at the first group that returns true. A group
    // placed earlier takes an attribute away from all those after it.
    const bool served = real_rows::own_rows(request) || coordinate_rows(request) || bore_rows(request) ||
                        slope_rows(request) || outside_diameter_rows(request) || real_rows::later_rows(request) ||
                        delegated_real_rows(request) || box_rows(request) || chain_rows(request);
    if (!served) pseudo_not_served(found, status);
    // Rows may leave a database error behind; it is dropped here because the outcome is already in
    // found and status.
    db_clear_error();
    pseudo_finish(attribute, qualifier, true, found, status);
}

}  // namespace krv
