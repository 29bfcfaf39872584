// Every attribute of the current element with its value, in the order of the
// type's attribute list, then the element's rules.
#include <array>

#include "database/changes/dbgenlib/owner_chain.h"
#include "database/dictionary/attribute_lists.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "language/expressions/operand_list.h"
#include "module/current_element.h"
#include "query/query_codes.h"
#include "query/attribute_queries.h"
#include "query/value_formatting.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kNameAttribute = name_code("NAME");
// The full name, constructed for an unnamed element.
constexpr int32_t kFullNameAttribute = name_code("FLNM");
// The owner type whose members show two further attributes; no type has the
// role yet (0), so no attributes are added.
constexpr int32_t kExtraAttributesOwnerType = 0;
constexpr std::array<int32_t, 2> kExtraAttributes{0, 0};

int32_t listed_type(bool tube) {
    if (tube) return kImpliedTubeType;
    int32_t type = 0;
    DGETI(kElementTypeAttribute, type);
    db_clear_error();
    return type;
}

bool owned_by_extra_attributes_owner() {
    if (kExtraAttributesOwnerType == 0) return false;
    const DB_StackGuard kept;
    int32_t status = 0;
    CLIMB(kExtraAttributesOwnerType, status);
    return status == 0;
}

}  // namespace

void QATTRS() {
    const RoutineTrace<kActionsFlag> trace("queryact/QATTRS");
    const bool tube = CETUBI() != 0;
    std::array<int32_t, kAttributeListRoom> list{};
    int32_t count = 0;
    int32_t status = 0;
    QATTLS(listed_type(tube), trace_flag(kDebugListingFlag) != 0, list, count, status);
    count = std::clamp<int32_t>(count, 0, static_cast<int32_t>(list.size()));
    QATTSU(list, count);
    if (owned_by_extra_attributes_owner()) {
        for (const int32_t extra : kExtraAttributes) {
            if (count < static_cast<int32_t>(list.size())) list[static_cast<std::size_t>(count++)] = extra;
        }
    }
    for (int32_t i = 0; i < count; ++i) {
        int32_t attribute = list[static_cast<std::size_t>(i)];
        if (attribute == kNameAttribute) attribute = kFullNameAttribute;
        std::array<int32_t, kQueryPlugWords> stream{};
        int32_t kind = 0;
        EXPLUG(attribute, 0, 1, 0, stream, kind, status);
        if (status != 0) continue;
        // A value that cannot be read is left out of the listing; a damaged
        // reference or table is said, as a query of the attribute alone
        // says it.
        QEXPGO(stream, tube, kind, 1, status);
        if (status == kBadReference || status == kDamagedRows) MOLMES(status);
    }
    QPTRUL(false);
}

}  // namespace krv
