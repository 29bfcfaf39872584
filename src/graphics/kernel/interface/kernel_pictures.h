#pragma once
// The interface routines of pictures and their segment structure: pictures
// defined, opened, released and deleted with their attribute records (the
// selected bundles, the text settings and the picture transform), listed
// and bounded; segments, groups, masters and instances defined, the current
// position set, and the structure edited and matched.
// Implemented in picture_routines.cpp, segment_routines.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "graphics/kernel/geometry/kernel_geometry.h"

namespace krv {

using KernelName = std::array<int32_t, 2>;
using KernelTriple = std::array<int32_t, 3>;

// The attribute record of a new picture, put under the picture directory and
// listed in it.
void GKNPIC(int32_t picture, const std::array<float, 4>& window);
// The effective path and alignments of an attribute record, and its up
// vector for model-size text under the picture transform.
void GKPTXD(int32_t record);

void GDFPIC(int32_t picture, const std::array<float, 4>& window);
void GSTPIC(int32_t picture);
void GRLPIC();
void GDLPIC(int32_t picture);
void GDFPIB(const std::array<float, 4>& window);
void GSTMTR(std::string_view operation, const KernelTransform& matrix);
void GSTPRN(std::string_view kind, int32_t bundle);
void GQUPRN(int32_t picture, std::array<int32_t, 4>& bundles);
bool GQUMTR(int32_t picture, KernelTransform& matrix);
// The numbers of the directory's records first to first + count - 1 (count
// no more than numbers holds: error 79 otherwise).
void GQUPIL(int32_t first, int32_t count, std::span<int32_t> numbers, int32_t& total);
void GQUPIB(int32_t picture, std::array<float, 4>& bounds);

void GDFSEG(std::string_view position, int32_t& segment);
void GDFPGP(int32_t group);
void GDFSGM(int32_t segment, const KernelName& master);
void GCHSGM(int32_t segment, const KernelName& old_name, const KernelName& new_name);
void GOPSGI(const KernelName& master, const KernelTransform& matrix);
void GSTCPA(const KernelTriple& position);
void GSTCPR(std::string_view relation, int32_t group, int32_t primitive);
void GCYSGH(int32_t segment, int32_t& copy);
void GDLSTE(const KernelTriple& entity);
void GSTSGO(int32_t segment, std::string_view position);
void GCLSEG(int32_t segment);
void GCLPGP(int32_t segment, int32_t group);
void GSTSGA(int32_t segment, std::string_view attribute, bool flag);
void GSTSGT(int32_t segment, std::string_view operation, const KernelTransform& matrix);
// count triples (class, old PRN, new PRN); no more are read than triples holds.
void GSTSGP(const KernelTriple& entity, int32_t count, std::span<const int32_t> triples);
void GCYPGP(int32_t segment, int32_t group, const KernelTransform& matrix);
// count words of data (no more than data holds: error 47 otherwise).
void GSTSGU(int32_t segment, std::string_view operation, int32_t position, int32_t count,
            std::span<const int32_t> data);
// The match record: a count of match words, the words, the match length.
// The result record: group filter, type filter, pick flag (the values are
// then the pick input x, y and aperture). The item answers the element,
// group and record found; the point the hit point and its fraction.
bool GMASTE(int32_t picture, std::span<const int32_t> match, const std::array<float, 3>& values, int32_t index,
            KernelTriple& item, KernelTriple& result, std::array<float, 3>& point);

// The transform that scales by s and rotates by the angle (degrees) about
// p and moves p to t.
void GKMROT(const KernelPoint& p, const KernelPoint& s, float angle, const KernelPoint& t, KernelTransform& matrix);

}  // namespace krv
