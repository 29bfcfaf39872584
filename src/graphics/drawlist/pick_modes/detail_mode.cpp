// The detail pick mode "KRV_PICK_DETAIL": a vertex, edge or face of a drawn
// element's graphics (or a p-point or p-line) picked, described while the
// button is held, and delivered with its coordinates in the frame of an
// element the form chooses.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "checks/clash/clash_display.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/element_names.h"
#include "database/changes/frame_transforms.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "geometry/values/mathlib_transforms.h"
#include "graphics/drawlist/pick_modes/pick_modes.h"
#include "graphics/drawlist/pick_services.h"
#include "graphics/drawlist/view_events.h"
#include "language/macro/macro_errors.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "model/catalogue/unit_settings.h"
#include "module/cursor_pick.h"
#include "platform/kandor/toolkit_calls.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/fixed_text.h"
#include "system/text/text_toolkit.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/gadgets/fm3dcanv/view3d_camera.h"
#include "ui/gadgets/view_input_modes.h"
#include "ui/gadgets/view_words.h"

namespace krv {
namespace {

using DetailTrace = RoutineTrace<kGeneralCommandsFlag>;
using Name = std::array<int32_t, 2>;

// Slots 6, 10 and 11 belong to the mode's input data, found through FQVDCB. Slots 10 to 17 in
// KRVDCB belong to the data found through FQVPCB, so the equal numbers 10 and 11 are different
// slots.
constexpr int32_t kDetailKindsSlot = 6;
constexpr int32_t kDetailReferenceSlot = 10;
constexpr int32_t kDetailOptionSlot = 11;
constexpr int32_t kDetailQualifierRoom = 1000;
constexpr std::size_t kDetailPromptRoom = 256;
// The first word of a pin's name less this gives the pin number: word 4 is pin 0, word 6 is pin 2.
constexpr int32_t kDetailFirstPinWord = 4;
constexpr int32_t kDetailAnyClass = 3;
constexpr int32_t kDetailCandidateCursor = 3;
constexpr int32_t kDetailValidCursor = 6;
// A face comes with up to four corners.
constexpr int32_t kFaceCorners = 4;

// What one detail pick of the segment library gives.
struct PickedDetail {
    // Starts as the candidate and is handed to GLPKDT. Callers compare it with the candidate
    // afterwards and refuse the detail when the two differ.
    Name name{};
    int32_t pick = pelvane::kNoPick;
    Name pick_words{pelvane::kNoPick, 0};
    int32_t vertices = 0;
    std::array<float, 3> vertex{};
    int32_t edges = 0;
    // Two end points of three coordinates, one after the other.
    std::array<float, 6> edge{};
    int32_t faces = 0;
    std::array<float, 3 * kFaceCorners> face{};
    std::array<float, 16> matrix{};
};

// Asks the segment library twice at the same cursor point: GLPKDT for the vertex, edge or face,
// then GLPKPR for the pick words that tell a p-point or p-line. Nothing is judged here; KRVDET and
// KRVDDT decide whether the answer counts.
PickedDetail pick_detail(const PickModeEvent& e, const Name& candidate) {
    PickedDetail d;
    d.name = candidate;
    int32_t corners = 0;
    pelvane::GLPKDT(e.view3d, d.name, d.pick, e.x, e.y, d.vertex, d.vertices, d.edge, d.edges, d.face, corners,
                    d.matrix);
    // A triangle's last corner stands for its fourth.
    if (corners > 0) {
        // With three corners, floats 6 to 8 are copied to 9 to 11. With four the loop does not
        // run, and with none the face stays zero and faces stays 0.
        for (int32_t c = corners; c < kFaceCorners; ++c) {
            std::copy_n(d.face.begin() + 3 * (corners - 1), 3, d.face.begin() + 3 * c);
        }
        d.faces = 1;
    }
    // A copy goes to GLPKPR, so d.name keeps the answer of GLPKDT for the callers' comparison.
    Name refined = candidate;
    pelvane::GLPKPR(e.view3d, refined, d.pick_words, e.x, e.y);
    return d;
}

std::string detail_text_of(const PickedDetail& d) {
    std::array<char, kPickKindLength> text{};
    int32_t shape = 0;
    PKDETL(text, d.vertices, d.edges, d.faces, shape);
    return std::string(trim_right(view_of(text)));
}

std::string detail_upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        // Codes above 96 drop by 32, so 'a' (97) becomes 'A' (65). EVQDET passes both of its texts
        // through here, which makes its search blind to case.
        if (c > 96) c = static_cast<char>(c - 32);
    }
    return out;
}

