// The boxes the views zoom and walk to: the current element, the draw list,
// the selection and a picked segment's element.
#include <memory>

#include "geometry/backend/element_boxes.h"
#include "graphics/drawlist/draw_list.h"
#include "graphics/managers/base/gfx_graphics_manager.h"
#include "graphics/managers/selection/gfx_selected_objects.h"
#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/muvo_element_factory.h"
#include "module/current_element.h"

namespace krv {
namespace {

// A box of six floats (minima, then maxima); empty unless it has a volume.
D3_Limits box_of(const std::array<float, 6>& b) {
    const D3_Limits box(b[0], b[3], b[1], b[4], b[2], b[5]);
    if ((b[3] - b[0]) * (b[4] - b[1]) * (b[5] - b[2]) <= 0.0F) return D3_Limits();
    return box;
}

D3_Limits wrapper_limits(const int32_t* reference) {
    MUVO_ElementFactory* factory = MUVO_Element::currentFactory();
    if (factory == nullptr) return D3_Limits();
    const std::unique_ptr<MUVO_Element> element(factory->asMUVOElement(reference));
    return element != nullptr && element->exists() ? element->getLimits() : D3_Limits();
}

}  // namespace

D3_Limits GFX_GraphicsManager::viewLimits() const {
    std::array<int32_t, 2> reference{};
    int32_t type = 0;
    IDGTCE(reference, type);
    std::array<float, 6> b{};
    int32_t status = 0;
    BOXALL(reference, b, status);
    // Nothing below the element is boxed: the element's own box.
    if (status == 1) return wrapper_limits(reference.data());
    return status == 0 ? box_of(b) : D3_Limits();
}

D3_Limits GFX_GraphicsManager::drawListLimits() const {
    const int32_t count = DRLLEN();
    std::vector<int32_t> references;
    for (int32_t i = 1; i <= count; ++i) {
        std::array<int32_t, 2> element{};
        int32_t colour = 0, translucency = 0;
        bool edges = false, visible = false;
        QDLIST(i, element, colour, translucency, edges, visible);
        references.insert(references.end(), element.begin(), element.end());
    }
    if (count == 0) return D3_Limits();
    std::array<float, 6> b{};
    int32_t status = 0;
    BOXLST(references, count, b, status);
    return status == 0 ? box_of(b) : D3_Limits();
}

D3_Limits GFX_GraphicsManager::selectionLimits() const { return GFX_SelectedObjects::instance().getLimits(); }

D3_Limits GFX_GraphicsManager::pickedSegmentLimits(const std::array<int32_t, 2>& segment) const {
    return wrapper_limits(segment.data());
}

}  // namespace krv
