#pragma once
// The branch walk's words that the pipe records read and clear: the flow
// sense, the walk's point and the branch's far end, the rounded origin and whether it was written, the current
// component's further bores, the extra specification references of an
// implied tube, the specification being drawn and the skewed direction of
// the last information word.
// Implemented in walk_words.cpp.
#include <array>
#include <cstdint>
#include <string>

namespace krv {

struct IsoWalkWords {
    int32_t flowAgainst = 0;
    // The walk's point, the far end of the branch and whether the walk is at it.
    std::array<float, 3> walkPos{};
    std::array<float, 3> farEndPos{};
    int32_t endOfBranch = 0;
    std::array<float, 3> roundedOrigin{};
    int32_t axisWritten = 0;
    // The component's second and third bores, the bore that overrides its
    // own and whether the override is set; 0 when unset.
    std::array<int32_t, 4> boreWords{};
    // An implied tube asks its information word with the one-shot flag
    // raised: the tube's extra specification references are tested then.
    int32_t impliedTubeAsk = 0;
    std::array<int32_t, 2> extraSpecA{};
    std::array<int32_t, 2> extraSpecB{};
    std::array<int32_t, 2> currentSpec{};
    // The skewed direction of the last component asked, for text kind -40;
    // empty when the direction lies along a drawing axis.
    std::string skewDirection;
};
IsoWalkWords& iso_walk();

inline constexpr std::size_t kSecondBoreWord = 0;
inline constexpr std::size_t kThirdBoreWord = 1;
inline constexpr std::size_t kBoreOverrideWord = 2;
inline constexpr std::size_t kBoreOverrideSetWord = 3;

}  // namespace krv