// No input data, no value in the slot and a failed read all give an empty text. EVQDET reads that
// as no restriction, and KRVDTR as no option chosen.
std::string detail_input_text(int32_t mode, int32_t slot) {
    const int32_t input = FQVDCB(mode);
    const int32_t value = input != 0 ? ZEKGET(input, slot) : 0;
    if (value == 0) return {};
    std::vector<int32_t> words(kDetailQualifierRoom);
    int32_t count = 0;
    if (!ZEKGSV(value, words, kDetailQualifierRoom, count)) return {};
    return std::string(words.begin(), words.begin() + std::clamp(count, 0, kDetailQualifierRoom));
}

// Runs a describing routine on a 256 character buffer and keeps the length it reports, clamped so
// that a bad length cannot read outside the buffer.
template <typename Describe>
std::string detail_description(Describe describe) {
    std::array<char, 256> text{};
    int32_t length = 0;
    describe(std::span<char>(text), length);
    return std::string(text.data(), static_cast<std::size_t>(std::clamp<int32_t>(length, 0, 256)));
}

// The description of what the detail belongs to; empty when it is refused.
std::string detail_owner_text(const Name& candidate, const PickedDetail& d) {
    const std::string kind = decoded_pick_kind(candidate, "FULL");
    if (kind == "ELEMENT") {
        const std::string number_kind = decoded_pick_kind(d.pick_words, "DETAILED");
        if (number_kind == "PPOINT" || number_kind == "DPOINT") {
            // The first pick word holds a p-point's number plus one, and a d-point's number with
            // its sign turned: word 5 is p-point 4 or d-point -5. The filter GTPPNO takes the
            // number, while GTPPTF takes the raw word.
            const int32_t number = number_kind == "PPOINT" ? d.pick_words[0] - 1 : -d.pick_words[0];
            bool passes = false;
            GTPPNO(number, passes);
            if (!passes) return {};
            return detail_description([&](std::span<char> t, int32_t& l) { GTPPTF(candidate, d.pick_words[0], t, l); });
        }
        if (number_kind == "PLINE") {
            int32_t key = 0;
            GTPKEY(d.pick_words, key);
            return detail_description([&](std::span<char> t, int32_t& l) { GTPLF(candidate, key, t, l); });
        }
        std::array<char, 121> name{};
        int32_t length = 0;
        int32_t status = 0;
        ELNAMS(candidate, 1, 0, name, length, status);
        // Cleared before the status is looked at, so neither return leaves a kernel error behind
        // from naming the element.
        db_clear_error();
        if (status != 0) return {};
        return std::string(name.data(), static_cast<std::size_t>(std::clamp<int32_t>(length, 0, 121)));
    }
    if (kind == "TUBING") return element_type_text(candidate);
    if (kind == "PIN") return detail_description([&](std::span<char> t, int32_t& l) { GTPIN(candidate, t, l); });
    if (kind == "KORVALAID") return detail_description([&](std::span<char> t, int32_t& l) { GTAID(candidate, t, l); });
    if (kind == "AXES") return "AXES";
    // A kind not handled above has no description, and KRVDET then treats the detail as refused.
    return {};
}

// One state serves every view: the press fills it, the moves update it and the release reads it
// and drops the candidate.
PickModeState& detail_state() {
    static PickModeState state;
    return state;
}

// The candidate cursor is set before KRVDET, which replaces it with the valid cursor when the
// detail passes. KRVDET also has the last word on state.valid, whatever was set here.
void take_detail_candidate(int32_t view, const PickModeEvent& e, PickModeState& state, const Name& picked) {
    state.valid = true;
    state.candidate = picked;
    FLASHE(picked, e.mode, state.pline_error, state.ppoint_error);
    FSGVCU(view, kDetailCandidateCursor);
    KRVDET(view, e, state.candidate, state.valid);
}

