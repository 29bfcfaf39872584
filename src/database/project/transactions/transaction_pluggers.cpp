/*
 * Translates between the codes stored in transaction records and the names shown for them. Module,
 * operation and command codes are read and written as single integers through get_named and
 * put_named; the three states sit in table attributes and go through readState and putState.
 * TRTYPE and TSTATE are derived from those attributes and have only a get. When a call returns
 * false, the reason is in the caller's message.
 */
#include "database/project/transactions/transaction_pluggers.h"

#include <vector>

#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/project/files/db_module_table.h"
#include "database/project/transactions/record_messages.h"
#include "database/project/transactions/transaction_names.h"

namespace {

using namespace krv::record_messages;

void unknown_name(MR_Message& error, int number, const std::string& value) {
    error.Reset(kTransactionModule, number);
    error.Name(1, value);
}

void cannot_read(MR_Message& error, const DB_Element& element, const DB_Attribute& attribute) {
    error.Reset(kAttributeModule, kCannotBeRead);
    error.Refno(1, element);
    error.Hash(1, attribute.hashValue());
}

// The raw write of a code; a refusal is the element's error.
bool put_code(const DB_Element& element, const DB_Attribute& attribute, int code, MR_Message& error) {
    DB_Element target = element;
    if (target->mrbPutAtt(attribute, code)) return true;
    error = DB_ElementActual::returnError();
    return false;
}

bool get_code(const DB_Element& element, const DB_Attribute& attribute, int& code, MR_Message& error) {
    // The null test comes first, so a null element is reported as (2, 201) like a failed read
    // instead of being dereferenced.
    if (!element.isNull() && element->mrbGetAtt(attribute.hashValue(), code)) return true;
    cannot_read(error, element, attribute);
    return false;
}

// The shared pattern of the three code attributes over one vocabulary.
template <typename Find>
bool put_named(const DB_Element& element, const DB_Attribute& attribute, const std::string& value, int unknown,
               MR_Message& error, Find find) {
    // The lookup precedes the write, so an unknown name leaves the record unchanged. "extract
    // claim" is stored as 21 through TRONUM and as 41 through TRCNUM, since each passes its own
    // find.
    const auto* entry = find(value);
    if (entry == nullptr) {
        unknown_name(error, unknown, value);
        return false;
    }
    return put_code(element, attribute, entry->code(), error);
}

// A code without an entry is not an error: operation code 53 has no row, so the read returns true
// with an empty name.
template <typename Find>
bool get_named(const DB_Element& element, const DB_Attribute& attribute, std::string& value, MR_Message& error,
               Find find) {
    int code = 0;
    if (!get_code(element, attribute, code, error)) return false;
    const auto* entry = find(code);
    value = entry == nullptr ? std::string() : entry->name();
    return true;
}

}  // namespace

// Module names come from DB_ModuleTable, not from the transaction vocabularies. The explicit
// string_view asks its find for a name, where get passes a code.
bool DB_PseudoTRMODU::put(const DB_Element& element, const std::string& value, MR_Message& error) {
    return put_named(element, *ATT_TRMODU, value, kUnknownModule, error,
                     [](const std::string& name) { return DB_ModuleTable::instance().find(std::string_view(name)); });
}

bool DB_PseudoTRMODU::get(const DB_Element& element, std::string& value, MR_Message& error) {
    return get_named(element, *ATT_TRMODU, value, error, [](int code) { return DB_ModuleTable::instance().find(code); });
}

bool DB_PseudoTRONUM::put(const DB_Element& element, const std::string& value, MR_Message& error) {
    return put_named(element, *ATT_TRONUM, value, kUnknownOperation, error, [](const std::string& name) {
        return krv::DB_TransOperations::instance().findByName(name);
    });
}

bool DB_PseudoTRONUM::get(const DB_Element& element, std::string& value, MR_Message& error) {
    return get_named(element, *ATT_TRONUM, value, error,
                     [](int code) { return krv::DB_TransOperations::instance().findByCode(code); });
}

bool DB_PseudoTRCNUM::put(const DB_Element& element, const std::string& value, MR_Message& error) {
    return put_named(element, *ATT_TRCNUM, value, kUnknownCommand, error, [](const std::string& name) {
        return krv::DB_TransCommands::instance().findByName(name);
    });
}

bool DB_PseudoTRCNUM::get(const DB_Element& element, std::string& value, MR_Message& error) {
    return get_named(element, *ATT_TRCNUM, value, error,
                     [](int code) { return krv::DB_TransCommands::instance().findByCode(code); });
}

