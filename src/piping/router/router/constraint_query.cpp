// Q RCONSTRAINT: the parts of one constraint of the current branch as the
// text of their codes, or as the geometry they evaluate to in a frame.
// The unpacked constraint and the evaluated values live between the steps
// of one query; a missing part is complained about only while the query
// asks for that part alone.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "database/access/intersection_lists.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/table_calls.h"
#include "language/expressions/expression_evaluation.h"
#include "language/values/element_identifiers.h"
#include "language/values/position_operands.h"
#include "module/idact/identification_list.h"
#include "module/sp/token_accessors.h"
#include "piping/router/router/route_constraints.h"
#include "query/query_frame.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using intersection::kIdentifierItemWords;
using intersection::kValueItemWords;
using ValueItem = std::array<int32_t, kValueItemWords>;
using IdentifierItem = std::array<int32_t, kIdentifierItemWords>;

constexpr int32_t kQueryModule = 62;
constexpr int32_t kErrorModule = 2;
constexpr int32_t kLineEnd = 10;
constexpr int32_t kCompassWords = 1;
// Characters for the text of one part. add_text cuts the reported length to this before printing.
constexpr std::size_t kTextRoom = 1000;

// Message numbers in kQueryModule, used both as line labels and as complaints. Some are shared:
// kHeading opens the reference, fixed and infinite lines, kNoDirection covers either direction,
// and kByElement serves points and planes alike.
enum Message : int32_t {
    kCount = 701,
    kKindHeading = 702,
    kPointKind = 703,
    kPlaneKind = 705,
    kPosition = 706,
    kNoDirection = 707,
    kFirstDirection = 708,
    kHeading = 710,
    kKind105 = 712,
    kKind106 = 713,
    kKind107 = 665,
    kFirstCode = 714,
    kSecondCode = 715,
    kSecondDirection = 716,
    kPlaneElement = 717,
    kByElement = 718,
    kNoPlaneElement = 719,
    kFixed = 720,
    kNotFixed = 721,
    kInfinite = 722,
    kNotInfinite = 723,
    kLast = 724,
    kNoLast = 725,
    kNoValue = 726,
    kValue = 727,
    kNoPointElement = 728,
};

// Carries one query across separate QROCO calls. Points and planes unpack into the same codes,
// element and reference fields, so the printing steps must follow the unpacking of their own kind.
// The evaluated values are kept apart from the unpacked codes and are filled only by the
// evaluation steps.
struct ConstraintQuery {
    int32_t n = 0;
    bool held = false;  // n taken for an evaluation whose frame comes later
    // Cleared by step 21 and set again by each unpacking, so the silence lasts only until the next
    // constraint is unpacked.
    bool complain = true;
    // The unpacked constraint; the reference part is shared by both kinds.
    bool at_element = false;
    bool of_element = false;
    bool has_first = false;
    bool has_second = false;
    bool fixed = false;
    bool infinite = false;
    // Tells the kind of reference. The identifier in after is printed only when this is kAfter.
    int32_t after_tag = 0;
    IdentifierItem after{};
    IdentifierItem element{};
    IdentifierItem last{};
    std::array<ValueItem, 3> codes{};  // position and directions, or the plane's three codes
    ValueItem offset{};
    // The evaluated constraint and the value the next print shows.
    std::array<float, 3> position{};
    std::array<float, 3> first{};
    std::array<float, 3> second{};
    // Set by the evaluation, not by the unpacking, so these can differ from has_first and
    // has_second when the two steps worked on different constraints.
    bool evaluated_first = false;
    bool evaluated_second = false;
    // Three triples, one for each plane code: 0 to 2, 3 to 5 and 6 to 8.
    std::array<float, 9> vectors{};
    float value = 0.0F;
    // The step number that chose the value, for chosen_value to switch on. While it is 0, nothing
    // is printed.
    int32_t choice = 0;
    // Keeps its setting from one query to the next until step 23 or 24 changes it.
    std::array<int32_t, 2> frame{};
    int32_t frame_type = kWorldType;
};

