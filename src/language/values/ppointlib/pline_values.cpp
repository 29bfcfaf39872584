// The value of a p-line operand: its position, direction, name, data or an
// attribute of the element with the p-line's key as qualifier.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <vector>

#include "database/access/getattlib/typed_getters.h"
#include "database/access/pline_values.h"
#include "database/access/ppoint_getters.h"
#include "database/dictionary/attlib.h"
#include "geometry/backend/pline_points.h"
#include "language/expressions/element_operands.h"
#include "language/expressions/evaluation_stacks.h"
#include "language/expressions/operand_list.h"
#include "language/expressions/operand_types.h"
#include "language/values/pline_operands.h"
#include "language/values/ppoint_operands.h"
#include "language/values/ppointlib/ppoint_words.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace pline_values {
namespace {

using Reference = std::array<int32_t, 2>;
namespace w = pline_request;

constexpr int32_t kNoPlineData = 220;
constexpr int32_t kNullOrientation = 427;
// Limits both the element name read and the whole text pushed.
constexpr std::size_t kNameRoom = 256;

constexpr int32_t kPlinePosition = name_code("PLPOS");
constexpr int32_t kPlinePositionD = name_code("PLPOSD");
constexpr int32_t kPlineDirection = name_code("PLDIR");
constexpr int32_t kPlineDirectionD = name_code("PLDIRD");
using ppoint_words::kOffsetDirection;
using ppoint_words::kOffsetPosition;
constexpr int32_t kName = name_code("PLID");
constexpr int32_t kDatum = name_code("PLDIS");
constexpr int32_t kFirstElement = name_code("PLSEG");
constexpr int32_t kSecondElement = name_code("PLREF");
constexpr int32_t kKeyText = name_code("PLKEY");
constexpr int32_t kSection = name_code("SCTN");
constexpr int32_t kPointSpine = name_code("POINSP");
constexpr int32_t kLine = name_code("PLIN");
// At the cutback end the two end attributes stand for their cutback forms.
constexpr std::array<std::array<int32_t, 2>, 2> kCutbackAttributes{{
    {name_code("PLST"), name_code("PLSTCU")},
    {name_code("PLEN"), name_code("PLENCU")},
}};

Reference element_of(std::span<const int32_t, kPlineRequestWords> request, std::size_t at) {
    return {request[at], request[at + 1]};
}

// Gives the letters of a name code, one character to a word, as the text stack takes them. A
// negative length counts as empty.
std::vector<int32_t> letters(int32_t code) {
    std::vector<int32_t> text(8, ' ');
    int32_t length = 0;
    HSHTXT(code, text, static_cast<int32_t>(text.size()), length);
    text.resize(static_cast<std::size_t>(std::max(0, length)));
    return text;
}

void push_text(const std::vector<int32_t>& text, int32_t status) {
    EXPUTE(text, static_cast<int32_t>(text.size()), status);
}

// Builds a text such as "Pline NA of " followed by the element's name. If the name cannot be read,
// the text simply ends after "of" and is still pushed with status 0.
void push_name(std::span<const int32_t, kPlineRequestWords> request) {
    const Reference element = element_of(request, w::kElement);
    std::vector<int32_t> text;
    for (const char c : std::string_view("Pline ")) text.push_back(c);
    for (const int32_t c : letters(request[w::kKey])) text.push_back(c);
    for (const char c : std::string_view(" of ")) text.push_back(c);
    std::vector<int32_t> name(kNameRoom);
    int32_t length = 0;
    int32_t status = 0;
    GATTXT(element, request[w::kType], name_code("NAME"), 0, name, length, status);
    // The clamp keeps the iterator range below inside the buffer, and a failed read adds nothing.
    length = status == 0 ? std::clamp<int32_t>(length, 0, static_cast<int32_t>(name.size())) : 0;
    text.insert(text.end(), name.begin(), name.begin() + length);
    // The name alone may fill the room, and the key and fixed words come on top, so the joined
    // text is cut back.
    if (text.size() > kNameRoom) text.resize(kNameRoom);
    push_text(text, 0);
}

// The phrase names the axes X, Y and Z; the back end knows X and Z by the
// codes of XDIR and ZDIR and takes any other code for the p-line's own run.
int32_t back_end_axis(int32_t point_code) {
    // The sign carries OPPOSITE and has to survive the translation: minus X becomes minus XDIR. Y,
    // like any key, is returned unchanged with its sign.
    const int32_t sign = point_code < 0 ? -1 : 1;
    const int32_t code = std::abs(point_code);
    if (code == name_code("X")) return sign * name_code("XDIR");
    if (code == name_code("Z")) return sign * name_code("ZDIR");
    return point_code;
}

// A phrase that asks nothing names the position at its place or the
// direction of its axis; with neither it stands for the p-line's name, as a
// p-point phrase alone stands for its description.
int32_t asked(std::span<const int32_t, kPlineRequestWords> request) {
    // An attribute asked for explicitly wins over anything the phrase named.
    if (request[w::kAttribute] != 0) return request[w::kAttribute];
    switch (request[w::kNamed]) {
        case pline_named::kAxis: return kPlineDirection;
        case pline_named::kPlace: return kPlinePosition;
        default: return kName;
    }
}

// The back end's failure, named by what was asked of which element.
int32_t no_pline_data(std::span<const int32_t, kPlineRequestWords> request, int32_t attribute) {
    // Sets the two message arguments along with the status, so callers use this in place of the
    // back end's own status.
    MRSHSH(1, attribute);
    MRSREF(1, element_of(request, w::kElement));
    return kNoPlineData;
}

// The geometric and data values of the p-line, from the back end.
void push_data(std::span<const int32_t, kPlineRequestWords> request, int32_t attribute) {
    PlinePoint point;
    int32_t status = 0;
    pline_point_of(request, point, status);
    // The datum itself comes from the request, yet the back end is asked first, so that a p-line
    // it cannot find is reported and no distance is returned as if valid.
    if (status != 0) status = no_pline_data(request, attribute);
    if (attribute == kDatum) {
        return EXPURE(std::bit_cast<float>(request[w::kDistance]), current_length_unit(), status);
    }
    const bool first = attribute == kFirstElement;
    const std::array<int32_t, 2>& found = first ? point.element : point.pline;
    const Reference element{found[0], found[1]};
    // The p-line answer is always typed PLIN. For the first element the type follows the starting
    // element: a section gives SCTN, anything else POINSP.
    const int32_t type = !first ? kLine : request[w::kStartType] == kSection ? kSection : kPointSpine;
    EXPUFE(element, type, status);
}

// A value of the element's system in the frame: turned by the rotation (by
// columns), and a point also shifted.
std::array<float, 3> carried(std::span<const float, 12> transform, const std::array<float, 3>& value, bool point) {
    // Column k of the rotation multiplies component k. With no rotation and shift (100,0,0), the
    // point (5,0,0) becomes (105,0,0), but as a direction it stays (5,0,0).
    std::array<float, 3> out{};
    for (std::size_t i = 0; i < 3; ++i) {
        out[i] = point ? transform[9 + i] : 0.0F;
        for (std::size_t k = 0; k < 3; ++k) out[i] += transform[3 * k + i] * value[k];
    }
    return out;
}

// The back end answers in the p-line element's system: the value is carried
// into the frame as the attribute getters carry theirs.
void push_geometry(std::span<const int32_t, kPlineRequestWords> request, int32_t attribute,
                   std::span<const int32_t, 2> frame) {
    namespace at = pline_request;
    const std::span<const int32_t, 2> on(request.data() + at::kElement, 2);
    const std::span<const int32_t, 2> start(request.data() + at::kStartElement, 2);
    const float proportion = std::bit_cast<float>(request[at::kProportion]);
    const float distance = std::bit_cast<float>(request[at::kDistance]);
    const bool from_end = request[at::kFromEnd] != 0;
    const bool spine = request[at::kViaSpine] != 0;
    const int32_t key = request[at::kKey];
    const int32_t mode = request[at::kWhichEnd];
    // An offset position does not count as one here: it is the displacement between two p-lines,
    // so it is turned into the frame but takes no shift.
    const bool position = attribute == kPlinePosition || attribute == kPlinePositionD;
    std::array<float, 3> value{};
    int32_t status = 0;
    if (position) {
        PAPPOS(on, 0, start, false, key, proportion, distance, from_end, mode, spine, value, status);
    } else if (attribute == kPlineDirection || attribute == kPlineDirectionD) {
        // Only this call needs the axis code translated; PLOF below gets the point code as
        // decoded, since there it names the p-line the offset is measured from.
        PLDIR(on, 0, start, false, key, proportion, distance, from_end, mode, spine, back_end_axis(request[at::kPointCode]),
              value, status);
    } else {
        PLOF(on, 0, start, false, key, proportion, distance, from_end, mode, spine, request[at::kPointCode], value, status);
    }
    if (status != 0) status = no_pline_data(request, attribute);
    std::array<float, 12> transform{};
    // Each step runs only while the status is 0, so the first failure is the one that reaches the
    // stack.
    if (status == 0) GATTRC(on, request[at::kType], frame, transform, status);
    if (status == 0) value = carried(transform, value, position);
    if (status == 0 && attribute == kOffsetDirection) {
        // An offset direction is the displacement scaled to length 1: (0,3,4) has length 5 and
        // becomes (0,0.6,0.8). Two p-lines that coincide give length 0 and no direction, hence the
        // error in place of a division by zero.
        const float length = std::hypot(value[0], value[1], value[2]);
        if (length > 0.0F) {
            for (float& c : value) c /= length;
        } else {
            status = kNullOrientation;
        }
    }
    // A failed value is still pushed, as zeros with its status, because the expression expects one
    // entry for the operand.
    if (status != 0) value = {};
    const std::array<int32_t, 3> flags{-1, -1, -1};
    EXPUPE(value, flags, status);
}

// Handles what EXPLNE does not compute itself: the attribute is read from the element with the
// p-line's key as qualifier, and its dictionary type chooses the kind of value pushed.
void push_pline_attribute(std::span<const int32_t, kPlineRequestWords> request, int32_t attribute,
                    std::span<const int32_t, 2> frame, int32_t frame_type) {
    if (request[w::kWhichEnd] == 2) {
        // The loop may go on after a match, since no cutback form appears in the table as a plain
        // one.
        for (const auto& [plain, cutback] : kCutbackAttributes) {
            if (attribute == plain) attribute = cutback;
        }
    }
    int32_t kind = 0;
    int32_t status = 0;
    ATAINT(attribute, name_code("TYPE"), kind, status);
    kind = std::abs(kind);
    // A kind that cannot be pushed falls back to text, so that there is still an entry to carry
    // the status. 153 is used only if the dictionary lookup itself succeeded.
    if (status != 0 || kind < attribute_kind::kInteger || kind > attribute_kind::kOrientation) {
        kind = attribute_kind::kText;
        if (status == 0) status = 153;
    }
    // Positions, directions and orientations take three components, everything else one.
    const bool three = kind == attribute_kind::kPosition || kind == attribute_kind::kDirection ||
                       kind == attribute_kind::kOrientation;
    EXATTE(element_of(request, w::kElement), request[w::kType], attribute, kind, 1, three ? 3 : 1, request[w::kKey], frame,
           frame_type, status);
}

}  // namespace
}  // namespace pline_values

