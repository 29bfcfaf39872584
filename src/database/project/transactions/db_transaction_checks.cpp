// The two rules for a user's changes of the transaction records, and their
// entries for the veto tests of the element layer, installed when the
// library loads.
#include <vector>

#include "database/dictionary/attribute_definitions.h"
#include "database/objects/transaction_checks.h"
#include "database/project/files/db_module_table.h"
#include "database/project/transactions/db_transaction.h"
#include "database/project/transactions/record_messages.h"
#include "database/project/transactions/transaction_names.h"
#include "runtime/trace/mtr_entry.h"

namespace {

using krv::record_messages::kSettingRefused;
using krv::record_messages::kStateChangeRefused;
using krv::record_messages::kTransactionModule;
// Lifts the state rule, for repairs of stuck records.
constexpr int kAnyStateChangeFlag = 8;
constexpr int32_t kAdministrationModule = 1;

}  // namespace

// The tests run in a fixed order: attribute, trace flag, then the stored state. The element is
// therefore read only for a governed attribute with the flag unset, and error_ is written only
// when the answer is false.
bool DB_Transaction::checkStateChange(const DB_Element& element, const DB_Attribute* attribute,
                                      std::string_view text) {
    // Attributes are compared by hash value, not by pointer. A null attribute counts as not
    // governed and passes.
    if (attribute == nullptr ||
        (attribute->hashValue() != ATT_OPSTAT->hashValue() && attribute->hashValue() != ATT_OUTSTA->hashValue())) {
        return true;
    }
    if (MTR_Entry::TestFlag(kAnyStateChangeFlag)) return true;
    const krv::DB_TransStates& states = krv::DB_TransStates::instance();
    const krv::DB_TransState* wanted = states.findByName(text);
    const krv::DB_TransState* current = nullptr;
    // A state that cannot be read refuses the change, and error_ then holds the element's error
    // from getState instead of the state rule's message.
    if (!getState(element, *attribute, current)) return false;
    // Both ends must match: "Wait" to "Cancelled" passes, while "Cancelled" to "Wait" and "Wait"
    // to "Wait" are refused.
    if (current == states.wait && wanted == states.cancelled) return true;
    error_.Reset(kTransactionModule, kStateChangeRefused);
    error_.Name(1, std::string(text));
    return false;
}

bool DB_Transaction::checkSettingChange(const DB_Element& /*element*/, const DB_Attribute* attribute,
                                        bool /*value*/) {
    if (attribute == nullptr || attribute->hashValue() != ATT_TRSETL->hashValue()) return true;
    if (krv::current_module_code() == kAdministrationModule) return true;
    error_.Reset(kTransactionModule, kSettingRefused);
    return false;
}

bool DB_Transaction::getState(const DB_Element& element, const DB_Attribute& attribute,
                              const krv::DB_TransState*& state) {
    state = nullptr;
    std::vector<int> keys;
    std::vector<int> data;
    // The null test must come first, since the read goes through the element.
    if (element.isNull() || !element->mrbGetTableAtt(attribute.hashValue(), keys, data)) {
        error_ = DB_ElementActual::returnError();
        return false;
    }
    // Only the first entry counts: keys of {3, 7} look up code 3, and an empty table looks up code
    // 0.
    state = krv::DB_TransStates::instance().findByCode(keys.empty() ? 0 : keys.front());
    return true;
}

namespace {

// An unknown code gives null, which both checks let pass as an attribute they do not govern.
const DB_Attribute* attribute_of(int32_t code) {
    const DB_Attribute* attribute = nullptr;
    return DB_Attribute::findAttribute(code, attribute) ? attribute : nullptr;
}

// The refusal is copied from the shared instance into the caller's message, which stays untouched
// when the change is allowed.
bool state_change_allowed(const DB_Element& element, int32_t attribute, std::string_view text, MR_Message& error) {
    DB_Transaction& transaction = DB_Transaction::instance();
    if (transaction.checkStateChange(element, attribute_of(attribute), text)) return true;
    error = transaction.returnError();
    return false;
}

bool setting_change_allowed(const DB_Element& element, int32_t attribute, bool value, MR_Message& error) {
    DB_Transaction& transaction = DB_Transaction::instance();
    if (transaction.checkSettingChange(element, attribute_of(attribute), value)) return true;
    error = transaction.returnError();
    return false;
}

// The lambda is called on the spot, so initialising this constant is what installs both entries;
// without it neither rule would be reached through them.
const bool kTransactionChecksInstalled = [] {
    DB_TransactionCheckEntries::install(DB_TransactionCheckEntries{&state_change_allowed, &setting_change_allowed});
    return true;
}();

}  // namespace
