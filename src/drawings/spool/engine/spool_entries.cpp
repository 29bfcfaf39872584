/*
 * Turns the routine layer's word pairs and integer logicals into objects and bools, runs the
 * matching engine operation and writes its code to the status argument. Entries that work on
 * elements first set up a CacheEmptied, then look up their objects, so the lookup starts from an
 * empty cache. A missing element mostly answers kNoElement without reaching the engine. The two
 * group-state entries differ: they gather pieces into a SpoolPieceSet themselves and answer a
 * state, catching the engine's exceptions on the spot. The option entries share one process-wide
 * record.
 */
#include "drawings/spool/engine/spool_entries.h"

#include <vector>

#include "database/objects/db_ref.h"
#include "drawings/spool/engine/spool_checked_drawings.h"
#include "drawings/spool/engine/spool_drawing_editor.h"
#include "drawings/spool/engine/spool_exceptions.h"
#include "drawings/spool/engine/spool_name_codes.h"
#include "drawings/spool/engine/spool_object_kinds.h"
#include "drawings/spool/engine/spool_operations.h"
#include "drawings/spool/engine/spool_options.h"
#include "drawings/spool/engine/spool_piece_set.h"
#include "drawings/spool/krv_spool/spool_piece.h"
#include "model/elements/objects/db_current_element.h"
#include "model/elements/objects/db_object.h"
#include "system/memory/memory_areas.h"

namespace {

// The same number as the code of SPOOL_InternalError, so a caller cannot tell a missing element
// from a failed assertion by the status alone.
constexpr int32_t kNoElement = 499;
// Given as a group state, next to the 0 to 3 of groupState. It is not a status here, where 4 is
// the code of SPOOL_NoPath.
constexpr int32_t kBadList = 4;

// Every entry sees the database as it stands now and leaves no object
// behind that a later change could make stale.
class CacheEmptied {
public:
    // Has to be a named local declared before the first lookup. The destructor then empties the
    // cache on every way out, early returns and exceptions included, and object pointers taken in
    // the entry must not be kept past it.
    CacheEmptied() { DB_Object::clearCache(); }
    ~CacheEmptied() { DB_Object::clearCache(); }
    CacheEmptied(const CacheEmptied&) = delete;
    CacheEmptied& operator=(const CacheEmptied&) = delete;
};

DB_Object* objectOf(const int32_t* words) { return DB_Object::find(DB_Ref(words)); }

bool isImpliedTube(int32_t type) { return type == spool_names::kImpliedTube; }

// Only bit 0 counts: 1 and -1 are true, 0 and 2 are false. The -1 that spoolExtremity writes for a
// tube therefore reads back as true.
bool isTrue(int32_t logical) { return (logical & 1) != 0; }

using spool_kinds::isSpoolDrawing;

bool exists(const DB_Ref& element) {
    DB_CurrentElement current;
    return current.gotoElement(element);
}

// The piece-forming setting of the element, read with it current.
int32_t pieceSettingOf(const DB_Ref& element) {
    // The setting is read from whatever element is current, so the move must succeed first. An
    // element that cannot be reached gives 0.
    DB_CurrentElement current;
    if (!current.gotoElement(element)) return 0;
    return spoolEditorPieceSetting();
}

// Every spool and field at or below the element; a temporary element's
// pieces are superseded ones and stay out.
void collectPieces(const DB_Ref& element, int32_t setting, SpoolPieceSet& pieces) {
    // The recursion stops at a spool or field, so nothing below a piece is looked at. The one
    // setting taken at the top is handed down unchanged, which keeps all pieces of a set
    // comparable.
    DB_Object* object = DB_Object::find(element);
    if (spool_kinds::isSpoolOrField(object)) {
        pieces.insert(SpoolPiece(object, setting));
        return;
    }
    if (spool_kinds::isSpoolTemp(object)) return;
    for (const DB_Ref& member : memberRefs(element)) collectPieces(member, setting, pieces);
}

int32_t groupState(const SpoolPieceSet& pieces, int32_t setting) {
    // Both questions are asked before either answer is used, so an exception from
    // matchesRegeneration reaches the caller's catch even when the pieces are not connected.
    const bool connected = pieces.isConnected();
    const bool matching = pieces.matchesRegeneration(setting);
    if (connected) return matching ? 0 : 1;
    return matching ? 2 : 3;
}

}  // namespace

