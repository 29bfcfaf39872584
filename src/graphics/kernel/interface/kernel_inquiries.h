#pragma once
// The interface routines that ask the picture store about the structure,
// primitives and segments of pictures, and those of picture files. Output
// spans are filled no further than they hold: asking for more is the
// routine's count error.
// Implemented in structure_inquiries.cpp, picture_file_routines.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "graphics/kernel/geometry/kernel_geometry.h"
#include "graphics/kernel/interface/kernel_pictures.h"

namespace krv {

// The length of one line of GRTPF0.
inline constexpr std::size_t kFontLineLength = 56;

void GQUCPS(int32_t& item, std::array<int32_t, 3>& position);
void GQUREL(std::string_view structure, int32_t item, std::string_view relation, int32_t& result);
// The primitive's class; its bundle kind name (6 characters) and the
// bundle number and count.
int32_t GQUPRA(const KernelTriple& identifier, std::span<char> kind, std::array<int32_t, 2>& words);
void GQUPMK(const KernelTriple& identifier, int32_t start, int32_t count, std::span<float> reals);
void GQUPLN(const KernelTriple& identifier, int32_t start, int32_t count, std::span<float> reals);
void GQUPCN(const KernelTriple& identifier, int32_t start, int32_t count, std::span<float> reals);
void GQUFLN(const KernelTriple& identifier, int32_t start, int32_t count, std::span<float> reals);
void GQUFCN(const KernelTriple& identifier, int32_t start, int32_t count, std::span<float> reals);
void GQUBLN(const KernelTriple& identifier, int32_t start, int32_t count, std::span<float> reals);
void GQUBCN(const KernelTriple& identifier, int32_t start, int32_t count, std::span<float> reals);
void GQUTXS(const KernelTriple& identifier, int32_t start, int32_t count, std::array<float, 2>& position,
            std::span<char> text, std::span<char> font_text, std::array<float, 5>& geometry);
bool GQUSGA(int32_t segment, std::string_view keywords);
bool GQUSGT(int32_t segment, std::string_view scope, KernelTransform& matrix);
void GQUSGU(int32_t segment, int32_t start, int32_t count, std::span<int32_t> data, int32_t& total);
void GQUSGM(const KernelName& master, int32_t& segment);
bool GQUMSG(int32_t segment, KernelName& master);
void GQUSGI(const KernelTriple& identifier, KernelName& master, KernelTransform& matrix);
void GQUPGL(int32_t segment, int32_t group, int32_t& count);

bool GSVPI0(int32_t file, std::string_view title, int32_t count, std::span<const int32_t> pictures);
bool GRTPV0(int32_t file, std::span<char> text);
bool GRTPH0(int32_t file, int32_t first, int32_t count, std::span<char> text, int32_t& total);
bool GRTPC0(int32_t file, int32_t first, int32_t count, std::span<int32_t> numbers, int32_t& total);
// Lines of kFontLineLength characters, one per font.
bool GRTPF0(int32_t file, int32_t first, int32_t count, std::span<char> lines, int32_t& total);
bool GRTPI0(int32_t file, int32_t picture, int32_t number);

}  // namespace krv
