/*
 * Builds one text about what a branch end connects to and writes it as a single transfer record.
 * CNTREC reads flag bits: 2 asks for the drawing name, 1 for the pipe name and 4 for the
 * connection details, and the parts are joined in that order. For the details, connection_details
 * first checks that the own branch ends in a weld at the end point, then connected_stand_in picks
 * the element whose texts and specification are used. The helpers move the shared current element
 * inside DB_StackGuard scopes and clear the database error state, so a failed read reaches the
 * callers as an empty or zero result.
 */
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "drawings/isometric/extraction/attribute_values.h"
#include "drawings/isometric/extraction/branch_walk.h"
#include "drawings/isometric/extraction/component_texts.h"
#include "model/modelling/structures/structure_reads.h"
#include "drawings/isometric/extraction/element_names.h"
#include "drawings/isometric/extraction/iso_name_codes.h"
#include "drawings/isometric/extraction/name_texts.h"
#include "drawings/isometric/extraction/transfer_file.h"
#include "drawings/isometric/extraction/transfer_texts.h"
#include "drawings/isometric/extraction/walk_words.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/options/iso_option_indices.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "model/catalogue/bolting.h"
#include "module/logical_words.h"
#include "runtime/messages/message_routines.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kConnectionTextKind = -30;
// Reported when the drawing reference was read but yields no name. The next number covers both a
// missing owner and a reference that could not be read.
constexpr int32_t kNoDrawingName = 522;
constexpr int32_t kNoOwnPipe = 523;
constexpr int32_t kDrawingReference = name_code("DRRF");
constexpr int32_t kPipeWordText = 288;
constexpr int32_t kSpecWordText = 232;
constexpr int32_t kBoreWordText = 207;
constexpr int32_t kInchText = 237;
constexpr int32_t kMillimetreUnits = 2;
// Indexed by text style minus one, so styles 1 to 3 pick the first to third attribute. The
// material list below works the same way.
constexpr std::array kDrawingTextAttributes{name_code("DTXR"), name_code("DTXS"), name_code("DTXT")};
constexpr std::array kMaterialTextAttributes{name_code("MTXX"), name_code("MTXY"), name_code("MTXZ")};

using Ref = std::array<int32_t, 2>;

void no_pipe_message(int32_t attribute) {
    // During a bolt run the message is suppressed; the caller's fallback still takes place.
    if (is_true_word(iso_shared().boltRun)) return;
    MRSREF(1, current_reference());
    MRSHSH(1, attribute);
    MSGERR(kNoOwnPipe);
}

// Gives the position of a numbered point of the element, measured against the axes element of the
// options. An empty result means that the element could not be reached or the position could not
// be read, so callers must test it before comparing.
std::optional<std::array<float, 3>> ppoint_position(const Ref& element, int32_t ppoint) {
    std::array<float, 3> position{};
    int32_t status = 0;
    int32_t type = 0;
    {
        // The scope ends before GATPOS, which gets the element and its type as arguments and needs
        // no current element set for it here.
        const DB_StackGuard keep;
        if (!go_to_reference(element)) return std::nullopt;
        type = current_element_type();
    }
    GATPOS(element, type, name_code("PPOS"), ppoint, ISOOPT().axesElement, 0, position, status);
    // The outcome is already held in status, so the error state can be cleared before the test
    // without losing it.
    db_clear_error();
    if (status != 0) return std::nullopt;
    return position;
}

Ref reference_at(const Ref& element, int32_t attribute) {
    const DB_StackGuard keep;
    Ref reference{};
    // A failed move or read gives the null reference, even if the read had partly filled the
    // value. Callers compare with Ref{} to detect this.
    if (!go_to_reference(element) || !read_reference(attribute, reference)) reference = {};
    db_clear_error();
    return reference;
}

int32_t integer_of(const Ref& element, int32_t attribute) {
    const DB_StackGuard keep;
    int32_t value = 0;
    // Failure gives 0, which a caller cannot tell from a stored 0. When used as a point number, it
    // is passed on as point 0.
    if (!go_to_reference(element) || !read_integer(attribute, value)) value = 0;
    db_clear_error();
    return value;
}

int32_t type_of(const Ref& element) {
    const DB_StackGuard keep;
    // Type 0 stands for an element that could not be reached; it matches none of the types tested
    // for below.
    const int32_t type = go_to_reference(element) ? current_element_type() : 0;
    db_clear_error();
    return type;
}