// The local static is built on first use and lasts for the whole run, which is what lets one step
// read what an earlier one stored.
ConstraintQuery& query_state() {
    static ConstraintQuery state;
    return state;
}

void end_line() { QADAS1(kLineEnd); }

// A missing part: raised at once with the constraint number, when the
// query complains or always.
void missing(const ConstraintQuery& q, int32_t number, bool always = false) {
    if (!q.complain && !always) return;
    // The constraint number has to be in place before ERROR raises the message that shows it.
    MRSINT(1, q.n);
    ERROR(kQueryModule, number, true);
}

template <class Writer>
void add_text(std::span<const int32_t> code, Writer write) {
    std::array<char, kTextRoom> text{};
    int32_t length = 0;
    int32_t status = 0;
    // Passes on only the words the code's own length covers, since the fixed-size item buffers are
    // usually longer than the code they hold.
    const auto words = static_cast<std::size_t>(std::clamp<int32_t>(code[0], 0, static_cast<int32_t>(code.size())));
    write(code.first(words), text, length, status);
    // The clamp matters for a negative length, which would otherwise become a huge size when cast:
    // -1 gives an empty text.
    QADCHS(std::string_view(text.data(), static_cast<std::size_t>(std::clamp<int32_t>(length, 0, kTextRoom))));
}

void add_identifier(std::span<const int32_t> code) {
    add_text(code, [](auto block, std::span<char> text, int32_t& length, int32_t& status) {
        IDRTXT(block, text, static_cast<int32_t>(kTextRoom), length, status);
    });
}

void add_operand(std::span<const int32_t> code) {
    add_text(code, [](auto operand, std::span<char> text, int32_t& length, int32_t& status) {
        DORTXT(operand, kCompassWords, text, length, status);
    });
}

void add_expression(std::span<const int32_t> code) { add_text(code, EXRTXT); }

// A labelled line: the label, when the query is shown, and the text.
template <class Add>
void line(int32_t label, Add add) {
    QADMSQ(label, kQueryModule);
    add();
    end_line();
}

void count_line() {
    int32_t count = 0;
    int32_t status = 0;
    QIPNUM(count, status);
    // Returning here keeps a failed count from being printed as 0.
    if (status != 0) return QUERR(2, status, kErrorModule);
    line(kCount, [&] { QADI1(count); });
}

void kind_line(ConstraintQuery& q) {
    // The number is stored in the shared state as well as used here, so a later complaint names
    // this constraint.
    q.n = TKVALI();
    int32_t type = 0;
    int32_t status = 0;
    QIPTYP(q.n, type, status);
    if (status != 0) return QUERR(2, status, kErrorModule);
    line(kKindHeading, [&] { QADMSG(type == intersection::kPlane ? kPlaneKind : kPointKind, kQueryModule); });
}

// Slot 0 takes the position and slots 1 and 2 the directions, which is the layout steps 4, 5 and
// 16 rely on.
void unpack_point(ConstraintQuery& q) {
    q.n = TKVALI();
    int32_t status = 0;
    QIPPNS(q.n, q.codes[0], q.has_first, q.codes[1], q.has_second, q.codes[2], q.after_tag, q.after, q.fixed,
           q.at_element, q.element, status);
    // Comes after the unpacking even when that failed, so a query that wants silence must run step
    // 21 after this step, not before it.
    q.complain = true;
    if (status != 0) QUERR(2, status, kErrorModule);
}

// Overwrites the slots a point uses: codes 0 and 1 now hold what steps 9 and 10 print. The
// infinite flag, the last component and the offset are filled only here.
void unpack_plane(ConstraintQuery& q) {
    q.n = TKVALI();
    int32_t status = 0;
    QIPPLS(q.n, q.of_element, q.element, q.codes[0], q.codes[1], q.codes[2], q.after_tag, q.after, q.infinite,
           q.fixed, q.last, q.offset, status);
    q.complain = true;
    if (status != 0) QUERR(2, status, kErrorModule);
}

