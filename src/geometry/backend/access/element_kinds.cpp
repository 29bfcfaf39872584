/*
 * Maps an element type code to a kind number by mixing class tests with single codes; the first
 * match wins, so the order of the tests is part of the result.
 */
#include <array>
#include <utility>

#include "database/dictionary/nounlib/noun_classes.h"
#include "geometry/backend/access/element_kinds.h"

namespace krv {

namespace {

inline constexpr int32_t kNozzleType = 1062572;
inline constexpr int32_t kOtherKind = 46;

// The types named by code, after the component classes and before the
// catalogue classes.
inline constexpr std::array<std::pair<int32_t, int32_t>, 31> kKindByType{{
    {958465, 1},     {907462, 2},     {994119, 3},     {890182, 4},    {821683, 5},    {621502, 6},
    {719809, 7},     {621505, 8},     {719812, 9},     {939930, 10},   {713316, 11},   {661557, 12},
    {713035, 13},    {640105, 14},    {931840, 15},    {713370, 16},   {739303, 17},   {739306, 18},
    {730315, 19},    {737062, 20},    {737173, 21},    {837961, 22},   {631900, 27},   {813904, 31},
    {46619692, 39},  {3471220, 40},   {3635364, 41},   {240493876, 42}, {312510241, 43}, {312510247, 44},
    {108608856, 45},
}};

}  // namespace

int32_t ovxKindOfType(int32_t type) {
    if (type == 0) return 0;
    if (IPCOMP(type) > 0) return 29;
    if (IHCOMP(type) > 0) return 30;
    // Tested ahead of the classes below, so this type is 28 even if one of them would accept it.
    if (type == kNozzleType) return 28;
    if (IECOMP(type) > 0) return 22;
    if (INCOMP(type) > 0) return 23;
    for (const auto& [code, kind] : kKindByType) {
        // Reached only by types that the class tests above refused. Kind 22 has two sources: the
        // IECOMP class and code 837961 in the table.
        if (code == type) return kind;
    }
    if (ICCOMP(type) > 0) return 32;
    // The single codes from here on stand between class tests: 644065 gives 33 before IGMCOM is
    // asked, whatever that would answer.
    if (type == 644065) return 33;
    if (IGMCOM(type) > 0) return 36;
    if (type == 919627) return 34;
    if (IG2COM(type) > 0) return 37;
    if (type == 915098) return 35;
    if (INGCOM(type) > 0) return 38;
    return kOtherKind;
}

}  // namespace krv
