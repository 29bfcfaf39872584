#pragma once
// The layout and output option actions of the isometric sub-mode: bolting,
// coordinates, elevations, skew boxes, bend radius, tappings, welds,
// dimensioning, the material list, the recreate file, and the report of the
// dimension distances.
// Implemented in layout_options.cpp, weld_options.cpp,
// dimension_options.cpp, material_list.cpp and recreate_file.cpp.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// Kinds of the dimension distances.
inline constexpr int32_t kStringDistance = 1;
inline constexpr int32_t kOverallDistance = 2;
inline constexpr int32_t kSupportDistance = 3;

void BOLTED(int32_t& step);
void COORD(int32_t& step);
void DIMELE(int32_t& step);
void SKEWBX(int32_t& step);
void BENRAD(int32_t& step);
void FITAPS(int32_t& step);
void WELOPT(int32_t& step);
void WELNUM(int32_t step);
void WELTYP(int32_t step);
void WELID(int32_t step);
void WELTFN(int32_t step);
void DIMENS(int32_t& step);
void DIMDST(int32_t& step);
void QDMDST(int32_t& step);
void MATLLS(int32_t& step);
void ISRCMD(int32_t& step);

// Whether the distance d may be used for the kind ("STRI", "OVER", "SUPP"
// or "SKEW"): 0, or 1 after message (33, 568) with the rest of the line
// skipped when another kind already has it.
int32_t DSTCHK(std::string_view kind, int32_t d);
// One dimension distance on its own line (labels left out in mode 2).
void QDIMD1(int32_t mode, int32_t kind);

// The recreate file: opened new with an empty query buffer started (false,
// and (61, 129) raised, when it cannot be opened), and the buffer written
// into it line by line and ended with "$.".
bool ISRCBG(std::string_view name);
void ISRCND();

}  // namespace krv
