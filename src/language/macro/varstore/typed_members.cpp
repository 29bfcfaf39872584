// Members of objects, whole-value copies and the ERROR objects of failures.
#include <string>

#include "language/macro/diagnostics/text_forms.h"
#include "language/macro/engine_data.h"
#include "language/macro/engine_errors.h"
#include "language/macro/variable/object_definition.h"
#include "language/macro/variable/zek_variable.h"
#include "language/macro/varstore/variable_store.h"

namespace krv {

int32_t ZEKVariableStore::getMemberToken(int32_t token, std::string_view member) const {
    const ZEKVariable* variable = variableOfToken(token);
    if (variable == nullptr) {
        report_invalid_token(token, "INVALID TOKEN: Get Structure Member");
        return 0;
    }
    return memberToken(*variable, member);
}

int32_t ZEKVariableStore::memberToken(const ZEKVariable& variable, std::string_view member) {
    const ZEKVariable* object = variable.resolve();
    if (object->typeCode() < zek_type::first_object) return 0;
    const ZEKVariable* found = object->findMember(member);
    return found != nullptr ? found->token() : 0;
}

void ZEKVariableStore::GetStructureMemberNames(std::string_view type_name, int32_t array) {
    const ZEKObjectDefinition* definition = definitionOfName(type_name);
    if (definition == nullptr) return;
    StringToPtrHashIterator walk(*definition);
    std::string_view member;
    void* type = nullptr;
    int32_t n = 0;
    while (walk.next(member, type)) {
        ZEKVariable* name = CreateVariable("", "STRING", false);
        if (name == nullptr) return;
        name->setValue(std::string(member));
        int32_t error = 0;
        if (!insertElement(array, ++n, name->token(), error)) {
            zek_internal_error("ARRAY ELEMENT NOT INSERTED: GetStructureMemberNames");
            return;
        }
    }
}

int32_t ZEKVariableStore::GetStructureMembers(ZEKVariable& variable, ZEKVariable& names) {
    ZEKVariable* list = names.resolve();
    if (list->typeCode() != zek_type::array) {
        zek_internal_error("INVALID TYPE: Array Expected for Get Structure Members");
        return 0;
    }
    ZEKVariable* members = CreateVariable("", "ARRAY", false);
    if (members == nullptr) return 0;
    GetStructureMemberNames(variable.typeName(), list->token());
    ZEKVariable* name = nullptr;
    for (int32_t n = list->nextDefinedIndex(0, &name); n != -1; n = list->nextDefinedIndex(n, &name)) {
        ZEKVariable* token = CreateVariable("", "REAL", false);
        if (token == nullptr) return 0;
        const std::string member = name->resolvedType() == zek_type::string ? name->stringValue() : std::string();
        token->setReal(memberToken(variable, member));
        int32_t error = 0;
        if (!insertElement(members->token(), n, token->token(), error)) {
            zek_internal_error("ARRAY ELEMENT NOT INSERTED: GetStructureMembers");
            return 0;
        }
    }
    return members->token();
}

bool ZEKVariableStore::copy_into(ZEKVariable& lhs, ZEKVariable& rhs) {
    if (&lhs == &rhs) return true;
    // Never into or out of a value's own part, whatever the left side holds.
    if (lhs.owns(rhs) || rhs.owns(lhs)) return false;
    const int32_t code = lhs.typeCode();
    if (code == zek_type::untyped) {
        lhs.cloneTypeAndValue(rhs, *this);
        return true;
    }
    if (code == zek_type::real || code == zek_type::string || code == zek_type::boolean) {
        if (rhs.typeCode() != code) return false;
        lhs.setValue(rhs);
        lhs.setSetFlag(rhs.isSet());
        return true;
    }
    bool copied = true;
    if (code == zek_type::array) {
        if (rhs.typeCode() != zek_type::array) return false;
        lhs.clearAllArrayElements();
        IntToPtrHashIterator walk(rhs.elements());
        int32_t index = 0;
        ZEKVariable* element = nullptr;
        while (walk.next(index, element)) {
            ZEKVariable* copy = CreateVariable("", "", true);
            if (copy == nullptr) return false;
            copied = copy_into(*copy, *element->resolve());
            lhs.insertAt(index, copy);
        }
        lhs.setSetFlag(rhs.isSet());
        return copied;
    }
    if (code < zek_type::first_object) return false;
    if (lhs.assignConstruct(rhs)) return true;
    if (rhs.typeCode() != code) return false;
    StringToPtrHashIterator walk(rhs.members());
    std::string_view name;
    ZEKVariable* member = nullptr;
    while (walk.next(name, member)) {
        if (ZEKVariable* target = lhs.findMember(name)) copied = copy_into(*target->resolve(), *member->resolve());
    }
    lhs.setSetFlag(rhs.isSet());
    return copied;
}

bool ZEKVariableStore::copyValue(int32_t lhs, int32_t rhs) {
    ZEKVariable* left = variableOfToken(lhs);
    if (left == nullptr) {
        report_invalid_token(lhs, "INVALID TOKEN: Left Hand Side of Copy");
        return false;
    }
    ZEKVariable* right = variableOfToken(rhs);
    if (right == nullptr) {
        report_invalid_token(rhs, "INVALID TOKEN: Right Hand Side of Copy");
        return false;
    }
    return copy_into(*left->resolve(), *right->resolve());
}

int32_t ZEKVariableStore::createError(int32_t module, int32_t message, const std::string& text, bool alert,
                                      bool global) {
    ZEKVariable* error = CreateVariable("", "ERROR", global);
    if (error == nullptr) return 0;
    // A program may have defined ERROR again: only the members it still has.
    const auto member_of_type = [error](std::string_view name, int32_t type) {
        ZEKVariable* member = error->findMember(name);
        return member != nullptr && member->typeCode() == type ? member : nullptr;
    };
    if (ZEKVariable* member = member_of_type("MODULE_NAME", zek_type::string)) member->setValue(zek_format_int(module));
    if (ZEKVariable* member = member_of_type("MESSAGE_KEY", zek_type::string)) member->setValue(zek_format_int(message));
    if (ZEKVariable* member = member_of_type("TEXT", zek_type::string)) member->setValue(text);
    if (ZEKVariable* member = member_of_type("NOALERT", zek_type::boolean)) member->setBool(!alert);
    return error->token();
}

ZEKVariable* ZEKVariableStore::createErrorFromMessage(int32_t module, int32_t message) {
    return variableOfToken(createError(module, message, zek_error_text(module, message), true, false));
}

void ZEKVariableStore::setNoAlert(int32_t error) {
    const ZEKVariable* variable = variableOfToken(error);
    const ZEKVariable* object = variable == nullptr ? nullptr : variable->resolve();
    if (object == nullptr || object->typeCode() < zek_type::first_object) return;
    ZEKVariable* no_alert = object->findMember("NOALERT");
    if (no_alert != nullptr && no_alert->typeCode() == zek_type::boolean) no_alert->setBool(true);
}

}  // namespace krv
