// References, type names, assignability, deletion holds and scalar reads.
#include <algorithm>
#include <string>

#include "language/macro/diagnostics/engine_diagnostics.h"
#include "language/macro/engine_data.h"
#include "language/macro/engine_methods.h"
#include "language/macro/variable/object_definition.h"
#include "language/macro/variable/zek_variable.h"
#include "runtime/trace/value_tracers.h"

namespace krv {
namespace {

void trace_flag_setting(std::string_view what, bool value, int32_t token) {
    if (!zek_tracing_holds()) return;
    zek_trace_line(std::string(what) + " (" + (value ? "TRUE" : "FALSE") + ") for token " + std::to_string(token));
}

}  // namespace

bool ZEKVariable::isValidReference() const {
    if (type_ != zek_type::reference) return false;
    const ReferenceValue& reference = value_.reference;
    return reference.target != nullptr && reference.target->token_ == reference.token &&
           reference.target->serial_ == reference.serial;
}

// A reference whose target went back to the pool, or was reused since, is
// never followed: it would read a free record or another variable.
ZEKVariable* ZEKVariable::follow_references() {
    ZEKVariable* variable = this;
    while (variable->isValidReference()) variable = variable->value_.reference.target;
    return variable;
}

void ZEKVariable::setReference(ZEKVariable& target) {
    if (type_ != zek_type::reference) zek_variable_precondition(3);
    // A free record, or this reference itself, is never a target: following
    // it would read a free record or go round for ever.
    if (&target == this || target.token_ < 1) return;
    value_.reference = {&target, target.token_, target.serial_};
}

bool ZEKVariable::isLValue() const {
    const ZEKVariable* variable = this;
    while (true) {
        if (variable->isValidReference()) {
            variable = variable->value_.reference.target;
        } else if (variable->owner_ != nullptr) {
            variable = variable->owner_;
        } else {
            return variable->lvalue_;
        }
    }
}

void ZEKVariable::trace_lvalue(bool lvalue) const { trace_flag_setting("setlValue", lvalue, token_); }

void ZEKVariable::setDeletable(bool deletable) {
    trace_flag_setting("setDeletable", deletable, token_);
    for (ZEKVariable* variable = resolve(); variable != nullptr; variable = variable->owner_) {
        if (!deletable) {
            ++variable->undeletable_;
        } else if (variable->undeletable_ > 0) {
            --variable->undeletable_;
        }
        if (zek_tracing_holds()) {
            zek_trace_line("........flag for token " + std::to_string(variable->token_) + " is now at value " +
                           std::to_string(variable->undeletable_));
        }
    }
}

bool ZEKVariable::isDeletable() const {
    const ZEKVariable* variable = resolve();
    if (variable->owner_ != nullptr && variable->owner_->resolvedType() != zek_type::array) return false;
    return variable->undeletable_ < 1;
}

bool ZEKVariable::owns(const ZEKVariable& other) const {
    for (const ZEKVariable* owner = other.owner_; owner != nullptr; owner = owner->owner_) {
        if (owner == this) return true;
    }
    return false;
}

std::string_view ZEKVariable::typeName() const {
    const ZEKVariable* variable = resolve();
    switch (variable->type_) {
        case zek_type::untyped: return "UNTYPED";
        case zek_type::real: return "REAL";
        case zek_type::string: return "STRING";
        case zek_type::boolean: return "BOOLEAN";
        case zek_type::array: return "ARRAY";
        case zek_type::reference: return "REFERENCE";
        default: break;
    }
    const ZEKObjectDefinition* definition = variable->value_.object.definition;
    return definition != nullptr ? std::string_view(definition->name()) : std::string_view();
}

int32_t ZEKVariable::typeAsCharacters(std::span<char> field) const {
    const std::string_view name = typeName();
    std::fill(field.begin(), field.end(), ' ');
    const std::size_t n = std::min(name.size(), field.size());
    std::copy_n(name.begin(), n, field.begin());
    return static_cast<int32_t>(n);
}

int32_t ZEKVariable::typeCodeOf(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, int32_t>, 7> kBuiltIn = {{
        {"UNTYPED", zek_type::untyped},
        {"REAL", zek_type::real},
        {"STRING", zek_type::string},
        {"BOOLEAN", zek_type::boolean},
        {"ARRAY", zek_type::array},
        {"REFERENCE", zek_type::reference},
        {"ANY", zek_type::any},
    }};
    for (const auto& [built_in, code] : kBuiltIn) {
        if (name == built_in) return code;
    }
    const ZEKObjectDefinition* definition = zek_engine_data().definitions.find(name);
    if (definition == nullptr && zek_load_object_definition(name)) definition = zek_engine_data().definitions.find(name);
    return definition != nullptr ? definition->typeCode() : -1;
}

// Reads through a reference give the target's value; a reference without a
// valid target, or one to another type, answers as unset.
double ZEKVariable::referenced_real() const {
    if (type_ != zek_type::reference) zek_variable_precondition(14);
    const ZEKVariable* variable = resolve();
    return variable->type_ == zek_type::real && variable->set_ ? variable->value_.real : 0.0;
}

int32_t ZEKVariable::intValue() const {
    if (type_ != zek_type::real && type_ != zek_type::reference) zek_variable_precondition(15);
    const double number = realValue();
    // Truncated toward zero; a number beyond 32 bits keeps the nearest end.
    if (!(number > -2147483649.0)) return number != number ? 0 : INT32_MIN;
    if (!(number < 2147483648.0)) return INT32_MAX;
    return static_cast<int32_t>(number);
}

bool ZEKVariable::boolValue() const {
    if (type_ != zek_type::boolean) zek_variable_precondition(16);
    return set_ && value_.boolean;
}

void ZEKVariable::referenced_value(double& out, int32_t& status) const {
    if (type_ != zek_type::real && type_ != zek_type::reference) zek_variable_precondition(17);
    const ZEKVariable* variable = resolve();
    if (variable->type_ != zek_type::real || !variable->set_) {
        status = kZekNoValue;
        return;
    }
    status = 0;
    out = variable->value_.real;
}

void ZEKVariable::value(bool& out, int32_t& status) const {
    if (type_ != zek_type::boolean && type_ != zek_type::reference) zek_variable_precondition(18);
    const ZEKVariable* variable = resolve();
    if (variable->type_ != zek_type::boolean || !variable->set_) {
        status = kZekNoValue;
        return;
    }
    status = 0;
    out = variable->value_.boolean;
}

}  // namespace krv
