// The arrow that follows the current element.
#include <algorithm>
#include <array>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/krvdblib/reference_queries.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/schema_calls.h"
#include "geometry/values/mathlib_matrices.h"
#include "geometry/values/mathlib_orientations.h"
#include "graphics/drawlist/aids/aid_entries.h"
#include "graphics/drawlist/aids/construction_aids.h"
#include "graphics/drawlist/drawlist_name_codes.h"
#include "graphics/drawlist/replib/drawing_primitives.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kGeneralCommandsFlag>;
using drawlist_names::CeArrowSource;

constexpr int32_t kMemberTypeRoom = 500;
constexpr int32_t kFirstZWord = 7;
constexpr int32_t kLastZWord = 9;

bool member_type_of(int32_t owner_type, int32_t type) {
    std::array<int32_t, kMemberTypeRoom> members{};
    // The count goes in as the room available and comes back as the number of types listed.
    int32_t count = kMemberTypeRoom;
    if (!db_get_element_list(owner_type, kDbListMembers, members, count)) {
        db_clear_error();
        return false;
    }
    // A negative count is taken to mean that any type may be a member, so the array is not
    // searched.
    if (count < 0) return true;
    // The reported count may exceed the room, so the search ends at the 500 words the array holds.
    const auto listed = members.begin() + std::min(count, kMemberTypeRoom);
    return std::find(members.begin(), listed, type) != listed;
}

// The arrow's attributes for the element; both 0 for the default.
CeArrowSource source_for(int32_t type) {
    const auto& kinds = drawlist_names::kCeArrowKinds;
    const auto kind = static_cast<std::size_t>(std::find(kinds.begin(), kinds.end(), aid_settings().ce_arrow_kind) -
                                               kinds.begin());
    // A setting that matches none of the known kinds gives the empty source, and DRCEAR then uses
    // its default attributes.
    if (kind >= kinds.size()) return {};
    const auto& row = drawlist_names::kCeArrowSources[kind];
    const auto& owners = drawlist_names::kCeArrowOwnerTypes;
    // The order of the tests decides the result: a type that is itself an owner takes row[1] even
    // if another owner can hold it as a member. Only types that are neither reach the further type
    // and row[2].
    if (drawlist_names::is_one_of(owners, type)) return row[1];
    if (std::any_of(owners.begin(), owners.end(), [&](int32_t owner) { return member_type_of(owner, type); })) {
        return row[0];
    }
    if (type == drawlist_names::kCeArrowFurtherType) return row[2];
    return {};
}

}  // namespace

void DRCEAR() {
    const Trace trace("aids/DRCEAR");
    // The old arrow goes before anything is read, so every early return below leaves no arrow, not
    // one at the previous element. The setting ce_arrow_on is not looked at here.
    if (pelvane::GLXIST(kCeArrowSegment) == 1) pelvane::GLDELE(kCeArrowSegment);
    const ElementRef element = current_reference();
    const int32_t type = current_element_type();
    std::array<int32_t, 2> frame{};
    int32_t status = 0;
    // The world element's reference is fetched into frame, which is then passed to the getters for
    // both position and direction.
    CGETEL(kWorldType, status, frame);
    if (status != 0) return db_clear_error();
    const CeArrowSource source = source_for(type);
    std::array<float, 3> position{};
    const int32_t position_attribute = source.position != 0 ? source.position : drawlist_names::kCeArrowDefaultPosition;
    GATPOS(element, type, position_attribute, 0, frame, 0, position, status);
    if (status != 0) return;
    std::array<float, 3> direction{};
    // Without a direction attribute, words 7 to 9 of the default frame attribute are read instead,
    // and these three reals fill direction.
    if (source.direction != 0) {
        GATDIR(element, type, source.direction, 0, frame, 0, direction, status);
    } else {
        int32_t count = 0;
        GATREA(element, type, drawlist_names::kCeArrowDefaultFrame, kFirstZWord, kLastZWord, 0, frame, 0, direction,
               count, status);
    }
    if (status != 0) return;
    std::array<float, 9> axes{};
    int32_t error = 0;
    DIRMAT(axes, direction, error);
    // Both conditions are checked before any drawing call, so a direction without a usable
    // rotation does not leave an empty arrow segment behind.
    if (error != 0 || pelvane::GLXIST(kAidsSegment) != 1) return;
    pelvane::GLGOTO(kAidsSegment);
    // The segment was deleted at the top, so it can be defined afresh here under the aids segment
    // just opened. Its attributes are set before the arrow is drawn.
    pelvane::GLDFSG(pelvane::kChildSegment, kCeArrowSegment);
    pelvane::GLSATT(pelvane::kAttributeColour, kAidColour);
    pelvane::GLSATT(pelvane::kAttributeTranslucency, aid_settings().translucency);
    pelvane::Matrix matrix{};
    // The rotation made from the direction and the position read earlier form the arrow's
    // placement, while its size comes from the settings and not from the element.
    MAT16(matrix, axes, position);
    const AidSettings& settings = aid_settings();
    WDARRO(true, matrix, settings.ce_arrow_length, settings.ce_arrow_proportion);
}

}  // namespace krv
