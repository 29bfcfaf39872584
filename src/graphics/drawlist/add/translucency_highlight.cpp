// The translucency highlight: one element shown solid among translucent
// others.
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "graphics/drawlist/add/representation_rebuilds.h"
#include "graphics/drawlist/build/representation_settings.h"
#include "graphics/drawlist/css/element_segments.h"
#include "graphics/drawlist/draw_list.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kGeneralCommandsFlag>;

// Keeps one highlighted element and its level in a shared static record and shows it by setting
// segment translucencies across the draw list. REPHIG resets the old target, goes through the
// entries, then records the new target and its flag bit; level 0 restores the entries' own values,
// and -1 touches one segment only.
constexpr int32_t kReapply = -1;
// The highlighted element's own look when no entry lies below it.
constexpr int32_t kHighlightedAlone = 1;

}  // namespace

TranslucencyHighlight& translucency_highlight() {
    static TranslucencyHighlight highlight;
    return highlight;
}

void REPHIG(std::span<const int32_t, 2> element, int32_t level) {
    const Trace trace("add/REPHIG");
    TranslucencyHighlight& highlight = translucency_highlight();
    const ElementRef target{element[0], element[1]};
    if (level == kReapply) {
        if (highlight.element == target) {
            SEGTRN(highlight.element, kHighlightedAlone);
        } else if (!is_null_reference(highlight.element)) {
            // A rebuilt element keeps the look the highlight gave it.
            SEGTRN(target, ISANCE(highlight.element, target) ? 0 : highlight.level);
        }
        return;
    }
    // The old target may have no entry of its own, and the loop below would then not reset it.
    if (!is_null_reference(highlight.element)) SEGTRN(highlight.element, 0);
    bool owns_entry = false;
    for (int32_t k = 1; k <= DRLLEN(); ++k) {
        const DrawListEntry listed = draw_list_entry(k);
        const ElementRef& entry = listed.element;
        const int32_t translucency = listed.translucency;
        if (level == 0) {
            SEGTRN(entry, translucency);
        } else if (entry == target) {
            SEGTRN(entry, 0);
        } else if (ISANCE(target, entry)) {
            SEGTRN(entry, 0);
            owns_entry = true;
        } else {
            SEGTRN(entry, level);
        }
    }
    int32_t& word = representation_settings().words[0];
    if (level == 0) {
        highlight = {};
        word &= ~kRepTranslucencyHighlight;
        return;
    }
    // A target that is itself an entry does not set owns_entry, so it also ends at 1. For a target
    // inside a listed element and level 50, that entry gets 50 and the target 1.
    if (!owns_entry) SEGTRN(target, kHighlightedAlone);
    highlight = {target, level};
    word |= kRepTranslucencyHighlight;
}

}  // namespace krv
