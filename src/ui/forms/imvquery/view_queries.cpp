/*
 * Writes the answers to view and form queries into the query output, one setting at a time. Each
 * query routine reads its setting through a forms or view accessor, then hands it to a line helper
 * that adds the heading, the value in its own format and the line end. A flag of 2 leaves the
 * heading out, so that the values stand alone; any other flag keeps it. Nothing is remembered
 * between calls, and the view, gadget or form number is used without a test, so the caller has to
 * settle beforehand that it is of the right kind.
 */
#include "ui/forms/imvquery/view_queries.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "runtime/messages/message_routines.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/fixed_text.h"
#include "ui/forms/fmform/form_attributes.h"
#include "ui/forms/fmform/form_kinds.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmgadget/gadget_properties.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/gadgets/fm3dcanv/view3d_camera.h"
#include "ui/gadgets/view_words.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kFormsFlag>;

constexpr int32_t kWordsModule = 62;
// Has to stay equal to the mode value that QVIEW and QFORM pass on as their flag, or headings
// would appear among bare values.
constexpr int32_t kValuesOnly = 2;
constexpr int32_t kOnWord = 421;
constexpr int32_t kOffWord = 422;

}  // namespace

// Adds a word from the message module to the current line without ending it. The length MRMESS
// returns is held between 0 and the buffer size, so a negative one adds an empty text and 300
// would be cut to 256.
void append_query_word(int32_t number) {
    std::array<char, 256> text{};
    const int32_t length = std::clamp<int32_t>(MRMESS(kWordsModule, number, text), 0, static_cast<int32_t>(text.size()));
    QADCHS(std::string_view(text.data(), static_cast<std::size_t>(length)));
}

namespace {

// The setting's name, unless the values stand alone.
void heading(int32_t number, int32_t flag) {
    if (flag != kValuesOnly) QADMSG(number, kWordsModule);
}

// The state is written as a message word, not as a number, so its text comes from the same module
// as the headings.
void on_off_line(int32_t number, bool on, int32_t flag) {
    heading(number, flag);
    append_query_word(on ? kOnWord : kOffWord);
    QADNL();
}

void real_line(int32_t number, float value, int32_t flag) {
    heading(number, flag);
    QADR1(value);
    QADNL();
}

void integer_line(int32_t number, int32_t value, int32_t flag) {
    heading(number, flag);
    QADI1(value);
    QADNL();
}

// Distances go through QADDST and plain numbers through QADR1, so the choice of line helper
// decides how a value is written.
void distance_line(int32_t number, float value, int32_t flag) {
    heading(number, flag);
    QADDST(value);
    QADNL();
}

void position_line(int32_t number, const std::array<float, 3>& position, int32_t flag) {
    heading(number, flag);
    QADPOS(position);
    QADNL();
}

// Takes the accessor as a parameter, so that every three-number setting can share it. The point
// starts as zeros, which is what is shown if the accessor writes nothing.
std::array<float, 3> view_point(int32_t view, void (*read)(int32_t view, std::span<float, 3> point)) {
    std::array<float, 3> point{};
    read(view, point);
    return point;
}

// A form's line: its name, unless the values stand alone, then the text.
void form_text_line(int32_t form, std::string_view text, int32_t flag) {
    if (flag != kValuesOnly) {
        QADCHS(trim_right(forms_string(form, form_string::NAME)));
        QADAS1(' ');
    }
    QADCHS(text);
    QADNL();
}

// One call fetches both sizes; the width query then uses element 0 and the height query element 1.
std::array<float, 2> gadget_size(int32_t view) {
    std::array<float, 2> size{};
    FQUGDS(view, size[0], size[1]);
    return size;
}

}  // namespace

void VQUGDW(int32_t view, int32_t flag) {
    const Trace trace("imvquery/VQUGDW");
    real_line(150, gadget_size(view)[0], flag);
}

void VQUGDH(int32_t view, int32_t flag) {
    const Trace trace("imvquery/VQUGDH");
    real_line(151, gadget_size(view)[1], flag);
}

void VQUBRD(int32_t view, int32_t flag) {
    const Trace trace("imvquery/VQUBRD");
    on_off_line(152, V3XBRD(view) != 0, flag);
}

void VQUGRM(int32_t view, int32_t flag) {
    const Trace trace("imvquery/VQUGRM");
    // Only the shaded mode counts as on; every other mode reads as off.
    on_off_line(153, V3XGRM(view) == kShaded, flag);
}

