// Spool detection for each component and tube of the walk: whether it
// belongs to the spool being drawn, the walk's spool state, the text where
// a spool starts after left-out components or ends, and whether a branch
// end leads into the spool-drawing list.
#include <array>
#include <string>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "drawings/isometric/extraction/attribute_values.h"
#include "drawings/isometric/extraction/element_names.h"
#include "drawings/isometric/extraction/flange_bolting.h"
#include "drawings/isometric/extraction/iso_name_codes.h"
#include "drawings/isometric/extraction/name_texts.h"
#include "drawings/isometric/extraction/pipe_records.h"
#include "drawings/isometric/extraction/ppoint_geometry.h"
#include "drawings/isometric/extraction/spool_detection.h"
#include "drawings/isometric/extraction/spool_detection_support.h"
#include "drawings/isometric/extraction/transfer_file.h"
#include "drawings/isometric/extraction/walk_routines.h"
#include "drawings/isometric/extraction/walk_support.h"
#include "drawings/isometric/extraction/walk_words.h"
#include "drawings/isometric/iso_util/iso_keys.h"
#include "drawings/isometric/options/iso_option_indices.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "model/catalogue/bolting.h"
#include "module/logical_words.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

using Ref = std::array<int32_t, 2>;

constexpr int32_t kSpoolPipeWordText = 288;
constexpr int32_t kNotServed = 201;
// The bolting mode's digit that turns the bolting of joints off.
constexpr int32_t kNoBolting = 3;

}  // namespace

// Looks up the type by moving to the element under a stack guard. An element that cannot be
// reached gives 0, and its error is cleared.
int32_t spool_element_type(const Ref& element) {
    const DB_StackGuard keep;
    const int32_t type = go_to_reference(element) ? current_element_type() : 0;
    db_clear_error();
    return type;
}

SpoolEntry spool_entry(int32_t index) {
    const int32_t list = iso_shared().detailList[kSpoolAddListIndex];
    // Index counts from 1, and anything outside the list gives an empty entry, which
    // matching_entry passes over.
    if (list == 0 || index < 1 || index > detail_entry_count(list)) return {};
    const int32_t at = kDetailEntryWords * (index - 1);
    return {{HGETI1(list, at + 1), HGETI1(list, at + 2)}, HGETI1(list, at + 3)};
}

// Follows the element's piece reference and takes the owner of that piece as its drawing. The
// status is returned even when nothing is found, because SPLSKP treats kNotServed differently from
// other failures.
SpoolPiece spool_piece_of(const Ref& element, int32_t type) {
    SpoolPiece piece;
    GATID1(element, type, spool_names::kPieceReference, piece.piece, piece.pieceType, piece.status);
    db_clear_error();
    if (piece.status != 0 || is_null_reference(piece.piece)) {
        piece.piece = {};
        return piece;
    }
    piece.found = true;
    const DB_StackGuard keep;
    if (go_to_reference(piece.piece)) piece.drawing = current_owner();
    db_clear_error();
    return piece;
}

// Returns the number of the list entry the piece belongs to, or 0. With currentDetail 2 and five
// entries, system mode tries 2 to 5 and any other mode tries only 2.
int32_t matching_entry(const SpoolPiece& piece) {
    const IsoSharedRecord& shared = iso_shared();
    const int32_t list = shared.detailList[kSpoolAddListIndex];
    const int32_t last = is_true_word(shared.systemMode) ? detail_entry_count(list) : shared.currentDetail;
    for (int32_t k = shared.currentDetail; k <= last; ++k) {
        const SpoolEntry entry = spool_entry(k);
        // An entry for a spool drawing covers all pieces owned by that drawing; other entries must
        // name the piece itself.
        const Ref& compared = entry.type == spool_names::kSpoolDrawing ? piece.drawing : piece.piece;
        if (!is_null_reference(entry.element) && entry.element == compared) return k;
    }
    return 0;
}

std::string spool_item_name(const Ref& element, int32_t type) {
    std::string name;
    bool found = false;
    DNAMER(element, false, false, name, found);
    return type == iso_names::kImpliedTube ? "Ileave tube of " + name : name;
}

std::string pipe_name_part(const std::string& text) {
    Ref pipe{};
    {
        // The climb to the pipe happens inside its own block, so the guard ends before the name is
        // built.
        const DB_StackGuard keep;
        int32_t status = 0;
        CLIMB(iso_names::kPipe, status);
        if (status == 0) pipe = current_reference();
        db_clear_error();
    }
    std::string name;
    if (!is_null_reference(pipe)) PIPNAM(pipe, name);
    // Bit 2 decides whether the pipe name is joined to the text passed in or replaces it. SPLCON
    // fills that text only when the same bit is set.
    if ((ISOOPT().continuationBits & 2) == 0) return name;
    return text + " $" + iso_sheet_text(kSpoolPipeWordText) + " " + name;
}

