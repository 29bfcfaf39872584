#pragma once
// What the option commands keep from one command to the next: the joint
// type ECCENTRICITY addresses, the type and first value of LENCHECK, and the
// type and list positions of CATCHECK.
// Implemented in consistency_options.cpp.
#include <cstdint>

namespace krv {

struct CheckOptionPositions {
    int32_t eccSelector = 0;  // PJOI, SJOI or FITT once chosen
    bool lenAllTypes = false;
    int32_t lenType = 0;
    float lenFirst = 0.0F;
    int32_t catType = 0;
    int32_t nextBore = 1;      // 1-based slot of bores
    int32_t nextKey = 1;       // 1-based record of skeyList
    bool listFullShown = false;  // the full-list warning of this command
};

CheckOptionPositions& check_option_positions();

}  // namespace krv
