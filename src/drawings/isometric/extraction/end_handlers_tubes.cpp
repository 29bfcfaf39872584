// Implied tubes between components, attachments set on the tube, and welds.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/navigation_settings.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/krvdblib/member_steps.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/objects/change_query_entries.h"
#include "drawings/isometric/extraction/catalogue_lookups.h"
#include "drawings/isometric/extraction/component_handlers.h"
#include "drawings/isometric/extraction/component_texts.h"
#include "drawings/isometric/extraction/handler_steps.h"
#include "drawings/isometric/extraction/iso_name_codes.h"
#include "drawings/isometric/extraction/name_texts.h"
#include "drawings/isometric/extraction/reference_dimensions.h"
#include "drawings/isometric/extraction/transfer_file.h"
#include "drawings/isometric/extraction/transfer_records.h"
#include "drawings/isometric/extraction/walk_routines.h"
#include "drawings/isometric/extraction/walk_words.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/options/iso_option_indices.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "drawings/isometric/symbols/symbol_keys.h"
#include "module/logical_words.h"
#include "runtime/messages/message_routines.h"

namespace krv {
namespace {

namespace names = iso_names;

// Serves the three things a branch walk meets besides its ordinary components, with one entry
// point each: IMPTUB, ATTAC and WELDS. An implied tube has no element of its own, so IMPTUB first
// finds the element that holds its attributes, by stepping back through the members, and then
// writes its records. The three share the walk words, above all skipSpecCheck, which IMPTUB and
// ATTAC set for a time and put back and WELDS reads. The helpers move the current element, so a
// caller that needs its place afterwards wraps them in a stack guard.
constexpr int32_t kTubeKind = 100;
constexpr int32_t kTubeMaterialGroup = 29;
constexpr int32_t kTubeLabelKind = -39;
constexpr int32_t kFlowPointKind = 149;
constexpr int32_t kItemFactor = 1000000;
constexpr int32_t kAttachmentTextChars = 121;
constexpr int32_t kAttachmentTextKind = -37;
constexpr int32_t kMarkerTextKind = -38;
constexpr int32_t kSystemMarkerKind = -48;
constexpr int32_t kAttachmentNameKind = -23;
constexpr int32_t kWeldNameKind = -37;
constexpr int32_t kWeldHandlerTextChars = 15;
// Not zero, so an implied weld fails the material test at the end of WELDS and gets no material
// record.
constexpr int32_t kImpliedWeldCode = 11;
constexpr int32_t kComparisonState = 1;
// No branch holds more members than this; a corrupt member list stops here.
constexpr int32_t kMaxMemberSteps = 100000;


// The six attachment kinds by their kind word.
inline constexpr int32_t kTextAttachment = name_code("TEXT");
inline constexpr int32_t kNoteAttachment = name_code("NOTE");
inline constexpr int32_t kFlowAttachment = name_code("FLOW");
inline constexpr int32_t kInspectionAttachment = name_code("INSP");
inline constexpr int32_t kMarkerAttachment = name_code("MARK");
inline constexpr int32_t kSystemMarkerAttachment = name_code("SMRK");

bool highlight_by_comparison() { return ISOOPT().IOPT[88] == kComparisonState; }

// Makes current the member before the current element in list order: false,
// with the owner current, when there is none.
bool step_to_previous_member() {
    const std::array<int32_t, 2> here = current_reference();
    int32_t status = 0;
    CRETUR(status);
    if (status != 0) {
        db_clear_error();
        return false;
    }
    const std::array<int32_t, 2> owner = current_reference();
    NATTA(kDbDirectionBackward);
    // All three conditions matter. A step that lands on the owner or stays where it began is no
    // previous member, and accepting it would keep the loops that call this going round on one
    // element.
    const bool found = db_last_error() == 0 && current_reference() != owner && current_reference() != here;
    db_clear_error();
    // The callers rely on the owner being current after this false result: for the first member it
    // is the branch, which holds the head tube's attributes.
    if (!found) go_to_reference(owner);
    db_clear_error();
    return found;
}

// The branch's second and third specification references.
void read_branch_extra_specs() {
    IsoWalkWords& walk = iso_walk();
    const DB_StackGuard keep;
    int32_t status = 0;
    CLIMB(names::kBranch, status);
    // Without a branch above, both words keep their former values. A branch that merely lacks a
    // reference clears the word instead, so the preceding branch's specification does not carry
    // over.
    if (status != 0) {
        db_clear_error();
        return;
    }
    if (!read_reference(names::kSecondSpec, walk.extraSpecA)) walk.extraSpecA = {};
    if (!read_reference(names::kThirdSpec, walk.extraSpecB)) walk.extraSpecB = {};
}

// Components butted to the one before them start no tube of their own.
constexpr float kButtedGap = 1.0F;

float leave_gap_of_current() {
    float gap = 0.0F;
    int32_t status = 0;
    GATRE1(current_reference(), current_element_type(), names::kLeaveTubeLength, gap, status);
    db_clear_error();
    // A failed read counts as no gap, so go_to_tube_holder treats such a member as butted and
    // steps past it.
    return status == 0 ? gap : 0.0F;
}

// The kind of the tube that ends at the current element, made current at the
// element holding the kind's attributes: a head tube's are the branch's, a
// leave tube's those of the component it leaves. At a branch end the branch
// is current, elsewhere the component the tube runs to.
bool go_to_tube_holder() {
    const bool back = is_true_word(iso_shared().walkBackward);
    bool head = false;
    if (is_true_word(iso_walk().endOfBranch)) {
        // Walking backward, the end of the branch is its head, and the test stops before move_down
        // so that the branch stays current. Walking forward, the last member becomes current; a
        // branch without members has only its head tube.
        head = back || !move_down(kDbDirectionFromEnd, 1);
    } else if (!back) {
        // Walking forward, the tube leaves the member before the current one. Walking backward,
        // the component the tube runs to is the one it leaves, so nothing has to move.
        head = !step_to_previous_member();
    }
    db_clear_error();
    if (head) return true;
    // A tube behind nothing but butted members starts at the branch head.
    for (int32_t step = 0; step < kMaxMemberSteps && leave_gap_of_current() <= kButtedGap; ++step) {
        // Leave gaps of 0, 0 and 250 going backward mean two steps, ending on the member with 250.
        // Running out of members leaves the branch current, which is what a true result promises.
        if (!step_to_previous_member()) return true;
    }
    return false;
}

// Steps back from the leave tube's component over the members whose part
// number equals legCounter: the last that matched takes the material line.
std::array<int32_t, 2> leg_counter_member(int32_t part_attribute) {
    IsoWalkWords& walk = iso_walk();
    // The starting member is the answer when legCounter is 0 or the member before it does not
    // match. With legCounter 3 and part numbers 3, 3, 5 going backward, the second member back is
    // returned.
    std::array<int32_t, 2> matched = current_reference();
    const DB_StackGuard keep;
    for (int32_t step = 0; step < kMaxMemberSteps && walk.legCounter > 0; ++step) {
        if (!step_to_previous_member()) break;
        int32_t part = 0;
        DGETI(part_attribute, part);
        // Zero can never equal legCounter, which is above 0 inside this loop, so an unreadable
        // part number ends the run of matches.
        if (db_last_error() != 0) part = 0;
        db_clear_error();
        if (part != walk.legCounter) break;
        matched = current_reference();
    }
    db_clear_error();
    return matched;
}

std::string trimmed_label(std::string_view label) {
    // The label is cut to the limit first and trimmed afterwards, so blanks exposed by the cut go
    // as well. An all-blank label becomes empty.
    std::string text(label.substr(0, std::min<std::size_t>(label.size(), kTubeLabelChars)));
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

std::string attachment_text() {
    std::array<int32_t, kAttachmentTextChars> words{};
    int32_t length = 0;
    DGETA(names::kAttachmentText, words, length);
    std::string text;
    if (db_last_error() == 0) {
        // Each word holds one character. The clamp keeps a reported length inside the buffer, so a
        // negative one reads nothing and 200 reads 121.
        const auto count = static_cast<std::size_t>(std::clamp(length, 0, kAttachmentTextChars));
        for (std::size_t k = 0; k < count; ++k) text.push_back(static_cast<char>(words[k]));
    }
    db_clear_error();
    return text;
}

void attachment_text_record(std::string_view text, std::span<const int32_t, 2> own, int32_t type) {
    TXTREC(kAttachmentTextKind, text, kPipeSection);
    // The highlight record comes straight after the text record it concerns, and only when
    // comparison highlighting is on and CSEATM reports the text attribute.
    if (highlight_by_comparison() && CSEATM(own, type, names::kAttachmentText, 0)) HIGREC();
}

// Handles any attachment kind that ATTAC does not name. The hanger record goes first, followed by
// its mark, material, text and tag records; on an equipment trim run the text and the referenced
// name are left out.
void support_attachment(IsoPoint origin, std::string_view text) {
    IsoWalkWords& walk = iso_walk();
    const bool trim = is_true_word(iso_shared().equipmentTrim);
    IsoHandledComponent c;
    c.own = current_reference();
    c.type = current_element_type();
    if (!read_reference(names::kSpecReference, c.spec)) c.spec = {};
    GENITM(c.spec, 0, c.item);
    GETMTO(names::kMaterialTakeOff, c.materialCode);
    // An item that is not listed skips the part number and the specification check here, and the
    // material record further down.
    if (c.listed()) {
        GETPTN(names::kPartNumber, 0, c.item.item);
        const std::array<int32_t, 2> kept = walk.currentSpec;
        {
            const DB_StackGuard keep;
            int32_t status = 0;
            if (go_to_reference(c.spec)) {
                CLIMB(names::kSpecification, status);
                // CHKSPC takes no arguments, so the attachment's own specification is lent to it
                // through currentSpec. If the climb fails, the check runs with the walk's value.
                if (status == 0) walk.currentSpec = current_reference();
            }
            db_clear_error();
        }
        CHKSPC();
        // Puts the walk's specification back; otherwise the components after this attachment would
        // be handled under the attachment's specification.
        walk.currentSpec = kept;
    }
    const IsoComponentEnd first = component_end(1);
    HANREC(origin, NOMBOR(first.bore), c.item.item, c.materialCode, c.item.key);
    mark_element(c.own, c.type);
    material_line(24, c);
    // A single character does not count as text. ATTAC applies the same limit to its own texts.
    if (text.size() > 1 && !trim) attachment_text_record(text, c.own, c.type);
    if (ISOOPT().IOPT[iso_opt::kAttachmentMode] > 0) TNAME(false);
    SYSREC(c.own);
    TAGREC(24, false, origin, 0);
    DPLREC();
    if (!trim) {
        std::array<int32_t, 2> named{};
        if (read_reference(names::kAttachmentReference, named) && !is_null_reference(named)) {
            DNAME(kAttachmentNameKind, named, kPipeSection, false);
        }
    }
    if (c.listed()) MTOREC(NOMBOR(first.bore), 2, {}, false);
    if (is_true_word(ISOOPT().refDimensionOn)) REFDM(0, origin, 0);
    COMWEL();
    HYPDET(true);
}

}  // namespace

void IMPTUB(IsoPoint start, IsoPoint end, int32_t start_connection, int32_t end_connection,
            std::span<const int32_t, 2> tube_spec, float bore, int32_t branch_word) {
    IsoWalkWords& walk = iso_walk();
    IsoItemData item;
    const int32_t kept_skip = walk.skipSpecCheck;
    // Set only while the item is generated, then put back, so the caller's setting survives
    // whatever it was.
    walk.skipSpecCheck = -1;
    GENITM(tube_spec, 1, item);
    walk.skipSpecCheck = kept_skip;

    std::string spool_text;
    bool spool_changed = false;
    std::array<int32_t, 2> material_member{};
    {
        const DB_StackGuard keep;
        // The holder decides which attributes are read below: the head tube's from the branch, or
        // the leave tube's from a component. The guard around this block returns the walk to its
        // place.
        const bool head = go_to_tube_holder();
        const int32_t part_attribute = head ? names::kHeadTubePart : names::kTubePartNumber;
        if (walk.tubeMtoCode == 0) GETPTN(part_attribute, 0, item.item);
        GETSPL(head ? names::kHeadTubeSpool : names::kLeaveTubeSpool, spool_text, spool_changed);
        // The whole millions of the item number become the leg counter: 3000123 gives 3, and any
        // item below 1000000 gives 0, which leaves the holder itself as the material member.
        walk.legCounter = item.item / kItemFactor;
        // Must stay inside the guarded block, since the backward steps start from the holder made
        // current above.
        material_member = head ? current_reference() : leg_counter_member(part_attribute);
    }
    read_branch_extra_specs();

    if (!is_null_reference(tube_spec)) {
        const DB_StackGuard keep;
        if (go_to_reference(tube_spec)) {
            int32_t status = 0;
            CLIMB(names::kSpecification, status);
            if (status == 0) SPECHC(" ", {tube_spec[0], tube_spec[1]}, names::kSpecComponent);
            if (walk.tubeMtoCode == 0) CHKSPC();
        }
        db_clear_error();
    }
    // One bit for each open end: 1 for the start, 2 for the end, 3 for both and 0 for none.
    int32_t flag = 0;
    if (start_connection == names::kOpenEndConnection) flag += 1;
    if (end_connection == names::kOpenEndConnection) flag += 2;
    // Raised just for the information word, which is worked out by ISPCSH and INFO14 on the next
    // line, and always lowered to 0 afterwards.
    walk.impliedTubeAsk = -1;
    const int32_t information = ISPCSH(tube_spec, INFO14(0, 0));
    walk.impliedTubeAsk = 0;
    // The pending arrow is used up by the first tube that writes it. With the option off it stays
    // pending.
    if (is_true_word(walk.flowArrowPending) && is_true_word(ISOOPT().flowArrowExtra)) {
        const std::array<float, 3> middle = midpoint_of(start, end);
        FLOREC(kFlowPointKind, middle, pack_key("FLOW"));
        walk.flowArrowPending = 0;
    }
    BASREC(kTubeKind, start, end, NOMBOR(bore), item.item, item.material, flag, item.percentage, branch_word,
           walk.tubeMtoCode, pack_key(item.key), 0, information);
    mark_element(tube_spec, names::kImpliedTube);
    // A non-zero tubeMtoCode also skipped the part number and CHKSPC above, so the tests on this
    // word should change together.
    if (walk.tubeMtoCode == 0) MTLATT(kTubeMaterialGroup, material_member, tube_spec);
    pipe_text(kTubeLabelKind, trimmed_label(walk.tubeLabel));
    SPLREC(information, spool_text, spool_changed);
}

void ATTAC(IsoPoint origin, int32_t element_type) {
    // Rejected before any walk word is touched, so there is nothing to restore. The pipe is marked
    // as failed and no record is written.
    if (element_type != names::kAttachment) {
        MRSHSH(1, element_type);
        MRSHSH(2, names::kAttachment);
        ERRFTL(762);
        iso_shared().pipeFailed = -1;
        return;
    }
    IsoWalkWords& walk = iso_walk();
    const int32_t kept_skip = walk.skipSpecCheck;
    // Stays set for every kind handled below. Each branch runs on to the restore at the end; a
    // return added in between would leave the check switched off for the rest of the walk.
    walk.skipSpecCheck = -1;
    const bool trim = is_true_word(iso_shared().equipmentTrim);
    int32_t kind = 0;
    DGETI(names::kAttachmentKind, kind);
    // An unreadable kind becomes 0 and is treated as a support attachment by the last branch.
    if (db_last_error() != 0) kind = 0;
    db_clear_error();
    const std::string text = attachment_text();
    const std::array<int32_t, 2> own = current_reference();
    if (kind == kTextAttachment || kind == kNoteAttachment) {
        // A note differs from a text only by this flag, which goes into the dimension, tag and
        // reference dimension calls alike.
        const int32_t flag = kind == kNoteAttachment ? 1 : 0;
        bool dimensioned = false;
        if (text.size() > 1 && !trim) {
            DIMREC(origin, flag, pack_key("    "), INFO14(0, 0));
            attachment_text_record(text, own, element_type);
            dimensioned = true;
        }
        // Written even when the text was too short or the run is a trim. The second argument tells
        // it whether a dimension record came before.
        TAGREC(27, dimensioned, origin, flag);
        if (is_true_word(ISOOPT().refDimensionOn)) REFDM(0, origin, flag);
    } else if (kind == kFlowAttachment) {
        if (!trim) FLOREC(kFlowPointKind, origin, pack_key("FLOW"));
    } else if (kind == kInspectionAttachment) {
        if (!trim) {
            DIMREC(origin, 0, pack_key("INPP"), 0);
            if (text.size() > 1) TXTREC(kAttachmentTextKind, text, kPipeSection);
        }
    } else if (kind == kMarkerAttachment) {
        // The two marker kinds exclude each other: this one writes only outside system mode, the
        // system marker only inside it. In the other mode each is passed over without a record.
        if (!is_true_word(iso_shared().systemMode)) {
            TXTREC(kMarkerTextKind, "++++", kPipeSection);
            if (ISOOPT().IOPT[iso_opt::kRepeatMode] != 0) MSGERR(449);
        }
    } else if (kind == kSystemMarkerAttachment) {
        if (is_true_word(iso_shared().systemMode)) TXTREC(kSystemMarkerKind, std::string(13, '*'), kPipeSection);
    } else {
        support_attachment(origin, text);
    }
    walk.skipSpecCheck = kept_skip;
}

void WELDS(int32_t arrive_ppoint, IsoPoint arrive, IsoPoint leave) {
    IsoWalkWords& walk = iso_walk();
    IsoSharedRecord& run = iso_shared();
    // On a bolting run, a missing specification element or weld spool neither raises a message nor
    // stops the weld.
    const bool bolt_run = is_true_word(run.boltRun);
    const std::array<int32_t, 2> own = current_reference();
    std::array<int32_t, 2> spec{};
    if (!read_reference(names::kSpecReference, spec)) spec = {};
    IsoHandlerKey raw{};
    // Two keys come back. The base key decides the weld kind and the field weld test, while the
    // raw key is the one written to the weld record.
    const IsoHandlerKey key = base_symbol_key(spec, raw);
    const bool field_weld = key_is(key, "WF  ");
    // Both WF and WS give kind 2, but only WF gets the tube length test and the extra length
    // below.
    const int32_t weld_kind = field_weld || key_is(key, "WS  ") ? 2 : 1;
    int32_t ppoint_word = 0;
    int32_t extra_length = 0;
    if (field_weld) {
        const float tolerance = GETTOL();
        float first = 0.0F;
        float second = 0.0F;
        int32_t status = 0;
        GATRE1(own, names::kWeld, names::kArriveTubeLength, first, status);
        if (status != 0) first = 0.0F;
        GATRE1(own, names::kWeld, names::kLeaveTubeLength, second, status);
        if (status != 0) second = 0.0F;
        db_clear_error();
        // The p-point is passed on only when there is tube on both sides. With a tolerance of 1,
        // lengths of 150 and 300 set it, while 150 and 0 leave it 0.
        if (first > tolerance && second > tolerance) ppoint_word = arrive_ppoint;
        extra_length = handler_rounded(names::kWeldExtra);
    }
    if (!is_null_reference(spec)) {
        const DB_StackGuard keep;
        if (!go_to_reference(spec)) {
            db_clear_error();
            if (!bolt_run) {
                MRSREF(1, spec);
                MRSREF(2, own);
                ERRFTL(176);
                // No weld record has been written at this point, so the weld is left out entirely
                // and the pipe is marked as failed.
                run.pipeFailed = -1;
                return;
            }
        } else if (!is_true_word(walk.skipSpecCheck)) {
            int32_t status = 0;
            CLIMB(names::kSpecification, status);
            if (status == 0) SPECHC(" ", own, names::kWeld);
            db_clear_error();
        }
    }
    const IsoComponentEnd in = component_end(arrive_ppoint);
    int32_t material = kImpliedWeldCode;
    // Only a real weld reads its take-off code; an implied one keeps the non-zero default.
    if (!is_true_word(walk.impliedWeld)) GETMTO(names::kMaterialTakeOff, material);
    int32_t number = 0;
    std::string weld_text;
    if (is_true_word(run.weldNumbersOn)) {
        const DB_StackGuard keep;
        bool row = true;
        if (run.spoolRun != 0) {
            std::array<int32_t, 2> spool{};
            int32_t status = 0;
            GATRF1(own, names::kWeld, names::kWeldSpool, spool, status);
            // On a spool run the number is read with the weld's spool current, otherwise with the
            // weld itself current. If the spool can't be reached, the number stays 0 and no WLDATT
            // record follows.
            row = status == 0 && go_to_reference(spool);
            db_clear_error();
            if (!row && !bolt_run) {
                MRSREF(1, own);
                MSGERR(752);
            }
        }
        if (row) GETWLN(number, weld_text, kWeldHandlerTextChars);
    }
    std::string spool_text;
    bool spool_changed = false;
    GETSPL(names::kSpoolText, spool_text, spool_changed);
    WLDREC(arrive, leave, NOMBOR(in.bore), pack_key(raw), 0, number, ppoint_word, extra_length);
    mark_element(own, names::kWeld);
    if (number != 0) WLDATT(number, weld_text);
    SYSREC(own);
    SPLREC(weld_kind, spool_text, spool_changed);
    // A trim run ends after the weld, mark, number, system and spool records. The name, tag,
    // duplicate and material records and HYPDET are skipped.
    if (is_true_word(run.equipmentTrim)) return;
    if (is_true_word(ISOOPT().weldIdOn)) DNAME(kWeldNameKind, own, kPipeSection, false);
    TAGREC(26, false, arrive, 0);
    DPLREC();
    // Zero is the code that lists the weld. The kind found above goes along, so WF and WS welds
    // are entered under 2 and the others under 1.
    if (material == 0) MTOREC(NOMBOR(in.bore), weld_kind, spool_text, spool_changed);
    HYPDET(true);
}

}  // namespace krv