void VQULIM(int32_t view, int32_t flag) {
    const Trace trace("imvquery/VQULIM");
    std::array<float, 6> limits{};
    V3XLIM(view, limits);
    // The title has a line of its own, so it is dropped together with its line end: three lines
    // with headings, two without.
    if (flag != kValuesOnly) {
        append_query_word(120);
        QADNL();
    }
    // The limits come as pairs, so the even elements make the first position and the odd ones the
    // second: {0, 10, -5, 5, 1, 3} gives 0, -5, 1 and then 10, 5, 3.
    position_line(121, {limits[0], limits[2], limits[4]}, flag);
    position_line(122, {limits[1], limits[3], limits[5]}, flag);
}

void VQUAUT(int32_t view, int32_t flag) {
    const Trace trace("imvquery/VQUAUT");
    on_off_line(154, V3XAUT(view) != 0, flag);
}

void VQUDIR(int32_t view, int32_t flag) {
    const Trace trace("imvquery/VQUDIR");
    std::array<float, 3> direction{};
    V3XDIR(view, direction);
    heading(115, flag);
    QADDIR(direction, 0);
    QADNL();
}

void VQUCOL(int32_t view, int32_t flag) {
    const Trace trace("imvquery/VQUCOL");
    // The accessor returns the colour through its argument; 0 is shown if it leaves that
    // untouched.
    int32_t colour = 0;
    FQVBGC(view, colour);
    integer_line(529, colour, flag);
}

void VQUHIL(int32_t view, int32_t flag) {
    const Trace trace("imvquery/VQUHIL");
    int32_t colour = 0;
    FQVHLC(view, colour);
    integer_line(530, colour, flag);
}

void VQUPER(int32_t view, int32_t flag) {
    const Trace trace("imvquery/VQUPER");
    on_off_line(385, V3XPER(view) == kPerspective, flag);
}

void VQURAD(int32_t view, int32_t flag) {
    const Trace trace("imvquery/VQURAD");
    distance_line(388, V3XRAD(view), flag);
}

void VQUWLK(int32_t view, int32_t flag) {
    const Trace trace("imvquery/VQUWLK");
    on_off_line(387, V3XWLK(view) != 0, flag);
}

void VQUSTP(int32_t view, int32_t flag) {
    const Trace trace("imvquery/VQUSTP");
    distance_line(391, V3XSTP(view), flag);
}

void VQUFRM(int32_t view, int32_t flag) {
    const Trace trace("imvquery/VQUFRM");
    position_line(389, view_point(view, V3XFRM), flag);
}

void VQURNG(int32_t view, int32_t flag) {
    const Trace trace("imvquery/VQURNG");
    distance_line(390, V3XEYE(view), flag);
}

void VQUTHR(int32_t view, int32_t flag) {
    const Trace trace("imvquery/VQUTHR");
    position_line(116, view_point(view, V3XTHR), flag);
}

// Heading and state are fixed texts here, not message words. Only a state of exactly 1 is Active.
void VQUGST(int32_t gadget, int32_t flag) {
    const Trace trace("imvquery/VQUGST");
    if (flag != kValuesOnly) {
        QADCHS("Status");
        QADAS1(' ');
    }
    QADCHS(FQGAST(gadget) == 1 ? "Active" : "Inactive");
    QADNL();
}

// Writes the form's name itself because form_text_line takes a finished text, while the state is a
// message word added straight to the output. A state of 1 is the one REFRESH treats as on screen;
// any other gives the off word.
void VQUFST(int32_t form, int32_t flag) {
    const Trace trace("imvquery/VQUFST");
    if (flag != kValuesOnly) {
        QADCHS(trim_right(forms_string(form, form_string::NAME)));
        QADAS1(' ');
    }
    append_query_word(FZFMCL(form) == 1 ? kOnWord : kOffWord);
    QADNL();
}

void VQUFRV(int32_t form, int32_t flag) {
    const Trace trace("imvquery/VQUFRV");
    // The text is fetched inside the call, so even a temporary string lasts until form_text_line
    // has written it. Holding it in a string_view first would not give that assurance.
    form_text_line(form, FQFREV(form), flag);
}

void VQUFTL(int32_t form, int32_t flag) {
    const Trace trace("imvquery/VQUFTL");
    form_text_line(form, FQFTTL(form), flag);
}

void VQUITL(int32_t form, int32_t flag) {
    const Trace trace("imvquery/VQUITL");
    form_text_line(form, FQFITT(form), flag);
}

}  // namespace krv
