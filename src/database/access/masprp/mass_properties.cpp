// The mass properties of the current element, measured on its geometry as
// the modelling library builds it.
#include <algorithm>
#include <array>
#include <cmath>

#include "database/access/mass_computation.h"
#include "database/access/masprp/mass_build_scopes.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "geometry/backend/access/element_access.h"
#include "geometry/backend/elements/element_geometry.h"
#include "geometry/backend/scan_options.h"
#include "geometry/backend/section_frames.h"
#include "geometry/modeller/gm_forms_item_queries.h"
#include "geometry/modeller/gm_forms_trees.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

// The hierarchy levels above the solids, which have no mass of their own.
constexpr std::array<int32_t, 10> kMasslessTypes{name_code("WORL"), name_code("SITE"), name_code("ZONE"),
                                                 name_code("PIPE"), name_code("BRAN"), name_code("STRU"),
                                                 name_code("GPWL"), name_code("GROU"), name_code("RLWL"),
                                                 name_code("RLST")};
constexpr int32_t kStraightSection = name_code("SCTN");
constexpr int32_t kNetMode = 1;
constexpr int32_t kCoarseMode = 2;
constexpr int32_t kHolesKept = 0;
constexpr int32_t kHolesMerged = 2;
constexpr float kSmallestVolume = 0.001F;

// The item measured: for the negative primitives the first primitive among
// the members of the built item, which is otherwise empty space.
int32_t measured_item(int32_t item, int32_t type) {
    if (INCOMP(type) <= 0) return item;
    const int32_t members = GMQNOP(item);
    for (int32_t index = 1; index <= members; ++index) {
        const int32_t member = GMQOPI(item, index);
        if (member != 0 && ovx_kind_is_primitive(GMQTYP(member))) return member;
    }
    return item;
}

}  // namespace

bool mass_free_type(int32_t type) {
    return std::find(kMasslessTypes.begin(), kMasslessTypes.end(), type) != kMasslessTypes.end();
}

// The section's solid is built about its neutral axis: Rt (P - O) carries
// the measured centre back to the element's own origin.
std::array<float, 3> mass_section_offset() {
    std::array<float, 3> origin{};
    std::array<float, 3> section{};
    std::array<float, 9> axes{};
    int32_t status = 0;
    PICOPS(origin, status);
    PINAPS(section, status);
    PINAOR(axes, status);
    std::array<float, 3> offset{};
    for (std::size_t axis = 0; axis < 3; ++axis) {
        double sum = 0.0;
        for (std::size_t k = 0; k < 3; ++k) sum += static_cast<double>(axes[axis * 3 + k]) * (origin[k] - section[k]);
        offset[axis] = static_cast<float>(sum);
    }
    return offset;
}

void mass_inertia_to_centre(std::span<const float, 3> centre, std::span<float, 9> inertia) {
    const float x = centre[0];
    const float y = centre[1];
    const float z = centre[2];
    inertia[0] -= y * y + z * z;
    inertia[4] -= x * x + z * z;
    inertia[8] -= x * x + y * y;
    inertia[1] += x * y;
    inertia[2] += x * z;
    inertia[5] += y * z;
    inertia[3] = inertia[1];
    inertia[6] = inertia[2];
    inertia[7] = inertia[5];
}

void MASSP(int32_t mode, float& surface, float& volume, std::span<float, 3> centre, std::span<float, 9> inertia,
           int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("masslib/MASSP");
    surface = 0.0F;
    volume = 0.0F;
    std::fill(centre.begin(), centre.end(), 0.0F);
    std::fill(inertia.begin(), inertia.end(), 0.0F);
    status = kNoMassProperties;
    const int32_t type = current_element_type();
    if (mass_free_type(type)) return;

    std::array<float, 3> offset{};
    if (type == kStraightSection) {
        if (element_access::section_length() == 0.0F) {
            status = 0;
            return;
        }
        offset = mass_section_offset();
    }

    int32_t item = 0;
    std::array<float, 12> transform{};
    int32_t code = 0;
    {
        const MassTolerances tolerances(mode == kCoarseMode ? kCoarseFacetTolerance : kFacetTolerance);
        const MassBuildScope scope(0, mode == kNetMode ? kHolesKept : kHolesMerged);
        code = GTGEOM(item, transform);
    }
    if (code == -1 || item == 0) return;
    status = 0;
    if (GMVITM(item) > 0) {
        std::array<float, 3> measured{};
        GMQMAS(measured_item(item, type), volume, surface, measured, inertia);
        if (std::fabs(volume) < kSmallestVolume) {
            status = kNoMassProperties;
        } else {
            // The tensor was measured about the solid's own origin: it goes
            // to the centre found there before the centre moves by the
            // offset, or a shifted section would show a negative moment.
            mass_inertia_to_centre(measured, inertia);
            for (std::size_t k = 0; k < 3; ++k) centre[k] = measured[k] + offset[k];
        }
    }
    // The whole tree goes: removing the top object alone would leave its
    // members registered in the library for ever.
    GMRTRE(item);
}

}  // namespace krv
