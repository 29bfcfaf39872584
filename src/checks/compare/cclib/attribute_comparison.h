#pragma once
// The comparison of graph objects: attribute values, objects, connected
// groups of objects (with the pairs they matched), and the objects of one
// list without an equal in another. In every pair the reference side (REF)
// comes first and the model side (TARGET) second. The comparison's
// attribute exclusions, its difference text, pair lists and tag lists live
// in the work area "Zezave/CCINIT".
// Implemented in cclib/.
#include <array>
#include <cstdint>
#include <vector>
#include <span>
#include <string_view>

namespace krv {

// Value types the comparison compares.
namespace compared_value {
inline constexpr int32_t kInteger = 1;
inline constexpr int32_t kReal = 2;
inline constexpr int32_t kText = 3;
}  // namespace compared_value

// The longest difference text kept for the caller.
inline constexpr int32_t kDifferenceTextLength = 120;

// Makes the work area and takes the reserved mark; GHACQM's status.
void CCINIT(int32_t& status);

// The attribute names left out of comparisons: those of the settings, and
// the names a chunk-pair comparison adds until it resets them.
void CCSTEX(int32_t& status);
void CCADEX(std::string_view name, int32_t& status);
void CCRSTX(int32_t& status);
bool CCEXCL(std::string_view name);

void CCATOL(std::string_view ref_value, std::string_view target_value, int32_t ref_type, int32_t target_type,
            bool& equal, int32_t& status);
bool CCTATT(int32_t ref, int32_t target);
bool CCTIAT(int32_t ref, int32_t target, std::string_view name);

// The candidate text (the last difference built) and the difference text
// kept for the caller.
void CCSETR(std::string_view text, int32_t& status);
void CCRVIL(int32_t& status);
void CCGETR(int32_t capacity, std::span<char> text, int32_t& length, int32_t& status);

bool CCTTYP(int32_t ref, int32_t target);
bool CCTNCH(int32_t ref, int32_t target);
bool CCTLAB(int32_t ref, int32_t target);
bool CCTEST(int32_t ref, int32_t target);
int32_t CCNCHD(int32_t object);
int32_t CCNTHC(int32_t object, int32_t n);

// The structural comparison of the groups around two start objects.
void CCOMPR(int32_t ref, int32_t target, bool tolerant, bool& equal, int32_t& pairs, int32_t& ref_differing,
            int32_t& target_differing, int32_t& status);
// Its step: answer -938476 (equal) or -938477 (not equal).
void CCNDEQ(int32_t ref, int32_t target, int32_t pairs, int32_t& answer, int32_t& status);

// Pair lists: a head (count, first cell, last cell in use) and a chain of
// cells (REF object, next cell, TARGET object) reused once shortened.
void CCMTCH(int32_t pairs, int32_t ref, int32_t target, bool& ref_present, bool& target_present, bool& pair_present,
            int32_t& status);
void CCMEML(int32_t& pairs, int32_t& status);
void CCADML(int32_t pairs, int32_t ref, int32_t target, int32_t& status);
int32_t CCMLEN(int32_t pairs);
int32_t CCMNTH(int32_t pairs, int32_t n);
void CCMLPR(int32_t pairs, int32_t n, int32_t& ref, int32_t& target, int32_t& status);
void CCTRML(int32_t pairs, int32_t n, int32_t& status);
void CCDEML(int32_t pairs, int32_t& status);
// Every pair (REF, TARGET) in order, read in one walk of the chain.
std::vector<std::array<int32_t, 2>> pair_list_pairs(int32_t pairs);

// The objects of each list (elements whose words are object handles) that
// have no equal object in the other, in new elements with their counts.
void CCCTEG(int32_t ref_list, int32_t target_list, int32_t& ref_extras, int32_t& target_extras, int32_t& ref_count,
            int32_t& target_count, int32_t& status);

// Tag lists: one word a position, tagged or not.
int32_t CCMTAG(int32_t n);
bool CCTAG(int32_t tags, int32_t i);
void CCSTAG(int32_t tags, int32_t i, int32_t& status);
void CCDETG(int32_t tags, int32_t& status);

}  // namespace krv
