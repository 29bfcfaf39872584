// Lengths of straight and generic sections: along their axis, by the height
// of their geometry and along a p-line.
#include <array>
#include <cmath>

#include "database/access/krvgetattlib/compound_sections.h"
#include "database/access/masprp/element_geometry_checks.h"
#include "database/access/section_lengths.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbreflib/frame_reads.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "geometry/backend/boxes/element_boxes.h"
#include "geometry/backend/pline_lookups.h"
#include "geometry/backend/pline_points.h"
#include "geometry/backend/spine_segments.h"
#include "geometry/values/mathlib_matrices.h"
#include "geometry/values/mathlib_orientations.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

// Element types, attributes and selectors are compared as integer codes, so the names are encoded
// once here. The two generic codes are alternatives that GATLEN handles alike.
struct SectionRoles {
    int32_t straight = name_code("SCTN");
    int32_t compound = name_code("CSEC");
    std::array<int32_t, 2> generic{name_code("GENSEC"), name_code("GSEC")};
    int32_t start = name_code("POSS");
    int32_t end = name_code("POSE");
    // The direction taken when the two ends coincide.
    int32_t direction = name_code("DRNE");
    int32_t cut_length = name_code("CUTL");
    int32_t steel_length = name_code("STLE");
};

constexpr SectionRoles kSectionRoles{};
// Status given when a length cannot be had: no ends, no frame or no box, and for an unsupported
// pair of type and attribute in GATCTL.
constexpr int32_t kNoBox = 223;

using SectionVector = std::array<float, 3>;

// Coordinates are widened to double before the subtraction, so large site coordinates do not lose
// digits to float rounding. Differences of 3, 4 and 12 give 13.
double end_distance(const SectionVector& a, const SectionVector& b) {
    return std::hypot(static_cast<double>(b[0]) - a[0], static_cast<double>(b[1]) - a[1],
                      static_cast<double>(b[2]) - a[2]);
}

// The end is not read once the start has failed, so both vectors are meaningful only on true.
bool ends(SectionVector& start, SectionVector& end) {
    return frame_reads::three_reals(kSectionRoles.start, start) && frame_reads::three_reals(kSectionRoles.end, end);
}

// The extent of the section's box along the line of its ends.
void cut_length(float& length, int32_t& status) {
    SectionVector start{};
    SectionVector end{};
    if (!ends(start, end)) {
        status = kNoBox;
        return;
    }
    SectionVector axis{end[0] - start[0], end[1] - start[1], end[2] - start[2]};
    // The test is for exact zero: ends a tiny distance apart still define the axis. Coincident
    // ends give a zero vector, which has no direction to build a frame from, hence the stored
    // direction.
    if (end_distance(start, end) == 0.0) frame_reads::three_reals(kSectionRoles.direction, axis);
    std::array<float, 9> frame{};
    int32_t failed = 0;
    DIRMAT(frame, axis, failed);
    if (failed != 0) {
        status = kNoBox;
        return;
    }
    // The inverse turns the section's axis onto a coordinate axis, so that the box taken below is
    // aligned with the section and not with its surroundings.
    MINV(frame);
    std::array<float, 12> transform{};
    // The nine rotation values fill the front of the transform and the last three stay zero,
    // meaning no shift. A shift would not matter, since the result is a difference of two box
    // limits.
    std::copy(frame.begin(), frame.end(), transform.begin());
    std::array<float, 6> box{};
    std::array<int32_t, 3> flags{};
    int32_t ierr = 0;
    MBXSTL(transform, kSectionRoles.straight, box, flags, 0, ierr);
    if (ierr != 0) {
        status = kNoBox;
        return;
    }
    // Entries 2 and 5 are the box's two limits on the third axis. Limits of -10 and 2990 give a
    // length of 3000, and the absolute value makes their order irrelevant.
    length = std::fabs(box[5] - box[2]);
}

// The height of the section's geometry, else the distance between its ends.
void steel_length(float& length, int32_t& status) {
    float height = 0.0F;
    int32_t failed = 0;
    GEOHGT(height, failed);
    // GEOHGT also fails for a bare straight curve or an empty box, so such sections fall through
    // to their stored ends.
    if (failed == 0) {
        length = height;
        return;
    }
    SectionVector start{};
    SectionVector end{};
    if (!ends(start, end)) {
        status = kNoBox;
        return;
    }
    length = static_cast<float>(end_distance(start, end));
}

}  // namespace

// Straight sections are measured on the current element, not on the one passed in, so the caller
// must have made it current. For straight and compound sections, an attribute other than the cut
// length is answered as the steel length.
void GATCTL(int32_t attribute, std::span<const int32_t, 2> element, int32_t type, float& length,
            int32_t& status) {
    length = 0.0F;
    status = 0;
    const DB_StackGuard keep;
    if (type == kSectionRoles.straight) {
        if (attribute == kSectionRoles.cut_length) {
            cut_length(length, status);
        } else {
            steel_length(length, status);
        }
    } else if (type == kSectionRoles.compound) {
        if (attribute == kSectionRoles.cut_length) {
            compound_sections::compound_cut_length(length, status);
        } else {
            compound_sections::compound_steel_length(element, type, length, status);
        }
    } else if (attribute != kSectionRoles.cut_length) {
        status = kNoBox;
    }
    // Reads that failed on the way may have set the kernel's error word. The caller learns the
    // outcome from status, so the word is cleared.
    db_clear_error();
}

void GATLEN(std::span<const int32_t, 2> element, int32_t type, std::span<const int32_t, 2> pline, float& length,
            int32_t& status) {
    length = 0.0F;
    status = 0;
    // A local copy is needed because the lookups below replace a null p-line with the one they
    // find.
    std::array<int32_t, 2> line{pline[0], pline[1]};
    if (is_null_reference(line)) {
        int32_t key = 0;
        std::array<int32_t, 2> set{};
        // The checked lookup does not know compounds: their own profile
        // gives their joint line.
        if (type == kSectionRoles.compound) {
            GTJLID(key, line, set);
        } else {
            PIJLID(key, line, set, status);
            if (status != 0) return;
        }
    }
    if (type == kSectionRoles.straight) {
        SectionVector start{};
        SectionVector end{};
        GTSPLX(element, line, start, end, status);
        // The length stays 0 unless both end points of the p-line were found.
        if (status == 0) length = static_cast<float>(end_distance(start, end));
    } else if (type == kSectionRoles.generic[0] || type == kSectionRoles.generic[1]) {
        generic_pline_length(element, line, length, status);
    } else if (type == kSectionRoles.compound) {
        compound_sections::compound_pline_length(line, length, status);
    } else {
        status = compound_sections::kNoPlineLength;
    }
    db_clear_error();
}

}  // namespace krv
