// PTNSPOOL: the part number and the attached-point values of the current
// element written by hand into the spool store. Every writer runs with the
// protection off; a refusal is printed with the element and the kind.
#include <algorithm>
#include <array>

#include "database/access/spool_getters.h"
#include "drawings/spool/engine/spool_name_codes.h"
#include "drawings/spool/krv_spool/spool_names.h"
#include "drawings/spool/krv_spool/spooling_commands.h"
#include "drawings/spool/protection_off.h"
#include "drawings/spool/spool_store.h"
#include "module/current_element.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using namespace spool_command_names;

constexpr int32_t kValueRoom = 20;
// What the refusals name after a part number was written.
constexpr int32_t kPartNumberKind = name_code("PARTNU");

// The item kind under which the store's getter reads the attached kind.
constexpr int32_t item_kind_of(int32_t kind) {
    if (kind == spool_names::kBoltAttachment) return spool_names::kBoltItemKind;
    if (kind == spool_names::kMaterialAttachment) return spool_names::kMaterialItemKind;
    if (kind == spool_names::kBendAttachment) return spool_names::kBendItemKind;
    return 0;
}

struct PartRecordState {
    int32_t kind = 0;
    int32_t count = 0;
    int32_t index = 0;
    std::array<int32_t, kValueRoom> values{};
};

PartRecordState& part_record_state() {
    static PartRecordState kept;
    return kept;
}

struct PartHolder {
    std::array<int32_t, 2> element{};
    int32_t type = 0;
};

PartHolder part_holder() {
    PartHolder it;
    IDGTCE(it.element, it.type);
    return it;
}

// A writer's refusal: 1 the element is in no drawing's table, 2 no table
// holds it, 3 or 4 the record cannot be made, 5 or 6 the values of the kind
// cannot be kept.
void report(int32_t status, const PartHolder& it, int32_t kind) {
    if (status == 0) return;
    MRSRLT(1, it.element, it.type == kTube || status == 6);
    int32_t number = kInternalError;
    switch (status) {
        case 1: number = 10; break;
        case 2: number = 11; break;
        case 3:
        case 4: number = 12; break;
        case 5:
        case 6:
            number = 13;
            MRSHSH(1, kind);
            break;
        default: break;
    }
    ERROR(kSpoolingModule, number, true);
}

void put_values(int32_t kind, const std::array<int32_t, kValueRoom>& values) {
    const PartHolder it = part_holder();
    int32_t status = 0;
    {
        const ProtectionOff off;
        ABPPUT(kind, it.element, it.type, values, status);
    }
    report(status, it, kind);
}

void put_part_number(int32_t number) {
    const PartHolder it = part_holder();
    int32_t status = 0;
    {
        const ProtectionOff off;
        PTNPUT(it.element, it.type, number, status);
    }
    report(status, it, kPartNumberKind);
}

void put_at_index(PartRecordState& kept, int32_t value) {
    if (kept.index < 1) {
        MRSHSH(1, kept.kind);
        return ERROR(kGeneralModule, kIndexBelowOne, true);
    }
    if (kept.index > kValueRoom) {
        MRSHSH(1, kept.kind);
        MRSINT(1, kept.index);
        return ERROR(kGeneralModule, kIndexBeyondValues, true);
    }
    const PartHolder it = part_holder();
    kept.values.fill(0);
    int32_t count = 0;
    int32_t status = 0;
    GATABP(item_kind_of(kept.kind), it.element, it.type, kept.values, count, status);
    if (status != 0) kept.values.fill(0);
    const auto slot = static_cast<std::size_t>(kept.index - 1);
    if (kept.index > 1 && kept.values[slot - 1] == 0) {
        MRSHSH(1, kept.kind);
        ERROR(kGeneralModule, kIndexPastHeld, true);
    }
    kept.values[slot] = value;
    put_values(kept.kind, kept.values);
}

}  // namespace

void PTNSPL(int32_t& step) {
    const RoutineTrace<kGeneralCommandsFlag> trace("krv_spool/PTNSPL");
    PartRecordState& kept = part_record_state();
    switch (step) {
        case 1: kept = PartRecordState{}; return;
        case 2: kept.kind = spool_names::kBoltAttachment; return;
        case 3: kept.kind = spool_names::kMaterialAttachment; return;
        case 4:
            put_part_number(TKVALI());
            kept.kind = kPartNumberKind;
            return;
        case 5:
            ++kept.count;
            if (kept.count <= kValueRoom) kept.values[static_cast<std::size_t>(kept.count - 1)] = TKVALI();
            return;
        case 6: return put_values(kept.kind, kept.values);
        case 7: kept.index = TKVALI(); return;
        case 8: return put_at_index(kept, TKVALI());
        case 9:
            kept.values[0] = TKVALI();
            return put_values(spool_names::kBendAttachment, kept.values);
        default: return;
    }
}

}  // namespace krv
