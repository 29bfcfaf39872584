// The system forms, defined as the definition commands define a form with
// one output window. Their names begin with VOSK, so no form file can
// replace them.
#include <string>

#include "system/memory/memory_areas.h"
#include "ui/forms/fmform/definition_layout.h"
#include "ui/forms/fmform/form_attributes.h"
#include "ui/forms/fmform/form_definition.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmgadget/gadget_definition.h"
#include "ui/forms/fmgadget/gadget_properties.h"
#include "ui/forms/fminit/forms_init.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/gadgets/fmalpha/alpha_window.h"

namespace krv {
namespace {

struct SystemForm {
    std::string_view name;
    float x = 0.0F;
    float y = 0.0F;
    std::string title;
    bool docking = false;
    bool down = false;  // the placement path goes down
    std::string_view window;
    float window_x = 0.0F;
    int32_t columns = 0;  // 0: the window's own size
    int32_t lines = 0;
    std::string_view channel;
};

std::string application_name() { return forms_record().information[0]; }

// The form and its window (0, 0 when the definition was refused).
std::pair<int32_t, int32_t> define(const SystemForm& s) {
    int32_t form = 0;
    FDFFRM(s.name, form);
    if (form == 0) return {0, 0};
    if (s.docking) {
        constexpr int32_t kDockedState = 3;
        VFDILG(form, true, kDockedState);
    } else {
        FSFPSN(form, s.x, s.y);
        FSFRSZ(form);
    }
    FSFBAT(form, form_bit::REPLACEABLE, 0);
    FSFTTL(form, s.title);
    if (s.down) definition_layout().path = layout_path::DOWN;
    const int32_t window = FDFGAD(form, s.window, forms_kind::ALPHA);
    if (window != 0) {
        FSGPSN(window, s.window_x, 0.0F);
        if (s.columns > 0) {
            HPUTI1(window, alpha_word::COLUMNS, s.columns);
            HPUTI1(window, alpha_word::LINES, s.lines);
        }
        FRSALP(form, window);
        FSGACH(window, s.channel);
        FFIGDT(window);
    }
    int32_t result = 0;
    FFIFRM(form, result);
    return {form, window};
}

}  // namespace

int32_t FSYSFM() {
    return define({.name = "VOSKSYS", .x = 0.2F, .y = 0.2F, .title = application_name(), .down = true,
                   .window = "VOSKCOM", .window_x = kAutomaticPosition, .columns = 70, .lines = 20,
                   .channel = kBothChannels})
        .first;
}

void VWCMND() {
    define({.name = "VOSKCOM", .x = 0.1F, .y = 0.3F, .title = application_name() + " Command Input",
            .window = "VOSKCOM", .channel = kCommandChannel});
}

void VWRQST() {
    define({.name = "VOSKREQ", .x = 0.3F, .y = 0.3F, .title = application_name() + " Command Output",
            .window = "VOSKREQ", .channel = kRequestChannel});
}

void VWCMRQ(int32_t& window) {
    window = define({.name = "VOSKBTH", .title = "Command Window", .docking = true, .down = true, .window = "VOSKCOM",
                     .window_x = kAutomaticPosition, .columns = 15, .lines = 8, .channel = kBothChannels})
                 .second;
}

}  // namespace krv
