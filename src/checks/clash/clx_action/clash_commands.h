#pragma once
// The actions of the clash commands, each given the step of its graph; the
// router's dispatcher shares MCLID, CLID, VOL, AVOL and SIG.
// Implemented in check_list_commands.cpp, value_commands.cpp,
// list_commands.cpp, approval_commands.cpp and report_commands.cpp.
#include <cstdint>

namespace krv {

void CLCHK(int32_t& step);
void MCLID(int32_t& step);
void CLID(int32_t& step);
void VOL(int32_t& step);
void AVOL(int32_t& step);
void LIM(int32_t& step);
void SIG(int32_t& step);
void OVRID(int32_t& step);
void CLE(int32_t& step);
void OPT(int32_t& step);
void SECT(int32_t& step);
void OBS(int32_t& step);
void REM(int32_t& step);
void APP(int32_t& step);
void REA(int32_t& step);
void OUT(int32_t& step);
void REP(int32_t& step);
void SAVE(int32_t& step);

}  // namespace krv
