// The texts where a spool meets what it is connected to, and the header
// texts of a spool: its name, project, register, specification, date and
// option texts, and the numbering maxima of its drawing.
#include <array>
#include <cmath>
#include <string>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "drawings/isometric/extraction/attribute_values.h"
#include "drawings/isometric/extraction/element_names.h"
#include "drawings/isometric/extraction/iso_name_codes.h"
#include "drawings/isometric/extraction/pipe_header.h"
#include "drawings/isometric/extraction/pipe_records.h"
#include "drawings/isometric/extraction/spool_detection.h"
#include "drawings/isometric/extraction/spool_detection_support.h"
#include "drawings/isometric/extraction/transfer_file.h"
#include "drawings/isometric/extraction/transfer_records.h"
#include "drawings/isometric/extraction/walk_support.h"
#include "drawings/isometric/extraction/walk_words.h"
#include "drawings/isometric/iso_util/iso_keys.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/options/iso_option_indices.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "module/logical_words.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using Ref = std::array<int32_t, 2>;

constexpr int32_t kMissingMaximum = 753;
constexpr int32_t kRegister = name_code("ISOREG");
// References read from the connection array, two words each, so 20 words in all.
constexpr int32_t kConnectionCount = 10;
constexpr int32_t kPartMaximum = name_code("PMAX");
constexpr int32_t kWeldMaximum = name_code("WMAX");
constexpr int32_t kJointMaximum = name_code("JMAX");
constexpr int32_t kBendMaximum = name_code("BMAX");
constexpr int32_t kSpoolMaximum = name_code("SMAX");
constexpr int32_t kSpoolNumberMode = 3;

// An unnamed piece is named by its reference.
std::string plain_name(const Ref& element) {
    // A null reference gives an empty name, which callers may write as an empty text.
    std::string name;
    bool found = false;
    if (!is_null_reference(element)) DNAMER(element, false, false, name, found);
    return name;
}

// The parent type picks which element above is wanted, such as the register or the drawing. A
// failed read gives the null reference, so callers need only one test.
Ref parent_of(const Ref& element, int32_t type, int32_t parent_type) {
    Ref parent{};
    int32_t status = 0;
    GATRFQ(element, type, kSpoolParent, parent_type, parent, status);
    db_clear_error();
    return status == 0 ? parent : Ref{};
}

void header_text(int32_t kind, const std::string& value) { TXTREC(kind, value, kPipeSection); }

// A numbering maximum of the drawing, as a text of the kind when one is
// given; a missing one is reported, and fails the pipe when below the
// lowest value that fails.
void drawing_maximum(const Ref& drawing, int32_t attribute, int32_t kind, int32_t failing_below) {
    // A read that fails counts as 0. With failing_below 1 a value of 0 is reported and fails the
    // pipe; with failing_below 0 it is only reported, and just a negative value fails. A value of
    // 1 or more passes silently.
    int32_t value = 0;
    int32_t status = 0;
    GATIN1(drawing, spool_names::kSpoolDrawing, attribute, value, status);
    db_clear_error();
    if (status != 0) value = 0;
    // Written before the value is judged, so a missing maximum still appears in the header as 0.
    // Kind 0 means check only.
    if (kind != 0) header_text(kind, std::to_string(value));
    if (value >= 1) return;
    MRSREF(1, drawing);
    MRSHSH(1, attribute);
    MRSINT(1, value);
    MSGERR(kMissingMaximum);
    if (value < failing_below) iso_shared().pipeFailed = kRoutineTrue;
}

// The end of the element connected that meets the own component, with the
// element that stands for it: a branch's end member or implied end tube.
struct ConnectedEnd {
    Ref element{};
    int32_t type = 0;
    int32_t end = 0;
};

