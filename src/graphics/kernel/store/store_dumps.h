#pragma once
// Debug dumps of the picture store and the kernel's elements, printed on
// the kernel's trace unit (6, standard output through the console); the
// kernel's table of operations by class and function with their titles;
// and a few decoding and line-geometry helpers that nothing else calls.
// Implemented in store_dumps.cpp, operation_table.cpp, spare_routines.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace krv {

inline constexpr std::size_t kOperationTitleLength = 40;

void GKDMEL(int32_t element, std::string_view label);
void GKDMRG(int32_t element, int32_t first, int32_t count, std::string_view label);
void GKDMWD(int32_t element, int32_t first, int32_t count, std::string_view label);
void GKDMTR(int32_t unit, int32_t element, std::string_view label);
void GKDMST(int32_t element, std::string_view label);

// A record header decoded: a positive word gives type (bits 27-31), number
// (14-26), length (0-13) and 0; a negative one the top two bits as a
// signed type and bits 22-29 as its fourth value.
void GKRHDR(int32_t header, int32_t& type, int32_t& number, int32_t& length, int32_t& fourth);
// The ints and reals of an operation of a class (0 to 10) and its title;
// -1 and -1 and the failure's title for a class or operation outside the table.
void GKOPCT(int32_t klass, int32_t operation, int32_t& ints, int32_t& reals, std::span<char> title);
// The same by a function code counted from the class's base; -1, -1 and a
// blank name outside it.
void GKDRNM(int32_t klass, int32_t code, std::array<int32_t, 2>& values, std::span<char> name);
// The title of an operation for a dump line.
std::string operation_title(int32_t klass, int32_t operation);

// The runs of equal bits of a 15-bit pattern (its sign ignored), from bit 0.
void GKBITR(int32_t pattern, int32_t& count, std::array<int32_t, 15>& runs);
void GKRDIA(int32_t element, int32_t first, int32_t count, std::span<int32_t> out);
void GKCPYR(const float& source, float& target);
// The points (2 x size reals each) of an element copied without their
// repetitions into the output element; answers the number of runs.
int32_t GKPLDD(int32_t element, int32_t size, int32_t out);
// The Chebyshev distance of two points on a grid about an origin.
int32_t GKGRDS(const std::array<int32_t, 2>& origin, const std::array<int32_t, 2>& p1,
               const std::array<int32_t, 2>& p2, int32_t grid);
// The unit step of a line drawn on a grid (step 1 along, step 2 across a
// diagonal); false for a segment of no length.
bool GKOCTS(const std::array<float, 4>& segment, const std::array<float, 2>& steps, float& dx, float& dy);
// Hatch entries of nine reals (x, y, direction x, y, value, its two rates,
// remaining length, a spare word) moved on by a step; those whose length
// falls below twice the half width are dropped; count and limit out.
void GKHTST(int32_t element, int32_t entries, float step, float half_width, int32_t& count, float& limit);

}  // namespace krv