// Proportion and distance are copied as the bit patterns they already are, without conversion.
// Words not set here stay 0, and the axis comes from the caller instead of the request's point
// code.
void pline_arguments_of(std::span<const int32_t, kPlineRequestWords> request, int32_t axis,
                        std::span<int32_t, 9> arguments) {
    namespace at = pline_request;
    namespace to = pline_words;
    std::fill(arguments.begin(), arguments.end(), 0);
    arguments[to::kKey] = request[at::kKey];
    arguments[to::kMode] = request[at::kWhichEnd];
    arguments[to::kFromEnd] = request[at::kFromEnd];
    arguments[to::kProportion] = request[at::kProportion];
    arguments[to::kDistance] = request[at::kDistance];
    arguments[to::kSpine] = request[at::kViaSpine];
    arguments[to::kAxisOrKey] = pline_values::back_end_axis(axis);
}

// Decodes the operand, settles which attribute is meant, notes it in the list and pushes the
// value. Each path pushes exactly one entry, failures included, so the evaluation stacks stay in
// step with the expression.
void EXPLNE(std::span<const int32_t> operand, std::span<const int32_t, 2> frame, int32_t frame_type, int32_t& list) {
    using namespace pline_values;
    const RoutineTrace<kDatabaseAccessFlag, 2> trace("ppointlib/EXPLNE");
    std::array<int32_t, kPlineRequestWords> request{};
    int32_t status = 0;
    PLEVST(operand, request, status);
    // Can be called before the status is checked, because PLEVST fills the request in either case.
    const int32_t attribute = asked(request);
    const Reference element = element_of(request, w::kElement);
    // Comes before the status check, so an operand that fails is listed too. The p-line's name is
    // left out, as it is put together here and is not an attribute being read.
    if (attribute != kName) EXAADD(attribute, element, request[w::kType], list);
    // With no valid request the value cannot be computed; a zero vector takes its place and
    // carries the status.
    if (status != 0) {
        const std::array<float, 3> zero{};
        const std::array<int32_t, 3> flags{};
        return EXPUPE(zero, flags, status);
    }
    if (attribute == kName) return push_name(request);
    if (attribute == kKeyText) return push_text(letters(request[w::kKey]), 0);
    // These three come from the back end as a length or an element, with no frame involved.
    if (attribute == kDatum || attribute == kFirstElement || attribute == kSecondElement) {
        return push_data(request, attribute);
    }
    // These values are vectors and need carrying into the frame, which the getters behind the last
    // call do for the remaining attributes.
    if (attribute == kPlinePosition || attribute == kPlinePositionD || attribute == kPlineDirection || attribute == kPlineDirectionD ||
        attribute == kOffsetPosition || attribute == kOffsetDirection) {
        return push_geometry(request, attribute, frame);
    }
    push_pline_attribute(request, attribute, frame, frame_type);
}

}  // namespace krv
