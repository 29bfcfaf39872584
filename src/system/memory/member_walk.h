#pragma once
// Implemented in kestro_trees.cpp.
#include <cstdint>

#include "system/memory/memory_areas.h"

namespace krv {

// A walk along the members of one owner in a tree area, each member looked
// up once: its handle and a view of it, in the order HQTREE's first member
// and next sibling give them, with no reports. It starts at the first member
// of elmnt (first) or at the sibling after elmnt, and ends after the owner's
// last member; a dead handle or a plain area gives an empty walk. The tree
// must not change while the walk goes on.
class KestroMemberWalk {
public:
    KestroMemberWalk(int32_t elmnt, bool first);
    bool live() const { return slot_ != 0; }
    int32_t handle() const { return area_number_ + 128 * slot_; }
    const KestroElementView& view() const { return view_; }
    void next();

private:
    void settle(int32_t slot);

    KESTRO_Area* area_ = nullptr;
    int32_t area_number_ = 0;
    int32_t slot_ = 0;
    int32_t last_ = 0;
    KestroElementView view_;
};

}  // namespace krv
