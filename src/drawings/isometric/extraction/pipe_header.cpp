/*
 * Writes the header texts of a pipe into the pipe section, each tagged with a negative kind.
 * PIPEHD drives it: system texts first when they are due, then the full pipe header outside spool
 * runs, then bend radius and component file texts. The helpers read from the database's current
 * element, so code that moves away must come back to the pipe before the next read. Database
 * errors are cleared after the reads, since a leftover one would be taken for the failure of a
 * later call. The shared record keeps the current pipe and its references for the next call.
 */
#include "drawings/isometric/extraction/pipe_header.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/objects/change_query_entries.h"
#include "database/project/mdblib/mdb_names.h"
#include "drawings/isometric/extraction/bolt_report.h"
#include "drawings/isometric/extraction/iso_name_codes.h"
#include "drawings/isometric/extraction/message_file.h"
#include "drawings/isometric/extraction/transfer_records.h"
#include "drawings/isometric/extraction/transfer_texts.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "drawings/isometric/options/sheet_text_positions.h"
#include "module/logical_words.h"
#include "runtime/messages/message_routines.h"
#include "system/memory/memory_areas.h"
#include "system/text/dates/clock_timers.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kComponentFileBranch = 642;
constexpr int32_t kNoPrefixText = 153;
constexpr int32_t kReferenceUnreachable = 200;
constexpr int32_t kNoAreaText = 545;
constexpr int32_t kPrefixCutModule = 41;
constexpr int32_t kPrefixCut = 79;
constexpr int32_t kPrefixLength = 40;
constexpr int32_t kHighlightOn = 1;
constexpr int32_t kFirstSystemSlot = kSystemAttributeCounter + 1;
constexpr int32_t kFirstTextSlot = kFreeTextCounter + 1;

void text(int32_t kind, std::string_view value) {
    std::vector<int32_t> words(value.begin(), value.end());
    // Where char is signed, a byte such as 0xE9 would widen to -23; the mask restores 233.
    for (int32_t& w : words) w &= 0xff;
    TXTREC(kind, words, static_cast<int32_t>(words.size()), kPipeSection);
}

// The highlight record after a text, when the attribute behind it changed
// since the comparison session.
void highlight(const ElementRef& element, int32_t type, int32_t attribute) {
    // Has to follow its text directly, since the highlight record applies to the text written
    // before it.
    if (ISOOPT().IOPT[88] != kHighlightOn) return;
    if (CSEATM(element, type, attribute, 0)) HIGREC();
}

void text_with_highlight(int32_t kind, std::string_view value, const ElementRef& element, int32_t type,
                         int32_t attribute) {
    text(kind, value);
    highlight(element, type, attribute);
}

std::string element_name(const ElementRef& reference) {
    // A null reference gives an empty name without a lookup, so callers may pass unset references.
    if (is_null_reference(reference)) return {};
    std::string name;
    MDDECO(reference, name);
    db_clear_error();
    return name;
}

// A failed read gives the zero reference, so callers need only the null test.
ElementRef reference_of(int32_t attribute) {
    ElementRef reference{};
    DGETF(attribute, reference);
    if (db_last_error() != 0) {
        db_clear_error();
        return {};
    }
    return reference;
}

// A text attribute of the current element, else the default of the
// user-defined attribute of that name, in at most room characters.
std::string text_of(int32_t attribute, std::string_view uda_name, int32_t room) {
    // Word 0 receives the character count and the characters start at word 1, hence the extra
    // word. The count is clamped below so that the loop stays inside the buffer.
    std::vector<int32_t> counted(static_cast<std::size_t>(room) + 1, 0);
    TXTATT(attribute, uda_name, counted, room);
    std::string value;
    for (int32_t i = 1; i <= std::clamp(counted[0], int32_t{0}, room); ++i) {
        value.push_back(static_cast<char>(counted[static_cast<std::size_t>(i)] & 0xff));
    }
    return value;
}

