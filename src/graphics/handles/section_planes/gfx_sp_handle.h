#pragma once
// The handle drawn on a selected section plane: the tripod's arms (the X
// arm, the plane's normal, labelled "Normal"), one ring per axis and one
// corner per co-ordinate plane. The mode's manager switches the parts on
// by plane type and step edit mode; edge edit draws none. Rings seen edge
// on from the current view are left out, since a drag on them cannot be
// followed. Implemented in gfx_sp_handle.cpp.
#include <cstdint>

#include "graphics/handles/gfx_editor_handle.h"

namespace krv {

class GFX_SP_Handle final : public GFX_EditorHandle {
public:
    GFX_SP_Handle(int32_t segment_number, int32_t colour);
    ~GFX_SP_Handle() override;

    void create(const D3_Transform& transform) override;
    void startMove(int32_t mode_id, int32_t other_id) override;
    void makeGhost(int32_t mode_id, int32_t other_id) override;
    void drawGeometry() override;

    bool xArm() const { return x_arm_; }
    bool yArm() const { return y_arm_; }
    bool zArm() const { return z_arm_; }
    bool aboutX() const { return about_x_; }
    bool aboutY() const { return about_y_; }
    bool aboutZ() const { return about_z_; }
    bool planarXY() const { return planar_xy_; }
    bool planarYZ() const { return planar_yz_; }
    bool planarZX() const { return planar_zx_; }
    int32_t editMode() const { return edit_mode_; }
    void setXArm(bool on) { x_arm_ = on; }
    void setYArm(bool on) { y_arm_ = on; }
    void setZArm(bool on) { z_arm_ = on; }
    void setAboutX(bool on) { about_x_ = on; }
    void setAboutY(bool on) { about_y_ = on; }
    void setAboutZ(bool on) { about_z_ = on; }
    void setPlanarXY(bool on) { planar_xy_ = on; }
    void setPlanarYZ(bool on) { planar_yz_ = on; }
    void setPlanarZX(bool on) { planar_zx_ = on; }
    void setEditMode(int32_t mode) { edit_mode_ = mode; }

private:
    // An arm's part: active with a cone head, or a bare line in the
    // inactive look that cannot be picked.
    void drawArm(const GFX_Movemode& axis, bool active, int32_t active_name);
    void drawArmOf(const GFX_Movemode& axis, int32_t head, int32_t name) const;
    void drawRingOf(const GFX_Movemode& ring, int32_t name) const;
    // Defines the part of the mode under the geometry and draws it there.
    bool activePart(const GFX_Movemode& mode);

    bool x_arm_ = false;
    bool y_arm_ = false;
    bool z_arm_ = false;
    bool about_x_ = false;
    bool about_z_ = false;
    bool about_y_ = false;
    bool planar_xy_ = false;
    bool planar_zx_ = false;
    bool planar_yz_ = false;
    int32_t edit_mode_ = 0;
};

}  // namespace krv