// An error from the form's qualification is kept in the state and not shown at once; KRV3PD opens
// it when the button is released.
bool qualified(const Name& picked, const PickModeEvent& e, PickModeState& state) {
    bool accept = true;
    EVQELE(picked, e.mode, false, kDetailAnyClass, accept, state.qualification_error);
    return accept;
}

// A point of the detail in the reference frame and the distance unit, as a
// POSITION whose origin is the reference element.
int32_t detail_position(std::span<const float, 12> transform, std::span<const float> point, const Name& origin,
                        int32_t origin_type) {
    std::array<float, 3> moved{};
    const std::array<float, 3> world{point[0], point[1], point[2]};
    TRAVEC(moved, transform, world);
    // The transform works in millimetres, so the division must follow it; dividing the world point
    // first would leave the transform's offset in the wrong unit.
    if (QDISUN() != kMillimetreUnit) {
        for (float& m : moved) m /= kMillimetresInAnInch;
    }
    const int32_t position = ZEKCV(" ", 1, "POSITION", 8, false);
    const std::array<std::string_view, 3> axes{"EAST", "NORTH", "UP"};
    for (std::size_t i = 0; i < 3; ++i) ZEKSOR(position, axes[i], moved[i]);
    // A null origin is left unset, and the position then carries its three coordinates alone.
    if (origin[0] != 0 || origin[1] != 0) set_data_reference(ZEKGSM(position, "ORIGIN"), origin, origin_type);
    mark_data_set(position);
    return position;
}

// A zero array means the form has no such member and nothing is done. Positions go in at indices
// from 1 in the order given, which is how the form tells edge ends and face corners apart.
void refill_detail_array(int32_t array, std::span<const int32_t> positions) {
    if (array == 0) return;
    ZEKCA(array);
    int32_t index = 1;
    for (const int32_t position : positions) {
        int32_t error = 0;
        ZEKINE(array, index++, position, error);
    }
}

}  // namespace

bool EVQDET(int32_t mode, std::string_view detail_text) {
    const std::string kinds = detail_input_text(mode, kDetailKindsSlot);
    // A text of under two characters, such as a single blank, sets no restriction and lets every
    // detail through.
    if (kinds.size() < 2) return true;
    // This is a search within the whole list, not a comparison of words: "Edge" is found in
    // "VERTEX EDGE". An empty detail text is found in any list.
    return detail_upper(kinds).find(detail_upper(trim_right(detail_text))) != std::string::npos;
}

// Judges the detail under the cursor against the held candidate. The prompt text stays empty
// unless every test passes, and that alone decides between the valid and the candidate cursor. The
// candidate itself is not changed, so a refused detail can become valid on a later move.
void KRVDET(int32_t view, const PickModeEvent& e, std::array<int32_t, 2>& candidate, bool& valid) {
    const DetailTrace trace("krv_feedback/KRVDET");
    valid = false;
    const PickedDetail d = pick_detail(e, candidate);
    std::string prompt;
    // Another name from the library means the cursor is over a different segment, which must not
    // be described as part of the candidate.
    if (d.name == candidate && (d.vertices != 0 || d.edges != 0 || d.faces != 0)) {
        const std::string text = detail_text_of(d);
        if (EVQDET(e.mode, text)) {
            std::string owner = detail_owner_text(candidate, d);
            if (!owner.empty()) {
                // The prompt holds 256 characters and " of " takes 4: a detail text of 6 leaves
                // 246 for the owner. The min keeps the unsigned subtraction from wrapping when the
                // text alone fills the room.
                const std::size_t room = kDetailPromptRoom - std::min(kDetailPromptRoom, text.size() + 4);
                if (owner.size() > room) owner.resize(room);
                prompt = text + " of " + owner;
            }
        }
    }
    if (!prompt.empty()) {
        show_pick_prompt(view, e, prompt);
        FSGVCU(view, kDetailValidCursor);
        valid = true;
    } else {
        restore_pick_prompt(view, e);
        FSGVCU(view, kDetailCandidateCursor);
    }
}

