#pragma once
// What the catalogue routines share about the kernel: a saved stack that can
// be kept or given back, and reads on the current element that leave no
// kernel error behind.
// Implemented in catalogue_walk.cpp.
#include <array>
#include <cstdint>
#include <functional>
#include <span>

namespace krv {

// The statuses of the catalogue access routines.
namespace catalogue_status {
inline constexpr int32_t kMissing = 201;           // reference, list or member missing
inline constexpr int32_t kUnreachable = 202;       // element cannot be gone to
inline constexpr int32_t kEvaluationFailed = 220;  // expression evaluation failed
inline constexpr int32_t kNullReference = 223;     // null reference, or index beyond the list
inline constexpr int32_t kSpecSideMissing = 232;   // spec-side element or specification missing
}  // namespace catalogue_status

// The current-element stack saved when made; given back when it goes unless
// keep() dropped it (the element reached then stays current).
class CatalogueStack {
public:
    CatalogueStack();
    ~CatalogueStack();
    CatalogueStack(const CatalogueStack&) = delete;
    CatalogueStack& operator=(const CatalogueStack&) = delete;
    void keep();

private:
    int32_t number_ = 0;
    bool saved_ = false;
};

// True (the element current) when it can be gone to.
bool catalogue_go_to(std::span<const int32_t, 2> reference);
// The current element's reference attribute; false on a kernel error (cleared).
bool catalogue_reference(int32_t attribute, std::array<int32_t, 2>& reference);
// The current element's type; 0 when it cannot be read.
int32_t catalogue_current_type();
inline bool catalogue_null(std::span<const int32_t, 2> reference) { return reference[0] == 0 && reference[1] == 0; }
// Runs the visit on each member of the current element, first to last, the
// member current during its visit; the owner is current again afterwards.
void for_each_member(const std::function<void()>& visit);
// True for the three catalogue component types.
bool catalogue_component_type(int32_t type);
// The reference through which an element of the type word leads to its
// specification data: for the branch-context word, the one its actual type
// selects.
int32_t catalogue_spec_attribute(int32_t type_word, int32_t actual_type);

}  // namespace krv
