#include "database/objects/user_change_entries.h"

#include "database/dictionary/attribute_definitions.h"
#include "database/objects/db_user_changes.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"

namespace {
DB_Element element_of(std::span<const int32_t, 2> words) { return DB_Element(DB_Ref(words[0], words[1])); }
}  // namespace

namespace krv {

void USCREA(std::span<const int32_t, 2> reference) {
    MTR_Entry trace(kDatabaseAccessFlag, "USCREA");
    DB_UserChanges::currentInstance()->elementCreated(element_of(reference));
}

void USDEL(std::span<const int32_t, 2> reference) {
    MTR_Entry trace(kDatabaseAccessFlag, "USDEL");
    DB_UserChanges::currentInstance()->elementDeleted(element_of(reference));
}

void USMOVE(std::span<const int32_t, 2> reference) {
    MTR_Entry trace(kDatabaseAccessFlag, "USMOVE");
    DB_UserChanges::currentInstance()->elementReordered(element_of(reference));
}

void USMEMB(std::span<const int32_t, 2> reference, std::span<const int32_t, 2> former_owner) {
    MTR_Entry trace(kDatabaseAccessFlag, "USMEMB");
    DB_UserChanges::currentInstance()->elementIncluded(element_of(reference), element_of(former_owner));
}

void USCHNG(std::span<const int32_t, 2> reference, int32_t attribute_code) {
    MTR_Entry trace(kDatabaseAccessFlag, "USCHNG");
    const DB_Attribute* attribute = ATT_UNKNOWN;
    if (!DB_Attribute::findAttribute(attribute_code, attribute)) attribute = ATT_UNKNOWN;
    DB_UserChanges::currentInstance()->attributeModified(element_of(reference), attribute);
}

void USCHGO() {
    MTR_Entry trace(kDatabaseAccessFlag, "USCHGO");
    DB_UserChanges::TransmitChanges();
}

}  // namespace krv