void reference_line(const ConstraintQuery& q) {
    line(kHeading, [&] {
        switch (q.after_tag) {
            case 107: QADMSG(kKind107, kQueryModule); break;
            case 105: QADMSG(kKind105, kQueryModule); break;
            case intersection::kAfter: QADMSG(kKind106, kQueryModule); break;
            // An unknown tag still gives a line, with the heading alone.
            default: break;
        }
        if (q.after_tag == intersection::kAfter) add_identifier(q.after);
    });
}

// The number an evaluation works on: held by the step that chose the value
// when a frame identifier may have come between.
int32_t evaluated_number(ConstraintQuery& q) {
    // A held number is used once and then released. If step 13 took constraint 3 and step 23 then
    // read a frame identifier, the evaluation works on 3 without reading another number. The
    // evaluation after that reads its own.
    if (!q.held) q.n = TKVALI();
    q.held = false;
    return q.n;
}

// Keeps the position, the directions and their flags for chosen_value. The reference and the fixed
// flag are dropped, because their lines are printed from the unpacked constraint.
void evaluate_point(ConstraintQuery& q) {
    const int32_t n = evaluated_number(q);
    int32_t kind = 0;
    std::array<int32_t, 2> reference{};
    bool fixed = false;
    int32_t status = 0;
    QIPPNX(n, q.frame, q.frame_type, q.position, q.evaluated_first, q.first, q.evaluated_second, q.second, kind,
           reference, fixed, status);
    if (status != 0) QUERR(2, status, kErrorModule);
}

// Keeps only the vectors and the offset's value. The plane, reference and last component found on
// the way are dropped, and the fields of the unpacked constraint are not touched.
void evaluate_plane(ConstraintQuery& q) {
    const int32_t n = evaluated_number(q);
    std::array<int32_t, 2> plane{};
    std::array<int32_t, 2> reference{};
    std::array<int32_t, 2> last{};
    int32_t kind = 0;
    bool infinite = false;
    bool fixed = false;
    int32_t status = 0;
    QIPLNT(n, plane, q.frame, q.frame_type, q.vectors, kind, reference, infinite, fixed, last, q.value, status);
    if (status != 0) QUERR(2, status, kErrorModule);
}

void frame_of_identifier(ConstraintQuery& q) {
    // Starts at full room so that IDGTST has space to write, then is cut to the identifier's own
    // length before evaluation.
    std::vector<int32_t> code(kIdentifierItemWords);
    int32_t status = 0;
    IDGTST(code, status);
    if (status == 0) {
        code.resize(static_cast<std::size_t>(std::clamp<int32_t>(code[0], 0, kIdentifierItemWords)));
        IDEVST(code, q.frame, q.frame_type, status);
    }
    if (status != 0) QUERR(2, status, kErrorModule);
}

void frame_of_world(ConstraintQuery& q) {
    q.frame = {0, 0};
    DNTGTS(0, kElementNameAttribute, "/*", 2, q.frame);
    // Clears any error the lookup leaves, so that a later check of the database's error state does
    // not pick it up.
    db_clear_error();
    q.frame_type = kWorldType;
}

// Must run before the frame is read, because the constraint number is taken from the command here
// and held for the evaluation that follows.
void choose_value(ConstraintQuery& q, int32_t step) {
    q.choice = step;
    q.n = TKVALI();
    q.held = true;
}