namespace {

std::string spool_name_part(const Ref& spool, int32_t spool_type) {
    std::string name;
    bool found = false;
    DNAMER(spool, false, false, name, found);
    if (spool_type == spool_names::kSpoolDrawing) return iso_sheet_text(kSpoolDrawingWordText) + " " + name;
    if (spool_type == iso_names::kImpliedTube) return "ileave tube of " + name;
    return name;
}

}  // namespace

// Decides whether the current component or its leave tube is left out, and records it as the
// current spool item. Call it once per item: a second call would push the same item into previous,
// which SPLCON needs for the neighbour.
void SPLSKP(bool bypass, bool tube, bool& skip) {
    IsoSharedRecord& shared = iso_shared();
    IsoSpoolWords& words = iso_spool_words();
    // The copy must come first, since item refers to words.current and is cleared next.
    words.previous = words.current;
    IsoSpoolItem& item = words.current;
    item = {};
    item.element = walk_own_reference();
    item.type = walk_element_type();
    // A tube counts as an item of its own only above a length of 1.0. At 0.5 the item keeps the
    // component's type, and the piece is then looked up with that type.
    if (tube && walk_real(iso_names::kLeaveTubeLength) > 1.0F) item.type = iso_names::kImpliedTube;
    const SpoolPiece piece = spool_piece_of(item.element, item.type);
    if (piece.found) {
        item.spool = piece.drawing;
        item.spoolType = spool_names::kSpoolDrawing;
        const int32_t matched = matching_entry(piece);
        skip = matched == 0;
        if (!skip && is_true_word(shared.systemMode)) {
            const Ref entry = spool_entry(matched).element;
            // In system mode a new heading is written when the match moves on to another entry.
            // The first match has nothing to compare with, so it only sets lastMatched.
            if (ISOSEC(kPipeSection) != 0 && !is_null_reference(words.lastMatched) && words.lastMatched != entry) {
                SPLHD(item.spool, item.spoolType);
            }
            words.lastMatched = entry;
        }
        // The piece replaces the drawing only here, after the heading above was written with the
        // drawing.
        if (shared.spoolRun == 2) {
            item.spool = piece.piece;
            item.spoolType = piece.pieceType;
        }
        return;
    }
    skip = true;
    // Without a piece the element stands in for its spool, so SPLCON still has something to name.
    item.spool = item.element;
    item.spoolType = item.type;
    const SpoolEntry current = spool_entry(shared.currentDetail);
    // A branch is kept despite having no piece if the lookup failed with kNotServed and the
    // current entry is a spool drawing, but not on bypass or in system mode.
    if (item.type == iso_names::kBranch && !bypass && !is_true_word(shared.systemMode) && piece.status == kNotServed &&
        current.type == spool_names::kSpoolDrawing) {
        skip = false;
    }
}

// Uses the item set by the latest SPLSKP call, so that call has to come first.
void SPLNEW() {
    const IsoSpoolItem& item = iso_spool_words().current;
    SPLHD(item.spool, item.spoolType);
}

// Writes the connection at one edge of the spool. With end_flag the spool begins at the current
// item and the left-out item before it is named; without it the spool has just ended and the
// current, left-out item is named.
void SPLCON(bool end_flag) {
    IsoWalkWords& walk = iso_walk();
    const IsoSpoolWords& words = iso_spool_words();
    const IsoSpoolItem& current = words.current;
    const IsoSpoolItem& previous = words.previous;
    const bool previous_gasket = previous.type == iso_names::kGasket;
    const IsoSpoolItem& named = end_flag ? previous : current;
    if (!end_flag) {
        if (previous_gasket) {
            // Only the stop flag ends bolting for the run; a joint that merely failed leaves the next one to try.
            if (DIGGET(ISOOPT().IOPT[iso_opt::kBoltingMode], 2, 1) != kNoBolting && !UQFATL()) {
                if (walk_debugging()) {
                    walk_debug("Look for bolts for :- " + spool_item_name(current.element, current.type));
                }
                BOLTS(walk_integer(walk.arriveAttr), walk.backStepCode, walk.leaveAttr, walk.arriveAttr);
            }
            // After a gasket the joint is recorded at the arrive end of the element the walk
            // stands on. In the other case below, the walk goes back to the previous element and
            // records its leave end.
            IWJREC(false, walk.arriveAttr);
        } else if (!is_null_reference(previous.element)) {
            const DB_StackGuard keep;
            if (go_to_reference(previous.element)) IWJREC(previous.type == iso_names::kImpliedTube, walk.leaveAttr);
            db_clear_error();
        }
    } else if (previous_gasket) {
        walk.noEndBolting = kRoutineTrue;
    }
    std::string text;
    const int32_t bits = ISOOPT().continuationBits;
    // With bits 3 the text is the spool name followed by the pipe name, with 1 the pipe alone,
    // with 2 the spool alone. With 0 the record is still written, with an empty text.
    if ((bits & 2) != 0) text = spool_name_part(named.spool, named.spoolType);
    if ((bits & 1) != 0) text = pipe_name_part(text);
    TXTREC(kSpoolConnectionKind, text, kPipeSection);
    if (end_flag && !is_true_word(walk.axisWritten)) AXEREC();
    if (walk_debugging()) walk_debug("SPLCON Connected component:- " + spool_item_name(named.element, named.type));
}