// The first or last member of the branch.
Ref end_member(const Ref& branch, bool first) {
    const std::vector<Ref> members = structures::members_of(branch);
    // A branch without members gives the null reference, which both callers test before using the
    // member.
    if (members.empty()) return {};
    return first ? members.front() : members.back();
}

std::string stand_in_text(const Ref& element, int32_t type, int32_t attribute) {
    std::array<int32_t, 256> words{};
    int32_t length = 0;
    int32_t status = 0;
    GATTXT(element, type, attribute, 0, words, length, status);
    db_clear_error();
    std::string text;
    if (status != 0) return text;
    // Each word carries one character. The count is capped at the buffer size, so a reported
    // length of 300 still gives at most 256 characters.
    for (int32_t k = 0; k < std::min(length, int32_t{256}); ++k) text.push_back(static_cast<char>(words[static_cast<std::size_t>(k)]));
    return text;
}

// The element that stands for the connection at the end point: the
// connected branch's end member or its tube specification, or the element
// itself, in place of which a tube-like end or a tee's or cross's branch
// takes the tube specification of its own branch.
struct Standing {
    Ref element{};
    int32_t type = 0;
    bool found = false;
};

// Chooses the element whose texts describe the connection. For a connected branch it finds which
// end refers back to own_branch at end_point; any other element stands for itself unless its type,
// symbol key and connected point make it tube-like. With found left false, the caller writes no
// details at all.
Standing connected_stand_in(const Ref& connected, const Ref& own_branch, IsoPoint end_point) {
    Standing standing;
    const int32_t type = type_of(connected);
    if (type == iso_names::kBranch) {
        const Ref head = reference_at(connected, iso_names::kHeadReference);
        const Ref tail = reference_at(connected, iso_names::kTailReference);
        const auto end_at = [&](bool at_head) {
            std::array<float, 3> position{};
            int32_t status = 0;
            GATPOS(connected, type, at_head ? name_code("HPOS") : name_code("TPOS"), 0, ISOOPT().axesElement, 0, position, status);
            db_clear_error();
            // An end counts only if its position can be read and coincides with the point, since a
            // reference back to the own branch does not by itself show where the two meet.
            return status == 0 && SAMPOS(position, end_point);
        };
        const bool head_ok = head == own_branch && end_at(true);
        const bool tail_ok = tail == own_branch && end_at(false);
        // Equal values mean that neither end matches or that both do. Both happens when head and
        // tail refer to the own branch at the same point, and then no single end can be chosen.
        if (head_ok == tail_ok) return standing;
        const Ref member = end_member(connected, head_ok);
        // The end member is asked for its outward point: the arrive point at the head, the leave
        // point at the tail. A branch without members skips both reads and goes on to the tube
        // case.
        const int32_t ppoint = member == Ref{} ? 0 : integer_of(member, head_ok ? name_code("ARRI") : name_code("LEAV"));
        const auto position = member == Ref{} ? std::nullopt : ppoint_position(member, ppoint);
        // A member that reaches the end point stands for the connection. If it stops short, or
        // there is none, tube fills the gap and its specification component is taken instead.
        if (position && SAMPOS(*position, end_point)) {
            standing.element = member;
            standing.type = type_of(member);
        } else {
            const DB_StackGuard keep;
            // CONTUB is given no branch, just the end wanted, so the connected branch has to be
            // the current element first.
            go_to_reference(connected);
            CONTUB(head_ok, standing.element);
            standing.type = iso_names::kSpecComponent;
        }
        standing.found = true;
        return standing;
    }
    standing.element = connected;
    standing.type = type;
    standing.found = true;
    // Remains 0 if no point of the tee or cross lies at the end point, which then rules out the
    // tube cases for those two types.
    int32_t ppoint = 0;
    if (type == name_code("TEE") || type == name_code("CROS")) {
        const int32_t last = type == name_code("TEE") ? 3 : 4;
        // Stops at the first point that coincides. A tee is searched over points 1 to 3 and a
        // cross over 1 to 4.
        for (int32_t p = 1; p <= last && ppoint == 0; ++p) {
            if (const auto position = ppoint_position(connected, p); position && SAMPOS(*position, end_point)) ppoint = p;
        }
    }
    if (type == name_code("BEND") || type == name_code("FTUB") || type == name_code("TEE") || type == name_code("CROS")) {
        const Ref specification = reference_at(connected, iso_names::kSpecReference);
        const Ref catalogue = reference_at(specification, name_code("DETA"));
        // The symbol key is reached in two steps, from the element to its specification component
        // and from there to its detail. A missing detail or an empty text becomes four blanks,
        // which match none of the keys below.
        std::string key = catalogue == Ref{} ? "    " : stand_in_text(catalogue, type_of(catalogue), name_code("SKEY"));
        if (key.empty()) key = "    ";
        bool tube = false;
        // For a tee just the branch point 3 counts, and only with one of these keys: "TESO" met at
        // point 3 gives tube, while the same tee met at point 1 stands for itself.
        if (type == name_code("TEE")) tube = ppoint == 3 && (key == "TESO" || key == "TERF" || key == "TPUL");
        // The cross has two branch points, 3 and 4, hence the comparison with 2.
        if (type == name_code("CROS")) tube = ppoint > 2 && (key == "CRSO" || key == "CRRF");
        if (type == name_code("FTUB")) tube = key == "TUBE";
        if (type == name_code("BEND")) {
            // Bends qualify by a "BU" or "PB" prefix, by "MIPL", or by L, a digit from 1 to 9 and
            // "PL". So "L3PL" matches, but "L0PL" and "L12PL" do not.
            tube = key.rfind("BU", 0) == 0 || key.rfind("PB", 0) == 0 || key == "MIPL" ||
                   (key.size() == 4 && key[0] == 'L' && key[1] >= '1' && key[1] <= '9' && key.substr(2) == "PL");
        }
        if (tube) {
            const DB_StackGuard keep;
            if (go_to_reference(connected)) {
                int32_t status = 0;
                CLIMB(iso_names::kBranch, status);
                CONTUB(true, standing.element);
            }
            db_clear_error();
            // The type must change along with the element, because the caller uses it both to read
            // texts and to decide where the climb to the specification starts.
            standing.type = iso_names::kSpecComponent;
        }
    }
    return standing;
}

