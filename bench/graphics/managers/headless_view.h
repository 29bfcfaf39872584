#pragma once
// A form with one 3D view gadget shown on the started headless workstation,
// in navigate mode, as the graphics benchmarks look through it. The
// interaction manager opens the library's call log in the working folder:
// a folder of the run's own takes it, and the log is closed so that no
// timed step writes it. Any step that fails stops the benchmark.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "bench/ui/forms/headless_forms.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "platform/pelvane/pelvane.h"
#include "ui/forms/fmevent/event_dispatch.h"
#include "ui/forms/fmform/definition_layout.h"
#include "ui/forms/fmform/form_definition.h"
#include "ui/forms/fmform/form_display.h"
#include "platform/kandor/toolkit_calls.h"
#include "ui/forms/fmgadget/gadget_definition.h"
#include "ui/forms/fmgadget/gadget_properties.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/gadgets/fm3dcanv/view3d_camera.h"
#include "ui/gadgets/fm3dcanv/view3d_events.h"
#include "ui/gadgets/fm3dcanv/view3d_words.h"
#include "ui/gadgets/gadget_kinds.h"

namespace krv::bench {

struct HeadlessView {
    int32_t form = 0;
    int32_t gadget = 0;
};

// before_navigate runs once the form is shown, before navigate mode starts
// (a manager of the benchmark's own can be set for the mode then).
template <class BeforeNavigate>
HeadlessView show_headless_view(std::string_view folder_prefix, std::string_view message_file,
                                BeforeNavigate before_navigate) {
    std::string folder =
        (std::filesystem::temp_directory_path() / (std::string(folder_prefix) + "XXXXXX")).string();
    if (mkdtemp(folder.data()) == nullptr) fail("no folder for the run");
    const std::filesystem::path started_in = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    start_headless_forms(message_file);
    if (forms_record().view_popup == 0) V3CRPU(forms_record().view_popup);
    fm_register_callbacks();
    HeadlessView shown;
    FDFFRM("NAV", shown.form);
    shown.gadget = FDFGAD(shown.form, "V", forms_kind::GM3D);
    FSGVSZ(shown.gadget, 50.0F, 26.0F);
    FSGPSN(shown.gadget, kAutomaticPosition, kAutomaticPosition);
    FFIGDT(shown.gadget);
    int32_t result = 0;
    FFIFRM(shown.form, result);
    if (FCHFDS(shown.form, 0, 0, 0) != 0 || FZSHOW() != 0) fail("the view's form is not shown");
    before_navigate();
    GFX_InteractionManager::instance()->InitialiseMode(interaction_mode::NAVIGATE);
    pelvane::VRG_set_dump_file("");
    std::filesystem::current_path(started_in);
    std::filesystem::remove_all(folder);
    return shown;
}

inline HeadlessView show_headless_view(std::string_view folder_prefix, std::string_view message_file) {
    return show_headless_view(folder_prefix, message_file, [] {});
}

// Defines the segment as a root of the forest (or opens it when it is one
// already) and leaves it open. The library defines a new segment under the
// open one, and the modes' starts leave their own aid segments open, some of
// them hidden: a benchmark's scene defined there would draw nothing.
inline void open_root_segment(const pelvane::SegmentName& name) {
    pelvane::SegmentName owner{};
    while (pelvane::GLGSEG(pelvane::kQueryOwner, owner)) pelvane::GLOWNR();
    pelvane::GLDFSG(pelvane::kSiblingSegment, name);
}

// The gadget's area side x side pixels, looking straight down at limits
// of side x side x 20 about the origin: model (x, y) is pixel
// (side / 2 + x, side / 2 - y).
inline void look_down(int32_t gadget, int32_t side) {
    kandor::UIST2I(HGETI1(gadget, gadget_word::WIDGET), widget_property::SIZE, side, side);
    HPUTI1(gadget, view3d_word::AREA_WIDTH, side);
    HPUTI1(gadget, view3d_word::AREA_HEIGHT, side);
    const float half = static_cast<float>(side) / 2.0F;
    FSG3LM(gadget, Limits6{-half, half, -half, half, -10, 10});
    V3THRU(gadget, Vector3{0.0F, 0.0F, 0.0F});
    V3RANG(gadget, 4.0F * half);
    V3RADI(gadget, half);
    V3BEAR(gadget, 0.0F);
    V3ELEV(gadget, -90.0F);
}

}  // namespace krv::bench
