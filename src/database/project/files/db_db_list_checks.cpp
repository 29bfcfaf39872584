// The list an operation on the elements of a database works on: each element
// once, each primary, each allowed by the user's access control, and the
// partners of a Tellan file's elements alongside.
#include <span>
#include <vector>

#include "database/changes/access_control.h"
#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/kernel/interface/database_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/objects/db_utils.h"
#include "database/project/db_index_table_compare.h"
#include "database/project/files/db_db.h"
#include "runtime/messages/mr_message.h"

namespace {

// Whether the user may change the element that way; a refusal embeds the
// access-control message with the inserts it left.
bool allowed(const DB_Element& element, int32_t kind, MR_Message& error) {
    int32_t refusal = 0;
    const std::span<const int32_t, 2> reference(element->ref().asPointer(), 2);
    if (krv::DACCHK(kind, reference, element->hashValue(), 0, refusal)) return true;
    MR_Message message;
    message.CopyFromRoutineLayer(2, refusal);
    error.EmbedMessage(message);
    return false;
}

}  // namespace

bool DB_DB::checkPrimary(const std::vector<DB_Element>& elements) const {
    bool passed = true;
    for (const DB_Element& element : elements) {
        bool primary = false;
        if (element->getAtt(*ATT_PRIMTY, primary) && primary) continue;
        MR_Message message(2, 632);
        message.Refno(1, element);
        error_.EmbedMessage(message);
        passed = false;
    }
    return passed;
}

bool DB_DB::checkAccessControl(const std::vector<DB_Element>& elements, int32_t kind) const {
    if (kind == 0) return true;
    bool passed = true;
    for (const DB_Element& element : elements) {
        if (element->isValid()) {
            passed = allowed(element, kind, error_) && passed;
            continue;
        }
        // Deleted in this extract's work: checked as it was at the base.
        int32_t extract = 0;
        int32_t session = 0;
        if (!extractBase(extract, session) || !switchToOldSession(extract, session)) continue;
        if (element->isValid()) passed = allowed(element, kind, error_) && passed;
        switchBackSession();
    }
    return passed;
}

bool DB_DB::isModified() const {
    int32_t changed = 0;
    if (krv::db_db_modified(number_, changed) == 0) krv::db_clear_error();
    return changed != 0;
}

bool DB_DB::checkNotModified() const {
    if (!isModified()) return true;
    error_.Reset(43, 387);
    error_.Name(1, printName());
    return false;
}

bool DB_DB::isExtractModified() const {
    int32_t changed = 0;
    if (krv::db_ext_modified(number_, extractNumber_, changed) == 0) krv::db_clear_error();
    return changed != 0;
}

bool DB_DB::checkAccessControl(int32_t kind) const {
    if (kind == 0) return true;
    int32_t extract = 0;
    int32_t session = 0;
    if (!extractBase(extract, session)) return true;
    bool passed = true;
    DB_IndexTableCompare differences(this, extract, session);
    while (differences.next()) {
        const DB_Element element = differences.dbele();
        if (element.isNull() || element->type() == NOUN_MNUM) continue;
        if (differences.deleted()) {
            // Gone in this extract's work: checked as it was at the base.
            if (!switchToOldSession(extract, session)) continue;
            passed = allowed(element, kind, error_) && passed;
            switchBackSession();
        } else if (differences.inserted()) {
            passed = allowed(element, kind, error_) && passed;
        } else {
            std::vector<const DB_Attribute*> changed;
            if (element->attributesChangedSince(extract, session, changed) && !changed.empty()) {
                passed = allowed(element, kind, error_) && passed;
            }
        }
    }
    return passed;
}

bool DB_DB::prepareList(const std::vector<DB_Element>& elements, int32_t kind,
                        std::vector<DB_Element>& out) const {
    out.clear();
    DB_Utils::removeDuplicates(elements, out);
    if (!checkPrimary(out) || !checkAccessControl(out, kind)) return false;
    if (type_ == kTellanType) {
        std::vector<DB_Element> partners;
        DB_Utils::expandListScalar(out, *ATT_SPSF, partners);
        out.insert(out.end(), partners.begin(), partners.end());
    }
    return true;
}
