// The panel split: the cutting line worked out in the panel's frame, the
// outline's geometry cut, and, only once everything fits the split's
// tables, the database changed: the pieces made, the panel's joints split,
// its members sent to their pieces and the joints along cut edges given
// their vertices.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "database/changes/frame_transforms.h"
#include "database/changes/modification_checks.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/access/getattlib/typed_getters.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/command_abort.h"
#include "geometry/backend/loop_vertices.h"
#include "geometry/values/mathlib_intersections.h"
#include "geometry/values/mathlib_matrices.h"
#include "geometry/values/mathlib_transforms.h"
#include "geometry/values/mathlib_vectors.h"
#include "model/modelling/position/posit_command.h"
#include "model/modelling/position/positioning_state.h"
#include "model/modelling/split/split_names.h"
#include "model/modelling/split/panel_split.h"
#include "model/modelling/split/split_joints.h"
#include "model/modelling/split/split_members.h"
#include "model/modelling/split/split_pieces.h"
#include "model/modelling/split/split_walk.h"
#include "model/modelling/structures/structure_trace.h"
#include "model/modelling/structures/vertex_links.h"
#include "module/element_identification.h"
#include "runtime/messages/message_routines.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace krv {
namespace panel_split {

using namespace split_names;

// Cuts the current panel along a line and carries the cut through to its pieces, joints and
// members. PANSPL is driven by step: the opening step records and checks the panel, later ones
// work out the line from a plane or from a picked element and pass it to PSPLIT, or store the
// pieces. PSPLIT computes the whole cut in memory with split_outline and tests its size before
// DOOPER makes the first change to the database. The panel and the pieces are kept between steps
// in the one record SPLCOM returns, while the position on the panel is kept as the current
// element.
constexpr int32_t kModule = 73;
constexpr int32_t kSection = name_code("SCTN");
constexpr int32_t kGenericSection = name_code("GENSEC");
constexpr int32_t kStart = name_code("POSS");
constexpr int32_t kEnd = name_code("POSE");
constexpr int32_t kOwner = name_code("OWNER");
// The most outline vertices and cut records a split holds.
constexpr int32_t kOutlineVertices = 200;
constexpr std::size_t kCutRecords = 50;

void error(int32_t number) { ERROR(kModule, number, true); }

// The pieces and cuts the operation list asks for, against the tables.
bool fits(int32_t operations, std::size_t pieces) {
    const int32_t words = HQLNIR(operations);
    std::size_t cut_records = 0;
    // The list holds records of different lengths: code 1 takes two words, other codes five.
    // Records with codes 1, 2 and 1 therefore begin at words 1, 3 and 8. A wrong length here would
    // read operands as codes.
    for (int32_t i = 1; i <= words;) {
        const int32_t code = HGETI1(operations, i);
        if (code == 2) ++cut_records;
        i += code == 1 ? 2 : 5;
    }
    // Cut records are counted in pairs, so 100 records of code 2 make the 50 cuts that still fit.
    return pieces <= static_cast<std::size_t>(kMostSplitPieces) && cut_records / 2 <= kCutRecords;
}

}  // namespace panel_split

// One record serves the whole process; a new split overwrites the pieces of the one before.
SplitRecord& SPLCOM() {
    static SplitRecord record;
    return record;
}

// Walks the members first and stops at the first one refused. A panel without members is not
// refused.
bool PANLOC(std::span<const int32_t, 2> panel) {
    using namespace panel_split;
    const DB_StackGuard keep;
    bool refused = false;
    std::vector<ElementRef> referred;
    if (go_to_reference(panel) && move_down(kDbDirectionFromStart, 1)) {
        do {
            if (!BTSELE(kOwner, true)) refused = true;
            ElementRef r{};
            // References are only gathered here. Following one at once would move the current
            // element out of the panel and lose the place in the member walk.
            if (!refused && current_element_type() == kReferenceMember && read_reference(kReferred, r)) {
                referred.push_back(r);
            }
            return_up();
        } while (!refused && move_down(kDbDirectionForward, 1));
    }
    for (const ElementRef& r : referred) {
        if (refused) break;
        // A reference that cannot be reached is passed over and does not refuse the split.
        if (go_to_reference(r) && !BTSELE(kBackReferences, true)) refused = true;
    }
    db_clear_error();
    return refused;
}