// Picks the detail again at the release point and does not rely on what KRVDET last saw. The
// result is reset first but may be partly filled when false is returned, so it is to be used after
// true alone.
bool KRVDDT(int32_t view, int32_t saved_cursor, const PickModeEvent& e, std::span<const int32_t, 2> picked,
            DetailResult& result) {
    const DetailTrace trace("krv_feedback/KRVDDT");
    result = DetailResult{};
    result.pick.direction = {0.0F, 0.0F, 1.0F};
    pelvane::GLUNIT(result.detail_matrix);
    pelvane::GLUNIT(result.segment_matrix);
    Name candidate{picked[0], picked[1]};
    std::string kind = decoded_pick_kind(candidate, "FULL");
    bool module_aid = false;
    if (kind == "KORVALAID") {
        Name element{};
        AIDPCK(candidate[0], element);
        // An aid that belongs to an element is handled as that element from here on. With a zero
        // first word the aid stands for itself and is named by PKAID below.
        if (element[0] != 0) {
            candidate = {std::abs(element[0]), element[1]};
            kind = "ELEMENT";
        } else {
            module_aid = true;
        }
    }
    const PickedDetail d = pick_detail(e, candidate);
    // The cursor and the flashing are put back before the first test that can refuse, so a refused
    // detail leaves neither behind.
    FSGVCU(view, saved_cursor);
    pelvane::GLUNFL(candidate, pelvane::kNullName);
    if (d.name != candidate || (d.vertices == 0 && d.edges == 0 && d.faces == 0)) return false;
    pelvane::GLGMAT(d.name, pelvane::kNullName, result.segment_matrix);
    result.detail_matrix = d.matrix;
    result.detail_text = detail_text_of(d);
    result.detail_kind = decoded_pick_kind(d.pick_words, "DETAILED");
    // A segment, pick or shape that cannot be told is refused here, before anything goes into the
    // pick part of the result.
    if (result.detail_kind == "UNKNOWN" || kind == "UNKNOWN" || result.detail_text == "UNKNOWN") return false;
    PickResult& r = result.pick;
    r.kind = kind;
    if (result.detail_kind == "PPOINT" || result.detail_kind == "DPOINT" || result.detail_kind == "PLINE") {
        // The same numbering as in the prompt: word 5 gives p-point 4 or d-point -5.
        if (result.detail_kind == "PPOINT") r.number = d.pick_words[0] - 1;
        if (result.detail_kind == "DPOINT") r.number = -d.pick_words[0];
        if (result.detail_kind == "PLINE") {
            int32_t key = 0;
            GTPKEY(d.pick_words, key);
            std::array<int32_t, 32> words{};
            int32_t length = 0;
            if (key != 0) HSHTXT(key, words, 32, length);
            // A p-line without a key, or with a key that has no text, is named by one blank rather
            // than an empty text.
            r.pline_name = length > 0 ? std::string(words.begin(), words.begin() + std::clamp(length, 0, 32)) : " ";
        }
        r.reference = candidate;
    }
    result.vertices = d.vertices;
    result.vertex = d.vertex;
    result.edges = d.edges;
    result.edge = d.edge;
    result.faces = d.faces;
    result.face = d.face;
    // Tested ahead of the kinds, because an aid without an element still has the kind it was
    // decoded with.
    if (module_aid) {
        std::array<char, kPickKindLength> aid{};
        PKAID(aid, candidate, r.number);
        r.aid_name = std::string(trim_right(view_of(aid)));
    } else if (kind == "PIN") {
        r.number = candidate[0] - kDetailFirstPinWord;
    } else if (kind == "ELEMENT" || kind == "TUBING") {
        const DB_StackGuard keep;
        // A tube piece is named by its element with the first word negated, so the sign is removed
        // before going to the element in the database.
        const Name element{std::abs(candidate[0]), std::abs(candidate[1])};
        if (!go_to_reference(element)) {
            db_clear_error();
            // An element that can no longer be reached gives back a null reference, and the caller
            // delivers nothing.
            r.reference = {};
            return false;
        }
        r.type = current_element_type();
        if (kind == "TUBING") {
            // The piece of a branch itself is the head tube; on an element of any other type it is
            // the tube leaving that element.
            r.sub_kind = r.type == kBranchType ? "HEAD" : "LEAVE";
            r.reference = {-element[0], element[1]};
        } else {
            r.reference = element;
        }
    }
    const int32_t height = kandor::UIGTIN(e.widget, widget_property::MAPPED_HEIGHT);
    // The event counts y from the opposite edge to the one GLGPOS expects: in a widget 400 high, y
    // 100 goes in as 300.
    pelvane::GLGPOS(e.view3d, e.x, height - e.y, r.position);
    V3XDIR(view, r.direction);
    return true;
}

