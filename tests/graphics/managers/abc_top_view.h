#pragma once
// For checks run in a child on ABC: the forms workstation started headless
// and one 400 x 400 view looking north and down on a point of the model, one
// model unit a pixel (straight down, model (x, y) is pixel
// (200 + x - cx, 200 - y + cy)), in navigate mode with the named elements
// drawn.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string_view>

#include "database/dictionary/element_types.h"
#include "graphics/drawlist/krv_draw_list.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/selection/gfx_selected_objects.h"
#include "graphics/managers/views/v3_view.h"
#include "graphics/managers/views/v3_view_registry.h"
#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/muvo_element_factory.h"
#include "graphics/kernel/graphics_kernel.h"
#include "module/fatal_handler.h"
#include "platform/kandor/kandor.h"
#include "platform/kandor/toolkit_calls.h"
#include "platform/pelvane/pelvane.h"
#include "project_commands_fixture.h"
#include "tests/graphics/drawlist/draw_list_fixture.h"
#include "ui/forms/fmevent/event_dispatch.h"
#include "ui/forms/fmform/form_definition.h"
#include "ui/forms/fmform/form_display.h"
#include "ui/forms/fmgadget/gadget_definition.h"
#include "ui/forms/fmform/definition_layout.h"
#include "ui/forms/fmform/form_elements.h"
#include "ui/forms/fmgadget/gadget_properties.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fminit/forms_init.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmscreen/workstation.h"
#include "ui/forms/input_modes.h"
#include "ui/gadgets/fm3dcanv/view3d_camera.h"
#include "ui/gadgets/fm3dcanv/view3d_events.h"
#include "ui/gadgets/fm3dcanv/view3d_words.h"
#include "ui/gadgets/forms_objects.h"

namespace krv::testing {

inline std::unique_ptr<MUVO_Element> abc_element(std::string_view name) {
    const std::array<int32_t, 2> words = sample_element(name);
    return std::unique_ptr<MUVO_Element>(MUVO_Element::currentFactory()->asMUVOElement(words.data()));
}

// The form gadget of the view; its view object is the registry's current.
inline int32_t show_abc_top_view(float cx, float cy, std::initializer_list<std::string_view> drawn,
                                 float elevation = -90.0F) {
    SETMOD(QRYMOD() | 1);
    int32_t status = -1;
    FMINIT("KRVTEST", nullptr, status);
    FVSINI();
    kandor::kandor_reset();
    GKINIT("ESC 38", GKERRS);
    FWSBEG(0, 0, kSegmentGraphicsBit, status);
    if (forms_record().view_popup == 0) V3CRPU(forms_record().view_popup);
    fm_register_callbacks();
    int32_t form = 0;
    FDFFRM("NAV", form);
    const int32_t view = FDFGAD(form, "VIEW", forms_kind::GM3D);
    FSGVSZ(view, 50.0F, 26.0F);
    FSGPSN(view, kAutomaticPosition, kAutomaticPosition);
    FFIGDT(view);
    int32_t result = 0;
    FFIFRM(form, result);
    FCHFDS(form, 0, 0, 0);
    FZSHOW();
    // The segment tree the views show, made as the module's start makes it.
    start_draw_list();
    kandor::UIST2I(HGETI1(view, gadget_word::WIDGET), widget_property::SIZE, 400, 400);
    HPUTI1(view, view3d_word::AREA_WIDTH, 400);
    HPUTI1(view, view3d_word::AREA_HEIGHT, 400);
    pelvane::GLVSIZ(HGETI1(view, view3d_word::VIEW_NUMBER), 400, 400);
    FSG3LM(view, Limits6{cx - 200, cx + 200, cy - 200, cy + 200, -10, 2000});
    V3THRU(view, Vector3{cx, cy, 0.0F});
    V3RANG(view, 800.0F);
    V3RADI(view, 200.0F);
    // Bearing and elevation turn the direction the view has.
    V3DIRN(view, Vector3{0.57735F, -0.57735F, -0.57735F});
    V3BEAR(view, 0.0F);
    V3ELEV(view, elevation);
    // The child starts with what the test program left subscribed.
    V3_ViewRegistry::instance().clearSubscribers();
    GFX_InteractionManager::instance()->InitialiseMode(interaction_mode::NAVIGATE);
    for (const std::string_view name : drawn) KRV_DrawList::instance()->add(abc_element(name).get());
    V3_View* shown = V3_ViewRegistry::instance().currentView();
    if (shown != nullptr) shown->mapView();
    pelvane::VRG_update(0);
    return view;
}

}  // namespace krv::testing
