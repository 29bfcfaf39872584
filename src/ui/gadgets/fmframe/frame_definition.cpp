// A frame's element, its member dictionary, its requested size and its type.
#include <array>
#include <string_view>

#include "runtime/trace/routine_trace.h"
#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmdict/name_dictionary.h"
#include "ui/forms/fmform/definition_layout.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmgadget/gadget_definition.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmlib/forms_tree.h"
#include "ui/gadgets/fmframe/frame_gadget.h"
#include "ui/gadgets/gadget_kinds.h"

namespace krv {
namespace {

// Creates the element that stands for a frame and holds its settings as numbered words and
// strings. FDFFRA hangs it under its form, fills in the defaults and gives it a dictionary through
// which its members are found by name. The setters then change the requested size and the type in
// place. The type depends on the frames open at that moment, so FSGFRT has to run before FADFRM
// opens this one.
constexpr int32_t kFrameWords = 22;
constexpr int32_t kFrameStrings = 6;

// A row without stride and count, since these members are single values; add_members passes 0 for
// both.
struct FrameMember {
    std::string_view name;
    int32_t read_only;
    int32_t storage;
    int32_t index;
};

// A frame answers only these: its contents are the form's gadgets, not its own.
constexpr std::array<FrameMember, 4> kFrameMembers{{
    {"TAG", 0, member_storage::TEXT, gadget_string::TAG},
    {"ACTIVE", 0, member_storage::LOGICAL, gadget_word::ACTIVE},
    {"VISIBLE", 0, member_storage::LOGICAL, gadget_word::VISIBLE},
    {"TYPE", 1, member_storage::INTEGER, frame_word::TYPE},
}};

void add_members(int32_t frame) {
    int32_t dictionary = 0;
    HCRTEL(forms_record().main_area, 0, 0, dictionary);
    // Without a dictionary the frame is still defined, but its members cannot be looked up by
    // name.
    if (dictionary == 0) return;
    HTYPEL(dictionary, forms_kind::DICTIONARY);
    HINSEL(dictionary, frame, forms_tree::kLastChild);
    // The word gives a direct way to the dictionary, beside its place in the tree as the frame's
    // child.
    HPUTI1(frame, gadget_word::DICTIONARY, dictionary);
    for (const FrameMember& m : kFrameMembers) {
        FZADPB(dictionary, narrow<int32_t>(m.name.size()), m.name, m.read_only, 0, m.storage, m.index, 0);
    }
}

}  // namespace

void FDFFRA(int32_t form, std::string_view name, int32_t& gadget) {
    const RoutineTrace<kFormsFlag> trace("fmframe/FDFFRA");
    gadget = 0;
    if (!is_form_element(form)) return;
    // The 22 words end at COUNT. The gadgets' numbers start at word 23 and are added by FADFRG as
    // they are placed.
    HCRTEL(forms_record().main_area, kFrameWords, kFrameStrings, gadget);
    if (gadget == 0) return;
    HTYPEL(gadget, forms_kind::FRAME);
    HINSEL(gadget, form, forms_tree::kLastChild);
    // The common gadget settings come first, so that the name and the frame's own words written
    // below are not overwritten by them.
    FZGDIN(gadget, HGETI1(form, form_word::BACKGROUND));
    HPUTS1(gadget, gadget_string::NAME, name, narrow<int32_t>(name.size()));
    const DefinitionLayout& layout = definition_layout();
    // These are the requested sizes, with 0 for no request. The laid-out size is in
    // gadget_word::WIDTH and HEIGHT, which FZUPFR enlarges.
    HPUTR1(gadget, frame_word::WIDTH, 0.0F);
    HPUTR1(gadget, frame_word::HEIGHT, 0.0F);
    // While this is 1 the gaps stored below are provisional: FZQNWF replaces them with those in
    // force at the first gadget and clears the word.
    HPUTI1(gadget, frame_word::NEW, 1);
    HPUTR1(gadget, frame_word::GAP_X, layout.horizontal_distance);
    HPUTR1(gadget, frame_word::GAP_Y, layout.vertical_distance);
    HPUTI1(gadget, frame_word::TYPE, HGETI1(form, form_word::TYPE) == form_type::MAIN ? frame_type::kWindow : frame_type::kPlain);
    HPUTI1(gadget, frame_word::COUNT, 0);
    add_members(gadget);
}

void FSGFRW(int32_t frame, float width) {
    const RoutineTrace<kFormsFlag> trace("fmframe/FSGFRW");
    if (HQEXST(frame)) HPUTR1(frame, frame_word::WIDTH, width);
}

void FSGFRH(int32_t frame, float height) {
    const RoutineTrace<kFormsFlag> trace("fmframe/FSGFRH");
    if (HQEXST(frame)) HPUTR1(frame, frame_word::HEIGHT, height);
}

int32_t FQGFRT(int32_t frame) {
    const RoutineTrace<kFormsFlag> trace("fmframe/FQGFRT");
    return forms_word(frame, frame_word::TYPE);
}

void FSGFRT(int32_t frame, int32_t type, int32_t& status) {
    const RoutineTrace<kFormsFlag> trace("fmframe/FSGFRT");
    status = 0;
    if (!HQEXST(frame)) return;
    bool open = false;
    int32_t enclosing = 0;
    // Gives the innermost open frame. Had this frame been pushed already, it would be found here
    // as its own enclosing frame.
    FZQFRD(open, enclosing);
    int32_t stored = type;
    // The tabset case is tested first, so a tabset directly inside another is refused and not
    // turned into a page. For other types only the nearest frame counts: a plain frame (0)
    // directly inside a tabset (2) is stored as a page (3), but inside a plain frame within that
    // tabset it stays 0.
    if (open && type == frame_type::kTabset) {
        if (FZQFIT()) {
            status = 1;
            return;
        }
    } else if (open && FQGFRT(enclosing) == frame_type::kTabset) {
        stored = frame_type::kPage;
    }
    HPUTI1(frame, frame_word::TYPE, stored);
}

}  // namespace krv
