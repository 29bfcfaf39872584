// Whether an element exists.
#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/kernel/control/kernel_shortcuts.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/objects/db_element.h"
#include "database/objects/db_kept_reads.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"

bool DB_ElementActual::isValid() const {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_ElementActual::isValid");
    if (const krv::DB_KeptElement* kept = krv::db_kept_read(krv::DB_KeptRead::Valid, reference_)) return kept->answer;
    const bool answer = [this] {
        DB_StackGuard guard;
        if (!elGoto()) return false;
        // The type is read here, at the element, not on a second visit; the
        // kernel's trace shows each visit, so while it is on both are made.
        const bool type_known = type_ != nullptr && type_ != NOUN_UNKNOWN;
        if (!type_known && !reference_.isPseudo() && krv::db_kernel_shortcuts_taken()) setTypeHere();
        // An implied tube is there only where the TEXIST of the element it
        // follows says so.
        return type() != NOUN_TUBI || krv::db_tube_follows(DB_Element(DB_Ref(asPointer())));
    }();
    krv::db_keep_read(krv::DB_KeptRead::Valid, reference_, {DB_Ref(), nullptr, nullptr, answer});
    return answer;
}
