#pragma once
// What the 3D view events and the pick input modes share: the mode handlers
// of the forms' KRV_ input modes, the decoding of picked segment names and
// pick numbers, the one-line descriptions of a candidate, the p-lines and
// p-points of an element that a selection expression or a qualifier accepts
// and the flashing of exactly those, and the stack of view prompts a pick
// mode appends its description to.
// The decoding, descriptions, candidates and prompts are implemented in
// feedback/; the mode handlers in pick_modes/.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// The input modes' handlers: notification, view, event and, all but
// KRV3PD, the mode's name.
void KRV3PA(int32_t notification, int32_t view, int32_t event, std::string_view mode);
void KRV3PN(int32_t notification, int32_t view, int32_t event, std::string_view mode);
void KRV3PL(int32_t notification, int32_t view, int32_t event, std::string_view mode);
void KRV3P3(int32_t notification, int32_t view, int32_t event, std::string_view mode);
void KRV3PD(int32_t notification, int32_t view, int32_t event);

// ---- Decoding ----------------------------------------------------------------------

// The width of a kind text.
inline constexpr std::size_t kPickKindLength = 30;
// The pick number of a primitive meaning "the element's geometry".
inline constexpr int32_t kGeometryPick = 100;

// The pick kind of a segment name (option "FULL": "ELEMENT", "AXES", "PIN",
// "TUBING", "KORVALAID", "UNKNOWN"; a clash aid's name becomes the two
// words its aid records) or of a pick number (options "RESTRICTED" and
// "DETAILED": "GEOM", "PLINE", "PPOINT", "DPOINT", "UNKNOWN"), blank-padded
// into kind.
void PKDECD(std::span<char> kind, std::span<int32_t, 2> name, std::string_view option);
// The detail kind ("VERTEX", "FACET", "EDGE" or "UNKNOWN") and the view
// cursor shape for it.
void PKDETL(std::span<char> kind, int32_t vertices, int32_t edges, int32_t faces, int32_t& shape);
// The construction aid shown by an aid segment: its kind ("LINE" ...
// "CYLINDER", "UNKNOWN") and aid number (-1 when it is none).
void PKAID(std::span<char> kind, std::span<const int32_t, 2> segment, int32_t& aid_number);

// ---- Descriptions, blank-padded into text with the length used ----------------------

void GTTYPF(std::span<const int32_t, 2> segment, std::span<char> text, int32_t& length);
void GTPPTF(std::span<const int32_t, 2> element, int32_t pick, std::span<char> text, int32_t& length);
// Tests only: false renders every description afresh, the old way, rather
// than keeping the last one while nothing it was made from has changed.
void pick_descriptions_kept(bool on);
void GTPIN(std::span<const int32_t, 2> segment, std::span<char> text, int32_t& length);
void GTPLF(std::span<const int32_t, 2> element, int32_t key, std::span<char> text, int32_t& length);
void GTAID(std::span<const int32_t, 2> segment, std::span<char> text, int32_t& length);

// ---- Qualification -------------------------------------------------------------------

// Whether the qualifier text in the slot of the INPUT array accepts the
// element (slot 4: the aid segment given as the reference); a qualifier that
// fails rejects it and hands back its error object (0 for none).
bool EVQUAL(std::span<const int32_t, 2> reference, int32_t input_array, int32_t slot, int32_t& error_object);

// ---- P-line candidates ----------------------------------------------------------------

inline constexpr int32_t kCandidateRoom = 100;

// The p-lines of the last element evaluated that passed (a shared record).
struct PlineCandidates {
    bool all_accepted = false;
    int32_t count = 0;
    std::array<std::array<int32_t, 2>, kCandidateRoom> references{};
    std::array<int32_t, kCandidateRoom> keys{};
};
PlineCandidates& pline_candidates();

// Evaluates the element's p-lines by the compiled expression (expression
// flag) or by slot 1 of the INPUT array (qualifier flag), or accepts all.
void EVPLIN(std::span<const int32_t, 2> element, bool expression_flag, std::span<const int32_t> expression,
            bool qualifier_flag, int32_t input_array, int32_t& error_object);
// The accepted references when not all are accepted: count in is the room,
// out the number copied.
void GTPLNS(std::span<std::array<int32_t, 2>> references, int32_t& count, bool& all_accepted, bool& truncated);
// The key of a listed p-line of the picked element, 0 when it is not
// listed. The pick number carries the first word of the p-line's
// reference, which is all the segment library tells of a picked primitive;
// the first listed p-line with that word answers.
void GTPKEY(std::span<const int32_t, 2> element, int32_t pick, int32_t& key);
// The key of a listed p-line by its reference; 0 when it is not listed.
void GTPKEY(std::span<const int32_t, 2> pline, int32_t& key);
// Makes exactly the accepted p-lines of the segment visible in its next
// flash; error_object answers a qualification error (0 for none).
void FLPLIN(std::span<const int32_t, 2> segment, bool expression_flag, std::span<const int32_t> expression,
            bool qualifier_flag, int32_t input_array, int32_t& error_object);

// ---- P-point candidates ---------------------------------------------------------------

struct PpointCandidates {
    bool dpoints = false;
    bool all_accepted = true;
    int32_t count = 0;
    std::array<int32_t, kCandidateRoom> numbers{};
};
PpointCandidates& ppoint_candidates();

// Evaluates the element's p-points (its own d-points when it has any) by
// slot 2 of the INPUT array.
void EVPPNT(std::span<const int32_t, 2> element, int32_t input_array, int32_t& error_object);
void GTPPTS(std::span<int32_t> numbers, int32_t& count, bool& all_accepted, bool& dpoints, bool& truncated);
void GTPPNO(int32_t number, bool& accepted);
void FLPPNT(std::span<const int32_t, 2> segment, int32_t input_array, int32_t& error_object);

// ---- View prompts ------------------------------------------------------------------------

// The prompt text's room.
inline constexpr std::size_t kViewPromptLength = 128;
// Saves the view's prompt for the input mode; shows the mode's prompt
// followed by a text; shows the mode's own prompt again; drops the record.
void VWPRMI(int32_t mode, int32_t view);
void VWPRMU(int32_t mode, int32_t view, std::string_view text, int32_t length);
void VWPRMR(int32_t mode, int32_t view);
void VWPRMD(int32_t mode);

}  // namespace krv