bool DB_PseudoTRTYPE::get(const DB_Element& element, std::string& value, MR_Message& error) {
    if (element.isNull()) {
        error.Reset(kAttributeModule, kCannotBeRead);
        return false;
    }
    // The operation number is tried only when the command number cannot be read, so a record that
    // answers both shows its command. If both fail, the caller gets one message naming TRTYPE.
    if (element->getAtt(*ATT_TRCNUM, value) || element->getAtt(*ATT_TRONUM, value)) return true;
    cannot_read(error, element, *ATT_TRTYPE);
    return false;
}

// Takes a state's name in upper or lower case, not its summary: "ready" writes 3, while "In
// Progress" is refused with (143, 51). The name is checked before the element, so a wrong name is
// the reason reported even for a null element.
bool DB_PseudoTransState::putState(const DB_Element& element, const DB_Attribute& attribute,
                                   const std::string& value, MR_Message& error) const {
    const krv::DB_TransState* state = krv::DB_TransStates::instance().findByName(value);
    if (state == nullptr) {
        unknown_name(error, kUnknownState, value);
        return false;
    }
    DB_Element target = element;
    if (!target.isNull() && target->mrbPutTableAtt(attribute, state->code())) return true;
    error = DB_ElementActual::returnError();
    return false;
}

bool DB_PseudoTransState::getStateName(const DB_Element& element, const DB_Attribute& attribute, std::string& value,
                                       MR_Message& error) const {
    int code = 0;
    if (!readState(element, attribute, code, error)) return false;
    const krv::DB_TransState* state = krv::DB_TransStates::instance().findByCode(code);
    value = state == nullptr ? std::string() : state->name();
    return true;
}

// The code is the first key of the table; the data read with it is not used. Keys 11 and 3 give
// 11, and an empty table gives 0, Undefined. On failure the caller's code is left as it was.
bool DB_PseudoTransState::readState(const DB_Element& element, const DB_Attribute& attribute, int& code,
                                    MR_Message& error) const {
    std::vector<int> keys;
    std::vector<int> data;
    if (element.isNull() || !element->mrbGetTableAtt(attribute.hashValue(), keys, data)) {
        cannot_read(error, element, attribute);
        return false;
    }
    code = keys.empty() ? 0 : keys.front();
    return true;
}

bool DB_PseudoINCSTA::put(const DB_Element& element, const std::string& value, MR_Message& error) {
    return putState(element, *ATT_INCSTA, value, error);
}

bool DB_PseudoINCSTA::get(const DB_Element& element, std::string& value, MR_Message& error) {
    return getStateName(element, *ATT_INCSTA, value, error);
}

bool DB_PseudoOUTSTAT::put(const DB_Element& element, const std::string& value, MR_Message& error) {
    return putState(element, *ATT_OUTSTA, value, error);
}

bool DB_PseudoOUTSTAT::get(const DB_Element& element, std::string& value, MR_Message& error) {
    return getStateName(element, *ATT_OUTSTA, value, error);
}

bool DB_PseudoOPSTAT::put(const DB_Element& element, const std::string& value, MR_Message& error) {
    return putState(element, *ATT_OPSTAT, value, error);
}

bool DB_PseudoOPSTAT::get(const DB_Element& element, std::string& value, MR_Message& error) {
    return getStateName(element, *ATT_OPSTAT, value, error);
}

// A summary cannot be turned back into one code: operation records in state 4 and in state 40 both
// show Complete.
bool DB_PseudoTSTATE::get(const DB_Element& element, std::string& value, MR_Message& error) {
    const DB_Noun* type = element.isNull() ? nullptr : element->type();
    // The record's type decides which attribute holds its state. A null element has no type and
    // ends with the same (2, 201) as a record of another type.
    const DB_Attribute* attribute = type == NOUN_TRINCO   ? ATT_INCSTA
                                    : type == NOUN_TROUCO ? ATT_OUTSTA
                                    : type == NOUN_TROPER ? ATT_OPSTAT
                                                          : nullptr;
    if (attribute == nullptr) {
        cannot_read(error, element, *ATT_TSTATE);
        return false;
    }
    // An unreadable state shows as the summary of state 0.
    int code = 0;
    // Takes the message of a failed read, so the caller's error stays untouched when the result is
    // true.
    MR_Message ignored;
    if (!readState(element, *attribute, code, ignored)) code = 0;
    const krv::DB_TransState* state = krv::DB_TransStates::instance().findByCode(code);
    // State 41 shows as In Progress; a stored code without a row gives an empty string, not
    // Undefined.
    value = state == nullptr ? std::string() : state->summary();
    return true;
}