// Chooses the frame for the detail's points. The option text is tried first, then the reference in
// the input data, and the world is what remains when neither applies. The transform is written
// even when status is not 0, so callers must look at status before using it.
void KRVDTR(int32_t mode, std::span<const int32_t, 2> reference, std::string_view kind, std::span<float, 12> transform,
            std::array<int32_t, 2>& frame, int32_t& frame_type, int32_t& status) {
    const DetailTrace trace("krv_feedback/KRVDTR");
    status = 0;
    const DB_StackGuard keep;
    const Name element{std::abs(reference[0]), std::abs(reference[1])};
    frame = world_reference();
    frame_type = world_type_code();
    bool chosen = false;
    if (kind == "ELEMENT" || kind == "TUBING") {
        const std::string option = detail_upper(trim_right(detail_input_text(mode, kDetailOptionSlot)));
        // An empty or one character option counts as none, and the reference in the input data is
        // tried instead.
        if (option.size() > 1 && go_to_reference(element)) {
            if (option == "PKITEM") {
                frame = element;
                frame_type = current_element_type();
                chosen = true;
            } else if (option == "PKOWNER") {
                const ElementRef owner = current_owner();
                // An element without a reachable owner does not fail; the search goes on with the
                // input data's reference.
                if (!is_null_reference(owner) && go_to_reference(owner)) {
                    frame = owner;
                    frame_type = current_element_type();
                    chosen = true;
                }
            }
        }
        // A failed move above is no failure of the pick, so its error must not be left for the
        // code that follows.
        db_clear_error();
    }
    if (!chosen) {
        const int32_t input = FQVDCB(mode);
        const int32_t given = input != 0 ? ZEKGET(input, kDetailReferenceSlot) : 0;
        double first = 0;
        double second = 0;
        double type = 0;
        // All three numbers must be readable, otherwise the world stays the frame and status stays
        // 0. They come as doubles and are rounded to whole words.
        if (given != 0 && ZEKGOR(given, "REF1", first) && ZEKGOR(given, "REF2", second) &&
            ZEKGOR(given, "TYPE", type)) {
            const Name named{static_cast<int32_t>(std::lround(first)), static_cast<int32_t>(std::lround(second))};
            if (go_to_reference(named)) {
                frame = named;
                frame_type = static_cast<int32_t>(std::lround(type));
            } else {
                db_clear_error();
                // A reference that was given but cannot be reached is an error, unlike one that
                // was not given.
                status = 1;
            }
        }
    }
    // The segment library gives the detail's points in the world: they go
    // into the chosen element's frame by the inverse of its world transform.
    std::array<float, 12> world{};
    // WSTRAM is given no element, so the frame has to be made the current one first. INTRAM then
    // inverts the matrix in place.
    if (status == 0 && (frame[0] != 0 || frame[1] != 0) && go_to_reference(frame)) {
        WSTRAM(world, status);
        INTRAM(world);
    } else if (status == 0 && (frame[0] != 0 || frame[1] != 0)) {
        status = 1;
    } else {
        // The unit rotation followed by a zero offset: points stay in world coordinates. It is
        // used for a null frame and after a failure.
        world = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    }
    std::copy(world.begin(), world.end(), transform.begin());
    db_clear_error();
}

