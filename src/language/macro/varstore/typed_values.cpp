// Typed reads and writes of variables by token.
#include <string>

#include "language/macro/engine_data.h"
#include "language/macro/engine_errors.h"
#include "language/macro/variable/object_definition.h"
#include "language/macro/variable/zek_variable.h"
#include "language/macro/varstore/variable_store.h"

namespace krv {

void ZEKVariableStore::setVariableType(int32_t token, std::string_view type_name) {
    ZEKVariable* found = variableOfToken(token);
    if (found == nullptr) {
        report_invalid_token(token, "INVALID TOKEN: Set Variable Type");
        return;
    }
    ZEKVariable* variable = found->resolve();
    if (variable->typeCode() != zek_type::untyped) {
        if (variable->typeName() != type_name) zek_internal_error("INVALID TYPE: Set Variable Type");
        // Its own type again: it has it, and giving it afresh would drop its value.
        return;
    }
    const int32_t code = typeCodeOfName(type_name);
    if (code < 0 || code == zek_type::any) {
        zek_set_message_name(1, type_name);
        zek_routine_error(46, 87, true);
        return;
    }
    variable->setType(code);
    if (ZEKObjectDefinition* definition = code >= zek_type::first_object ? definitionOfName(type_name) : nullptr) {
        build_instance(*variable, *definition);
    }
}

bool ZEKVariableStore::getStringValue(int32_t token, std::string& text) const {
    const ZEKVariable* variable = variableOfToken(token);
    if (variable == nullptr) {
        report_invalid_token(token, "INVALID TOKEN: Get String Value");
        return false;
    }
    if (!variable->isSet()) return false;
    int32_t status = 0;
    std::string value;
    variable->value(value, status);
    if (status != 0) return false;
    text = std::move(value);
    return true;
}

void ZEKVariableStore::setStringValue(int32_t token, bool set, const std::string& text) {
    ZEKVariable* variable = variableOfToken(token);
    if (variable == nullptr) {
        report_invalid_token(token, "INVALID TOKEN: Set string Value");
        return;
    }
    if (set) variable->setValue(text);
    variable->setSetFlag(set);
}

bool ZEKVariableStore::getBoolValue(int32_t token, bool& value) const {
    const ZEKVariable* variable = variableOfToken(token);
    if (variable == nullptr) {
        report_invalid_token(token, "INVALID TOKEN: Get bool Value");
        return false;
    }
    int32_t status = 0;
    variable->value(value, status);
    return status == 0;
}

void ZEKVariableStore::setBoolValue(int32_t token, bool set, bool value) {
    ZEKVariable* variable = variableOfToken(token);
    if (variable == nullptr) {
        report_invalid_token(token, "INVALID TOKEN: Set bool Value");
        return;
    }
    if (set) variable->resolve()->setBool(value);
    variable->setSetFlag(set);
}

bool ZEKVariableStore::getRealValue(int32_t token, double& value) const {
    const ZEKVariable* variable = variableOfToken(token);
    if (variable == nullptr) {
        report_invalid_token(token, "INVALID TOKEN: Get Real Value");
        return false;
    }
    int32_t status = 0;
    variable->value(value, status);
    return status == 0;
}

void ZEKVariableStore::setRealValue(int32_t token, bool set, double value) {
    ZEKVariable* variable = variableOfToken(token);
    if (variable == nullptr) {
        report_invalid_token(token, "INVALID TOKEN: Set Real Value " + std::to_string(token));
        return;
    }
    if (set) variable->resolve()->setReal(value);
    variable->setSetFlag(set);
}

bool ZEKVariableStore::getStringCodes(int32_t token, std::span<int32_t> codes, int32_t& count) const {
    const ZEKVariable* variable = variableOfToken(token);
    if (variable == nullptr) {
        report_invalid_token(token, "INVALID TOKEN: Get Array Value");
        return false;
    }
    if (!variable->isSet()) return false;
    int32_t status = 0;
    int32_t length = 0;
    variable->value(codes, length, status);
    if (status != 0) return false;
    count = length;
    return true;
}

void ZEKVariableStore::setStringCodes(int32_t token, bool set, std::span<const int32_t> codes) {
    ZEKVariable* variable = variableOfToken(token);
    if (variable == nullptr) {
        report_invalid_token(token, "INVALID TOKEN: Set Array Value");
        return;
    }
    static constexpr int32_t kNoCharacters = 0;
    if (set) variable->setValue(codes.empty() ? &kNoCharacters : codes.data(), static_cast<int32_t>(codes.size()));
    variable->setSetFlag(set);
}

bool ZEKVariableStore::isValidLValue(int32_t token) const {
    const ZEKVariable* variable = variableOfToken(token);
    if (variable == nullptr) {
        report_invalid_token(token, "INVALID TOKEN: Checking for valid L-Value");
        return false;
    }
    return variable->isLValue();
}

bool ZEKVariableStore::isTokenDeletable(int32_t token) const {
    const ZEKVariable* variable = variableOfToken(token);
    return variable == nullptr || variable->isDeletable();
}

bool ZEKVariableStore::equalValues(int32_t a, int32_t b) const {
    if (a == b) return true;
    const ZEKVariable* first = variableOfToken(a);
    const ZEKVariable* second = variableOfToken(b);
    if (first == nullptr || second == nullptr) return false;
    const int32_t code = first->resolvedType();
    return code == second->resolvedType() && code != zek_type::untyped && first->isEqual(*second);
}

}  // namespace krv