std::string label(int32_t list_index, int32_t entry) {
    const int32_t list = iso_shared().detailList[static_cast<std::size_t>(list_index)];
    // Entries count from 1; an unset list or an entry outside it gives no label.
    if (list == 0 || entry < 1 || entry > HQLNSA(list)) return {};
    std::array<char, kPrefixLength> value{};
    int32_t n = 0;
    HGETS1(list, entry, value, n);
    std::string result(value.data(), static_cast<std::size_t>(std::clamp<int32_t>(n, 0, kPrefixLength)));
    // For an all-blank label the search gives npos, and adding 1 wraps it to 0, so the whole text
    // is erased.
    result.erase(result.find_last_not_of(' ') + 1);
    return result;
}

// Kind 1 is a fixed text from the options. Kind 2 reads the text of the detail drawing in a system
// run, otherwise of the pipe. Other kinds give no prefix.
std::string spool_prefix(const IsoOptions& options, const IsoSharedRecord& shared, const ElementRef& pipe) {
    if (options.spoolPrefixKind == 1) return options.spoolPrefix.text();
    if (options.spoolPrefixKind != 2) return {};
    const ElementRef owner = is_true_word(shared.systemMode) ? shared.detailDrawing : pipe;
    if (is_null_reference(owner) || !go_to_reference(owner)) return {};
    // Read with more room than the 40 characters allowed, so that an overlong prefix is noticed
    // and reported before it is cut.
    std::string prefix = text_of(iso_names::kPipeText, "", 121);
    // Done before the tests below, so each of their returns leaves the pipe current.
    go_to_reference(pipe);
    if (prefix.empty()) {
        MRSREF(1, owner);
        MSGERR(kNoPrefixText);
        return {};
    }
    if (prefix.size() > static_cast<std::size_t>(kPrefixLength)) {
        MRSINT(1, kPrefixLength);
        MSSAGE(kPrefixCutModule, kPrefixCut, true);
        prefix.resize(kPrefixLength);
    }
    return prefix;
}

void fail_reference(const ElementRef& reference) {
    IsoSharedRecord& shared = iso_shared();
    // Kept before the clear, because KERMES reports it only after the main message.
    const int32_t error = db_last_error();
    db_clear_error();
    MRSREF(1, reference);
    if (is_true_word(shared.boltRun)) {
        MSGERR(kReferenceUnreachable);
        // The reference is set again for the bolt report, which repeats the message just given.
        MRSREF(1, reference);
        BLTWRT(kReferenceUnreachable);
    } else {
        ERRFTL(kReferenceUnreachable);
        if (error != 0) KERMES(error);
    }
}

}  // namespace

std::string bend_radius_text() {
    const IsoOptions& options = ISOOPT();
    if (options.bendRadiusValue == 0.0F) return {};
    if (is_true_word(options.bendRadiusFlags[1])) {
        // Halves round away from zero: a value of 1.5 gives "3 D" here and "150 X" below, while
        // 1.25 gives "3 D" as well.
        return std::to_string(std::lround(2.0F * options.bendRadiusValue)) + " D";
    }
    return std::to_string(std::lround(100.0F * options.bendRadiusValue)) + " X";
}

// The system attributes and free texts placed on the sheet: for each slot in
// turn the first entry that takes it.
void system_sheet_texts() {
    // Entries hold their slot negated, so slot n is looked up as -n. A later entry for a taken
    // slot is ignored.
    const std::vector<IsoUserPosition> entries = user_positions();
    const auto first_with_slot = [&](int32_t slot) {
        return std::find_if(entries.begin(), entries.end(), [&](const IsoUserPosition& e) { return e.words[3] == slot; });
    };
    for (int32_t n = kFirstSystemSlot; n < kFirstSystemSlot + kPositionsPerKind; ++n) {
        const auto entry = first_with_slot(-n);
        // ATTREC takes the entry's position counted from 1, so the first entry goes out as 1.
        if (entry != entries.end()) ATTREC(static_cast<int32_t>(entry - entries.begin()) + 1);
    }
    for (int32_t n = kFirstTextSlot; n < kFirstTextSlot + kPositionsPerKind; ++n) {
        const auto entry = first_with_slot(-n);
        if (entry != entries.end()) text(-n, entry->text);
    }
}