extern "C" {

void spoolResetChecks() { spoolForgetChecks(); }

void spoolExtremity(const int32_t* element, const int32_t& type, int32_t* extremity, int32_t& tube_flag,
                    int32_t& status) {
    const CacheEmptied cache;
    DB_Ref found;
    bool tube = false;
    DB_Object* object = objectOf(element);
    status = object != nullptr ? spoolOpExtremity(object, isImpliedTube(type), found, tube) : kNoElement;
    // Written on failure too: with no object found, the caller gets the words of a default DB_Ref
    // and a tube flag of 0, not its own old values.
    extremity[0] = found[0];
    extremity[1] = found[1];
    tube_flag = tube ? -1 : 0;
}

void spoolAddToDrawing(const int32_t* drawing, const int32_t* element, const int32_t& type, int32_t& status) {
    const CacheEmptied cache;
    status = 0;
    DB_Object* owner = objectOf(drawing);
    // The drawing is judged before the component. With a target that is no spool drawing the entry
    // does nothing and answers 0, even if the component does not exist either.
    if (!isSpoolDrawing(owner)) return;
    DB_Object* component = objectOf(element);
    status = component != nullptr ? spoolOpAddItem(component, isImpliedTube(type), owner) : kNoElement;
}

void spoolRemoveItem(const int32_t* element, const int32_t& type, int32_t& status) {
    const CacheEmptied cache;
    DB_Object* component = objectOf(element);
    status = component != nullptr ? spoolOpRemoveItem(component, isImpliedTube(type)) : kNoElement;
}

void spoolRemovePiece(const int32_t* element, int32_t& status) {
    const CacheEmptied cache;
    DB_Object* piece = objectOf(element);
    status = piece != nullptr ? spoolOpRemovePiece(piece) : kNoElement;
}

void spoolDrawingCreate(const int32_t* drawing, const int32_t& allow_others, int32_t& status) {
    const CacheEmptied cache;
    status = 0;
    DB_Object* owner = objectOf(drawing);
    // Leaves with status 0 for a missing element, a piping component or anything that is no spool
    // drawing: there is nothing to create, and that is not reported as an error.
    if (owner == nullptr || owner->isPipingComponent() || !isSpoolDrawing(owner)) return;
    status = spoolOpCreate(owner, isTrue(allow_others));
}

void spoolDrawingUpdate(const int32_t* element, const int32_t& type, const int32_t& welds, const int32_t& joints,
                        int32_t& status) {
    const CacheEmptied cache;
    DB_Object* object = objectOf(element);
    status = object != nullptr ? spoolOpUpdate(object, isImpliedTube(type), isTrue(welds), isTrue(joints))
                               : kNoElement;
}

void spoolDrawingCheck(const int32_t* drawing, int32_t& status) {
    const CacheEmptied cache;
    // A drawing whose paths passed before is answered without its object:
    // making one reads the drawing's whole member list.
    const DB_Ref element(drawing);
    // Being in the checked set is not enough, since the element may have gone since its check. It
    // must still be reachable, or the full path below decides the status.
    if (checkedDrawings().count(element) != 0 && exists(element)) {
        status = 0;
        return;
    }
    DB_Object* owner = objectOf(drawing);
    status = owner != nullptr ? spoolOpCheck(owner) : kNoElement;
}

void spoolDrawingCheckWelds(const int32_t* drawing, const int32_t& welds, const int32_t& joints, int32_t& status) {
    const CacheEmptied cache;
    DB_Object* owner = objectOf(drawing);
    status = owner != nullptr ? spoolOpCheckWelds(owner, isTrue(welds), isTrue(joints)) : kNoElement;
}

void spoolDrawingClear(const int32_t* element, int32_t& status) {
    const CacheEmptied cache;
    DB_Object* owner = objectOf(element);
    status = owner != nullptr ? spoolOpClear(owner) : kNoElement;
}

void spoolSetOption(const int32_t& option, const int32_t& value) { spoolOptions()->set(option, value); }

SpoolOptions* spoolOptions() {
    // The one record of the process, never freed: the engine reads it at
    // any time up to the end.
    static SpoolOptions options;
    // Constructed on the first call. spoolSetOption and spoolGetOption both come through here, so
    // a value set by one is what the other reads.
    return &options;
}

void spoolGetOption(const int32_t& option, int32_t& value) { value = spoolOptions()->get(option); }

void spoolGroupState(const int32_t* element, int32_t& state) {
    const CacheEmptied cache;
    const DB_Ref top(element);
    try {
        const int32_t setting = pieceSettingOf(top);
        SpoolPieceSet pieces;
        collectPieces(top, setting, pieces);
        state = groupState(pieces, setting);
    } catch (const SPOOL_Exception&) {
        // Pieces that cannot even be read are no connected, matching group.
        state = kBadList;
    }
}

void spoolGroupStateList(const int32_t& list, int32_t& state) {
    const CacheEmptied cache;
    // Existence is tested before the length is asked for, and both a missing list and a broken one
    // answer 4.
    if (!krv::HQEXST(list)) {
        state = kBadList;
        return;
    }
    const int32_t words = krv::HQLNIR(list);
    if (words % 3 != 0) {
        state = kBadList;
        return;
    }
    std::vector<DB_Ref> listed;
    // Word positions count from 1 and the third word of a triple is not read. With 6 words the
    // references come from words 1 and 2, then 4 and 5.
    for (int32_t word = 1; word + 1 <= words; word += 3) {
        const DB_Ref element(krv::HGETI1(list, word), krv::HGETI1(list, word + 1));
        // A triple naming no element is skipped: the rest still counts.
        if (exists(element)) listed.push_back(element);
    }
    // Reached by a list of no words, as 0 is a multiple of 3, and by one whose triples all name
    // missing elements. Both count as a connected, matching group.
    if (listed.empty()) {
        state = 0;
        return;
    }
    try {
        DB_Ref source = listed.front();
        DB_Object* first = DB_Object::find(source);
        // The setting comes from the first listed element if that is a spool drawing, else from
        // its owner, one level up. It then applies to every listed element, so with elements of
        // several drawings the order of the list decides which setting is used.
        if (!isSpoolDrawing(first)) {
            DB_CurrentElement current;
            if (current.gotoElement(source)) current.getRefAttribute(&source, spool_names::kOwner);
        }
        const int32_t setting = pieceSettingOf(source);
        SpoolPieceSet pieces;
        for (const DB_Ref& element : listed) collectPieces(element, setting, pieces);
        state = groupState(pieces, setting);
    } catch (const SPOOL_Exception&) {
        state = kBadList;
    }
}
}
