// Changing the current element: the one routine every change goes through,
// the kernel's element taken over, and the start at the MDB's world.
#include <array>

#include "database/changes/dbscroutines/change_notifications.h"
#include "database/changes/dbscroutines/element_references.h"
#include "database/changes/element_names.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/bridges/database_bridges.h"
#include "database/project/mdblib/mdb_worlds.h"
#include "database/project/muvo_mrb/database_type_codes.h"
#include "language/values/element_identifiers.h"
#include "module/current_element.h"
#include "module/logical_words.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/channels.h"
#include "runtime/trace/routine_trace.h"
#include "ui/forms/input_modes.h"
#include "ui/forms/tracked_names.h"

namespace krv {
namespace {

// Records a change of the current element and passes it on. NEWCE reads the element the kernel
// stands on and gives it to NEWCE2, which shifts current to previous, stores the new element and
// informs the macro object and the forms or the echo. The kernel has to stand on the new element
// before NEWCE2 runs, since the list position is read from it. IDCINI fills the record directly,
// so the start leaves no previous element and echoes nothing.
constexpr int32_t kFullNameForm = 897000;               // the name, or the constructed name
constexpr int32_t kDatabaseTypeQuery = name_code("TYPNO");
constexpr int32_t kKernelErrorMessage = 166;
constexpr std::size_t kEchoCharacters = 1'000;

// Forms that track the current element of the current database's type are
// told it changed: their tracking name is the type word's first four letters
// and "CE".
void refresh_tracking_forms() {
    int32_t index = 0;
    int32_t flag = 0;
    MQDB(0, kDatabaseTypeQuery, index, flag);
    if (flag == 0) {
        std::array<int32_t, 6> letters{};
        int32_t length = 0;
        HSHTXT(DTYPCD(index), letters, static_cast<int32_t>(letters.size()), length);
        std::array<char, 6> name{' ', ' ', ' ', ' ', 'C', 'E'};
        // Only the four blanks are replaced and the last two characters stay: letters A, B, C, D
        // give ABCDCE.
        for (std::size_t i = 0; i < 4; ++i) name[i] = static_cast<char>(letters[i]);
        FCHTKA(std::string_view(name.data(), name.size()), static_cast<int32_t>(name.size()));
    }
    // One test serves both MQDB and FCHTKA, and it also runs when flag is not 0 and no form was
    // told.
    if (const int32_t error = db_last_error(); error != 0) {
        MRSINT(1, error);
        db_clear_error();
        MOLMES(kKernelErrorMessage);
    }
}

void echo_name(std::span<const int32_t, 2> reference, int32_t tube) {
    std::array<int32_t, kEchoCharacters> text{};
    int32_t length = 0;
    int32_t status = 0;
    ELNAME(reference, tube, kFullNameForm, text, length, status);
    OCIARR(text, length);
    OCFLSH();
}

}  // namespace

void NEWCE2(std::span<const int32_t, 2> reference, int32_t type) {
    const RoutineTrace<kQueryLibrariesFlag> trace("idce/NEWCE2");
    CurrentElementRecord& record = current_element_record();
    // The reference may be one of the record's own fields.
    const std::array<int32_t, 2> given{reference[0], reference[1]};
    // The old element has to move to previous before current is overwritten. Had reference pointed
    // at record.previous, this line would have changed it, so given is used from here on.
    record.previous = record.current;
    record.previous_type = record.current_type;
    record.current = given;
    record.current_type = type;
    // IDREST uses this state and position later to find the same place in the list again.
    DLOCN(record.list_state, record.list_position);
    if (db_last_error() != 0) db_clear_error();
    SCMOVE(given, type);
    const int32_t tube = type == kImpliedTubeType ? kRoutineTrue : 0;
    IDSTFL(tube != 0);
    PXUPCE(given, type);
    // Previous now holds the old current element, so this compares old with new. A repeat of the
    // same element and type still updates the record, the list position and the macro object, and
    // makes previous equal to current, but it is not announced.
    if (EQREF(record.previous, given) && record.previous_type == type) return;
    // Forms are told whatever the trace setting; the echo needs the setting and is left out in
    // graphics mode.
    if (in_graphics_mode()) {
        refresh_tracking_forms();
    } else if ((record.trace & 1) != 0) {
        echo_name(given, tube);
    }
}

void NEWCE() {
    const RoutineTrace<kQueryLibrariesFlag> trace("idce/NEWCE");
    std::array<int32_t, 2> reference{};
    int32_t type = 0;
    DGETF(kOwnReferenceAttribute, reference);
    // The type is read only when the reference was, and a failure of either returns before NEWCE2,
    // so the record keeps its former element.
    if (db_last_error() == 0) DGETI(kElementTypeAttribute, type);
    if (db_last_error() != 0) {
        db_clear_error();
        return;
    }
    NEWCE2(reference, type);
}

int32_t IDCINI() {
    const RoutineTrace<kQueryLibrariesFlag> trace("idce/IDCINI");
    CurrentElementRecord& record = current_element_record();
    record.previous = {};
    record.previous_type = 0;
    record.list_position = 0;
    record.list_state = kListBeforeFirst;
    GEWORL();
    if (db_last_error() == 0) {
        DGETF(kOwnReferenceAttribute, record.current);
        if (db_last_error() == 0) DGETI(kElementTypeAttribute, record.current_type);
    }
    if (db_last_error() != 0) {
        db_clear_error();
        // Both fields are reset, because the reference may have been read before the type failed.
        // A null current element makes IDGOCE call GEWORL again.
        record.current = {};
        record.current_type = 0;
    } else {
        PXUPCE(record.current, record.current_type);
        SCMOVE(record.current, record.current_type);
    }
    record.trace = kRoutineTrue;
    // True is returned even when no world was reached; the null current element is then the sign
    // of it.
    return kRoutineTrue;
}

}  // namespace krv
