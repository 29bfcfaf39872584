/*
 * Reads and writes the part numbers stored for an element, singly or as an array, so that callers
 * need not know where they are kept. The type in the shared numbering record decides on each call:
 * a spool drawing uses the spool store, anything else the element's own attributes. Reads pass
 * that choice on as a mode, while writes branch to different put routines. Failed writes are
 * raised as messages here, whereas PRTGTN hands its read status back to the caller.
 */
#include <algorithm>
#include <span>

#include "database/changes/guarded_puts.h"
#include "drawings/isometric/symbols/symbol_helpers.h"
#include "drawings/spool/prtnum/numbering_messages.h"
#include "drawings/spool/prtnum/numbering_name_codes.h"
#include "drawings/spool/prtnum/numbering_services.h"
#include "drawings/spool/spool_store.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

namespace {

constexpr int32_t kCurrentElementRead = 0;
constexpr int32_t kSpoolStoreRead = 3;
constexpr int32_t kStoreFull = 7;
constexpr int32_t kSlotGivenBack = 4;
constexpr int32_t kSlotTaken = 2;

bool numbering_spool_drawing() { return numbering_record().identified_type == numbering_names::kSpoolDrawing; }

// Evaluated on each read, so the record's identified type must be set before the first number is
// fetched.
int32_t read_mode() { return numbering_spool_drawing() ? kSpoolStoreRead : kCurrentElementRead; }

void raise_not_written(int32_t attribute, const std::array<int32_t, 2>& element) {
    MRSHSH(1, attribute);
    MRSREF(1, element);
    ERROR(kNumberingModule, 296, true);
}

void raise_store(int32_t number, const std::array<int32_t, 2>& element) {
    MRSREF(1, element);
    ERROR(kSpoolingModule, number, true);
}

// The store keeps bolt and extra numbers under codes of its own.
int32_t store_code(int32_t attribute) {
    using namespace numbering_names;
    // Only the bolt and extra number attributes are translated; another code passes through
    // unchanged.
    return attribute == kBoltNumbers ? kStoreBoltNumbers : attribute == kExtraNumbers ? kStoreExtraNumbers : attribute;
}

}  // namespace

void PRTGTN(int32_t attribute, const std::array<int32_t, 2>& element, int32_t type, int32_t& number,
            int32_t& status) {
    const RoutineTrace<kGeneralCommandsFlag> trace("prtnum/PRTGTN");
    number = 0;
    status = 0;
    PNGETI(read_mode(), attribute, element, type, number, status);
}

void PRTGTA(int32_t attribute, const std::array<int32_t, 2>& element, int32_t type,
            std::array<int32_t, kMaxBoltItems>& values, int32_t& count) {
    const RoutineTrace<kGeneralCommandsFlag> trace("prtnum/PRTGTA");
    values = {};
    // The count goes in as the capacity of the array and comes back as the number of values found.
    count = kMaxBoltItems;
    PNGETA(read_mode(), attribute, element, type, values, count);
    // The store may answer a count beyond the slots: only the slots were filled.
    count = std::clamp(count, 0, kMaxBoltItems);
}

void PRTPTN(int32_t attribute, const std::array<int32_t, 2>& element, int32_t type, int32_t number) {
    const RoutineTrace<kGeneralCommandsFlag> trace("prtnum/PRTPTN");
    using namespace numbering_names;
    if (numbering_spool_drawing()) {
        // A component's own number is kept under its type, every tube's as
        // the number of the component's implied tube.
        const int32_t store_type = attribute == kComponentNumber ? type : kImpliedTube;
        int32_t status = 0;
        // The attribute itself is not passed to the store, so the type chosen above is what tells
        // a component's number from a tube's.
        PTNPUT(element, store_type, number, status);
        if (status != 0) raise_store(499, element);
        return;
    }
    bool ok = false;
    BPUTI(attribute, number, element, type, ok);
    if (!ok) raise_not_written(attribute, element);
}

void PRTPTA(int32_t attribute, const std::array<int32_t, 2>& element, int32_t type,
            const std::array<int32_t, kMaxBoltItems>& values, int32_t& count) {
    const RoutineTrace<kGeneralCommandsFlag> trace("prtnum/PRTPTA");
    if (numbering_spool_drawing()) {
        int32_t status = 0;
        ABPPUT(store_code(attribute), element, type, values, status);
        // These two statuses are not errors: the sign of the count carries them to the caller, so
        // 3 comes back as -3. A count of 0 stays 0 and shows nothing.
        if (status == kSlotGivenBack || status == kSlotTaken) {
            count = -count;
        } else if (status == kStoreFull) {
            raise_store(19, element);
        } else if (status != 0) {
            raise_store(499, element);
        }
        return;
    }
    // The attribute put takes just the leading values. The clamp keeps first() within the array,
    // since a span longer than its source is undefined behaviour; a negative count writes none.
    const int32_t written = std::clamp(count, 0, kMaxBoltItems);
    bool ok = false;
    BPUTIA(attribute, std::span<const int32_t>(values).first(static_cast<std::size_t>(written)), written, element,
           type, ok);
    if (!ok) raise_not_written(attribute, element);
}

}  // namespace krv
