// REPISO: the graphics of the branches that a spool drawing's spools and
// fields list are rebuilt, each branch once, after the drawing changed. The
// branches are collected in a memory area of their own for the length of
// the call, which goes on every path out.
#include <algorithm>
#include <array>
#include <vector>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/element_changes.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/tree_calls.h"
#include "drawings/spool/krv_spool/spool_names.h"
#include "drawings/spool/spool_drawing.h"
#include "graphics/drawlist/add/representation_rebuilds.h"
#include "graphics/drawlist/draw_list.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

using namespace spool_command_names;

constexpr int32_t kNoMoreMembers = 6;
// An element whose type holds no members at all.
constexpr int32_t kNoMemberList = 5;
// A spool or field without a listed branch answers "no value".
constexpr int32_t kNoValue = 223;
constexpr int32_t kBranchRoom = 500;
// A spooling hierarchy is a few levels deep; a cycle in a damaged one ends
// here.
constexpr int32_t kMaxDepth = 64;

using Branch = std::array<int32_t, 2>;

struct Piece {
    ElementRef element{};
    int32_t type = 0;
};

// The "Spool branch lst" area: one element, the count followed by the
// distinct branches in the order they were met.
class BranchArea {
public:
    BranchArea() {
        HCRTAR(" ", area_);
        if (area_ <= 0) return;
        HTAGAR(area_, "Spool branch lst");
        HCRTEL(area_, 1, 0, element_);
        if (element_ != 0) HPUTI1(element_, 1, 0);
    }
    ~BranchArea() {
        if (area_ > 0) HDLTAR(area_);
    }
    BranchArea(const BranchArea&) = delete;
    BranchArea& operator=(const BranchArea&) = delete;

    bool usable() const { return element_ != 0; }
    void add(const Branch& branch) {
        if (std::find(branches_.begin(), branches_.end(), branch) != branches_.end()) return;
        branches_.push_back(branch);
        HADDIA(element_, 2 * static_cast<int32_t>(branches_.size()), branch, 2);
        HPUTI1(element_, 1, static_cast<int32_t>(branches_.size()));
    }
    const std::vector<Branch>& branches() const { return branches_; }

private:
    int32_t area_ = 0;
    int32_t element_ = 0;
    std::vector<Branch> branches_;
};

void rebuild(std::span<const int32_t, 2> element) {
    ADDREM(element, kDefaultDrawColour, 0, 0,
           [](DrawListRef walked, int32_t /*colour*/, int32_t /*translucency*/, int32_t /*edges*/) { REPELE(walked); });
}

enum class Walk { going, stopped };

// The branches of the spool or field into the area; its own graphics
// rebuilt unless the drawing is going.
Walk collect(const Piece& piece, BranchArea& area, bool deleting) {
    std::array<int32_t, 2 * kBranchRoom> references{};
    int32_t count = 0;
    int32_t status = 0;
    GATREF(piece.element, piece.type, kListedBranches, 1, kBranchRoom, spool_names::kBranch, references, count, status);
    if (status == kNoValue) {
        count = 0;
    } else if (status != 0) {
        ERROR(kSpoolingModule, kInternalError, true);
        return Walk::stopped;
    }
    if (!deleting) rebuild(piece.element);
    for (int32_t n = 0; n < std::min(count, kBranchRoom); ++n)
        area.add({references[static_cast<std::size_t>(2 * n)], references[static_cast<std::size_t>(2 * n + 1)]});
    return Walk::going;
}

// The spools and fields below the current element, depth first; it is
// current again at the end. The graphics are rebuilt only after the walk,
// which they would lose its place in the member lists.
Walk walk_members(std::vector<Piece>& pieces, int32_t depth) {
    if (depth > kMaxDepth) return Walk::going;
    for (int32_t direction = kDbDirectionFromStart;; direction = kDbDirectionForward) {
        if (direction == kDbDirectionForward) return_up();
        DFIND(direction, 1);
        const int32_t code = db_last_error();
        db_clear_error();
        if (code == kNoMoreMembers || code == kNoMemberList) return Walk::going;
        if (code != 0) {
            MRSINT(1, code);
            ERROR(kGeneralModule, kKernelStopped, true);
            return Walk::stopped;
        }
        const int32_t type = current_element_type();
        if (is_spool_element(type)) pieces.push_back({current_reference(), type});
        if (walk_members(pieces, depth + 1) == Walk::stopped) {
            return_up();
            return Walk::stopped;
        }
    }
}

}  // namespace

void REPISO(std::span<const int32_t, 2> element, bool flag) {
    const RoutineTrace<kGraphicsFlag> trace("krv_spool/REPISO");
    BranchArea area;
    if (!area.usable()) return;
    {
        const DB_StackGuard keep;
        if (is_null_reference(element) || !go_to_reference(element)) {
            MRSREF(1, element);
            ERROR(kModelMessages, kUnreachable, true);
            return;
        }
        std::vector<Piece> pieces;
        // The module's deletion plug hands over the spool or field that goes
        // as well as whole drawings.
        if (const int32_t type = current_element_type(); is_spool_element(type))
            pieces.push_back({current_reference(), type});
        // A failure ends the walk, not the refresh: what the walk reached is
        // still collected, deleted and drawn again.
        walk_members(pieces, 0);
        for (const Piece& piece : pieces)
            if (collect(piece, area, flag) == Walk::stopped) break;
    }
    if (flag) CDELET();
    for (const Branch& branch : area.branches()) rebuild(branch);
}

}  // namespace krv
