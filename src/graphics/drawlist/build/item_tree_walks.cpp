// Walks of a modelling-library item tree that decide how an element is
// drawn: the next item, the sense of the first primitive, whether a real
// hole is cut and how many primitives the export will see.
#include <algorithm>

#include "geometry/backend/scan_options.h"
#include "geometry/modeller/gm_cc_item_queries.h"
#include "geometry/modeller/gm_forms_iterators.h"
#include "geometry/modeller/gm_forms_trees.h"
#include "graphics/drawlist/build/element_model.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

constexpr std::array<int32_t, 4> kCombinationKinds = {7, 12, 35, 44};
constexpr int32_t kCutSurfaceKind = 46;


bool is_primitive(int32_t item) { return ovx_kind_is_primitive(gm_QueryType(item)); }

// The iterator a walk made, removed when the walk ends however it ends.
class TreeWalk {
public:
    explicit TreeWalk(int32_t item) : item_(item) {}
    ~TreeWalk() {
        if (iterator_ != 0) GMROBJ(iterator_);
    }
    TreeWalk(const TreeWalk&) = delete;
    TreeWalk& operator=(const TreeWalk&) = delete;
    int32_t next() { return NXTITM(item_, iterator_); }
    [[nodiscard]] int32_t iterator() const { return iterator_; }

private:
    int32_t item_;
    int32_t iterator_ = 0;
};

// Whether a combination subtracts a member that has members of its own.
bool subtracts_a_tree(int32_t item) {
    if (std::ranges::find(kCombinationKinds, gm_QueryType(item)) == kCombinationKinds.end()) return false;
    const int32_t count = GMQNOP(item);
    for (int32_t index = 2; index <= count; ++index) {
        const int32_t subtracted = GMQOPI(item, index);
        if (subtracted != 0 && gm_QueryType(subtracted) != kCutSurfaceKind && GMQNOP(subtracted) > 0) return true;
    }
    return false;
}

}  // namespace

int32_t NXTITM(int32_t item, int32_t& iterator) {
    const RoutineTrace<kGeneralCommandsFlag> trace("build/NXTITM");
    if (iterator == 0) iterator = GMCITR(item);
    if (iterator == 0) return 0;
    int32_t level = 0;
    if (!GMINXT(iterator, level)) return 0;
    return GMIITM(iterator);
}

bool LNEGIT(int32_t item, std::span<float, 12> transform) {
    const RoutineTrace<kGeneralCommandsFlag> trace("build/LNEGIT");
    std::ranges::copy(kIdentityTransform, transform.begin());
    TreeWalk walk(item);
    for (int32_t member = walk.next(); member != 0; member = walk.next()) {
        if (!is_primitive(member)) continue;
        GMIRTN(walk.iterator(), transform);
        const int32_t sense = GMIPOS(walk.iterator());
        if (sense != 0) return sense < 0;
    }
    return false;
}

bool LHOLY(int32_t item) {
    const RoutineTrace<kGeneralCommandsFlag> trace("build/LHOLY");
    if (GMQHOL(item)) return true;
    // The walk yields the items below the root, and a cut usually wraps the
    // whole tree, so the root is asked first.
    if (subtracts_a_tree(item)) return true;
    TreeWalk walk(item);
    for (int32_t member = walk.next(); member != 0; member = walk.next()) {
        if (subtracts_a_tree(member)) return true;
    }
    return false;
}

int32_t CPRMNO(int32_t item) {
    const RoutineTrace<kGeneralCommandsFlag> trace("build/CPRMNO");
    if (is_primitive(item)) return 1;
    int32_t count = 0;
    TreeWalk walk(item);
    for (int32_t member = walk.next(); member != 0; member = walk.next()) {
        if (is_primitive(member)) ++count;
    }
    return count;
}

}  // namespace krv
