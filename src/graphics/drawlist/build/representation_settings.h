#pragma once
// The module-wide representation settings and drawing tolerances: which
// classes of geometry the 3D views show, at which levels and translucencies,
// with which marker symbols and arc tolerance, and the tolerances of the
// implied-tube test and the consistency checks. One record for the process,
// reset at module start and changed by the commands REPRESENTATION (DEDRRP)
// and TOLERANCE (TOLS); element building, the drawing primitives, the query
// and the recreate macro read it.
// Implemented in representation_settings.cpp, representation_command.cpp and
// tolerance_command.cpp.
#include <array>
#include <cstdint>

namespace krv {

// Bits of the two representation words.
inline constexpr int32_t kRepCentreLines = 1 << 0;
inline constexpr int32_t kRepTubes = 1 << 1;
inline constexpr int32_t kRepObstruction = 1 << 2;
inline constexpr int32_t kRepInsulation = 1 << 3;
inline constexpr int32_t kRepHolesCut = 1 << 4;                 // word 1 only
inline constexpr int32_t kRepFirstObstructionBand = 5;          // bits 5 to 8: bands 1 to 4
inline constexpr int32_t kRepFirstInsulationBand = 9;           // bits 9 to 12, word 1 only
inline constexpr int32_t kRepNegativesWithHoles = 1 << 13;      // word 1 only
inline constexpr int32_t kRepHolesPass = 1 << 14;               // word 1 only
inline constexpr int32_t kRepEndSymbols = 1 << 15;              // word 1 only
inline constexpr int32_t kRepTranslucencyHighlight = 1 << 16;   // word 1 only
inline constexpr int32_t kRepBandMask = 0xF;                    // four band bits from a first bit

// The word-2 sub-setting selector's two codes: STRUCTURE CENTRELINE and
// STRUCTURE TUBE.
inline constexpr int32_t kStructureCentreLineSelector = 1;
inline constexpr int32_t kStructureTubeSelector = 2;

inline constexpr int32_t kMinimumTubeRanges = 10;

struct NodeClassSettings {
    bool shown = true;
    int32_t colour = 194;
    float size = 10.0F;
};

// One bore range of the minimum tube length table.
struct MinimumTubeRange {
    float bore_from = 0.0F;
    float bore_to = 0.0F;
    float length = 0.0F;
};

struct RepresentationSettings {
    // Word 1 governs every element but those of the IFCOMP and IPFCOM
    // classes, which take word 2.
    std::array<int32_t, 2> words{kRepTubes, kRepTubes};
    // Levels P, N, S and G.
    int32_t level_p = 0;
    int32_t level_n = 0;
    int32_t level_s = 0;
    int32_t level_g = 0;

    bool ppoints_shown = false;
    bool ppoint_numbers_shown = false;
    float ppoint_size = 50.0F;
    bool general_marker_shown = false;
    bool pline_symbols_shown = false;
    float pline_size = 50.0F;
    bool pline_names_shown = false;
    std::array<NodeClassSettings, 2> nodes{};
    int32_t node_selector = 0;       // 1 or 2 once set
    int32_t structure_selector = 0;  // one of the two selector codes once set
    float arc_tolerance_default = 10.0F;
    float arc_tolerance = 10.0F;

    // Drawing tolerances.
    float length_tolerance = 1.0F;
    std::array<float, 2> angle_tolerance{0.001F, 0.001F};  // sines, two copies
    // The consistency checker's defaults, which OPTDEF sets again.
    float maximum_angle = 90.0F;                           // degrees
    bool attachment_checking = true;
    float default_minimum_tube = 100.0F;
    // Entries 1 to range_count at [0] to [range_count - 1]; the element after
    // the last is where a new range is entered before it is tested, so an
    // eleventh has room until it is refused.
    std::array<MinimumTubeRange, kMinimumTubeRanges + 1> minimum_tube{};
    int32_t range_count = 0;

    // The element being modelled, as LEVSET left it.
    int32_t modelled_level = 0;
    std::array<int32_t, 2> modelled_element{};
};
RepresentationSettings& representation_settings();

// The translucency per cent of the band bits from first_bit on: 25, 50, 75
// or 87, the highest band set winning; 0 when none is set.
int32_t band_translucency(int32_t word, int32_t first_bit);
// The band bit (1 to 4, counted from first_bit) of a translucency 0 to 99.
int32_t translucency_band_bit(int32_t translucency, int32_t first_bit);

void GDARCT(float& tolerance);
void LEVSET(int32_t& level, const std::array<int32_t, 2>& element);
void LEVGET(int32_t& level, std::array<int32_t, 2>& element);

// One step of the REPRESENTATION command (graph DEDRRP) and of the
// TOLERANCE command (graph TOLS).
void DEDRRP(int32_t& step);
void TOLS(int32_t& step);

}  // namespace krv
