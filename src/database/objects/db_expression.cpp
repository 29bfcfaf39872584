/*
 * Evaluates a compiled expression for one element by making that element the kernel's current one
 * and handing the code stream to the expression language's routines. Both result overloads open a
 * stack guard, go to the element through reach() and then run the routine, in that order, since
 * the routines are not given the element itself. Failures of the go-to or the routine end in one
 * static message, so a later one replaces an earlier one.
 */
#include "database/objects/db_expression.h"

#include <algorithm>
#include <array>

#include "database/dictionary/element_types.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/objects/db_element.h"
#include "database/objects/kernel_error.h"
#include "language/expressions/expression_evaluation.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"

MR_Message DB_Expression::error_;

namespace {
constexpr int kTextRoom = 1000;
}

void DB_Expression::setError(const DB_Element& element, int module, int number) {
    error_.Reset(module, number);
    error_.Refno(1, element);
}

// The caller holds a stack guard, so the element made current here goes again
// when it leaves; a failed go-to leaves no kernel error behind either.
bool DB_Expression::reach(const DB_Element& element) {
    const int32_t* words = element->asPointer();
    if (krv::db_go_to_element(std::span<const int32_t, 2>(words, 2)) == 0) {
        take_kernel_error();
        setError(element, 2, 202);
        return false;
    }
    return true;
}

bool DB_Expression::result(const DB_Element& element, double& value, int& dimension) const {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_Expression::result");
    if (words_.empty()) return false;
    DB_StackGuard guard;
    if (!reach(element)) return false;
    float real = 0.0F;
    // The caller's dimension goes in as the starting code, and both answers land in locals so that
    // a failure leaves the caller's values alone.
    int32_t code = dimension;
    int32_t status = 0;
    krv::EXEVRE(words_, element->type() == NOUN_TUBI, real, code, status);
    if (status != 0) {
        error_.CopyFromRoutineLayer(2, status);
        return false;
    }
    value = real;
    dimension = code;
    return true;
}

bool DB_Expression::result(const DB_Element& element, bool& value) const {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_Expression::result");
    if (words_.empty()) return false;
    DB_StackGuard guard;
    if (!reach(element)) return false;
    int32_t logical = 0;
    int32_t status = 0;
    krv::EXEVLG(words_, element->type() == NOUN_TUBI, logical, status);
    value = logical != 0;
    if (status != 0) {
        error_.CopyFromRoutineLayer(2, status);
        return false;
    }
    return true;
}

std::string DB_Expression::asPrintString() const {
    if (words_.empty()) return {};
    std::array<char, kTextRoom> text{};
    int32_t used = 0;
    int32_t status = 0;
    krv::EXRTXT(words_, text, used, status);
    if (status != 0 || used < 0) return {};
    // A reported length of 1200 would be cut to the 1000 characters the buffer holds.
    return std::string(text.data(), static_cast<std::size_t>(std::min(used, kTextRoom)));
}