ConnectedEnd connected_end(const Ref& connected, const Ref& own) {
    using namespace walk_names;
    // Type 0 in the result means the element could not be reached; end 0 means that it was reached
    // but no end of it was matched to the own component.
    ConnectedEnd end{connected, 0, 0};
    const DB_StackGuard keep;
    if (!go_to_reference(connected)) {
        db_clear_error();
        return end;
    }
    end.type = current_element_type();
    if (end.type == kBranch) {
        const std::vector<IsoReference>& members = walk_members(connected);
        // The tail reference belongs to the branch, so it is read while the branch is still
        // current. Whatever does not match at the tail is taken as meeting the branch at its head,
        // also a branch with no members.
        if (walk_reference(kTailReference) == own && !members.empty()) {
            if (go_to_reference(members.back())) {
                end = {members.back(), current_element_type(), walk_integer(kLeave)};
                // From a length of 1 on, the implied tube after the last member is what meets the
                // own component, at its end 2. The tube keeps the member's reference. A length of
                // 0.5 leaves the member itself, with its leave number.
                if (walk_real(iso_names::kLeaveTubeLength) >= 1.0F) {
                    end.type = iso_names::kImpliedTube;
                    end.end = 2;
                }
            }
        } else {
            // A branch without members is nothing but tube, so its head tube stands for it.
            bool head_tube = members.empty();
            if (!members.empty() && go_to_reference(members.front())) {
                head_tube = walk_real(iso_names::kArriveTubeLength) >= 1.0F;
                if (!head_tube) end = {members.front(), current_element_type(), walk_integer(kArrive)};
            }
            // The tube at the head has no component before it and goes by the branch's own
            // reference, at end 1.
            if (head_tube) end = {connected, iso_names::kImpliedTube, 1};
        }
    } else if (walk_reference(kConnection) == own) {
        // A component that points back through its single connection reference counts as met at
        // end 3.
        end.end = 3;
    } else {
        const std::vector<int32_t> words = read_integers(kConnectionArray, 2 * kConnectionCount);
        // The array holds pairs of words, and the position of the first matching pair gives the
        // end: a match at k = 4 is the third pair, so end 3. Without a match the end stays 0.
        for (std::size_t k = 0; k + 1 < words.size(); k += 2) {
            if (Ref{words[k], words[k + 1]} == own) {
                end.end = static_cast<int32_t>(k / 2) + 1;
                break;
            }
        }
    }
    db_clear_error();
    return end;
}

bool piping_or_tube(int32_t type) { return type == iso_names::kImpliedTube || IPCOMP(type) > 0; }

}  // namespace

// Writes the connection text for the element on the far side of a spool boundary and returns
// whether it did. False means that the element could not be reached, or that it is neither in a
// piece nor a piping component or tube.
bool CONSPL(bool start_end, const std::array<int32_t, 2>& connected, const std::array<int32_t, 2>& own) {
    const RoutineTrace<kIsometricExtractionFlag> trace("iss_spooling/CONSPL");
    const IsoSharedRecord& shared = iso_shared();
    ConnectedEnd end = connected_end(connected, own);
    // An element another session removed from the spool tables' reach is
    // left out.
    if (end.type == 0) return false;
    if (!start_end) {
        // Elements other than piping components and tubes are asked with end -1, whichever
        // connection matched. Only end 0 leaves out the welds and joints. These records are made
        // before it is settled whether a text follows, so they can be written even when the result
        // is false.
        if (!piping_or_tube(end.type)) end.end = -1;
        if (end.end != 0) IJWREC(end.element, end.type, end.end);
    }
    const SpoolPiece piece = spool_piece_of(end.element, end.type);
    Ref named = end.element;
    int32_t named_type = end.type;
    if (piece.found) {
        // A run over drawings names the drawing the neighbour lies in, a run over single pieces
        // names the piece. An element in no piece is named itself, which the initial values above
        // provide for.
        named = shared.spoolRun == 1 ? piece.drawing : piece.piece;
        named_type = shared.spoolRun == 1 ? spool_names::kSpoolDrawing : piece.pieceType;
    } else if (!piping_or_tube(end.type)) {
        return false;
    }
    std::string value;
    const int32_t bits = ISOOPT().continuationBits;
    // Bit 2 switches on the spool part of the text and bit 1 the pipe part: 3 gives both, 1 the
    // pipe part alone, and 0 still writes a text, an empty one.
    if ((bits & 2) != 0) {
        if (named_type == spool_names::kSpoolDrawing) {
            value = iso_sheet_text(kSpoolDrawingWordText) + " " + plain_name(named);
        } else {
            std::array<int32_t, 256> words{};
            int32_t length = 0;
            int32_t status = 0;
            // An implied tube is known by the reference of a real element, so the name is read
            // with that element's own type.
            GATTXT(end.element, end.type == iso_names::kImpliedTube ? spool_element_type(end.element) : end.type, iso_names::kName,
                   0, words, length, status);
            db_clear_error();
            std::string table_name;
            if (status == 0) {
                for (int32_t k = 0; k < std::min<int32_t>(length, 256); ++k) {
                    // The text comes as one character per word; the low byte is the character.
                    table_name.push_back(static_cast<char>(words[static_cast<std::size_t>(k)] & 0xff));
                }
            }
            if (!table_name.empty()) {
                Ref owner{};
                {
                    const DB_StackGuard keep;
                    if (go_to_reference(named)) owner = current_owner();
                    db_clear_error();
                }
                value = table_name + " of BRANCH " + plain_name(owner);
            } else {
                // An element without a name text of its own falls back to the name built for the
                // piece or element chosen above.
                value = plain_name(named);
            }
        }
    }
    // Must come after the spool part is complete, since that text is passed in as the lead of the
    // result.
    if ((bits & 1) != 0) value = pipe_name_part(value);
    TXTREC(kSpoolConnectionKind, value, kPipeSection);
    // Only at a start, and only while axisWritten says that the axis record is still to come.
    if (start_end && !is_true_word(iso_walk().axisWritten)) AXEREC();
    if (walk_debugging()) walk_debug("CONSPL Connected component:- " + spool_item_name(named, named_type));
    return true;
}