// Formats the bore as a part opened by " $" and closed by the bore word. The written flag tells
// the caller whether the specification can continue this part or must open its own; a bore of zero
// or less gives no part.
std::string bore_part(float bore, bool& written) {
    written = false;
    if (bore <= 0.0F) return {};
    written = true;
    // The bore is turned into a nominal integer first. In millimetre units a result of 100 is
    // written as " $100 " plus the bore word; otherwise the integer goes through the inch
    // formatting.
    const int32_t word = NOMBOR(bore);
    std::string text;
    if (ISOOPT().IOPT[iso_opt::kOutputUnits] == kMillimetreUnits) {
        text = " $" + std::to_string(word);
    } else {
        // Whole inches, then the fraction after "." ("2.1/2"), or the
        // fraction alone ("1/2").
        text = " $" + inch_fraction_text(word) + iso_sheet_text(kInchText);
    }
    return text + " " + iso_sheet_text(kBoreWordText);
}

// The connection details at the own branch's end: the texts, bore and
// specification of what stands for the connected element.
std::string connection_details(const Ref& connected, const Ref& own_branch) {
    const IsoWalkWords& walk = iso_walk();
    const IsoSharedRecord& shared = iso_shared();
    const bool at_end = is_true_word(walk.endOfBranch);
    const bool backward = is_true_word(shared.walkBackward);
    const std::array<float, 3> end_point = at_end ? walk.farEndPos : walk.walkPos;
    // Head and tail follow from the walk's direction. The start of a forward walk and the far end
    // of a backward walk are both the head; the other two combinations are the tail.
    const bool head = (at_end && backward) || (!at_end && !backward);
    const Ref member = end_member(own_branch, head);
    // Details are given just for a branch whose last member on this side is a weld. The position
    // test below further requires that weld to lie exactly at the end being described, within what
    // SAMPOS accepts.
    if (member == Ref{} || type_of(member) != iso_names::kWeld) return {};
    const int32_t ppoint = integer_of(member, head ? name_code("ARRI") : name_code("LEAV"));
    const auto position = ppoint_position(member, ppoint);
    if (!position || !SAMPOS(*position, end_point)) return {};
    float bore = 0.0F;
    {
        int32_t status = 0;
        GATREQ(member, iso_names::kWeld, name_code("PBOR"), ppoint, bore, status);
        db_clear_error();
        // An unreadable bore is treated as 0, so bore_part leaves it out while the other parts are
        // still written.
        if (status != 0) bore = 0.0F;
    }
    const Standing standing = connected_stand_in(connected, own_branch, end_point);
    if (!standing.found) return {};
    const IsoOptions& options = ISOOPT();
    std::string text;
    const auto style_text = [&](const auto& attributes, int32_t style) {
        if (style < 1 || style > 3 || standing.element == Ref{}) return;
        const std::string value =
            stand_in_text(standing.element, standing.type, attributes[static_cast<std::size_t>(style - 1)]);
        if (!value.empty()) text += " $" + value;
    };
    if (is_true_word(options.drawingTextOn)) style_text(kDrawingTextAttributes, options.drawingTextStyle);
    if (options.itemCodeModes[0] != 0) style_text(kMaterialTextAttributes, options.materialTextStyle);
    bool bore_written = false;
    text += bore_part(bore, bore_written);
    const Ref specification_of = standing.type == iso_names::kSpecComponent
                                     ? standing.element
                                     : reference_at(standing.element, iso_names::kSpecReference);
    Ref specification{};
    {
        const DB_StackGuard keep;
        int32_t status = 0;
        if (specification_of != Ref{} && go_to_reference(specification_of)) {
            CLIMB(iso_names::kSpecification, status);
            if (status == 0) specification = current_reference();
        }
        db_clear_error();
    }
    std::string name;
    bool found = false;
    if (specification != Ref{}) DNAMER(specification, true, false, name, found);
    // With a bore written, the specification joins that part after a comma; without one, it opens
    // a part of its own with " $".
    if (found) text += (bore_written ? ", " : " $") + iso_sheet_text(kSpecWordText) + " " + name;
    return text;
}

}  // namespace