// Prints what the last evaluation stored, so step 12 or 26 must have run since the value was
// chosen.
void chosen_value(ConstraintQuery& q) {
    const auto direction = [&](int32_t label, bool present, std::span<const float, 3> value) {
        // Complains even after step 21, because here the direction is the very thing the query
        // asked for.
        if (!present) return missing(q, kNoDirection, true);
        line(label, [&] { QADDIR(value, 0); });
    };
    const auto vector = [&](int32_t label, std::size_t k) {
        // Picks the triple for code k: k = 1 prints vectors 3 to 5.
        line(label, [&] { QADPOS(std::span<const float>(q.vectors).subspan(3 * k).first<3>()); });
    };
    switch (q.choice) {
        case 13: return line(kPosition, [&] { QADPOS(q.position); });
        case 14: return direction(kFirstDirection, q.evaluated_first, q.first);
        case 15: return direction(kSecondDirection, q.evaluated_second, q.second);
        case 18: return vector(kFirstCode, 0);
        case 19: return vector(kSecondCode, 1);
        default: return;
    }
}

}  // namespace

// Runs one step of the query, with the steps linked only by the shared state. Text output goes
// from an unpacking (3 for a point, 11 for a plane) to the printing steps. Geometry goes from a
// choice (13 to 15, 18, 19) through a frame (23 or 24) and an evaluation (12 or 26) to step 25.
// Step numbers without a case print the constraint count.
void QROCO(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("router/QROCO");
    ConstraintQuery& q = query_state();
    switch (step) {
        case 2: return kind_line(q);
        case 3: return unpack_point(q);
        case 4:
            // A point placed at an element has no position text of its own. Step 31 prints the
            // element instead.
            if (q.at_element) return missing(q, kByElement);
            return line(kPosition, [&] { add_operand(q.codes[0]); });
        case 5:
            if (!q.has_first) return missing(q, kNoDirection);
            return line(kFirstDirection, [&] { add_operand(q.codes[1]); });
        case 16:
            if (!q.has_second) return missing(q, kNoDirection);
            return line(kSecondDirection, [&] { add_operand(q.codes[2]); });
        case 6: return reference_line(q);
        case 7:
            // Prints the kind without its identifier, and nothing at all for other kinds of
            // reference, where step 6 would still give a heading.
            if (q.after_tag == intersection::kAfter) line(kHeading, [] { QADMSG(kKind106, kQueryModule); });
            return;
        case 8:
        case 17: return;
        case 9:
        case 10:
            if (q.of_element) return missing(q, kByElement);
            // Step 9 prints code 0 and step 10 code 1. Neither exists for a plane taken from an
            // element, which step 20 prints.
            return line(step == 9 ? kFirstCode : kSecondCode, [&] { add_operand(q.codes[step == 9 ? 0 : 1]); });
        case 11: return unpack_plane(q);
        case 12: return evaluate_point(q);
        case 13:
        case 14:
        case 15:
        case 18:
        case 19: return choose_value(q, step);
        case 20:
            if (!q.of_element) return missing(q, kNoPlaneElement);
            return line(kPlaneElement, [&] { add_identifier(q.element); });
        case 21: q.complain = false; return;
        case 22: return line(kHeading, [&] { QADMSG(q.fixed ? kFixed : kNotFixed, kQueryModule); });
        case 23: return frame_of_identifier(q);
        case 24: return frame_of_world(q);
        case 25: return chosen_value(q);
        case 26: return evaluate_plane(q);
        case 27: return line(kHeading, [&] { QADMSG(q.infinite ? kInfinite : kNotInfinite, kQueryModule); });
        case 28:
            // A zero length word marks an absent part, both here and for the offset in step 29.
            if (q.last[0] == 0) return missing(q, kNoLast);
            return line(kLast, [&] { add_identifier(q.last); });
        case 29:
            if (q.offset[0] == 0) return missing(q, kNoValue);
            return line(kValue, [&] { add_expression(q.offset); });
        // Shows the evaluated number from step 26, whereas step 29 shows the text of the
        // expression.
        case 30: return line(kValue, [&] { QADDST(q.value); });
        case 31:
            if (!q.at_element) return missing(q, kNoPointElement);
            return line(kFirstCode, [&] { add_identifier(q.element); });
        default: return count_line();
    }
}

}  // namespace krv
