/*
 * Creates a gadget's element, ties it to its form and fills in what the kinds have in common.
 * FDFGAD looks the name up in the form's dictionary, has the kind's own routine create the
 * element, then stores the container and enters the name. A radio group takes a shorter way and
 * opens a state in the shared definition_layout() that FFIGDT reads when the group's toggles are
 * finished. FZGDIN has to run before FZAGDY, because it zeroes word 1, where FZAGDY puts the
 * member dictionary.
 */
#include "ui/forms/fmgadget/gadget_definition.h"

#include <array>
#include <string>

#include "runtime/console/console.h"
#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmdict/name_dictionary.h"
#include "ui/forms/fmform/definition_layout.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmlib/forms_tree.h"
#include "ui/gadgets/gadget_kinds.h"

namespace krv {
namespace {

// One row of the member table. What index counts depends on member_class: in the rows below, class
// 3 goes with a string number, classes 2 and 0 with a word number.
struct GadgetMember {
    std::string_view name;
    int32_t member_class;
    int32_t index;
};

// The size is written out, so a new row needs a higher number here. A size larger than the rows
// would add members with an empty name.
constexpr std::array<GadgetMember, 6> kGadgetMembers{{
    {"CALLBACK", 3, gadget_string::CALLBACK},
    {"ACTIVE", 2, gadget_word::ACTIVE},
    {"VAL", 3, gadget_string::VALUE},
    {"TAG", 3, gadget_string::TAG},
    {"POPUP", 0, gadget_word::POPUP},
    {"VISIBLE", 2, gadget_word::VISIBLE},
}};

// The kind's own definition routine; 0 for a kind that has none.
int32_t define_kind(int32_t form, std::string_view name, int32_t kind) {
    // Stays 0 unless a routine sets it, and that 0 is how FDFGAD learns that nothing was created.
    int32_t gadget = 0;
    switch (kind) {
        case forms_kind::BUTTON: FDFBTN(form, name, gadget); break;
        case forms_kind::TOGGLE: FDFTGL(form, name, gadget); break;
        case forms_kind::ALPHA: FDFALP(form, name, gadget); break;
        case forms_kind::G2D: FDF2DV(form, name, gadget); break;
        case forms_kind::G3D:
        case forms_kind::GM3D: FDF3DV(form, name, kind, gadget); break;
        case forms_kind::TEXT: FDFTXT(form, name, gadget); break;
        case forms_kind::BAR: FDFBAR(form, name, gadget); break;
        case forms_kind::PARAGRAPH: FDFPGR(form, name, gadget); break;
        case forms_kind::LIST: FDFLIS(form, name, gadget); break;
        case forms_kind::SELECTOR:
            // A selector is built as a list and then given its own type, provided the list came
            // into being.
            FDFLIS(form, name, gadget);
            if (gadget != 0) HTYPEL(gadget, forms_kind::SELECTOR);
            break;
        case forms_kind::TEXTPANE: FDFTXP(form, name, gadget); break;
        case forms_kind::FRAME: FDFFRA(form, name, gadget); break;
        case forms_kind::RGROUP: FDFNRG(form, name, gadget); break;
        default: CONOUT(" FDFGDT - unknown gadget type"); break;
    }
    return gadget;
}

}  // namespace

int32_t FDFGAD(int32_t form, std::string_view name, int32_t kind) {
    DefinitionLayout& layout = definition_layout();
    if (!is_form_element(form)) return 0;
    // This path returns before the look-up below, so the group's name is neither checked nor
    // entered in the dictionary here.
    if (kind == forms_kind::RADIO) {
        int32_t group = 0;
        FDFRGR(form, name, group);
        if (group == 0) return 0;
        // last_gadget moves on with each gadget that FFIGDT finishes, so the one placed before the
        // group is noted now.
        layout.radio_reference = layout.last_gadget;
        layout.radio_group = group;
        layout.defining_radio = true;
        layout.gadget = group;
        HPUTI1(group, gadget_word::CONTAINER, form);
        return group;
    }
    const int32_t dictionary = HGETI1(form, form_word::DICTIONARY);
    const auto length = narrow<int32_t>(name.size());
    bool found = false;
    int32_t p = 0;
    int32_t value = 0;
    // p comes back from the look-up and is handed to FZADGB once the element exists, so the two
    // calls belong together.
    FZFNDY(dictionary, length, name, found, p, value);
    if (found) {
        CONOUT(" ERROR GADGET " + std::string(name) + " already exists !");
        CONOUT(" On form " + forms_string(form, form_string::NAME) + " ! Please rename");
        return 0;
    }
    const int32_t gadget = define_kind(form, name, kind);
    // Leaving here keeps the dictionary and the layout as they were, so a failed definition does
    // not take up the name.
    if (gadget == 0) return 0;
    HPUTI1(gadget, gadget_word::CONTAINER, form);
    FZADGB(dictionary, p, length, name, gadget);
    layout.gadget = gadget;
    return gadget;
}

void FZGDIN(int32_t gadget, int32_t colour) {
    if (!HQEXST(gadget)) return;
    int32_t form = 0;
    int32_t owner = 0;
    FZELPK(gadget, form, owner);
    // Words count from 1 and the array from 0: colour, at index 8, becomes word 9, and the form
    // FZELPK reports becomes word 12. A new entry in the middle would shift all the words behind
    // it.
    const std::array<int32_t, gadget_word::kCommonWords> words{0, 0, 0, 0, 0, 0, 1, 1, colour, 0, 0, form, -1, -1, 0};
    HPUTIA(gadget, 1, words, gadget_word::kCommonWords);
    for (const int32_t real_word : {gadget_word::X, gadget_word::Y, gadget_word::WIDTH, gadget_word::HEIGHT}) {
        HPUTR1(gadget, real_word, 0.0F);
    }
    for (int32_t string = gadget_string::TAG; string <= gadget_string::kCommonStrings; ++string) {
        HPUTS1(gadget, string, "", 0);
    }
}

int32_t FZAGDY(int32_t gadget) {
    int32_t dictionary = 0;
    if (!HQEXST(gadget)) return 0;
    HCRTEL(forms_record().main_area, 0, 0, dictionary);
    if (dictionary == 0) return 0;
    HTYPEL(dictionary, forms_kind::DICTIONARY);
    // The dictionary hangs under the gadget as its last child, and its number is also kept in a
    // word, so that it can be found without a walk.
    HINSEL(dictionary, gadget, forms_tree::kLastChild);
    HPUTI1(gadget, gadget_word::DICTIONARY, dictionary);
    for (const GadgetMember& member : kGadgetMembers) {
        FZADPB(dictionary, narrow<int32_t>(member.name.size()), member.name, 0, 0, member.member_class, member.index, 0);
    }
    return dictionary;
}

}  // namespace krv
