#pragma once
// Reads of the current element that the transform routines share. Each
// clears the kernel error it meets.
// Implemented in frame_reads.cpp.
#include <array>
#include <cstdint>
#include <span>

namespace krv::frame_reads {

using Transform = std::array<float, 12>;
using Matrix = std::array<float, 9>;
using Vector = std::array<float, 3>;

Transform identity_transform();
Matrix identity_matrix();
// Three reals of the attribute; false, the values zero, when fewer can be read.
bool three_reals(int32_t attribute, Vector& values);
// Puts the catalogue's element context back as it was, whatever the reads
// between evaluated.
class CatalogueContextKeeper {
public:
    CatalogueContextKeeper();
    ~CatalogueContextKeeper();
    CatalogueContextKeeper(const CatalogueContextKeeper&) = delete;
    CatalogueContextKeeper& operator=(const CatalogueContextKeeper&) = delete;

private:
    std::array<int32_t, 2> reference_{};
    int32_t word_ = 0;
};

// The owner of the current element made current; false when there is none.
bool go_to_owner();
// The type of the current element's owner, 0 when it cannot be read; the
// current element stays.
int32_t owner_type();

}  // namespace krv::frame_reads
