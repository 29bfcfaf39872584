// ---- The model editor's handle ----------------------------------------------------------
// Its parts and feedback are not drawn: it offers its move modes to picks
// of parts drawn for it, keeps the transform of the moves it is given and
// places its main segment there.
#include "graphics/handles/gfx_me_handle.h"

namespace krv {

GFX_ME_Handle::GFX_ME_Handle(int32_t segment_number, int32_t colour) : GFX_Handle(segment_number, colour) {
    // The parts a pick can take, in their priority.
    for (const GFX_Movemode* mode :
         {&GFX_Movemode::XAxis(), &GFX_Movemode::YAxis(), &GFX_Movemode::ZAxis(), &GFX_Movemode::PlanarXY(),
          &GFX_Movemode::PlanarYZ(), &GFX_Movemode::PlanarZX(), &GFX_Movemode::YAboutX(), &GFX_Movemode::ZAboutX(),
          &GFX_Movemode::XAboutY(), &GFX_Movemode::ZAboutY(), &GFX_Movemode::XAboutZ(), &GFX_Movemode::YAboutZ(),
          &GFX_Movemode::PtToPt(), &GFX_Movemode::AxisAlign()}) {
        moveModeList().add(*mode);
    }
}

void GFX_ME_Handle::prelight(const GFX_Movemode& /*mode*/) {}
void GFX_ME_Handle::makeGhost(int32_t /*x*/, int32_t /*y*/) {}
void GFX_ME_Handle::startMove(const GFX_Movemode& /*mode*/, const GFX_Movemode& /*axis_mode*/) {}

void GFX_ME_Handle::endMove(const D3_Transform& transform) {
    setHandleTransform(transform);
    gfx_goto_segment(mainName());
    gfx_set_matrix(transform);
}

void GFX_ME_Handle::quitMove() {}
void GFX_ME_Handle::setCursor(V3_View& /*view*/) {}
void GFX_ME_Handle::drawGeometry() {}
void GFX_ME_Handle::drawMoveRelationship(const GFX_Movemode& /*mode*/, const D3_Point& /*target*/) {}
void GFX_ME_Handle::drawRotationRelationship(const GFX_Movemode& /*mode*/, const D3_Vector& /*axis*/,
                                             const D3_Vector& /*from*/, const D3_Vector& /*to*/) {}
void GFX_ME_Handle::drawThroughFeatureRelationship(const GFX_Movemode& /*mode*/, const GFX_Feature& /*feature*/,
                                                   const D3_Plane& /*plane*/, const D3_Vector& /*direction*/,
                                                   double /*clearance*/, const std::string& /*text*/) {}
void GFX_ME_Handle::drawFeatureRelationship(const GFX_Movemode& /*mode*/, const GFX_Feature& /*feature*/,
                                            const D3_Vector& /*axis*/) {}
void GFX_ME_Handle::showSnapState(bool /*snapped*/) {}

}  // namespace krv