// Writes the record for one branch end. The flags parameter is changed on the way: a drawing name
// that cannot be had is replaced by the pipe name, so flags 6 becomes 5 and the details are still
// added.
void CNTREC(int32_t flags, std::span<const int32_t, 2> connected, std::span<const int32_t, 2> own_end) {
    const IsoSharedRecord& shared = iso_shared();
    const bool single = is_true_word(shared.singleBranch);
    Ref pipe{};
    {
        const DB_StackGuard keep;
        int32_t status = 0;
        // In single-branch mode the branch takes the pipe's place, both as the holder of the
        // drawing reference and as the source of the name.
        CLIMB(single ? iso_names::kBranch : iso_names::kPipe, status);
        if (status == 0) pipe = current_reference();
        db_clear_error();
    }
    std::string text;
    if (pipe == Ref{}) {
        no_pipe_message(kDrawingReference);
        // Without an owner the pipe name is skipped as well, since that step needs a non-null
        // pipe. The connection details can still follow, as they start from own_end.
        if ((flags & 2) != 0) flags = (flags & ~2) | 1;
    } else if ((flags & 2) != 0) {
        Ref named{};
        bool read = false;
        {
            const DB_StackGuard keep;
            read = go_to_reference(pipe) && read_reference(kDrawingReference, named);
            db_clear_error();
        }
        bool found = false;
        if (read) DNAMER(named, true, false, text, found);
        // Two cases share the fallback, an unreadable reference and a reference without a name;
        // they differ just in the message number.
        if (!read || !found) {
            if (!is_true_word(shared.boltRun)) {
                MRSREF(1, current_reference());
                MRSHSH(1, kDrawingReference);
                MSGERR(read ? kNoDrawingName : kNoOwnPipe);
            }
            flags = (flags & ~2) | 1;
            // Drops whatever DNAMER may have left in the text, so that nothing but the pipe name
            // stands there.
            text.clear();
        }
    }
    if ((flags & 1) != 0 && pipe != Ref{}) {
        Ref named_pipe = pipe;
        // In system mode a single branch is still named after its pipe. If the climb fails, the
        // branch's own name is used.
        if (is_true_word(shared.systemMode) && single) {
            const DB_StackGuard keep;
            int32_t status = 0;
            if (go_to_reference(pipe)) {
                CLIMB(iso_names::kPipe, status);
                if (status == 0) named_pipe = current_reference();
            }
            db_clear_error();
        }
        std::string name;
        PIPNAM(named_pipe, name);
        // Bit 2 is still set here only if the drawing name was found, so the pipe name follows it
        // as a labelled part. Otherwise the name alone begins the text.
        if ((flags & 2) != 0) {
            text += " $" + iso_sheet_text(kPipeWordText) + " " + name;
        } else {
            text = name;
        }
    }
    const Ref own{own_end[0], own_end[1]};
    if ((flags & 4) != 0 && type_of(own) == iso_names::kBranch) {
        text += connection_details({connected[0], connected[1]}, own);
    }
    // The record is written on every path, even when no part could be built and the text is empty.
    TXTREC(kConnectionTextKind, text, kPipeSection);
}

}  // namespace krv
