// Q VOLUME: the current 3D view gadget's settings, one a line, then how the
// clip box applies to it.
#include <array>

#include "graphics/drawlist/highlight/clip_box.h"
#include "graphics/drawlist/korvalfm/view_gadgets.h"
#include "query/query_frame.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmform/form_kinds.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/imsyntax/forms_command_record.h"
#include "ui/forms/imvquery/view_queries.h"

namespace krv {
namespace {

constexpr int32_t kWordsModule = 62;
constexpr int32_t kNotA3dView = 327;
// The second argument of the setting queries; a mode other than 2 reaches them as 0.
constexpr int32_t kValuesOnly = 2;

using SettingQuery = void (*)(int32_t view, int32_t flag);
// Steps 2 to 17 in order.
constexpr std::array<SettingQuery, 16> kSettings{
    VQUGDW, VQUGDH, VQUBRD, VQUGRM, VQULIM, VQUAUT, VQUDIR, VQUCOL,
    VQUHIL, VQUPER, VQURAD, VQUWLK, VQUSTP, VQUFRM, VQURNG, VQUTHR,
};

void message_line(int32_t number) {
    append_query_word(number);
    QADNL();
}

// Answers steps 18 to 21. The step comes unchecked from QDEVOL, so a number outside these, 0 or 22
// for example, adds no line.
void clip_line(int32_t step, int32_t gadget) {
    ViewClip clip;
    // The result is not looked at: a view without an entry still gets its lines, from the clip as
    // the search leaves it.
    find_view_clip(gadget, clip);
    switch (step) {
        case 18: {
            int32_t record = 0;
            QICLLS(record);
            // Record 0 means there is no clip box, so it is tested before the word is read. Just
            // the value 1, which drawing_hint stores, gives 616.
            const bool hint = record != 0 && HGETI1(record, clip_word::kViewFlag) == 1;
            message_line(hint ? 616 : 617);
            break;
        }
        case 19: message_line(clip.mode == 2 ? 619 : 618); break;
        case 20:
            // Colour 0 stands for no clip colour and has a line without a number.
            if (clip.colour == 0) {
                message_line(620);
            } else {
                MRSINT(1, clip.colour);
                message_line(621);
            }
            break;
        case 21: message_line(clip.on == 0 ? 622 : 623); break;
        default: break;
    }
}

}  // namespace

bool is_3d_view(int32_t gadget) {
    // Existence comes first, so the kind is asked of existing gadgets only.
    if (!HQEXST(gadget)) return false;
    const int32_t kind = HQTYPE(gadget);
    return (kind == forms_kind::G3D || kind == forms_kind::GM3D) && FQMBTY(gadget) == 0;
}

void QDEVOL(int32_t& step) {
    const RoutineTrace<kGeneralCommandsFlag> trace("korvalfm/QDEVOL");
    const int32_t gadget = forms_command_record().current_gadget;
    // Step 1 only checks the gadget. Later steps do not repeat the check and rely on it having
    // passed.
    if (step == 1) {
        if (!is_3d_view(gadget)) {
            QUERR(2, kNotA3dView, kWordsModule);
            return;
        }
        return;
    }
    if (step >= 2 && step <= 17) {
        int32_t mode = 0;
        QUXMOD(mode);
        // Step 2 takes entry 0 (VQUGDW) and step 17 entry 15 (VQUTHR). The range test above keeps
        // the index inside the table.
        kSettings[static_cast<std::size_t>(step - 2)](gadget, mode == kValuesOnly ? kValuesOnly : 0);
        return;
    }
    clip_line(step, gadget);
}

}  // namespace krv
