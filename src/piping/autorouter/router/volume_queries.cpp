// The router's obstructions come from the spatial maps; an element that the
// maps box coarsely is tested again by its own box, and a large one is cut
// down to the part inside the volume, so that one wall does not fill a
// whole routing volume.
#include "piping/autorouter/router/volume_queries.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "checks/clash/maplib/map_walks.h"
#include "checks/clash/maplib/volume_walk.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbscroutines/change_notifications.h"
#include "database/changes/frame_transforms.h"
#include "database/dictionary/attlib.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "geometry/backend/boxes/element_boxes.h"
#include "geometry/backend/elements/element_geometry.h"
#include "geometry/backend/geometry_callbacks.h"
#include "geometry/backend/scan_options.h"
#include "geometry/modeller/gm_forms_composite.h"
#include "geometry/modeller/gm_forms_item_queries.h"
#include "geometry/modeller/gm_forms_items.h"
#include "geometry/modeller/gm_forms_transforms.h"
#include "geometry/modeller/gm_forms_trees.h"
#include "piping/autorouter/router/router_routine_names.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/reference_lists.h"
#include "system/memory/scratch_area.h"

namespace krv {
namespace {

using namespace router_routine_names;

// The dictionary's box property: the type's elements are boxed by their
// own attributes as well as by their map entry.
constexpr int32_t kOwnBoxProperty = 5;
constexpr int32_t kIntersection = 2;
constexpr int32_t kRepresentationLevel = 1;
constexpr std::array<float, 12> kIdentity{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
// The map's integer boxes stay within its bands.
constexpr double kTenthsLimit = 50000000.0;

int32_t tenths(float millimetres) {
    const double v = std::clamp(std::round(static_cast<double>(millimetres) * 10.0), -kTenthsLimit, kTenthsLimit);
    return static_cast<int32_t>(v);
}

bool overlaps(std::span<const int32_t, 6> a, std::span<const int32_t, 6> b) {
    for (std::size_t axis = 0; axis < 3; ++axis) {
        if (a[axis] > b[axis + 3] || b[axis] > a[axis + 3]) return false;
    }
    return true;
}

bool boxes_itself(int32_t kind) {
    int32_t value = 0;
    int32_t status = 0;
    ATNINT(kind, kOwnBoxProperty, value, status);
    db_clear_error();
    return status == 0 && value != 0;
}

// The current element's own box in world tenths overlaps the volume; an
// element that cannot be boxed is kept.
bool own_box_overlaps(int32_t kind, std::span<const int32_t, 6> volume) {
    std::array<float, 12> world{};
    int32_t status = 0;
    WOTRAM(world, status);
    std::array<float, 6> box{};
    std::array<int32_t, 3> flags{};
    int32_t failed = 0;
    BOXELE(kind, world, box, flags, failed);
    db_clear_error();
    if (status != 0 || failed != 0) return true;
    std::array<int32_t, 6> own{};
    std::transform(box.begin(), box.end(), own.begin(), tenths);
    return overlaps(own, volume);
}

// Whether a map entry's element belongs among the volume's elements.
bool wanted(std::span<const int32_t, 2> element, bool tube, std::span<const int32_t, 6> volume) {
    const DB_StackGuard kept;
    if (!go_to_reference(element)) {
        db_clear_error();
        return false;
    }
    // Only an element that says it is unpositioned is left out: equipment
    // and structures have no flag and are always where they stand.
    int32_t positioned = 1;
    DGETL(kPositioned, positioned);
    const bool unpositioned = db_last_error() == 0 && positioned == 0;
    db_clear_error();
    if (unpositioned) return false;
    const int32_t kind = tube ? kTubeType : current_element_type();
    return !boxes_itself(kind) || own_box_overlaps(kind, volume);
}

}  // namespace

void ZAPVOL(std::span<const float, 6> volume, int32_t& list) {
    const RoutineTrace<kActionsFlag> trace("router/ZAPVOL");
    MPRCSS(std::array<int32_t, 2>{});
    PCRTAR();
    PCRTEL(0, 0, list);
    if (list == 0) return;
    std::array<int32_t, 6> box{};
    std::transform(volume.begin(), volume.end(), box.begin(), tenths);
    const auto found = [&](std::span<const int32_t, 2> element, bool tube) {
        if (!wanted(element, tube, box)) return;
        bool added = false;
        REFADD(list, element, 0, added);
    };
    const DB_StackGuard kept;
    for (const int32_t dbno : mdb_databases_of_type(kModelDatabaseType)) {
        walk_database_map(dbno, box, false, found);
        db_clear_error();
    }
    db_clear_error();
}

void BOXINT(std::span<const int32_t, 2> element, int32_t kind, std::span<const float, 6> volume,
            std::span<float, 6> box, int32_t& status) {
    const RoutineTrace<kActionsFlag> trace("router/BOXINT");
    status = 0;
    std::fill(box.begin(), box.end(), 0.0F);
    const DB_StackGuard kept;
    if (!go_to_reference(element)) {
        db_clear_error();
        return;
    }
    std::array<float, 12> world{};
    int32_t frame = 0;
    WOTRAM(world, frame);
    std::array<float, 12> own{};
    int32_t item = 0;
    ovx_push_geometry_callback(SLWANT);
    ovx_set_scan_options(kRepresentationLevel, 0, 0, 0, 0, 0);
    const int32_t code = kind == kTubeType ? GTTUBG(item, own) : GTGEOM(item, own);
    ovx_pop_geometry_callback();
    db_clear_error();
    if (item == 0 || code <= 0) return;
    const int32_t placed = GMCTRA();
    GMTS12(placed, world);
    const int32_t cut = GMCBOX(volume[3] - volume[0], volume[4] - volume[1], volume[5] - volume[2]);
    const int32_t centred = GMCTRA();
    GMTID(centred);
    GMTSHI(centred, (volume[0] + volume[3]) / 2.0F, (volume[1] + volume[4]) / 2.0F, (volume[2] + volume[5]) / 2.0F);
    const int32_t inside = GMCCOM(kIntersection);
    GMAMEM(item, placed, inside);
    GMAMEM(cut, centred, inside);
    const int32_t facets = GMCFST(inside);
    std::array<float, 3> low{};
    std::array<float, 3> high{};
    GMQLIM(facets, kIdentity, low, high);
    if (facets != 0) GMRTRE(facets);
    GMRTRE(inside);
    if (low[0] > high[0]) return;
    std::copy(low.begin(), low.end(), box.begin());
    std::copy(high.begin(), high.end(), box.begin() + 3);
}

}  // namespace krv
