// The part numbers and attachments of the items of spool drawings, and
// whether a drawing's spools are complete enough to be numbered.
#include <algorithm>
#include <array>

#include "database/access/getattlib/typed_getters.h"
#include "database/access/isogetattlib/spool_tables.h"
#include "database/access/spool_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/element_changes.h"
#include "database/changes/guarded_puts.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/tree_calls.h"
#include "drawings/spool/engine/spool_entries.h"
#include "drawings/spool/engine/spool_name_codes.h"
#include "drawings/spool/iso_spool/record_tables.h"
#include "drawings/spool/spool_store.h"
#include "module/current_element.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using namespace spool_records;
using namespace spool_names;

// The key index of an attachment kind; 0 for any other word.
int32_t attachment_index(int32_t kind) {
    if (kind == kBoltAttachment) return 1;
    if (kind == kMaterialAttachment) return 2;
    if (kind == kBendAttachment) return 3;
    return 0;
}

bool attachment_allowed(int32_t kind, int32_t type) {
    if (type == kBranch) return kind == kBoltAttachment;
    if (kind == kBendAttachment) return type == kBend;
    return spooling::listable(type);
}

// The piece that lists the element (for a branch's bolting, its first
// member), or a status.
int32_t holding_piece(const std::array<int32_t, 2>& element, int32_t type, int32_t kind,
                      std::array<int32_t, 2>& piece) {
    std::array<int32_t, 2> listed = element;
    int32_t listed_type = type;
    int32_t failure = 2;
    if (type == kBranch && kind == kBoltAttachment) {
        const RecordFrame frame;
        if (!go_to_reference(element) || !move_down(kFirstPosition, 1)) return 5;
        listed = current_reference();
        listed_type = current_element_type();
        failure = 4;
    }
    int32_t count = 0;
    int32_t status = 0;
    GATSFR(listed, listed_type, piece, count, status);
    return status == 0 && count == 1 ? 0 : failure;
}

// Puts a new attachment entry on the holder under the piece's drawing,
// making the holder when the drawing has none.
int32_t put_new_attachment(const std::array<int32_t, 2>& piece, std::span<const int32_t> key,
                           std::span<const int32_t> values) {
    std::array<int32_t, 2> drawing{};
    int32_t status = 0;
    GATRF1(piece, 0, kOwner, drawing, status);
    if (status != 0 || (drawing[0] == 0 && drawing[1] == 0)) return 9;
    const RecordFrame frame;
    if (!go_to_reference(drawing)) return 9;
    DFINDI(kFirstPosition, kType, kAttachmentHolder, kAttachmentHolder);
    const bool found = db_last_error() == 0;
    db_clear_error();
    int32_t entry = 1;
    if (found) {
        entry = first_free_entry(kAttachmentTable);
    } else {
        int32_t created = 0;
        ELCREA(kSpoolDrawing, kAttachmentHolder, kLastPosition, created);
        db_clear_error();
        if (created != 0) return 3;
    }
    return put_entry(kAttachmentTable, entry, key, values, kAttachmentHolder) ? 0 : 9;
}

}  // namespace

void PTNPUT(const std::array<int32_t, 2>& element, int32_t type, int32_t number, int32_t& status) {
    const RoutineTrace<kGeneralCommandsFlag> trace("iso_spool/PTNPUT");
    const RecordFrame frame;
    status = 0;
    if (CETUBI() != 0) type = kImpliedTube;
    if (type != kImpliedTube && !spooling::listable(type)) {
        status = 1;
        return;
    }
    const std::array<int32_t, 3> key{element[0], element[1], type == kImpliedTube ? 1 : 0};
    std::array<int32_t, 2> holder{};
    if (!spooling::find_owner(kSpoolTable, key, holder)) {
        status = 2;
        return;
    }
    if (!go_to_reference(holder)) {
        status = 9;
        return;
    }
    const int32_t entry = entry_with_key(kSpoolTable, key);
    const std::array<int32_t, 1> data{number};
    if (entry == 0 || !put_entry(kSpoolTable, entry, key, data, current_element_type())) status = 9;
}

void ABPPUT(int32_t attribute, const std::array<int32_t, 2>& element, int32_t type,
            const std::array<int32_t, 20>& values, int32_t& status) {
    const RoutineTrace<kGeneralCommandsFlag> trace("iso_spool/ABPPUT");
    const RecordFrame frame;
    status = 0;
    if (type == kImpliedTube) {
        status = 6;
        return;
    }
    const int32_t index = attachment_index(attribute);
    if (index == 0 || !attachment_allowed(attribute, type)) {
        status = 1;
        return;
    }
    const std::array<int32_t, 3> key{element[0], element[1], index};
    const bool puts = std::any_of(values.begin(), values.end(), [](int32_t value) { return value != 0; });
    std::array<int32_t, 2> holder{};
    if (spooling::find_owner(kAttachmentTable, key, holder)) {
        if (!go_to_reference(holder)) {
            status = 9;
            return;
        }
        const int32_t entry = entry_with_key(kAttachmentTable, key);
        bool ok = entry != 0;
        if (ok && puts) {
            ok = put_entry(kAttachmentTable, entry, key, values, kAttachmentHolder);
        } else if (ok) {
            BREMIT(kAttachmentTable, entry, kAttachmentHolder, ok);
            db_clear_error();
        }
        if (!ok) status = 9;
        return;
    }
    if (!puts) return;
    std::array<int32_t, 2> piece{};
    status = holding_piece(element, type, attribute, piece);
    if (status == 0) status = put_new_attachment(piece, key, values);
}

void ABPDEL() {
    const RoutineTrace<kGeneralCommandsFlag> trace("iso_spool/ABPDEL");
    const RecordFrame frame;
    DFINDI(kFirstPosition, kType, kAttachmentHolder, kAttachmentHolder);
    const bool found = db_last_error() == 0;
    db_clear_error();
    if (found) CDELET();
    db_clear_error();
}

void SPDCHK(const std::array<int32_t, 2>& drawing, int32_t& status) {
    const RoutineTrace<kGeneralCommandsFlag> trace("iso_spool/SPDCHK");
    status = 0;
    spoolGroupState(drawing.data(), status);
}

}  // namespace krv
