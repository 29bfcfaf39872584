#pragma once
// The checker's options: the length ranges by element type, the
// eccentricity tolerances and the catalogue-check switches and lists. The
// tolerances it shares with the TOLERANCE command (minimum tube lengths,
// alignment and angle tolerances, the maximum angle, attachment checking)
// are the drawing tolerances of graphics/drawlist/build/representation_settings.h.
// Implemented in consistency_options.cpp (records and defaults),
// option_commands.cpp (the setting actions) and option_queries.cpp.
#include <array>
#include <cstdint>

namespace krv {

inline constexpr int32_t kLengthRangeTypes = 10;
inline constexpr int32_t kCatalogueExclusions = 20;
inline constexpr int32_t kCheckedBores = 100;
inline constexpr int32_t kSymbolKeys = 100;
inline constexpr int32_t kSymbolKeyLength = 4;

struct DCOPTS {
    float lenDefMin = 0.0F;
    float lenDefMax = 100000.0F;
    std::array<int32_t, kLengthRangeTypes> lenTypes{};  // ascending, lenCount in use
    std::array<float, kLengthRangeTypes> lenMin{};
    std::array<float, kLengthRangeTypes> lenMax{};
    int32_t lenCount = 0;
    float eccDistTol = 1.0F;
    float eccAngleTol = 0.001F;                         // radians
    std::array<float, 3> eccTypeTol{1.0F, 1.0F, 1.0F};  // PJOI, SJOI, FITT
};

// One accepted symbol key: length 0 marks an unused record.
struct SymbolKeyRecord {
    int32_t length = 0;
    std::array<int32_t, kSymbolKeyLength> characters{};
};

struct DCCATO {
    bool catRefCheck1 = false;
    std::array<int32_t, kCatalogueExclusions> catExclude1{};  // the empty slot holds NULL
    bool catRefCheck2 = true;
    std::array<int32_t, kCatalogueExclusions> catExclude2{};
    bool boreCheck = true;
    std::array<float, kCheckedBores> bores{};  // 0 marks an unused slot
    bool skeyCheck = true;
    std::array<SymbolKeyRecord, kSymbolKeys> skeyList{};
};

DCOPTS& check_options();
// The length range of an element type: its typed range, or the default.
void length_range(int32_t type, float& minimum, float& maximum);
DCCATO& catalogue_check_options();

void OPTDEF();
void CATDEF();

// The setting and query actions of LENCHECK, ECCENTRICITY and CATCHECK.
void ECCEN(int32_t& step);
void LENCH(int32_t& step);
void CATCH(int32_t& step);
void QECCE(int32_t& step);
void QLENCH(int32_t& step);
void QCATCH(int32_t& step);

}  // namespace krv
