// The check of a linked vertex against its partner: the partner's position
// carried into the element's frame, and the values both must agree on.
#include <algorithm>
#include <array>
#include <cmath>

#include "checks/consistency/consistency_name_codes.h"
#include "checks/consistency/datacon_trace.h"
#include "checks/consistency/structure_check_frame.h"
#include "checks/consistency/structure_checks.h"
#include "database/changes/dbgenlib/navigation_settings.h"
#include "database/changes/frame_transforms.h"
#include "geometry/values/mathlib_transforms.h"
#include "geometry/values/mathlib_vectors.h"
#include "model/catalogue/catalogue_definitions.h"
#include "runtime/messages/message_routines.h"
#include "system/text/name_codes.h"

namespace krv {

namespace {

using namespace datacon;

// Applies to the real values and span lengths; the distance between the two positions is held to
// GETTOL instead.
constexpr float kAgreement = 0.001F;
constexpr int32_t kMaterial = name_code("MATR");
constexpr int32_t kJoinBack = name_code("LJCB");
constexpr int32_t kDesignParameters = name_code("DESP");

// What a vertex and its partner must share; values that cannot be read
// count as zero.
struct VertexValues {
    CheckPoint position{};
    float radius = 0.0F;
    float bulge = 0.0F;
    float joinBack = 0.0F;
    int32_t angle = 0;
    int32_t connection = 0;
    CheckReference specification{};
    CheckReference material{};
    std::array<float, 10> parameters{};
};

// The element must already be current, because most of these reads take no reference; reference
// itself serves only the position of a type other than PAVE.
VertexValues read_vertex(std::span<const int32_t, 2> reference, int32_t type) {
    VertexValues values;
    if (type == name_code("PAVE")) {
        read_three(name_code("POS"), values.position);
    } else {
        int32_t status = 0;
        GTSEPS(reference, type, values.position, status);
        // Whatever a failed call may have left in the position is discarded, so that a failure
        // counts as zero.
        if (!kernel_ok() || status != 0) values.position = {};
    }
    read_real(name_code("FRAD"), values.radius);
    read_real(name_code("BULG"), values.bulge);
    read_word(kBeta, values.angle);
    read_reference(kSpecificationReference, values.specification);
    read_real(kJoinBack, values.joinBack);
    read_word(kStructuralConnection, values.connection);
    read_reference(kMaterial, values.material);
    // count goes in as the room available and comes back as the number of values read.
    int32_t count = static_cast<int32_t>(values.parameters.size());
    DGETRA(kDesignParameters, values.parameters, count);
    if (!kernel_ok()) {
        values.parameters = {};
    } else {
        // Clears the places beyond those read, so with a count of 4 the values at 4 to 9 are zero
        // and compare evenly with a partner that has fewer. The clamp keeps the start of the fill
        // inside the array.
        std::fill(values.parameters.begin() + std::clamp(count, 0, 10), values.parameters.end(), 0.0F);
    }
    return values;
}

bool differ(float a, float b) { return !REQTOL(a, b, kAgreement); }

float span_length(std::span<const int32_t, 2> vertex, bool& found) {
    std::array<float, 3> span{};
    int32_t status = 0;
    GVTSPN(vertex, span, status);
    // The length means something only when found is true, so the caller tests both flags before
    // comparing.
    found = kernel_ok() && status == 0;
    return std::hypot(span[0], span[1], span[2]);
}

}  // namespace

// Both vertices are read into plain values first, and the comparisons then work from those. The
// comparisons are largely independent, so one vertex can give several reports.
void CHVERT(std::span<const int32_t, 2> reference, int32_t type) {
    const DataconTrace trace("datacon/CHVERT");
    StructuralCheck check(reference, type);
    int32_t own_type = 0;
    // The type read from the element decides whether the check applies; the type passed in is used
    // for the reports.
    if (!check.entered() || !read_type(own_type)) return;
    if (own_type != name_code("PAVE") && own_type != name_code("SEVE")) return;

    CheckReference partner{};
    // A vertex without a partner has nothing to be compared with and is left without a report.
    if (!read_reference(name_code("MVER"), partner) || is_null(partner)) return;
    MRSREF(2, partner);
    const VertexValues mine = read_vertex(check.element(), own_type);

    // If the partner cannot be reached these stay zero and the comparisons still run, so the
    // vertex's own nonzero values show up as differences.
    VertexValues theirs;
    if (go_to(partner)) {
        int32_t partner_type = 0;
        read_type(partner_type);
        theirs = read_vertex(partner, partner_type);
    }
    // frame_element climbs from the current element, so the checked vertex has to be current again
    // before it is called.
    check.back();

    CheckReference frame{};
    std::array<float, 12> transform{};
    if (!frame_element(frame) || !transform_between(transform, check.element(), frame)) {
        // Without a transform the positions cannot be compared, but the remaining values still
        // are.
        check.report(73, 216);
    } else {
        CheckPoint carried{};
        TRAVEC(carried, transform, theirs.position);
        if (distance(carried, mine.position) > GETTOL()) check.report(kCheckModule, 159);
    }
    if (differ(mine.radius, theirs.radius) || differ(mine.bulge, theirs.bulge)) check.report(kCheckModule, 211);

    // Differing specifications give one report, and the angle, material and spans are then not
    // compared. Those comparisons need a specification that is both shared and set.
    if (mine.specification != theirs.specification) {
        MRSHSH(1, kSpecificationReference);
        // The two are equal here, so testing one of them covers a pair in which neither is set.
        check.report(kCheckModule, 212);
    } else if (is_null(mine.specification)) {
        check.report(kCheckModule, 151);
    } else {
        if (mine.angle != theirs.angle) {
            MRSHSH(1, kSpecificationReference);
            check.report(kCheckModule, 212);
        }
        if (mine.material != theirs.material) {
            MRSHSH(1, kMaterial);
            check.report(kCheckModule, 212);
        }
        // The spans to the next vertices of a pair that shares a section
        // must be as long as each other.
        bool mine_found = false;
        bool theirs_found = false;
        const float my_span = span_length(check.element(), mine_found);
        const float their_span = span_length(partner, theirs_found);
        if (mine_found && theirs_found && differ(my_span, their_span)) {
            // The angle and material reports above put an attribute in insert 1, so the references
            // are set again for this message.
            MRSREF(1, check.element());
            MRSREF(2, partner);
            check.report(kCheckModule, 211);
        }
    }
    if (differ(mine.joinBack, theirs.joinBack)) {
        MRSHSH(1, kJoinBack);
        check.report(kCheckModule, 212);
    }
    // An unset connection type has nothing to be compatible with.
    if (mine.connection != 0 && theirs.connection != 0 &&
        CMPTBL(mine.connection, theirs.connection) == kIncompatibleWord) {
        MRSHSH(1, kStructuralConnection);
        check.report(kCheckModule, 212);
    }
    // Stops at the first difference, so a pair gets one report for its parameters however many of
    // the ten disagree.
    for (std::size_t i = 0; i < mine.parameters.size(); ++i) {
        if (differ(mine.parameters[i], theirs.parameters[i])) {
            MRSHSH(1, kDesignParameters);
            check.report(kCheckModule, 212);
            break;
        }
    }
}

}  // namespace krv