// Outside spool runs the caller must have the pipe current, or a branch below it in a
// single-branch run; a spool run finds the pipe from the start branch instead. Failures are passed
// back through pipeFailed, not a return value.
void PIPEHD() {
    IsoSharedRecord& shared = iso_shared();
    IsoOptions& options = ISOOPT();
    const bool system = is_true_word(shared.systemMode);
    const bool due = is_true_word(shared.systemHeaderDue);
    const bool spool = shared.spoolRun != 0;
    const bool single = is_true_word(shared.singleBranch);
    int32_t status = 0;

    if (system && due) {
        // The same pair of kinds that TXPREC chooses between for the position of this text, so the
        // two must change together.
        text(is_true_word(shared.equipmentTrim) ? -29 : -25, shared.systemName.text());
        system_sheet_texts();
        REVATT();
        if (!spool) GTPMAX();
    }
    if (spool) {
        go_to_reference(shared.startBranch);
        CLIMB(iso_names::kPipe, status);
        db_clear_error();
    }
    // Refused before any text of the pipe itself is written.
    if (single && !spool && is_true_word(options.componentFileSet)) {
        ERRFTL(kComponentFileBranch);
        shared.pipeFailed = kRoutineTrue;
        return;
    }
    ElementRef branch{};
    if (single && !spool) {
        // Kept before the climb, because the header is read from the pipe but the caller needs the
        // branch current again at the end.
        branch = current_reference();
        shared.branchElement = branch;
        CLIMB(iso_names::kPipe, status);
        if (status != 0 || db_last_error() != 0) {
            db_clear_error();
            shared.pipeFailed = kRoutineTrue;
            return;
        }
    }
    const ElementRef pipe = current_reference();
    const int32_t type = current_element_type();
    const std::array<int32_t, 3> reference_attributes{iso_names::kPipeReference1, iso_names::kPipeReference2,
                                                      iso_names::kPipeReference3};
    std::array<ElementRef, 3> references{};
    // All three are read while the pipe is still current, before the header starts moving to other
    // elements.
    for (std::size_t k = 0; k < references.size(); ++k) references[k] = reference_of(reference_attributes[k]);
    const std::string pipe_text = text_of(iso_names::kPipeText, "", 121);
    // Later pipes in a system's spool run send only the references that differ from the previous
    // pipe's. If just the second one changed, a single text of kind -15 goes out.
    if (system && spool && !due) {
        constexpr std::array<int32_t, 3> kinds{-26, -15, -16};
        for (std::size_t k = 0; k < references.size(); ++k) {
            if (references[k] == shared.previousReferences[k]) continue;
            text_with_highlight(kinds[k], element_name(references[k]), pipe, type, reference_attributes[k]);
        }
    }
    // Must come after the comparison above, or no reference would ever count as changed.
    shared.previousReferences = references;
    shared.currentPipe = pipe;
    shared.currentPipeType = type;
    const std::string name = element_name(pipe);
    shared.currentPipeName.assign(name);

    if (!spool) {
        text_with_highlight(-6, name, pipe, type, iso_names::kName);
        if (is_true_word(shared.boltRun)) BLTHLN(-6, name);
        // Both label lists are read at the current detail's entry, and both labels go out under
        // the same kind.
        for (int32_t list : {kAddListIndex + 1, kAddListIndex + 2}) {
            if (const std::string l = label(list, shared.currentDetail); !l.empty()) text(-99, l);
        }
        // Fetched before the mode is tested, so its messages appear even when the mode keeps the
        // prefix out.
        std::string prefix = spool_prefix(options, shared, pipe);
        const int32_t spool_mode = options.IOPT[39];
        if (!prefix.empty() && (spool_mode == 0 || spool_mode == 10)) {
            for (char& c : prefix) {
                if (c == '*') c = '?';
            }
            text(-7, prefix);
        }
        int32_t revision = 0;
        DGETI(iso_names::kRevision, revision);
        if (db_last_error() != 0) {
            db_clear_error();
            // An unreadable revision counts as 0.
            revision = 0;
        }
        // With the marker set, a stored revision of 3 is written as 4, except in a system run or
        // when option word 22 is 6.
        if (is_true_word(options.markers[1]) && !system && options.IOPT[21] != 6) ++revision;
        text_with_highlight(-8, std::to_string(revision), pipe, type, iso_names::kRevision);
        if (options.projectNumber.count > 0) text(-9, options.projectNumber.text());
        CLIMB(iso_names::kHeaderOwner, status);
        const bool owner_found = status == 0 && db_last_error() == 0;
        db_clear_error();
        // Written even when no owner is found, then as an empty text.
        text(-10, owner_found ? element_name(current_reference()) : std::string());
        // The climb left the owner current, and the reads below need the pipe.
        go_to_reference(pipe);

        // The first reference's name is written even when it is null. Its two detail texts need
        // the element, and the other two references are skipped when null.
        text_with_highlight(-11, element_name(references[0]), pipe, type, reference_attributes[0]);
        if (!is_null_reference(references[0])) {
            if (!go_to_reference(references[0])) {
                // The pipe is given up here: it is marked both failed and skipped, and the branch
                // is made current again in a single-branch run.
                fail_reference(references[0]);
                if (single) go_to_reference(branch);
                shared.pipeElement = current_reference();
                shared.pipeFailed = kRoutineTrue;
                shared.pipeSkipped = kRoutineTrue;
                return;
            }
            float real = 0.0F;
            DGETR(iso_names::kReferenceReal, real);
            int32_t word = 0;
            // Each read is tested and cleared on its own, so a missing real does not also blank
            // the word that follows.
            if (db_last_error() != 0) {
                db_clear_error();
                real = 0.0F;
            }
            DGETI(iso_names::kReferenceWord, word);
            if (db_last_error() != 0) {
                db_clear_error();
                word = 0;
            }
            go_to_reference(pipe);
            // Cut, not rounded: 12.9 gives "12".
            text(-12, std::to_string(static_cast<int64_t>(std::trunc(real))));
            // Starts as blanks because the text always has four characters, even when the word is
            // 0.
            std::array<int32_t, 4> characters{' ', ' ', ' ', ' '};
            int32_t length = 0;
            if (word != 0) HSHTXT(word, characters, 4, length);
            TXTREC(-13, characters, 4, kPipeSection);
        }
        text(-14, header_date_text());
        for (std::size_t k = 1; k < references.size(); ++k) {
            if (is_null_reference(references[k])) continue;
            text_with_highlight(k == 1 ? -15 : -16, element_name(references[k]), pipe, type, reference_attributes[k]);
        }
        if (!pipe_text.empty()) text_with_highlight(-17, pipe_text, pipe, type, iso_names::kPipeText);
    }

    // An equipment trim run writes these closing texts only with the system header.
    if (!(is_true_word(shared.equipmentTrim) && !due)) {
        // In a system run the radius goes out once with the system header; otherwise each pipe
        // carries it.
        if (is_true_word(options.bendRadiusFlags[0]) && (!system || due)) {
            if (const std::string radius = bend_radius_text(); !radius.empty()) text(-23, radius);
        }
        if (is_true_word(options.componentFileSet)) {
            std::string area = text_of(iso_names::kArea, "AREA", 12);
            // The area text is always present, with the literal "AREA" and a message when none is
            // found; the drawing and description are simply left out when empty.
            if (area.empty()) {
                area = "AREA";
                MESWNL();
                MESWRT(kIsoMessageModule, kNoAreaText, -1);
                MESWNL();
            }
            text(-61, area);
            if (const std::string drawing = text_of(iso_names::kDrawingText, "CDRG", 24); !drawing.empty()) {
                text(-62, drawing);
            }
            if (const std::string description = text_of(iso_names::kDescription, "DESC", 120); !description.empty()) {
                text(-63, description);
            }
        }
        OPTXTP();
    }
    if (single) go_to_reference(branch);
}

std::string header_date_text() {
    TimeRecord now{};
    SYTIME(now);
    std::array<char, 40> buffer{};
    // Day and month are padded with a blank, not a zero, so the text keeps its ten characters. A
    // year word of 99 prints as 1999.
    std::snprintf(buffer.data(), buffer.size(), "%2d/%2d/%4d", now.day, now.month, now.years_since_1900 + 1900);
    return buffer.data();
}

}  // namespace krv
