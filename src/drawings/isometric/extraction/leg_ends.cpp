// A saved leg of a multi-way component taken back: the walk moves to the leg
// end, and the record of the leg end is written with its item, by the leg's
// code.
#include <cmath>
#include <cstdlib>
#include <string>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "drawings/isometric/extraction/component_texts.h"
#include "drawings/isometric/extraction/item_generation.h"
#include "drawings/isometric/extraction/message_file.h"
#include "drawings/isometric/extraction/pipe_records.h"
#include "drawings/isometric/extraction/ppoint_geometry.h"
#include "drawings/isometric/extraction/transfer_file.h"
#include "drawings/isometric/extraction/transfer_texts.h"
#include "drawings/isometric/extraction/walk_routines.h"
#include "drawings/isometric/extraction/walk_support.h"
#include "drawings/isometric/extraction/walk_words.h"
#include "drawings/isometric/options/highlight_rules.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "model/catalogue/pplib/catalogue_ppoints.h"
#include "model/catalogue/bolting.h"
#include "module/logical_words.h"
#include "runtime/messages/message_routines.h"

namespace krv {
namespace {

constexpr int32_t kOffLegTrace = 212;
constexpr int32_t kMaterialLineGroup = 13;
// Compared with the folded code in OFFLEG, so a saved code of -300 or 200 matches it.
constexpr int32_t kPartComponentStart = 200;

using IsoKey = std::array<int32_t, 4>;

bool walk_code_in(int32_t code, std::initializer_list<int32_t> codes) {
    for (int32_t c : codes) {
        if (c == code) return true;
    }
    return false;
}

// The walk moves into the connected element at the leg end: forward when the
// end is its head, backward at its tail. Codes of legs set on a tube take the
// tube there. Answers whether that tube was found.
bool walk_enter_leg_branch(const IsoReference& connected, int32_t code, IsoVector& leg_end, IsoReference& tube,
                      int32_t material_class) {
    using namespace walk_names;
    IsoSharedRecord& shared = iso_shared();
    IsoWalkWords& walk = iso_walk();
    const DB_StackGuard keep;
    if (!walk_go_to(connected)) return false;
    const IsoVector head = walk_position(kHeadPosition);
    const IsoVector tail = walk_position(kTailPosition);
    // Flow against the walk depends on the end entered: from the head it is so when the flow runs
    // backward, from the tail when it does not.
    const bool back = walk_integer(kFlow) == kFlowBack;
    bool at_head = false;
    if (SAMPOS(leg_end, head)) {
        at_head = true;
        shared.walkForward = kRoutineTrue;
        shared.walkBackward = 0;
        walk.flowAgainst = logical_word(back);
    } else if (SAMPOS(leg_end, tail)) {
        shared.walkForward = 0;
        shared.walkBackward = kRoutineTrue;
        walk.flowAgainst = logical_word(!back);
    } else {
        // With neither end at the leg, the direction words and the leg end stay as they were.
        return false;
    }
    // The direction words are already set at this point, so false for another code means only that
    // no tube was asked for, not that the element was not entered.
    if (!walk_code_in(code, {-52, -51, -71, -46, 41})) return false;
    CNTTUP(at_head ? "HEAD" : "TAIL", material_class, tube, walk.legCounter);
    // The caller goes on with the stored end position of the connected element instead of the one
    // worked out from the ppoint.
    leg_end = at_head ? head : tail;
    return true;
}

}  // namespace

// Takes one saved leg back through RESTST, places its end, chooses the item by the leg's code and
// writes the records. The walk has to stand on the component, since its key, type and references
// are read from the current element. The answer is the flag from RESTST, and the three arguments
// return the connected element, the ppoint and the leg end.
bool OFFLEG(IsoReference& connected, int32_t& leg_ppoint, IsoVector& leg_end) {
    using namespace walk_names;
    IsoWalkWords& walk = iso_walk();
    const IsoSharedRecord& shared = iso_shared();
    int32_t code = 0;
    bool more = false;
    RESTST(code, leg_ppoint, connected, more);
    // Folds the variants of a code together: -52 and -152 both give 52, and -300 gives 200. The
    // signed code is kept for the choices that depend on the variant.
    const int32_t c = code < -100 ? std::abs(code) - 100 : std::abs(code);
    walk.flowArrowPending = kRoutineTrue;
    // Set for all legs but 41 and 42 while this routine runs; both ways out below reset it to 0.
    walk.skipSpecCheck = logical_word(c != 41 && c != 42);

    IGTRAM(walk.compTransform);
    IsoVector local{};
    IsoVector local_direction{};
    float bore = 0.0F;
    int32_t connection = 0;
    int32_t extra = 0;
    int32_t status = 0;
    SPPOIN(leg_ppoint, local, local_direction, bore, connection, extra, 0, status);
    db_clear_error();
    // The ppoint is read in the component's own axes, so compTransform must be filled before its
    // position and direction can be used.
    leg_end = transformed_point(walk.compTransform, local);
    IsoVector leg_direction = transformed_direction(walk.compTransform, local_direction);
    // A first setting for the calls that follow; both words are stored again after ADJUST.
    walk.walkPos = leg_end;
    walk.walkDir = leg_direction;

    int32_t material_class = 0;
    GETMTO(kHeadTubeMto, material_class);
    db_clear_error();
    IsoKey key{};
    GTSKEY(key);
    std::string universal_text;
    // The text is fetched only for a key of "UNIV" and is used only by PCOREC; for other keys it
    // stays empty.
    if (key == IsoKey{'U', 'N', 'I', 'V'}) TXTUNV(1, universal_text);

    // These two calls replace headTubeSpec for the codes they list, so they must come before
    // tube_item reads it.
    if (walk_code_in(code, {-152, -141, -146})) CNTTUP("LEAVE", material_class, walk.headTubeSpec, walk.legCounter);
    if (walk_code_in(code, {-153, -142, -147})) CNTTUP("ARRIVE", material_class, walk.headTubeSpec, walk.legCounter);

    IsoReference leg_tube{};
    bool leg_tube_found = false;
    if (more) {
        if (walk_debugging()) {
            MRSREF(1, connected);
            MESISG(kOffLegTrace, 1);
        }
        leg_tube_found = walk_enter_leg_branch(connected, code, leg_end, leg_tube, material_class);
    } else if (SAMPOS(leg_end, walk.farEndPos)) {
        // With no further connection, a leg that ends at the far end takes over that stored
        // position.
        leg_end = walk.farEndPos;
    }
    // The leg end and direction are passed by name and stored in the walk only afterwards, so
    // walkPos and walkDir hold the values as ADJUST left them.
    ADJUST(walk.compOrigin, leg_end, leg_direction);
    walk.walkPos = leg_end;
    walk.walkDir = leg_direction;

    const IsoReference own = walk_own_reference();
    const int32_t type = walk_element_type();
    const IsoReference spec = walk_reference(kSpecReference);
    int32_t kind = c;
    // Keys starting with Y or X get record kinds of their own: 47 becomes 82 and 46 becomes 81,
    // while 51, 52 and 53 become 86, 87 and 88. GETYKY then puts the bore rank into the second
    // character. The later tests still use the unchanged c.
    if (key[0] == 'Y' && (kind == 47 || kind == 46)) {
        kind = kind == 47 ? 82 : 81;
        GETYKY(own, leg_ppoint, key);
    } else if (key[0] == 'X' && (kind == 51 || kind == 52 || kind == 53)) {
        kind += 35;
        GETYKY(own, leg_ppoint, key);
    }
    walk.extraSpecA = walk_reference(kSecondSpec);
    walk.extraSpecB = walk_reference(kThirdSpec);

    int32_t rule = code;
    // At ppoint 3, -141 becomes -41 and -142 becomes -42, which leads to the component's own item
    // instead of the tube item taken by rules below -100.
    if (leg_ppoint == 3 && (code == -141 || code == -142)) rule = code + 100;
    // Class 0 is what gives an item its part number, its leg counter and its material attributes
    // below.
    const bool listed = material_class == 0;
    const bool side_leg = leg_ppoint == 1 || leg_ppoint == 2;
    IsoItemData data;
    int32_t item = 0;
    bool material_line = false;
    // Picks a tube by specification and bore and returns its item. It also fills data, whose
    // material and real parameter go into BASREC.
    auto tube_item = [&](const IsoReference& tube_spec) {
        IsoReference tube{};
        int32_t index_word = 0;
        TUBSEL(tube_spec, bore, tube, index_word);
        GENIT1(tube, 1, data);
        return data.item;
    };
    if (rule == 42) {
        item = tube_item(walk.headTubeSpec);
        if (listed) GETPTN(kTubePart, 0, item);
    } else if (rule == 96) {
        GENIT1(spec, 0, data);
        item = data.item;
        if (listed) GETPTN(kPartNumber, 0, item);
        // For keys starting BO or BR the origin moves to ppoint 3, provided that ppoint can be
        // read.
        if (leg_ppoint == 2 && (key[0] == 'B' && (key[1] == 'O' || key[1] == 'R'))) {
            IsoWalkPpoint centre{};
            if (walk_ppoint_in(walk.compTransform, 3, centre)) walk.compOrigin = centre.position;
        }
    } else if (rule < -100 || rule == -72 || rule == -47 || rule == -53) {
        item = tube_item(walk.headTubeSpec);
        // The leg counter is carried in the millions above the item number: counter 2 and item 345
        // give 2000345. An item of a million or more would run into the counter.
        if (side_leg && listed) item += walk.legCounter * 1000000;
    } else if (rule == -41 || rule == -42) {
        GENIT1(spec, 0, data);
        item = data.item;
        // An item of 0 gets no part number and leaves material_line false, so MTLATT and CHKSPC
        // are not called for it.
        if (item != 0) {
            if (listed) GETPTN(kPartNumber, 0, item);
            material_line = true;
        }
    } else if (rule == 41 || (side_leg && walk_code_in(rule, {-52, -51, -46, -71}))) {
        // The tube found at the connected element goes before headTubeSpec, which serves when none
        // was taken there.
        item = tube_item(leg_tube_found ? leg_tube : walk.headTubeSpec);
        if (listed) item += walk.legCounter * 1000000;
    } else {
        // The item is dropped, but GENIT1 still runs because BASREC needs the material and the
        // real parameter.
        GENIT1(spec, 0, data);
        item = 0;
    }
    const int32_t information = INFO14(c == 61 ? 3 : 0, 0);
    bool angle_found = false;
    const float angle = walk_real(kAngle, &angle_found);
    // Rounded to the nearest whole number; a component without the attribute gives 0.
    const int32_t rounded = angle_found ? static_cast<int32_t>(std::lround(angle)) : 0;

    const int32_t depth = walk.offlegDepth;
    // The depth is checked first because depth - 1 indexes the level arrays. PCPREC is called only
    // when the innermost level is flagged.
    if (depth > 0 && depth <= kOfflegLevels && is_true_word(walk.levelFlagA[static_cast<std::size_t>(depth - 1)]) &&
        walk_code_in(c, {kPartComponentStart, 136, 96, 105})) {
        const IsoReference owner = walk.levelOwner[static_cast<std::size_t>(depth - 1)];
        bool owner_head = false;
        if (own != owner) {
            const DB_StackGuard keep;
            if (walk_go_to(owner)) {
                const IsoReference branch = current_owner();
                db_clear_error();
                if (walk_go_to(branch)) owner_head = walk_reference(kHeadReference) == own;
            }
        }
        // The level belongs to this element if it is the owner itself, or if it is the head
        // reference of the element that owns the level's owner.
        if (own == owner || owner_head) {
            walk_debug("Offleg call PCPREC");
            PCPREC();
        }
    }

    const int32_t bore_word = NOMBOR(bore);
    if (c == kPartComponentStart) {
        // The owner's first further connection opens its level; the next
        // ones close the part component before and open theirs on it.
        const int32_t open = walk.offlegDepth;
        // True when the innermost level was already opened by this same element, in which case no
        // second level is opened.
        const bool owned = open > 0 && walk.levelOwner[static_cast<std::size_t>(open - 1)] == own &&
                           is_true_word(walk.levelFlagA[static_cast<std::size_t>(open - 1)]);
        if (!owned) {
            // A full level table ends the leg without a PCOREC call; the flag from RESTST is still
            // returned, so the caller learns whether there is a connection.
            if (open >= kOfflegLevels) {
                walk_fail(kWalkLevelsFull);
                walk.skipSpecCheck = 0;
                return more;
            }
            ++walk.offlegDepth;
            // open still holds the depth from before the increment, which is the index of the new
            // level.
            walk.levelOwner[static_cast<std::size_t>(open)] = own;
            walk.levelFlagA[static_cast<std::size_t>(open)] = kRoutineTrue;
        }
        walk_debug("Offleg call PCOREC");
        PCOREC(leg_end, bore_word, type, universal_text);
    } else if (c != 136 && c != 96 && c != 105) {
        // The record takes kind, with the Y and X changes, and not c. Codes 136, 96 and 105 write
        // none of the records in this block.
        BASREC(kind, walk.compOrigin, leg_end, bore_word, item, data.material, 0, data.realParameter, walk.branchWord,
               material_class, pack_key(std::span<const int32_t>(key)), rounded, information);
        HIGELE(own, type);
        if (!is_true_word(shared.equipmentTrim) && c != 42) REC253(own, type);
        // Set only for rules -41 and -42 with a nonzero item, so other legs add no material
        // attributes here.
        if (material_line && listed) {
            MTLATT(kMaterialLineGroup, own, spec);
            CHKSPC();
        }
        PSKREC(leg_end, bore_word, connection);
        // The joint record is written only where the leg has no further connection.
        if (!more) JNTREC(leg_end, 2);
    }
    walk.skipSpecCheck = 0;
    walk_debug("OFFLEG exit");
    return more;
}

}  // namespace krv
