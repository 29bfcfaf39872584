// Boxes of implied tube runs: their cross-section from the tube's catalogue
// geometry (or the element's outside diameter), and the box of a round or a
// rectangular run between two points.
#include <algorithm>
#include <array>
#include <cmath>

#include "checks/clash/clash_name_codes.h"
#include "checks/clash/mapboxlib/branch_boxes.h"
#include "database/access/getattlib/typed_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/tree_calls.h"
#include "model/catalogue/catalogue_context.h"
#include "model/catalogue/catalogue_parameters.h"
#include "model/catalogue/pplib/catalogue_ppoints.h"
#include "model/catalogue/pplib/primitive_sizes.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kTubeGeometrySet = name_code("GMRE");
constexpr int32_t kTubeMember = name_code("TUBE");
constexpr int32_t kBoxMember = name_code("BOXI");
// The word for true in the section's flags and in the insulation setting; 0 is false.
constexpr int32_t kTrueWord = -1;

// Kind 0 makes section_from_catalogue pass over the member.
int32_t geometry_kind() {
    int32_t kind = 0;
    DGETI(clash_codes::kGeometryKind, kind);
    db_clear_error();
    return kind;
}

// Reads the diameter with the insulation setting switched for the moment. The error state is
// looked at before it is cleared, and the kept setting is put back whether or not the read worked.
// A failed read gives 0.
float tube_diameter(bool insulated) {
    int32_t kept = 0;
    QATINS(kept);
    GATINS(insulated ? kTrueWord : 0);
    float diameter = 0.0F;
    int32_t extra = 0;
    QTUBE(diameter, extra);
    const bool read = db_last_error() == 0;
    db_clear_error();
    GATINS(kept);
    return read ? diameter : 0.0F;
}

// The primitives of the tube's geometry set; false when none counts.
bool section_from_catalogue(std::span<const int32_t, 2> element, TubeSection& section) {
    std::array<int32_t, 2> set{};
    int32_t status = 0;
    GATRF1(element, kImpliedTubeType, kTubeGeometrySet, set, status);
    db_clear_error();
    // Without a geometry set the section is still untouched, and MGTUBE turns to the outside
    // diameter.
    if (status != 0 || is_null_reference(set)) return false;
    std::array<int32_t, 2> context{};
    int32_t context_type = 0;
    CGTCT2(context, context_type);
    const DB_StackGuard kept;
    bool counted = false;
    bool rectangle = false;
    std::array<float, 4> union_box{};  // low x, low y, high x, high y
    if (go_to_reference(set)) {
        while (move_down(kDbDirectionForward, 1)) {
            // The context is set to this element's implied tube before each member's kind and
            // sizes are read.
            CSTCT2(element, kImpliedTubeType);
            const int32_t type = current_element_type();
            const int32_t kind = geometry_kind();
            if ((type == kTubeMember || type == kBoxMember) && kind != 0) {
                counted = true;
                // Kind 1 sets the first word, any other kind but 0 the second, so a set with both
                // kinds sets both.
                section.flags[kind == 1 ? 0 : 1] = kTrueWord;
                // The widest round member wins, and the insulation is that of the same member: 120
                // with and 100 without leave 10 on each side. Once a rectangle has been read,
                // later round members no longer count towards the size.
                if (type == kTubeMember && !rectangle) {
                    const float with = tube_diameter(true);
                    if (with > section.diameter) {
                        section.diameter = with;
                        section.insulation = (with - tube_diameter(false)) / 2.0F;
                    }
                } else if (type == kBoxMember) {
                    std::array<float, 3> axis{};
                    std::array<float, 3> base{};
                    float first = 0.0F;
                    float second = 0.0F;
                    QBOXI(axis, base, first, second, status);
                    db_clear_error();
                    if (status == 0) {
                        // The base is the rectangle's centre: at x 0 with a first size of 200 it
                        // runs from -100 to 100.
                        const std::array<float, 4> r{base[0] - first / 2, base[1] - second / 2, base[0] + first / 2,
                                                     base[1] + second / 2};
                        if (!rectangle) {
                            union_box = r;
                        } else {
                            union_box = {std::min(union_box[0], r[0]), std::min(union_box[1], r[1]),
                                         std::max(union_box[2], r[2]), std::max(union_box[3], r[3])};
                        }
                        // Must come before rectangle is set: the first one read gives rectangular,
                        // a second or later one rectangles.
                        section.kind = rectangle ? TubeKind::rectangles : TubeKind::rectangular;
                        rectangle = true;
                    }
                }
            }
            if (!return_up()) break;
        }
    }
    db_clear_error();
    // Put back before either return below, so the caller's context survives a set in which nothing
    // counted.
    CSTCT2(context, context_type);
    if (!counted) return false;
    if (section.insulation > 0.0F) section.flags[2] = kTrueWord;
    // Several rectangles become the one that encloses them: x from -100 to 100 and from 50 to 150
    // give a width of 250 and an offset of 25, which is the middle of the union.
    if (rectangle) {
        section.width = union_box[2] - union_box[0];
        section.height = union_box[3] - union_box[1];
        section.offsets = {(union_box[0] + union_box[2]) / 2, (union_box[1] + union_box[3]) / 2};
    }
    return true;
}

}  // namespace