// Writes the detail into the form's data, with positions in the frame KRVDTR chose. A non-zero
// status keeps KRV3PD from running the form's callback; when the mode has no data, status stays 0
// and the callback still runs.
void KRVDCB(int32_t mode, const DetailResult& result, int32_t& status) {
    const DetailTrace trace("krv_feedback/KRVDCB");
    std::array<float, 12> transform{};
    Name frame{};
    int32_t frame_type = 0;
    KRVDTR(mode, result.pick.reference, result.pick.kind, transform, frame, frame_type, status);
    if (status != 0) return;
    const int32_t data = FQVPCB(mode);
    if (data == 0) return;
    const auto kept_text = [](std::string_view text) {
        const std::string_view t = trim_right(text);
        return t.empty() ? std::string(" ") : std::string(t);
    };
    set_data_text(ZEKGET(data, 10), kept_text(result.detail_kind));
    set_data_text(ZEKGET(data, 11), kept_text(result.detail_text));
    ZEKSRV(ZEKGET(data, 12), result.vertices);
    std::vector<int32_t> points;
    if (result.vertices == 1) points.push_back(detail_position(transform, result.vertex, frame, frame_type));
    refill_detail_array(ZEKGET(data, 13), points);
    ZEKSRV(ZEKGET(data, 14), result.edges);
    points.clear();
    // At most one edge is delivered, as two positions: floats 0 to 2 and floats 3 to 5. With no
    // edge the array is still refilled, from an empty list.
    for (int32_t i = 0; i < result.edges && i < 1; ++i) {
        for (int32_t end = 0; end < 2; ++end) {
            points.push_back(detail_position(transform, std::span<const float>(result.edge).subspan(3 * end, 3), frame,
                                             frame_type));
        }
    }
    refill_detail_array(ZEKGET(data, 15), points);
    ZEKSRV(ZEKGET(data, 16), result.faces);
    points.clear();
    for (int32_t i = 0; i < result.faces && i < 1; ++i) {
        // Four positions are given even for a triangle, whose last corner then appears twice.
        for (int32_t c = 0; c < kFaceCorners; ++c) {
            points.push_back(
                detail_position(transform, std::span<const float>(result.face).subspan(3 * c, 3), frame, frame_type));
        }
    }
    refill_detail_array(ZEKGET(data, 17), points);
}

void KRV3PD(int32_t notification, int32_t view, int32_t event) {
    const DetailTrace trace("krv_feedback/KRV3PD");
    PickModeState& state = detail_state();
    PickModeEvent e;
    if (!pick_mode_frame(notification, view, event, state, e)) return;
    if (event == view_event::kStartMouse) {
        start_pick_press(view, e, state);
        state.candidate = {};
        Name picked{};
        if (segment_under(e, picked) && qualified(picked, e, state)) take_detail_candidate(view, e, state, picked);
        return;
    }
    if (event == view_event::kMoveMouse) {
        // Once a segment is held, moves look for details on it alone. A new segment is not taken
        // until the next press.
        if (state.candidate[0] != 0) {
            Name copy = state.candidate;
            KRVDET(view, e, copy, state.valid);
            return;
        }
        Name picked{};
        if (!segment_under(e, picked)) {
            state.valid = false;
        } else if (qualified(picked, e, state)) {
            take_detail_candidate(view, e, state, picked);
        } else {
            state.valid = false;
        }
        return;
    }
    state.escape_armed = false;
    cursor_pick_record().view = view;
    VWPRMR(e.mode, view);
    VWPRMD(e.mode);
    // An error raised while the candidate was taken blocks the delivery; it is opened further
    // down, after the flashing has ended.
    const bool pending = state.qualification_error != 0 || state.pline_error != 0 || state.ppoint_error != 0;
    if (!pending && state.candidate[0] != 0 && state.valid) {
        DetailResult result;
        if (KRVDDT(view, state.saved_cursor, e, state.candidate, result)) {
            // The general pick data goes in before the detail data, and the callback comes last so
            // that the form finds both filled.
            KRVPCB(e.mode, result.pick);
            int32_t status = 0;
            KRVDCB(e.mode, result, status);
            if (status == 0) FEXVCB(view);
        }
        state.candidate = {};
        return;
    }
    // The release without a delivery: KRVDDT has not run, so the cursor and the flashing are
    // restored here.
    FSGVCU(view, state.saved_cursor);
    if (state.candidate[0] != 0) pelvane::GLUNFL(state.candidate, pelvane::kNullName);
    if (state.qualification_error != 0) ZEKOPE(state.qualification_error);
    // The p-line and p-point errors are shown for a valid candidate alone, while the qualification
    // error above is shown in either case.
    if (state.valid) {
        if (state.pline_error != 0) ZEKOPE(state.pline_error);
        if (state.ppoint_error != 0) ZEKOPE(state.ppoint_error);
    }
    state.candidate = {};
}

}  // namespace krv
