// Reference dimensions of a component or branch end: which of its references
// are dimensioned with which type, and each dimension's point, line, sector
// and label.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "database/access/getattlib/typed_getters.h"
#include "database/access/getattlib_krv/modelling_rows.h"
#include "database/access/ppoint_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/objects/change_query_entries.h"
#include "database/project/mdblib/mdb_names.h"
#include "drawings/isometric/extraction/iso_name_codes.h"
#include "drawings/isometric/extraction/pipe_records.h"
#include "drawings/isometric/extraction/ppoint_geometry.h"
#include "drawings/isometric/extraction/reference_dimensions.h"
#include "drawings/isometric/extraction/transfer_file.h"
#include "drawings/isometric/extraction/transfer_records.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "model/modelling/structures/structure_reads.h"
#include "module/logical_words.h"
#include "runtime/messages/message_routines.h"
#include "system/text/name_codes.h"
#include "system/text/terminal_writer.h"

namespace krv {
namespace reference_dimension_parts {

namespace dim {
inline constexpr int32_t kNone = name_code("NULL");
inline constexpr int32_t kPlain = name_code("POS");
inline constexpr int32_t kEast = name_code("EAST");
inline constexpr int32_t kNorth = name_code("NORT");
inline constexpr int32_t kUp = name_code("ELEV");
inline constexpr int32_t kEastNorth = name_code("EN");
inline constexpr int32_t kEastUp = name_code("EU");
inline constexpr int32_t kNorthUp = name_code("NU");
// Other spellings of POS and NULL; read_type_word turns them into those two, so the rest of the
// code compares with one word for each.
inline constexpr int32_t kPositionWord = name_code("POSI");
inline constexpr int32_t kNulWord = name_code("NUL");
}  // namespace dim

constexpr int32_t kHeadSelector = name_code("HEAD");
constexpr int32_t kTailSelector = name_code("TAIL");
constexpr int32_t kSection = name_code("SCTN");
constexpr int32_t kGenericSection = name_code("GENSEC");
constexpr int32_t kDatum = name_code("DATU");
constexpr int32_t kPosition = name_code("POS");
constexpr int32_t kSectionStart = name_code("POSS");
constexpr int32_t kSectionEnd = name_code("POSE");
constexpr int32_t kLeavePoint = name_code("LEAV");
constexpr int32_t kOrientation = name_code("ORI");
constexpr int32_t kDatumText = name_code("STEX");
constexpr int32_t kNameAttribute = name_code("NAME");
// The owner types at which the climb in dimension_label ends. A datum is one of them, so a
// dimensioned datum ends its own climb at the first step.
constexpr std::array kLabelOwnerTypes{name_code("SBEQ"), name_code("SBFR"), name_code("FRMW"),
                                      name_code("SUBS"), name_code("STRU"), name_code("DRAW"),
                                      name_code("PIPE"), name_code("DATU"), name_code("EQUI")};
constexpr int32_t kUnreachable = 267;
// Message 268 reports a dimension that is still drawn with another line direction; message 269
// reports one that is given up.
constexpr int32_t kAlongOwnAxis = 268;
constexpr int32_t kAlongOwnAxisRefused = 269;
constexpr int32_t kNoLabel = 179;
constexpr int32_t kFromKind = 151;
constexpr int32_t kLineKind = 153;
constexpr int32_t kLabelKind = -37;
// Half of the drawn line, which runs this far to both sides of the dimension point and so is 200
// long.
constexpr float kLineHalfLength = 100.0F;
constexpr std::size_t kDatumTextChars = 121;
constexpr int32_t kReferenceDimensionComparison = 1;

using Vec3 = std::array<float, 3>;

// The reference and type attributes the selector reads.
std::array<int32_t, 2> pair_attributes(int32_t selector) {
    if (selector == kHeadSelector) return {name_code("HDMF"), name_code("HDMT")};
    if (selector == kTailSelector) return {name_code("TDMF"), name_code("TDMT")};
    return {name_code("DMFA"), name_code("DMTY")};
}

// POSI becomes POS, and NUL or 0 becomes NULL, which REFDM treats as no dimension. Other words
// pass through unchanged.
int32_t read_type_word(int32_t word) {
    if (word == dim::kPositionWord) return dim::kPlain;
    if (word == dim::kNulWord || word == 0) return dim::kNone;
    return word;
}

std::array<int32_t, 2> drawing_frame() {
    std::array<int32_t, 2> frame = ISOOPT().axesElement;
    // The world serves as the frame when the options name no axes element.
    if (is_null_reference(frame)) modelling_rows::world_element(frame);
    return frame;
}

// Output counts only when the result is true. Callers start from a zero point or set one on
// failure, and the database error is cleared either way.
bool drawing_position(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, Vec3& out) {
    int32_t status = 0;
    GATPOS(element, type, attribute, 0, drawing_frame(), 0, out, status);
    db_clear_error();
    return status == 0;
}

// The current element's own direction in the drawing frame.
Vec3 to_drawing(const Vec3& own) {
    // The transform belongs to the element that is current now, so the caller must already have
    // gone to the element whose direction is turned.
    std::array<float, 12> transform{};
    IGTRAM(transform);
    Vec3 drawn{};
    for (std::size_t i = 0; i < 3; ++i) {
        // Only the nine turning entries are used; the last three hold the shift, which a direction
        // does not have. The own Z axis (0, 0, 1) therefore comes out as entries 6 to 8.
        drawn[i] = transform[i] * own[0] + transform[3 + i] * own[1] + transform[6 + i] * own[2];
    }
    return drawn;
}

Vec3 unit_between(const Vec3& from, const Vec3& to) {
    Vec3 d{to[0] - from[0], to[1] - from[1], to[2] - from[2]};
    const float length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    // Two equal points give the zero vector instead of a division by zero; direction_sector then
    // returns 0 for it.
    if (length > 0.0F) {
        for (float& c : d) c /= length;
    }
    return d;
}

// The direction of the dimensioned element, with the current element on it.
Vec3 dimension_direction(std::span<const int32_t, 2> element, int32_t type, const Vec3& point) {
    if (type == kSection) {
        Vec3 start{};
        Vec3 end{};
        drawing_position(element, type, kSectionStart, start);
        drawing_position(element, type, kSectionEnd, end);
        return unit_between(start, end);
    }
    if (IPCOMP(type) != 0) {
        int32_t leave = 0;
        read_integer(kLeavePoint, leave);
        Vec3 own{};
        int32_t status = 0;
        GTPDIR(element, type, leave, own, status);
        db_clear_error();
        return to_drawing(own);
    }
    std::array<float, 9> matrix{};
    int32_t status = 0;
    // Only the status is used, to learn whether the element has an orientation at all; the
    // direction itself comes from to_drawing.
    GTDORI(kOrientation, matrix, status);
    db_clear_error();
    const Vec3 third = to_drawing({0.0F, 0.0F, 1.0F});
    if (status == 0) return third;
    const std::vector<std::array<int32_t, 2>> members = structures::members_of(element);
    if (!members.empty()) {
        Vec3 member_point{};
        if (drawing_position(members.front(), 0, kPosition, member_point)) return unit_between(point, member_point);
        if (drawing_position(members.back(), 0, kPosition, member_point)) return unit_between(member_point, point);
    }
    return third;
}

// 3 +X, 4 -X, 1 +Y, 2 -Y, 5 +Z, 6 -Z when exactly along an axis, else 0.
int32_t direction_sector(const Vec3& d) {
    static constexpr std::array<std::array<int32_t, 2>, 3> kSectors{{{3, 4}, {1, 2}, {5, 6}}};
    for (std::size_t axis = 0; axis < 3; ++axis) {
        // The test is exact, so it relies on REFDAT having first rounded nearly whole components
        // to 0, 1 or -1. For (0, -1, 0) the axis is 1 and the sign negative, which gives 2.
        const bool along = std::fabs(d[axis]) == 1.0F && d[(axis + 1) % 3] == 0.0F && d[(axis + 2) % 3] == 0.0F;
        if (along) return kSectors[axis][d[axis] > 0.0F ? 0 : 1];
    }
    return 0;
}

// A distance measured along an axis to a line that runs along the same axis has no fixed end. The
// types that cover two axes, and the plain type, do not count here.
bool sector_along_own_axis(int32_t type, int32_t sector) {
    if (type == dim::kEast) return sector == 3 || sector == 4;
    if (type == dim::kNorth) return sector == 1 || sector == 2;
    if (type == dim::kUp) return sector == 5 || sector == 6;
    return false;
}

// The label and the four characters may come from different elements. The holder is the one that
// gave the label, while reached tells whether an owner of a label type was found.
struct DimensionLabel {
    bool reached = false;
    std::string label;
    std::string text = "    ";
    std::array<int32_t, 2> holder{};
    int32_t holderType = 0;
};

std::string datum_text(std::span<const int32_t, 2> element) {
    std::vector<int32_t> words(kDatumTextChars, 0);
    int32_t length = 0;
    int32_t status = 0;
    GATTXT(element, kDatum, kDatumText, 0, words, length, status);
    db_clear_error();
    std::string text;
    if (status != 0) return text;
    // Each word carries one character, and the reported length is held to the buffer.
    for (int32_t i = 0; i < std::clamp(length, int32_t{0}, static_cast<int32_t>(words.size())); ++i) {
        text.push_back(static_cast<char>(words[static_cast<std::size_t>(i)]));
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    // A text of blanks only comes back empty, so that dimension_label falls back on the name.
    return text;
}

// Up from the element to the first owner of one of the label types: the
// first name (a datum's text when it has one) and that owner's four
// characters.
DimensionLabel dimension_label(std::span<const int32_t, 2> element) {
    // For an element named /N1 below equipment named /E1 the label is N1, the holder is the lower
    // element, and the four characters come from the equipment.
    DimensionLabel found;
    const DB_StackGuard keep;
    if (!go_to_reference(element)) return found;
    // The limit ends the climb even if the owners never lead to a label type or a null reference.
    for (int32_t step = 0; step < kMaxOwnerSteps; ++step) {
        const ElementRef here = current_reference();
        const int32_t type = current_element_type();
        // The lowest label found stays: owners further up are still visited for the four
        // characters, but their names are no longer read.
        if (found.label.empty()) {
            std::string text = type == kDatum ? datum_text(here) : std::string();
            if (text.empty()) {
                std::string name;
                MDDECO(here, name);
                db_clear_error();
                // Only a name that begins with a slash counts, and it is kept without the slash.
                // Other texts returned for an element are passed over and the climb goes on.
                if (!name.empty() && name.front() == '/') text = name.substr(1);
            }
            if (!text.empty()) {
                found.label = text;
                found.holder = here;
                found.holderType = type;
            }
        }
        if (std::find(kLabelOwnerTypes.begin(), kLabelOwnerTypes.end(), type) != kLabelOwnerTypes.end()) {
            std::array<char, 5> text{};
            int32_t characters = static_cast<int32_t>(text.size());
            DGETS(iso_names::kSymbolKeyText, text, characters);
            if (db_last_error() == 0) {
                for (std::size_t i = 0; i < 4; ++i) {
                    // A short or ended text is filled up with blanks, so that AB becomes AB and
                    // two blanks and the result always has four characters.
                    found.text[i] = i < static_cast<std::size_t>(std::max(characters, int32_t{0})) && text[i] != '\0'
                                        ? text[i]
                                        : ' ';
                }
            }
            db_clear_error();
            found.reached = true;
            return found;
        }
        const ElementRef owner = current_owner();
        // Leaving here keeps reached false even when a label was found on the way, and REFDAT then
        // gives up the dimension.
        if (is_null_reference(owner) || !go_to_reference(owner)) break;
    }
    db_clear_error();
    return found;
}

void report_element(int32_t number, std::span<const int32_t, 2> element) {
    // The reference must be in place before the message that shows it is raised.
    MRSREF(1, element);
    MSGERR(number);
}

void debug_pair(std::span<const int32_t, 4> references, std::span<const int32_t, 2> types) {
    if (iso_shared().debugLevel <= 0) return;
    std::string line = "References: ";
    for (std::size_t k = 0; k < 2; ++k) {
        // Each reference is shown as its two numbers, for example =12/345.
        line += "=" + std::to_string(references[2 * k]) + "/" + std::to_string(references[2 * k + 1]) + " ";
    }
    TTYTRL(line);
    line = "Types: ";
    for (int32_t type : types) {
        std::array<int32_t, 6> text{};
        int32_t length = 0;
        HSHTXT(type, text, static_cast<int32_t>(text.size()), length);
        for (int32_t i = 0; i < std::clamp(length, int32_t{0}, int32_t{6}); ++i) {
            line.push_back(static_cast<char>(text[static_cast<std::size_t>(i)]));
        }
        line += " ";
    }
    TTYTRL(line);
}

// The order of the two types does not matter. A pair that is not two different single axes gives
// 0, for which REFDM draws nothing.
int32_t combined_type(int32_t a, int32_t b) {
    const auto is = [&](int32_t x, int32_t y) { return (a == x && b == y) || (a == y && b == x); };
    if (is(dim::kEast, dim::kNorth)) return dim::kEastNorth;
    if (is(dim::kEast, dim::kUp)) return dim::kEastUp;
    if (is(dim::kNorth, dim::kUp)) return dim::kNorthUp;
    return 0;
}

}  // namespace reference_dimension_parts

void REFDM(int32_t selector, IsoPoint position, int32_t word) {
    using namespace reference_dimension_parts;
    // No reference dimensions are made while the equipment trim flag is on.
    if (is_true_word(iso_shared().equipmentTrim)) return;
    const std::array<int32_t, 2> attributes = pair_attributes(selector);
    std::array<int32_t, 4> references{};
    int32_t count = 2;
    DGETFA(attributes[0], references, count);
    if (db_last_error() != 0 || count < 1) {
        db_clear_error();
        return;
    }
    // With one reference only, the second is made null, so that the tests below leave it out.
    if (count < 2) {
        references[2] = 0;
        references[3] = 0;
    }
    // Preset to no dimension; a missing second type is set the same way below.
    std::array<int32_t, 2> types{dim::kNone, dim::kNone};
    int32_t type_count = 0;
    int32_t status = 0;
    GATWRH(current_reference(), current_element_type(), attributes[1], 0, 0, 0, types, type_count, status);
    db_clear_error();
    if (status != 0 || type_count < 1) return;
    if (type_count < 2) types[1] = dim::kNone;
    const std::array<int32_t, 2> first{references[0], references[1]};
    const std::array<int32_t, 2> second{references[2], references[3]};
    // With no reference at all there is nothing to dimension, so the types are not looked at.
    if (is_null_reference(first) && is_null_reference(second)) return;
    for (int32_t& type : types) type = read_type_word(type);
    debug_pair(references, types);

    const auto each = [&] {
        if (!is_null_reference(first) && types[0] != dim::kNone) REFDAT(first, types[0], position, word);
        if (!is_null_reference(second) && types[1] != dim::kNone) REFDAT(second, types[1], position, word);
    };
    // Two different elements get a dimension each. The same element with only one type set also
    // goes this way, and the null type is then skipped.
    if (first != second || types[0] == dim::kNone || types[1] == dim::kNone) {
        each();
        return;
    }
    // Both types are for the same element, so they become one dimension. POS already covers all
    // axes and wins over the other type, and two equal types are drawn once.
    if (types[0] == dim::kPlain || types[1] == dim::kPlain || types[0] == types[1]) {
        REFDAT(first, types[1] == dim::kPlain ? dim::kPlain : types[0], position, word);
        return;
    }
    // Two single axes merge into a pair, such as EAST and NORT into EN, so one dimension shows
    // both.
    const int32_t combined = combined_type(types[0], types[1]);
    if (combined != 0) REFDAT(first, combined, position, word);
}

void REFDAT(std::span<const int32_t, 2> element, int32_t dimension_type, IsoPoint position, int32_t word) {
    using namespace reference_dimension_parts;
    const DB_StackGuard keep;
    if (!go_to_reference(element)) {
        db_clear_error();
        report_element(kUnreachable, element);
        return;
    }
    const int32_t type = current_element_type();
    Vec3 own{};
    // A position that cannot be read is taken as the origin, and the dimension is still made.
    if (!drawing_position(element, type, type == kSection ? kSectionStart : kPosition, own)) own = {};
    Vec3 point = own;
    // Takes the component's coordinate on each axis that is not measured, so the dimension runs
    // only along the wanted ones. With the component at (100, 200, 300) and the element at (500,
    // 600, 700), EAST gives (500, 200, 300) and EN gives (500, 600, 300). The plain type keeps the
    // element's own point.
    const auto take_from_component = [&](std::size_t axis) { point[axis] = position[axis]; };
    if (dimension_type == dim::kEast) {
        take_from_component(1);
        take_from_component(2);
    } else if (dimension_type == dim::kNorth) {
        take_from_component(0);
        take_from_component(2);
    } else if (dimension_type == dim::kUp) {
        take_from_component(0);
        take_from_component(1);
    } else if (dimension_type == dim::kEastNorth) {
        take_from_component(2);
    } else if (dimension_type == dim::kEastUp) {
        take_from_component(1);
    } else if (dimension_type == dim::kNorthUp) {
        take_from_component(0);
    }

    // Uses the element's real position, not the point shifted above, because the direction may be
    // taken from it to a member.
    Vec3 direction = dimension_direction(element, type, own);
    // Rounding error is removed here so that a direction along an axis passes the exact test in
    // direction_sector.
    for (float& c : direction) {
        if (std::fabs(c) < 0.000001F) c = 0.0F;
        if (c > 0.999999F) c = 1.0F;
        if (c < -0.999999F) c = -1.0F;
    }
    int32_t sector = direction_sector(direction);
    Vec3 line_start{};
    Vec3 line_end{};
    // A skew line has no sector, so it is given by two ends instead. Point (500, 600, 0) with
    // direction (0.6, 0.8, 0) gives (440, 520, 0) and (560, 680, 0). For a line along an axis both
    // ends stay zero and the sector describes it.
    if (sector == 0) {
        for (std::size_t i = 0; i < 3; ++i) {
            line_start[i] = point[i] - kLineHalfLength * direction[i];
            line_end[i] = point[i] + kLineHalfLength * direction[i];
        }
    }
    if (sector_along_own_axis(dimension_type, sector)) {
        // Sections and piping components have a fixed run, so no other line direction is put in
        // its place and the dimension is dropped.
        if (type == kSection || type == kGenericSection || IPCOMP(type) != 0) {
            report_element(kAlongOwnAxisRefused, element);
            return;
        }
        report_element(kAlongOwnAxis, element);
        // The replacement lies across the measured axis: +Y for a height, +Z for an east or north
        // dimension.
        sector = dimension_type == dim::kUp ? 1 : 5;
    }

    // Found before the first record is written, so a label owner that cannot be reached leaves no
    // half-written dimension behind.
    const DimensionLabel label = dimension_label(element);
    if (!label.reached) {
        report_element(kUnreachable, element);
        return;
    }
    // A missing label is only reported; the records below are still written, with an empty text.
    if (label.label.empty()) report_element(kNoLabel, element);

    // The four records make up one dimension and are written in this order: the component's point,
    // the dimension from it to the measured point, the line with its sector and four characters,
    // and the label text.
    DIMREC(position, word, pack_key("REFD"), 0);
    RDMREC(kFromKind, position, point, 0, pack_key("REFD"));
    RDMREC(kLineKind, line_start, line_end, sector, pack_key(label.text));
    TXTREC(kLabelKind, label.label, kPipeSection);
    // The extra record depends on the comparison option and on what CSEATM answers for the element
    // that gave the label. A datum is asked about its text attribute, other elements about their
    // name.
    if (ISOOPT().IOPT[88] == kReferenceDimensionComparison && !is_null_reference(label.holder) &&
        CSEATM(label.holder, label.holderType, label.holderType == kDatum ? kDatumText : kNameAttribute, 0)) {
        HIGREC();
    }
    db_clear_error();
}

}  // namespace krv
