// The compile action of function calls: the step names the function and the
// number of its arguments, which are on the type stack, the last on top.
// Each argument's type is checked against the function's form; the opcode
// is appended, the arguments popped and the result type left in the first
// one's place. A wrong type is the function's compile error and changes
// nothing.
#include <algorithm>
#include <array>
#include <initializer_list>

#include "language/expressions/compile_actions.h"
#include "language/expressions/compile_state.h"
#include "language/expressions/operand_types.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using namespace operand;

constexpr int32_t R = kReal;
constexpr int32_t T = kText;
constexpr int32_t L = kLogical;
constexpr int32_t E = kReference;
constexpr int32_t P = kPosition;
constexpr int32_t D = kDirection;
constexpr int32_t O = kOrientation;

constexpr int32_t kIndexedArrayFunction = 467;

// A function of fixed argument types.
struct FixedForm {
    int32_t step;
    std::array<int32_t, 6> arguments;
    int32_t count;
    int32_t opcode;
    int32_t result;
    int32_t error;
};

constexpr std::array kFixedForms = std::to_array<FixedForm>({
    {1, {R}, 1, 901, R, 410},          {2, {R}, 1, 902, R, 410},          {3, {R}, 1, 903, R, 410},
    {4, {R}, 1, 1001, R, 414},         {5, {R}, 1, 801, R, 413},          {6, {R}, 1, 904, R, 410},
    {7, {R}, 1, 905, R, 410},          {8, {R}, 1, 906, R, 410},          {9, {R, R}, 2, 907, R, 410},
    {10, {R, R}, 2, 1002, R, 414},     {11, {R}, 1, 1003, R, 411},        {12, {R}, 1, 1004, R, 411},
    {13, {R}, 1, 1007, R, 413},        {14, {R}, 1, 1005, R, 412},        {15, {R}, 1, 1006, R, 412},
    {16, {T}, 1, 1301, R, 418},        {17, {T}, 1, 1401, R, 419},        {18, {T, T}, 2, 1308, R, 416},
    {19, {R, R}, 2, 1008, R, 415},     {20, {R, R}, 2, 1009, R, 415},     {23, {T, T}, 2, 1306, T, 416},
    {24, {T, T}, 2, 1307, T, 416},     {27, {T}, 1, 1302, T, 418},        {28, {T}, 1, 1303, T, 418},
    {29, {T, R}, 2, 1304, T, 421},     {30, {T, R, R}, 3, 1305, T, 421},  {31, {R}, 1, 1404, T, 422},
    {42, {D, P}, 2, 1101, R, 457},     {43, {T}, 1, 1310, R, 418},        {44, {T, T}, 2, 1311, R, 416},
    {45, {T, R}, 2, 1312, T, 421},     {46, {T, R, R}, 3, 1313, T, 421},  {47, {T}, 1, 1314, T, 461},
    {48, {T, T}, 2, 1315, T, 461},     {49, {T, T, T}, 3, 1316, T, 461},  {51, {T, T}, 2, 1317, L, 462},
    {52, {T, T, T}, 3, 1318, L, 462},  {53, {T, T, T, T}, 4, 1319, L, 462},
    {54, {R, L, L, L, R, L}, 6, 1406, T, 471},
    {55, {L, R}, 2, 1010, R, 472},     {56, {T, R}, 2, 1407, T, 474},     {57, {T, R, T}, 3, 1408, T, 474},
    {59, {E}, 1, 1801, L, 480},        {61, {T}, 1, 1320, L, 483},        {62, {T, T}, 2, 1321, R, 484},
    {63, {T, T, T}, 3, 1322, T, 485},  {64, {T, T, T, R}, 4, 1323, T, 485},
    {65, {T, T, T, R, R}, 5, 1324, T, 485},
    {66, {R}, 1, 1011, R, 488},        {67, {kReferenceArray, E}, 2, 1325, L, 491},
    {68, {T, T}, 2, 1326, L, 491},     {69, {T}, 1, 1416, R, 418},        {70, {R}, 1, 1417, T, 415},
});

// A function on a macro variable: its plain and indexed opcodes; an indexed
// form of 0 refuses an index.
struct VariableForm {
    int32_t step;
    int32_t plain;
    int32_t indexed;
    int32_t result;
};

constexpr std::array kVariableForms = std::to_array<VariableForm>({
    {21, 1201, 1206, R}, {32, 1203, 1208, T}, {33, 1204, 1209, L}, {34, 1205, 1210, L},
    {35, 1202, 1207, L}, {40, 1211, 0, R},    {50, 1212, 0, R},
});

// A function of one argument whose opcode follows its type.
struct TypedOpcode {
    int32_t type;
    int32_t opcode;
};

// UNSET and VALID: one opcode per kind, in the order of the first.
constexpr std::array<int32_t, 10> kTestedKinds{R, T, L, E, P, D, O, kRealArray, kLogicalArray, kReferenceArray};

// The n-th argument of count from the first (0), by type-stack position.
int32_t argument(int32_t n, int32_t count) { return operand_type(count - 1 - n); }

void finish(int32_t opcode, int32_t count, int32_t result) {
    EXBOS1(opcode);
    pop_operands(count - 1, result);
}

void fixed(const FixedForm& form) {
    for (int32_t i = 0; i < form.count; ++i) {
        if (argument(i, form.count) != form.arguments[static_cast<std::size_t>(i)]) return compile_error(form.error);
    }
    finish(form.opcode, form.count, form.result);
}

void variable(const VariableForm& form) {
    const bool indexed = compile_state().indexed;
    if (indexed && form.indexed == 0) return compile_error(kIndexedArrayFunction);
    finish(indexed ? form.indexed : form.plain, 1, form.result);
}

// One argument whose type picks the opcode.
void by_type(std::initializer_list<TypedOpcode> forms, int32_t result, int32_t error) {
    const int32_t type = operand_type(0);
    for (const TypedOpcode& form : forms) {
        if (form.type == type) return finish(form.opcode, 1, result);
    }
    compile_error(error);
}

void tested(int32_t first_opcode, int32_t error) {
    const int32_t type = operand_type(0);
    const auto* at = std::find(kTestedKinds.begin(), kTestedKinds.end(), type);
    if (at == kTestedKinds.end()) return compile_error(error);
    finish(first_opcode + static_cast<int32_t>(at - kTestedKinds.begin()), 1, L);
}

}  // namespace

void EXFUNC(int32_t& step) {
    const RoutineTrace<kDatabaseAccessFlag> trace("expract/EXFUNC");
    if (compile_failed()) return;
    for (const FixedForm& form : kFixedForms) {
        if (form.step == step) return fixed(form);
    }
    for (const VariableForm& form : kVariableForms) {
        if (form.step == step) return variable(form);
    }
    switch (step) {
        case 25: return by_type({{R, 1402}, {E, 1409}, {L, 1410}, {P, 1411}, {D, 1413}, {O, 1415}}, T, 420);
        case 26: {
            // STR with a format: the value, then the format text.
            const int32_t value = argument(0, 2);
            const int32_t opcode = value == R ? 1403 : value == P ? 1412 : value == D ? 1414 : 0;
            if (opcode == 0 || argument(1, 2) != T) return compile_error(420);
            return finish(opcode, 2, T);
        }
        case 58: return tested(op::kUnsetReal, 481);
        case 60: return by_type({{P, 1102}, {D, 1103}, {O, 1103}}, kRealArray, 482);
        case 71: return tested(op::kValidReal, 494);
        default: return unknown_compile_step();
    }
}

}  // namespace krv
