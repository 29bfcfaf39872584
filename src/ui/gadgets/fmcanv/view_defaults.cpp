// The common view words at their defaults, and the members they give a
// view's macro-language object.
#include <array>
#include <string_view>

#include "runtime/trace/routine_trace.h"
#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmdict/name_dictionary.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/gadgets/view_words.h"

namespace krv {
namespace {

// Storage types of a property member.
enum MemberStorage : int32_t { kIntegerStorage = 0, kRealStorage = 1, kTextStorage = 3 };

// One row of the table handed to FZADPB. The index is a word number for integer and real members
// but a string number for text ones, so it must be read together with the storage. Single values
// have stride 0 and count 0; CONTENTS, which is two words side by side, has stride 1 and count 2.
struct ViewMember {
    std::string_view name;
    int32_t read_only;
    int32_t stride;
    int32_t storage;
    int32_t index;
    int32_t count;
};

// The array size must equal the number of rows: a size left too large would add blank rows, and
// the loop in FZGXDY would pass them on as members without a name.
constexpr std::array<ViewMember, 9> kViewMembers{{
    {"WIDTH", 1, 0, kRealStorage, gadget_word::WIDTH, 0},
    {"HEIGHT", 1, 0, kRealStorage, gadget_word::HEIGHT, 0},
    {"SUBTYPE", 1, 0, kIntegerStorage, view_word::SUBTYPE, 0},
    {"CONTENTS", 1, 1, kIntegerStorage, view_word::CONTENTS, 2},
    {"BACKGROUND", 0, 0, kIntegerStorage, view_word::BACKGROUND, 0},
    {"HIGHLIGHT", 0, 0, kIntegerStorage, view_word::HIGHLIGHT, 0},
    {"INMODE", 1, 0, kIntegerStorage, view_word::INMODE, 0},
    {"PROMPT", 0, 0, kIntegerStorage, view_word::PROMPT, 0},
    {"DEFCALL", 0, 0, kTextStorage, view_string::DEFAULT_CALL, 0},
}};

}  // namespace

void FZGXIN(int32_t view) {
    const RoutineTrace<kFormsFlag> trace("fmcanv/FZGXIN");
    if (!HQEXST(view) || HQLNIR(view) < view_word::OVERLAY || HQLNSA(view) < view_string::DEFAULT_CALL) return;
    // The values are written as one run from SUBTYPE on, so their order is the order of the view
    // words: the fourth, the background, lands in word SUBTYPE + 3.
    const std::array<int32_t, 9> words{0, 0, 0, kViewBackground, kViewHighlight, kViewCursor, 0, 0, 0};
    HPUTIA(view, view_word::SUBTYPE, words, static_cast<int32_t>(words.size()));
    HPUTS1(view, view_string::PROMPT_NAME, " ", 1);
    HPUTS1(view, view_string::DEFAULT_CALL, " ", 1);
}

// Records only names and places, not values, so it needs no view and does not depend on FZGXIN
// having run.
void FZGXDY(int32_t dictionary) {
    const RoutineTrace<kFormsFlag> trace("fmcanv/FZGXDY");
    if (!HQEXST(dictionary)) return;
    for (const ViewMember& m : kViewMembers) {
        FZADPB(dictionary, narrow<int32_t>(m.name.size()), m.name, m.read_only, m.stride, m.storage, m.index,
               m.count);
    }
}

}  // namespace krv