void SPLHD(const std::array<int32_t, 2>& spool, int32_t spool_type) {
    const RoutineTrace<kIsometricExtractionFlag> trace("iss_spooling/SPLHD");
    IsoSharedRecord& shared = iso_shared();
    const IsoOptions& options = ISOOPT();
    IsoWalkWords& walk = iso_walk();
    header_text(-6, plain_name(spool));
    // The project number, the register and the two extra specifications are left out when there
    // are none. The specification name below is written in any case, empty for a null reference.
    if (options.projectNumber.count > 0) header_text(-9, options.projectNumber.text());
    if (const Ref owner = parent_of(spool, spool_type, kRegister); !is_null_reference(owner)) {
        header_text(-10, plain_name(owner));
    }
    header_text(-11, plain_name(walk.currentSpec));
    if (!is_null_reference(walk.currentSpec)) {
        const int32_t type = spool_element_type(walk.currentSpec);
        float real = 0.0F;
        int32_t word = 0;
        int32_t status = 0;
        GATRE1(walk.currentSpec, type, iso_names::kReferenceReal, real, status);
        // An unreadable value is written as 0 and does not stop the header.
        if (status != 0) real = 0.0F;
        GATWR1(walk.currentSpec, type, iso_names::kReferenceWord, word, status);
        if (status != 0) word = 0;
        db_clear_error();
        // The fraction is cut off, not rounded: 150.7 becomes 150.
        header_text(-12, std::to_string(static_cast<int64_t>(std::trunc(real))));
        // Four characters are always sent, so the field starts as blanks and stays so when there
        // is no word.
        std::array<int32_t, 4> characters{' ', ' ', ' ', ' '};
        int32_t length = 0;
        if (word != 0) HSHTXT(word, characters, 4, length);
        TXTREC(-13, characters, 4, kPipeSection);
    }
    header_text(-14, header_date_text());
    if (!is_null_reference(walk.extraSpecA)) header_text(-15, plain_name(walk.extraSpecA));
    if (!is_null_reference(walk.extraSpecB)) header_text(-16, plain_name(walk.extraSpecB));
    // Keeps the specifications this header was written with, apart from the current ones, which
    // can change later.
    walk.lastSpec = walk.currentSpec;
    walk.lastExtraSpecA = walk.extraSpecA;
    walk.lastExtraSpecB = walk.extraSpecB;
    {
        const DB_StackGuard keep;
        // OPTXTP takes no element, so the spool has to be current while it runs.
        if (go_to_reference(spool)) OPTXTP();
        db_clear_error();
    }
    // The maxima are kept on the drawing, so for a piece the drawing above it is used. Without a
    // drawing none of them is checked.
    const Ref drawing =
        spool_type == spool_names::kSpoolDrawing ? spool : parent_of(spool, spool_type, spool_names::kSpoolDrawing);
    if (!is_null_reference(drawing)) {
        // The part maximum is the only one that fails the pipe when it is 0; the others fail only
        // below 0. Parts and welds also get a header text, while joints, bends and spools pass
        // kind 0 and are only checked.
        if (DIGGET(options.IOPT[iso_opt::kMaterialListStyle], 2, 1) != 0) drawing_maximum(drawing, kPartMaximum, -1021, 1);
        if (is_true_word(shared.weldNumbersOn)) drawing_maximum(drawing, kWeldMaximum, -1121, 0);
        if (is_true_word(options.jointNumbering)) drawing_maximum(drawing, kJointMaximum, 0, 0);
        if (is_true_word(options.bendNumbering)) drawing_maximum(drawing, kBendMaximum, 0, 0);
        if (options.IOPT[iso_opt::kSpoolMode] == kSpoolNumberMode) drawing_maximum(drawing, kSpoolMaximum, 0, 0);
    }
    shared.pipeElement = spool;
}

}  // namespace krv
