// Operands and temporaries of the value methods, read and made through the
// current store's variables.
#include "language/values/zizoz/value_operands.h"

#include "language/macro/current_store.h"
#include "language/macro/entries/entry_values.h"
#include "language/macro/variable/zek_variable.h"
#include "language/macro/varstore/local_variable_store.h"

namespace krv {

// The lookup under all the readers below. It gives null for a token of 0 or less and for one the
// store does not know, so callers must test the result. What they read belongs to the resolved
// variable.
ZEKVariable* nx_variable(int32_t token) {
    if (token <= 0) return nullptr;
    ZEKVariable* variable = zek_current_store().variableOfTokenChecked(token);
    return variable == nullptr ? nullptr : variable->resolve();
}

// An empty view stands for a token without a variable, so callers can compare type names without a
// null test.
std::string_view nx_type_view(int32_t token) {
    const ZEKVariable* variable = nx_variable(token);
    return variable == nullptr ? std::string_view() : zek_trimmed(variable->typeName());
}

// Copies the name, so the caller's string does not depend on the variable staying alive.
std::string nx_type_name(int32_t token) { return std::string(nx_type_view(token)); }

// Accepts only a set REAL and converts nothing: a STRING holding "5" is refused. On false the
// caller's value keeps what it had.
bool nx_real_value(int32_t token, double& value) {
    const ZEKVariable* variable = nx_variable(token);
    if (variable == nullptr || variable->typeCode() != zek_type::real || !variable->isSet()) return false;
    value = variable->realValue();
    return true;
}

// The same strict rule for BOOLEAN; a REAL of 0 or 1 is not taken as a truth value.
bool nx_boolean_value(int32_t token, bool& value) {
    const ZEKVariable* variable = nx_variable(token);
    if (variable == nullptr || variable->typeCode() != zek_type::boolean || !variable->isSet()) return false;
    value = variable->boolValue();
    return true;
}

// Gives the characters as they are stored, without the conversion to codes that NXGFSV makes, and
// cuts them to kNxTextLimit.
bool nx_string_value(int32_t token, std::string& text) {
    const ZEKVariable* variable = nx_variable(token);
    if (variable == nullptr || variable->typeCode() != zek_type::string || !variable->isSet()) return false;
    text = variable->stringValue();
    if (text.size() > kNxTextLimit) text.resize(kNxTextLimit);
    return true;
}

namespace {

// Temporaries are created with an empty name in the current store and are reached only by their
// token.
ZEKVariable* new_temporary(std::string_view type) { return zek_current_store().CreateVariable("", type, false); }

}  // namespace

// Returns 0 when the variable could not be created, as the other makers below do, so 0 is not a
// token that can be used.
int32_t nx_new_real(double value) {
    ZEKVariable* variable = new_temporary("REAL");
    if (variable == nullptr) return 0;
    variable->setReal(value);
    return variable->token();
}

int32_t nx_new_boolean(bool value) {
    ZEKVariable* variable = new_temporary("BOOLEAN");
    if (variable == nullptr) return 0;
    variable->setBool(value);
    return variable->token();
}

int32_t nx_new_string(std::string_view text) {
    ZEKVariable* variable = new_temporary("STRING");
    if (variable == nullptr) return 0;
    // The text is cut to kNxTextLimit without an error, and is stored as given, with no escaping
    // here.
    variable->setValue(std::string(text.substr(0, kNxTextLimit)));
    return variable->token();
}

// Makes a variable that has a type but no value yet; the caller fills it, as new_text does with a
// STRING and NXSPLT with the elements of an ARRAY.
int32_t nx_new_unset(std::string_view type) {
    ZEKVariable* variable = new_temporary(type);
    return variable == nullptr ? 0 : variable->token();
}

// Puts the folder in front of the routine's name, so NXAFTR is entered as "zizoz/NXAFTR".
void NxTrace::enter(std::string_view routine) {
    std::string path = "zizoz/";
    path += routine;
    MTRENT(path, 0);
}

}  // namespace krv