// Works on the current element, which must be the panel. The count is zeroed first, so a split
// that ends early leaves no pieces from an earlier one in the record.
void PSPLIT(std::span<const float, 3> point, std::span<const float, 3> direction, SplitRecord& record) {
    using namespace panel_split;
    const structures::Trace trace("split/PSPLIT");
    record.pieces_count = 0;
    const ElementRef panel = current_reference();
    float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    LOOPSZ(x0, x1, y0, y1);
    std::array<float, 4> box{x0, y0, x1, y1};
    // Each side moves out by about 1%, so the outline's extremes do not lie on the box's edges.
    // The upper sides use the width already enlarged: 0 to 100 becomes -1 to 101.01.
    box[0] -= 0.01F * std::abs(box[2] - box[0]);
    box[1] -= 0.01F * std::abs(box[3] - box[1]);
    box[2] += 0.01F * std::abs(box[2] - box[0]);
    box[3] += 0.01F * std::abs(box[3] - box[1]);
    int32_t loop = 0;
    HCRTEL(split_work_area(), 0, 0, loop);
    int32_t vertices = 0, type = 0, nw = 0;
    bool have_normal = false;
    std::array<float, 3> normal{};
    FILOOP(loop, vertices, type, nw, have_normal, normal);
    go_to_reference(panel);
    OutlineSplit split;
    // Every exit from here on goes through this: the panel becomes current again and the work-area
    // elements are deleted.
    const auto finish = [&] {
        go_to_reference(panel);
        split.free();
        HDLTEL(loop);
    };
    // What the split's tables cannot hold ends it before anything changes.
    if (vertices > std::min(kOutlineVertices, kFirstSpanTable)) {
        error(35);
        return finish();
    }
    const std::array<float, 2> p{point[0], point[1]};
    const std::array<float, 2> d{direction[0], direction[1]};
    float size = 0.0F;
    switch (split_outline(loop, vertices, box, p, d, size, split)) {
        case SplitEnd::kSplit: break;
        // No cut to make: the split ends without a message and with a count of 0.
        case SplitEnd::kUnchanged: return finish();
        case SplitEnd::kTooBig:
            error(35);
            return finish();
        case SplitEnd::kMismatch:
            // Coincident spans in the outline are reported as well, ahead of the general message
            // 34.
            if (split.coincident) error(36);
            error(34);
            return finish();
    }
    // The last test before the database changes; from DOOPER on, nothing here takes a change back.
    if (!fits(split.operations, split.pieces.size())) {
        error(35);
        return finish();
    }
    std::vector<ElementRef> pieces;
    std::vector<CutEdge> cut_edges;
    int32_t status = 0;
    DOOPER(panel, split.operations, HQLNIR(split.operations), pieces, cut_edges, status);
    // The record's array has a fixed size, so the copy is limited to it whatever number DOOPER
    // returns.
    record.pieces_count = static_cast<int32_t>(std::min<std::size_t>(pieces.size(), kMostSplitPieces));
    std::copy_n(pieces.begin(), record.pieces_count, record.pieces.begin());
    go_to_reference(panel);
    if (split.reversed) {
        // split_outline turned the result curves round to match an outline that was not clockwise.
        // They are turned back here, after DOOPER and before PROPLJ and TRAMEM are given them.
        for (const int32_t k : split.pieces) REVKCU(k);
    }
    // The panel's own linear joints, split like its outline.
    for (const ElementRef& joint : members_of(panel)) {
        const DB_StackGuard keep;
        if (!go_to_reference(joint) || current_element_type() != kPanelJoint) continue;
        int32_t words = 0;
        // The operation list is used again for each joint, with a word count of its own, so the
        // outline's operations must have been carried out before this loop. A joint with a
        // non-zero status is left as it is.
        PROPLJ(p, d, size, split.pieces, split.operations, words, status);
        if (status == 0) DOOPR1(joint, split.operations, words, pieces);
    }
    TRAMEM(pieces, split.pieces);
    ANALJT(cut_edges);
    // Has to come last: the piece curves belong to split and are deleted here, and the calls above
    // still use them.
    finish();
}

