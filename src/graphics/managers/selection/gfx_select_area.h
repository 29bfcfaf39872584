#pragma once
// The cube a manager selects with. So far it neither draws nor finds
// anything.
// Implemented in graphics/managers/pending.cpp.
#include <array>
#include <cstdint>

#include "model/elements/wrappers/muvo_element_list.h"

namespace krv {

class GFX_GraphicsManager;
class V3_View;

class GFX_SelectCube {
public:
    explicit GFX_SelectCube(GFX_GraphicsManager* manager);
    void start(int32_t x, int32_t y, V3_View* view, bool wholly);
    void end(int32_t x, int32_t y, V3_View* view, MUVO_ElementList& list);
    void stopForPopup(int32_t x, int32_t y, V3_View* view);
    void contents(MUVO_ElementList& list);
    void redraw(V3_View* view);
    void setVisible(bool visible);
    void setWhollyWithin(bool wholly);
    void setWireLook(bool wire);
    void finish(V3_View* view);
    // The cube's six limits: xmin, xmax, ymin, ymax, zmin, zmax.
    std::array<double, 6> limits() const;
    void buildAround(const MUVO_ElementList& list);
};

}  // namespace krv
