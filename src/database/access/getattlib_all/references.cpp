// References of elements of every database type: the element's own for an
// implied tube, its parent, the first world of a database type, its owners,
// its database's element and its primary owner.
#include <array>

#include "database/access/getattlib/database_readers.h"
#include "database/access/getattlib/family_outcome.h"
#include "database/access/getattlib_all/all_type_answers.h"
#include "database/access/getattlib_all/all_types_family.h"
#include "database/changes/claims.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/krvdblib/reference_queries.h"
#include "database/changes/member_positions.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/database_elements.h"
#include "database/project/mdblib/mdb_worlds.h"
#include "database/project/muvo_mrb/database_type_codes.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using namespace all_types;

constexpr int32_t kTubeOwnReference = name_code("ELRF");
// The implied tubes that answer themselves: those the getters hand as pieces
// of a branch or of a hanger.
constexpr std::array<int32_t, 2> kTubeOwners{name_code("BRAN"), name_code("HANG")};
constexpr int32_t kParent = name_code("PARENT");
constexpr int32_t kFirstWorld = name_code("FRSTW");
constexpr int32_t kOwnerList = name_code("OWNLST");
constexpr int32_t kDatabaseElement = name_code("DBREF");
constexpr int32_t kPrimaryOwner = name_code("PRMOWN");
constexpr int32_t kOwnerReference = name_code("OWNER");
// Sets the room in owner_list: 100 types and, at two words each, 200 words of references.
constexpr int32_t kMaxOwners = 100;

// count counts references, of two words each.
int32_t one_reference(std::span<const int32_t, 2> reference, std::span<int32_t> values, int32_t& count) {
    // put_values leaves count in words, so one reference comes back as 2 and is halved to 1.
    const int32_t status = put_values(reference, values, count);
    count /= 2;
    return status;
}

// The stored reference, as the database holds it.
void stored_reference(int32_t attribute, std::span<int32_t> values, int32_t& count, bool& found,
                      int32_t& status) {
    // A read that succeeds but finds nothing is turned into kNotServed, so the caller gets a
    // status and not just a cleared found.
    GATRRF(attribute, values, count, found, status);
    if (status == 0 && !found) status = kNotServed;
}

// Finds the world by moving the current element there and reading its reference. The caller's
// position is saved first and restored at the end, so failures are kept in status instead of
// returning early; an early return would leave the current element moved.
void world_reference(int32_t qualifier, std::span<int32_t> values, int32_t& count, int32_t& status) {
    int32_t stack = 0;
    DSAVE(stack);
    // Without a qualifier GCWORL makes the move. Otherwise the qualifier is a database type code,
    // which DTYPNO turns into a number; a number below 1 means the type is unknown and no move is
    // tried.
    if (qualifier == 0) {
        GCWORL();
        if (db_last_error() != 0) status = kNoWorld;
    } else {
        const int32_t database_type = DTYPNO(qualifier);
        int32_t reached = 0;
        if (database_type < 1) {
            status = kUnknownDatabaseType;
        } else {
            GFWORL(database_type, reached);
            if (reached != 0) status = kNoWorld;
        }
    }
    // The current reference is the world only if the move worked, so it is read only at status 0.
    // A null reference still counts as no world.
    if (status == 0) {
        const ElementRef world = current_reference();
        status = is_null_reference(world) ? kNoWorld : one_reference(world, values, count);
    }
    // Cleared twice: once so that an error of the move is gone before the restore, and once for an
    // error of the restore itself.
    db_clear_error();
    DRESTO(stack);
    db_clear_error();
}

// MOTREE fills references and types side by side, but only the references are handed on. With 3
// owners the first 6 words are put and count goes from 6 to 3.
void owner_list(GetterElement element, std::span<int32_t> values, int32_t& count, int32_t& status) {
    std::array<int32_t, 2 * kMaxOwners> references{};
    std::array<int32_t, kMaxOwners> types{};
    int32_t owners = 0;
    MOTREE(element, references, types, owners);
    db_clear_error();
    status = put_values(std::span<const int32_t>(references).first(static_cast<std::size_t>(2 * owners)), values,
                        count);
    count /= 2;
}

}  // namespace

// Each branch only sets status, found and the values; all of them then meet at the end, where the
// database error is cleared and pseudo_finish completes the outcome.
void GALPRF(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<int32_t> values,
            int32_t& count, bool& found, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("getattlib_all/GALPRF");
    found = true;
    status = 0;
    count = 0;
    if (attribute == kTubeOwnReference) {
        // Both conditions are needed: a tube whose type_word_1 is neither BRAN nor HANG has its
        // stored reference read, like an element of another type.
        if (type == kTubeType && listed(kTubeOwners, type_word_1())) {
            status = one_reference(element, values, count);
        } else {
            stored_reference(attribute, values, count, found, status);
        }
    } else if (attribute == kParent) {
        // Without a qualifier the parent is simply the stored OWNER reference. With one, CGETEL
        // looks the parent up by it, and its status is passed on unchanged when it fails.
        if (qualifier == 0) {
            stored_reference(kOwnerReference, values, count, found, status);
        } else {
            std::array<int32_t, 2> parent{};
            CGETEL(qualifier, status, parent);
            if (status == 0) status = one_reference(parent, values, count);
        }
    } else if (attribute == kFirstWorld) {
        world_reference(qualifier, values, count, status);
        // Supplies the qualifier for these two statuses only, and does so before pseudo_finish is
        // called with the status.
        if (status == kUnknownDatabaseType || status == kNoWorld) qualifier_inserts(attribute, qualifier);
    } else if (attribute == kOwnerList) {
        owner_list(element, values, count, status);
    } else if (attribute == kDatabaseElement) {
        int32_t database = 0;
        DGETNO(database);
        std::array<int32_t, 2> reference{};
        // The database's element is asked for only when its number could be read. A null reference
        // is answered as kNoValue, not as a null value.
        if (db_last_error() == 0) DBNREF(database, reference);
        status = is_null_reference(reference) ? kNoValue : one_reference(reference, values, count);
    } else if (attribute == kPrimaryOwner) {
        std::array<int32_t, 2> owner{};
        PRMOWN(owner, status);
        // The routine's own status is not passed on: whatever the failure, the caller sees
        // kNotServed.
        status = status == 0 ? one_reference(owner, values, count) : kNotServed;
    } else {
        pseudo_not_served(found, status);
    }
    db_clear_error();
    pseudo_finish(attribute, qualifier, false, found, status);
}

}  // namespace krv
