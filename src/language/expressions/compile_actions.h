#pragma once
// The compile actions of expressions, called by the module's action
// dispatcher with the step of their graph while a command is parsed: EXPRG
// begins an expression (step 1) and ends it (steps 2 to 10, by the type
// wanted), the others append the code of operators, operands and function
// calls with their type checks. A step an action does not know prints
// (2, 160) and abandons the command (EXMODI passes over it). SETVAL stores
// the real of the expression just finished as the scanner's value.
// Implemented in expract/.
#include <cstdint>

namespace krv {

void EXPRG(int32_t& step);
void EXPR(int32_t& step);
void EXAND(int32_t& step);
void EXNOT(int32_t& step);
void EXEQ(int32_t& step);
void EXADD(int32_t& step);
void EXMUL(int32_t& step);
void EXRPN(int32_t& step);
void EXUOP(int32_t& step);
void EXBOP(int32_t& step);
void EXOOP(int32_t& step);
void EXCONS(int32_t& step);
void EXVAR(int32_t& step);
void EXDOPE(int32_t& step);
void EXID(int32_t& step);
void EXPP(int32_t& step);
void EXATTR(int32_t& step);
void EXMODI(int32_t& step);
void EXFUNC(int32_t& step);
void SETVAL(int32_t& step);

}  // namespace krv