// The section is reset first, so nothing of an earlier element stays in it. When neither the
// geometry nor the outside diameter can be had, found is false.
void MGTUBE(std::span<const int32_t, 2> element, TubeSection& section, bool& found) {
    section = TubeSection{};
    found = section_from_catalogue(element, section);
    if (found) return;
    // Without tube geometry the run is as wide as the element's outside
    // diameter, and counts as hard.
    float with = 0.0F;
    float without = 0.0F;
    int32_t status = 0;
    CGETOD(element, true, with, status);
    db_clear_error();
    if (status != 0) return;
    CGETOD(element, false, without, status);
    db_clear_error();
    section.kind = TubeKind::round;
    section.diameter = with;
    // A failure of the second read costs only the insulation; the run keeps its full diameter.
    // With 150 and 110 the thickness is 20.
    section.insulation = status == 0 ? (with - without) / 2.0F : 0.0F;
    section.flags = {0, kTrueWord, section.insulation != 0.0F ? kTrueWord : 0};
    found = true;
}

// Each end is a disc square to the run, which reaches radius * sqrt(1 - d * d) along an axis where
// d is the run's direction cosine. A run along X from 0 to 1000 with radius 50 keeps 0 to 1000 in
// x and gets 50 to either side in y and z.
void MBXCY2(std::span<const float, 3> p1, std::span<const float, 3> p2, float radius, std::span<float, 6> box) {
    std::array<float, 3> d{p2[0] - p1[0], p2[1] - p1[1], p2[2] - p1[2]};
    const float length = std::hypot(d[0], d[1], d[2]);
    // Two equal points would divide by zero; a zero direction gives the full radius on every axis
    // instead.
    for (float& c : d) c = length > 0.0F ? c / length : 0.0F;
    for (std::size_t i = 0; i < 3; ++i) {
        // Rounding can take d * d just above 1, and the max keeps the root from a negative number.
        const float reach = radius * std::sqrt(std::max(0.0F, 1.0F - d[i] * d[i]));
        box[i] = std::min(p1[i], p2[i]) - reach;
        box[i + 3] = std::max(p1[i], p2[i]) + reach;
    }
}

void MBXDUC(std::span<const float, 3> p1, std::span<const float, 3> p2, std::span<const float, 2> offsets,
            std::span<const float, 9> duct_frame, float width, float length, float height, std::span<float, 6> box) {
    std::array<float, 3> centre{};
    for (std::size_t i = 0; i < 3; ++i) {
        // The frame holds three axes of three words each, for width, height and length; the
        // offsets shift the centre along the first two.
        centre[i] = (p1[i] + p2[i]) / 2 + offsets[0] * duct_frame[i] + offsets[1] * duct_frame[3 + i];
    }
    // The order must match the frame's axes, as the loop below pairs them by index.
    const std::array<float, 3> half{width / 2, height / 2, length / 2};
    for (std::size_t i = 0; i < 3; ++i) {
        float reach = 0.0F;
        // Adds up what each half size reaches along this world axis. With unit axes, half sizes of
        // 100 and 50 turned by 45 degrees reach about 71 + 35 = 106.
        for (std::size_t axis = 0; axis < 3; ++axis) reach += std::abs(duct_frame[3 * axis + i]) * half[axis];
        box[i] = centre[i] - reach;
        box[i + 3] = centre[i] + reach;
    }
}

}  // namespace krv