// Steps 2, 3 and 4 have cases of their own; other values fall through to the opening of the
// command below the switch. Step 3 depends on the panel recorded there.
void PANSPL(int32_t& step) {
    using namespace panel_split;
    const structures::Trace trace("split/PANSPL");
    SplitRecord& record = SPLCOM();
    PosComRecord& pos = poscom();
    switch (step) {
        case 2: {
            if (!pos.valid) return LABORT();
            std::array<float, 12> t{};
            GETRAM(t);
            INTRAM(t);
            std::array<float, 3> n{};
            // Directions take only the nine rotation terms of the transform; the origin, a point,
            // takes all twelve.
            MVMULT(n, std::span<const float, 9>(t.data(), 9), pos.plane_direction);
            std::array<float, 3> origin{};
            TRAVEC(origin, t, pos.plane_origin);
            // The plane as the points whose product with n equals dist. With n = (1, 0, 0) and an
            // origin of (50, 20, 7), dist is 50.
            const float dist = origin[0] * n[0] + origin[1] * n[1] + origin[2] * n[2];
            std::array<float, 3> on{};
            std::array<float, 3> along{};
            int32_t ierr = 0;
            // The cutting line is where that plane meets the panel's own plane z = 0; in the
            // example, the line x = 50. Parallel planes share no line, which ends in message 202.
            ISPLPL(std::array<float, 3>{0, 0, 1}, 0.0F, n, dist, on, along, ierr);
            if (ierr != 0) return error(202);
            PSPLIT(on, along, record);
            return;
        }
        case 3: {
            ElementRef cutter{};
            int32_t type = 0;
            int32_t status = 0;
            IDGTEV(cutter, type, status);
            if (status != 0) {
                MOLMES(status);
                return LABORT();
            }
            if (type != kSection && type != kGenericSection) return error(33);
            ElementRef frame{};
            {
                // The climb to the positioned owner moves the current element, so it has a scope
                // and a guard of its own.
                const DB_StackGuard keep;
                if (!go_to_reference(cutter)) return;
                CLIMBA(kPosition, status);
                frame = current_reference();
            }
            std::array<float, 12> t{};
            CSTRAM(t, record.panel, frame, status);
            if (status != 0) return;
            std::array<float, 3> a{};
            std::array<float, 3> b{};
            int32_t read_a = 0;
            int32_t read_b = 0;
            GATPS1(cutter, type, kStart, a, read_a);
            GATPS1(cutter, type, kEnd, b, read_b);
            // Done before the reads are tested, so that the panel is current both when this step
            // gives up and when PSPLIT starts.
            go_to_reference(record.panel);
            if (read_a != 0 || read_b != 0) return;
            std::array<float, 3> pa{};
            std::array<float, 3> pb{};
            TRAVEC(pa, t, a);
            TRAVEC(pb, t, b);
            // The cutter's ends are dropped square onto the panel's plane: (10, 0, 5) and (10, 40,
            // 300) give a line from (10, 0) along (0, 1). A cutter at right angles to the panel
            // shrinks to a point, has no direction and gets message 202.
            pa[2] = pb[2] = 0.0F;
            std::array<float, 3> along{pb[0] - pa[0], pb[1] - pa[1], 0.0F};
            int32_t ierr = 0;
            VNORM(along, ierr);
            if (ierr != 0) return error(202);
            PSPLIT(pa, along, record);
            return;
        }
        case 4: store_split_pieces(); return;
        default: break;
    }
    record.panel = current_reference();
    record.panel_type = current_element_type();
    if (record.panel_type != kPanelType) {
        MRSHSH(1, record.panel_type);
        error(32);
        return LABORT();
    }
    if (PANLOC(record.panel)) return LABORT();
    // Step 2 aborts unless this is set, so it is set only once the panel has passed both checks.
    pos.valid = true;
    CCSYS();
    pos.movement_origin = {0, 0, 0};
    pos.movement_direction = {0, 0, 1};
}

}  // namespace krv
