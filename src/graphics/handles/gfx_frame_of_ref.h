#pragma once
// The frame of reference a mode shows on the selection, with its handle.
namespace krv {

class GFX_FrameOfRef {
public:
    virtual ~GFX_FrameOfRef() = default;
};

}  // namespace krv