// Moves the spool state on by one item. State 0 means nothing decided, 1 left-out items at the
// start of a chain, 2 inside the spool, 3 past it. A new chain with items out, in, in, out goes 0,
// 1, 2, 2, 3.
void DETSPL(bool tube, bool& new_chain, std::span<const float, 3> position, std::span<const float, 3> direction,
            std::array<int32_t, 2>& connected, std::array<int32_t, 2>& own, bool& skip) {
    const RoutineTrace<kIsometricExtractionFlag> trace("iss_spooling/DETSPL");
    IsoWalkWords& walk = iso_walk();
    int32_t& state = walk.spoolState;
    skip = true;
    // State 3 is final here: SPLSKP is no longer asked and everything is skipped until the state
    // is set elsewhere, as RESTST does when it restores a saved walk.
    if (state != 3) SPLSKP(false, tube, skip);
    const auto leave_point = [&](IsoWalkPpoint& point) {
        std::array<float, 12> transform{};
        IGTRAM(transform);
        return walk_ppoint_in(transform, walk_integer(walk.leaveAttr), point);
    };
    if (!skip) {
        // Coming out of left-out items, the walk needs a new start point: the given position for a
        // component, or the leave ppoint of the current element for its tube.
        if (state == 1) {
            IsoWalkPpoint leave{};
            if (!tube) {
                std::copy(position.begin(), position.end(), walk.walkPos.begin());
                std::copy(direction.begin(), direction.end(), walk.walkDir.begin());
            } else if (leave_point(leave)) {
                walk.walkPos = leave.position;
                walk.walkDir = leave.direction;
            }
        }
        if (new_chain) {
            // A spool that starts with the chain has no left-out neighbour, so its connection is
            // looked up: CONNNE is tried only if CONSPL returns false.
            if (state == 0) {
                SPLNEW();
                if (!CONSPL(true, connected, own)) {
                    const DB_StackGuard keep;
                    CONNNE(true, connected, own);
                }
            } else if (state == 1) {
                SPLNEW();
                SPLCON(true);
            }
        }
        state = 2;
        return;
    }
    if (state == 0) {
        // Only a new chain may still wait for its spool to begin; otherwise a first item left out
        // ends the search at once.
        state = new_chain ? 1 : 3;
    } else if (state == 2) {
        SPLCON(false);
        state = 3;
    }
    if (walk_debugging()) {
        std::string text;
        CMPDSC(text);
        walk_debug((tube ? "Skip leave tube of component " : "Skip component ") + text);
    }
    // While waiting for the spool, the walk position follows the leave end of each skipped
    // component. If that ppoint is not found, the old position stays.
    if (state == 1 && !tube) {
        IsoWalkPpoint leave{};
        if (leave_point(leave)) {
            walk.walkPos = leave.position;
            walk.walkDir = leave.direction;
        }
    }
}

bool LCKNXT(const std::array<int32_t, 2>& branch, const std::array<int32_t, 2>& connected) {
    const DB_StackGuard keep;
    if (!go_to_reference(branch)) {
        db_clear_error();
        return false;
    }
    // Read while still on the branch, before moving to a member. Any connection that is not the
    // head is taken as the tail, so the last member is used.
    const bool head = walk_reference(iso_names::kHeadReference) == connected;
    const std::vector<IsoReference>& members = walk_members(branch);
    // The branch with an implied tube is the answer for a branch without members, and also when
    // the end member cannot be reached.
    Ref item = branch;
    int32_t type = iso_names::kImpliedTube;
    if (!members.empty()) {
        const Ref member = head ? members.front() : members.back();
        if (go_to_reference(member)) {
            const float tube = walk_real(head ? iso_names::kArriveTubeLength : iso_names::kLeaveTubeLength);
            item = member;
            type = walk_element_type();
            if (tube >= 1.0F) {
                // A tube at the head belongs to the branch, one at the tail to the last member as
                // its leave tube. With 250.0 at the head the branch is checked, with 0.5 the first
                // member itself.
                if (head) item = branch;
                type = iso_names::kImpliedTube;
            }
        }
    }
    db_clear_error();
    const SpoolPiece piece = spool_piece_of(item, type);
    return piece.found && matching_entry(piece) != 0;
}

}  // namespace krv
