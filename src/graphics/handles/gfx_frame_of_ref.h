#pragma once
// The frame of reference a mode shows on the selection, with its handle:
// the placement the handle is drawn at and moved in.
// The operations the graphics managers drive are implemented in
// graphics/handles/pending.cpp until the frames are built.
#include <cstdint>

namespace krv {

class V3_View;

class GFX_FrameOfRef {
public:
    virtual ~GFX_FrameOfRef() = default;
    // The handle's size and the features' size.
    virtual void setSize(double size);
    // The handle's part under the pixel becomes the move mode; true when
    // the pointer is on a part that moves something.
    virtual bool pickMoveMode(int32_t x, int32_t y, V3_View* view);
    // Kept by the graphics managers, which set it after a move ends.
    void setMoved(bool moved) { moved_ = moved; }
    bool moved() const { return moved_; }

private:
    bool moved_ = false;
};

}  // namespace krv
