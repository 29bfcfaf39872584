// The DETAIL command: the run settings, the add and remove lists with their
// labels, the named sets and drawing lists, and the runs started from them.
#include "drawings/isometric/options/detail_command.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "database/access/krvgetattlib/keyed_roles.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/project/mdblib/mdb_names.h"
#include "drawings/isometric/extraction/bolt_report.h"
#include "drawings/isometric/extraction/element_names.h"
#include "drawings/isometric/extraction/generation_run.h"
#include "drawings/isometric/extraction/run_files.h"
#include "drawings/isometric/iso_util/iso_keys.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/options/command_tokens.h"
#include "drawings/isometric/options/iso_option_indices.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "drawings/isometric/options/option_files.h"
#include "module/element_identification.h"
#include "module/logical_words.h"
#include "module/sp/input_processor.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "system/files/file_error_reports.h"
#include "system/files/file_names.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

// The material-list option word whose value 1 makes the bolt report narrow,
// and the page length a bolt file named without one gets.
constexpr int32_t kNarrowReportOption = 26;
constexpr int32_t kDetailBoltFileLines = 55;

constexpr int32_t kLabelTextChars = 40;
constexpr int32_t kNameChars = 121;
constexpr int32_t kDrawingType = 985369;
constexpr int32_t kDrawingMemberType = 942752;
constexpr int32_t kMemberText = name_code("STEX");
constexpr int32_t kSystemType = 781187;  // a system is no entry to remove
// The first two types are also the ones enter_element expects with a label, and the only ones
// DETDRW takes from a drawing definition.
constexpr std::array<int32_t, 7> kAcceptedTypes = {808220, 641779, 640493, 956212, 784843, kSystemType, 644698};

// Messages.
constexpr int32_t kNotAccepted = 150;
constexpr int32_t kNotRemovable = 152;
constexpr int32_t kNoMessageFile = 193;
constexpr int32_t kNoBoltFile = 289;
constexpr int32_t kBoltFileNotOpen = 293;
constexpr int32_t kBoltingOff = 295;
constexpr int32_t kLabelledSystem = 436;
constexpr int32_t kLabelledTrim = 438;
constexpr int32_t kLabelANotShown = 434;
constexpr int32_t kLabelBNotShown = 435;
constexpr int32_t kRemoveLabelANotShown = 445;
constexpr int32_t kRemoveLabelBNotShown = 446;
constexpr int32_t kLabelNotPipe = 462;
constexpr int32_t kRemoveLabelNotPipe = 463;
constexpr int32_t kDrawingMemberNotPipe = 615;
constexpr int32_t kDrawingUnnamed = 624;
constexpr int32_t kComponentFileSet = 641;
constexpr int32_t kTextCutModule = 41;
constexpr int32_t kTextCut = 79;

// The error ends the command: nothing after it on the line is listed or run.
void refuse(int32_t number) {
    ERRFTL(number);
    CISKIP();
}

bool accepted(int32_t type, bool removing) {
    for (int32_t t : kAcceptedTypes) {
        if (t == type) return !(removing && type == kSystemType);
    }
    return false;
}

// Gives a reference into the shared record, so that drop can zero the handle in place.
int32_t& list(int32_t index) { return iso_shared().detailList[static_cast<std::size_t>(index)]; }

// The handle is zeroed even when its element is already gone, because a zero handle is what tells
// append_detail_entry to make the list anew.
void drop(int32_t index) {
    int32_t& element = list(index);
    if (element != 0 && HQEXST(element)) HDLTEL(element);
    element = 0;
}

// Three lists run in parallel: entries of three words at index, the flag B label at index + 1 and
// the flag A label at index + 2. Both labels are added even when empty, which keeps text n beside
// entry n: the third entry takes words 7 to 9, and its labels are text 3 of either list.
void append_detail_entry(int32_t index, std::span<const int32_t, 2> reference, int32_t type, std::string_view label_b,
                  std::string_view label_a) {
    if (list(index) == 0) recreate_detail_list(index);
    const std::array<int32_t, 3> entry{reference[0], reference[1], type};
    HPUTIA(list(index), HQLNIR(list(index)) + 1, entry, 3);
    for (const auto& [labels, text] : {std::pair{index + 1, label_b}, std::pair{index + 2, label_a}}) {
        if (list(labels) == 0) recreate_detail_list(labels);
        HADDS1(list(labels), 0, text, static_cast<int32_t>(text.size()));
    }
}

// A text of the command cut to the 40 characters a name or label holds.
std::string cut_text() {
    std::string text = number_token_text();
    if (static_cast<int32_t>(text.size()) > kLabelTextChars) {
        MRSINT(1, kLabelTextChars);
        ISSMES(kTextCutModule, kTextCut, 0, 0);
        text.resize(kLabelTextChars);
    }
    return text;
}

// A named set replaces the lists it would be drawn from; labels and a
// component file do not go with one.
void component_file_refusal(std::string_view kind) {
    MRSNCH(1, kind, static_cast<int32_t>(kind.size()));
    MSGERR(kComponentFileSet);
    drop(kAddListIndex);
    drop(kSpoolAddListIndex);
}

// Labels are checked first, then a component file; either one leaves the system mode and name as
// they were and drops the add lists. Only a set that passes both checks turns the mode on, marks
// its header as due, starts a new branch list and stores the name.
void named_set(bool trim) {
    IsoSharedRecord& shared = iso_shared();
    if (is_true_word(shared.labelChosen)) {
        MSGERR(trim ? kLabelledTrim : kLabelledSystem);
        drop(kAddListIndex);
        drop(kSpoolAddListIndex);
        return;
    }
    if (is_true_word(ISOOPT().componentFileSet)) {
        component_file_refusal(trim ? "Equipment trim" : "System");
        return;
    }
    shared.systemMode = kRoutineTrue;
    shared.equipmentTrim = logical_word(trim);
    shared.systemHeaderDue = kRoutineTrue;
    recreate_detail_list(kBranchListIndex);
    shared.systemName.assign(cut_text());
}

// The label sub-steps that adding and removing share.
void label_step(int32_t step) {
    // Steps 2 and 3 choose which of the two flags is on, each turning the other off and clearing
    // the old text; the later steps only fill the text. The flags last until enter_element has
    // used them, while labelChosen stays on and makes named_set refuse until step 1 of DETAIL
    // clears it.
    IsoSharedRecord& shared = iso_shared();
    switch (step) {
    case 2:
        shared.labelChosen = kRoutineTrue;
        shared.labelFlagB = 0;
        shared.labelFlagA = kRoutineTrue;
        shared.labelText.clear();
        break;
    case 3:
        if (is_true_word(ISOOPT().componentFileSet)) {
            component_file_refusal("Spool");
            break;
        }
        shared.labelChosen = kRoutineTrue;
        shared.labelFlagB = kRoutineTrue;
        shared.labelFlagA = 0;
        shared.labelText.clear();
        break;
    case 4: shared.labelText.assign(std::to_string(TKVALI())); break;
    case 5: shared.labelText.assign("1/1"); break;
    case 6:
        // The number is kept as well as its text, because step 8 puts it after the slash: 14 in
        // step 6 and then 12 in step 8 give 12/14.
        shared.labelNumber = TKVALI();
        shared.labelText.assign(std::to_string(shared.labelNumber));
        break;
    case 7: shared.labelText.assign(cut_text()); break;
    case 8: shared.labelText.assign(std::to_string(TKVALI()) + "/" + std::to_string(shared.labelNumber)); break;
    default: break;
    }
}

// Blanks are trimmed at both ends. For an all-blank text the first search finds nothing, so the
// erase empties the string, and the second erase then starts at 0 of an empty string.
std::string trimmed_label() {
    std::string text = iso_shared().labelText.text();
    text.erase(0, text.find_first_not_of(' '));
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// The label checks against the options that show labels; false when an
// error was raised.
bool labels_shown(bool removing) {
    const IsoSharedRecord& shared = iso_shared();
    const auto& iopt = ISOOPT().IOPT;
    if (is_true_word(shared.labelFlagA)) {
        const int32_t digit = DIGGET(iopt[iso_opt::kIsoTypeDigit], 1, 1);
        if (digit >= 3 || (removing && iopt[iso_opt::kIsoTypeDigit] < 0)) {
            refuse(removing ? kRemoveLabelANotShown : kLabelANotShown);
            return false;
        }
    }
    if (is_true_word(shared.labelFlagB) && (iopt[iso_opt::kIsoTypeDigit] != 6 || iopt[iso_opt::kSpoolMode] == 1)) {
        refuse(removing ? kRemoveLabelBNotShown : kLabelBNotShown);
        return false;
    }
    return true;
}

// Checks the label, identifies the element, offers it to the spool routines and only then puts it
// in the plain add or remove list. Removing a plain element records it in the remove list; it does
// not take an entry out of the add list.
void enter_element(bool removing) {
    IsoSharedRecord& shared = iso_shared();
    const bool labelled = is_true_word(shared.labelFlagA) || is_true_word(shared.labelFlagB);
    // The body is a lambda so that each early return still reaches the two lines that clear the
    // label flags; otherwise a refused element would hand its label on to the next one.
    [&] {
        if (!labels_shown(removing)) return;
        std::array<int32_t, 2> reference{};
        int32_t type = 0;
        int32_t status = 0;
        IDGTEV(reference, type, status);
        if (status != 0) {
            MOLMES(status);
            return;
        }
        if (labelled && type != 808220 && type != 641779) {
            MRSHSH(1, type);
            // A label on an element of another type ends the adding; when removing, it is only
            // reported and the entry goes on.
            if (!removing) {
                refuse(kLabelNotPipe);
                return;
            }
            MSGERR(kRemoveLabelNotPipe);
        }
        // A true answer means the element was of a spool kind and has been dealt with, so it gets
        // no entry in the plain list.
        if (removing ? REMSPL(reference, type) : ADDSPL(reference, type)) return;
        if (!accepted(type, removing)) {
            MRSREF(1, reference);
            MSGERR(removing ? kNotRemovable : kNotAccepted);
            return;
        }
        const std::string label = trimmed_label();
        append_detail_entry(removing ? kRemoveListIndex : kAddListIndex, reference, type,
                     is_true_word(shared.labelFlagB) ? std::string_view(label) : std::string_view(),
                     is_true_word(shared.labelFlagA) ? std::string_view(label) : std::string_view());
    }();
    shared.labelFlagA = 0;
    shared.labelFlagB = 0;
}

// The pipe name a text member of a drawing definition holds, empty when it
// cannot be read.
std::string member_text() {
    std::array<char, kNameChars> text{};
    int32_t characters = 0;
    DGETS(kMemberText, text, characters);
    // The error is cleared here because DETDRW tests db_last_error after looking up a name, and
    // one left standing could be taken for a failure of a later member's lookup.
    if (db_last_error() != 0) {
        db_clear_error();
        return {};
    }
    std::string name(text.data(), static_cast<std::size_t>(std::clamp(characters, int32_t{0}, kNameChars)));
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

// The bolt report of the listed pipes in place of a transfer file.
void bolt_report_run() {
    // The checks that can refuse come before the file is opened, so BLTCLS is needed only after a
    // successful open. The generation runs with boltRun on while the file is open, and BLTRPT
    // follows it before the file is closed.
    IsoSharedRecord& shared = iso_shared();
    IsoOptions& options = ISOOPT();
    shared.boltRun = kRoutineTrue;
    shared.boltPipeCount = 0;
    shared.ppStatus = 1;
    shared.checkOnly = 0;
    shared.detailDrawing = {0, 0};
    shared.runStopped = 0;
    int32_t level = 0;
    GTLMES(level);
    if ((level & 1) == 0) {
        refuse(kNoMessageFile);
        return;
    }
    if (!is_true_word(options.boltFileSet)) {
        refuse(kNoBoltFile);
        return;
    }
    const int32_t area = shared.area(IsoArea::BoltReport);
    for (int32_t& element : shared.boltReportLists) {
        if (element != 0 && HQEXST(element)) HDLTEL(element);
        element = 0;
        if (area != 0) HCRTEL(area, 0, 0, element);
    }
    if (DIGGET(options.IOPT[iso_opt::kBoltingMode], 1, 1) == 3) {
        refuse(kBoltingOff);
        return;
    }
    const std::vector<int32_t> name = counted_text(options.boltFileName.text());
    int32_t status = 0;
    BLTOPN(FIQXST(name) ? 4 : 2, status);
    if (status != 0) {
        FLERRM(status);
        MRSINT(1, status);
        MSGERR(kBoltFileNotOpen);
        return;
    }
    BLTHLN(0, "");
    TQVRUN();
    BLTRPT();
    BLTCLS();
}

// The report file and layout the command names hold for its run only: the
// options are as they were after it.
void bolt_report_with_own_settings() {
    IsoSharedRecord& shared = iso_shared();
    // A file name the file layer refused has had its message: no report.
    if (shared.boltReportFileState < 0) return;
    IsoOptions& options = ISOOPT();
    // All four settings are saved before the first is changed. The early returns of
    // bolt_report_run come back to this function, so a refused report also has its settings put
    // back.
    const IsoName kept_name = options.boltFileName;
    const int32_t kept_set = options.boltFileSet;
    const int32_t kept_lines = options.boltFileLines;
    const int32_t kept_layout = options.IOPT[kNarrowReportOption];
    if (shared.boltReportFileState == 1) {
        options.boltFileName = shared.boltReportFile;
        options.boltFileSet = kRoutineTrue;
        if (options.boltFileLines <= 0) options.boltFileLines = kDetailBoltFileLines;
    }
    // A layout of -1, set by step 4 of DETBLT, leaves the option as it is; 0 and 1 replace it for
    // this run.
    if (shared.boltReportNarrow >= 0) options.IOPT[kNarrowReportOption] = shared.boltReportNarrow;
    bolt_report_run();
    options.boltFileName = kept_name;
    options.boltFileSet = kept_set;
    options.boltFileLines = kept_lines;
    options.IOPT[kNarrowReportOption] = kept_layout;
}

}  // namespace

// The adding, removing and bolt ranges are shifted to count from 1 in the routine called: 36
// becomes DETADD step 6, 43 DETREM step 3 and 57 DETBLT step 7. DETCHK takes its number unshifted.
// Step 1 belongs at the start, since it clears label flags that an earlier command may have left
// on.
void DETAIL(int32_t& step) {
    IsoSharedRecord& shared = iso_shared();
    if (step == 1) {
        shared.labelFlagA = 0;
        shared.labelFlagB = 0;
        shared.labelChosen = 0;
    } else if (step >= 2 && step <= 30) {
        DETCHK(step);
    } else if (step >= 31 && step <= 40) {
        DETADD(step - 30);
    } else if (step >= 41 && step <= 50) {
        DETREM(step - 40);
    } else if (step >= 51 && step <= 70) {
        DETBLT(step - 50);
    }
}

// Steps 6 to 8 go on to DETADD as 1 to 3, and steps 13 to 17 as 4 to 8, so both routes share one
// adding code: step 8 starts a flag B label and step 17 writes its slash form.
void DETCHK(int32_t step) {
    IsoSharedRecord& shared = iso_shared();
    switch (step) {
    case 2:
    case 3:
        shared.checkOnly = step == 3 ? kRoutineTrue : 0;
        shared.boltRun = 0;
        shared.ppStatus = 0;
        shared.detailDrawing = {0, 0};
        break;
    case 4:
        shared.pipeKept = 0;
        shared.allPipesKept = kRoutineTrue;
        shared.splitCount = 0;
        break;
    case 5:
        for (int32_t k = kAddListIndex; k <= kSpoolAddListIndex; ++k) recreate_detail_list(k);
        break;
    case 6:
    case 7:
    case 8: DETADD(step - 5); break;
    case 9:
        shared.systemMode = 0;
        shared.equipmentTrim = 0;
        shared.systemHeaderDue = 0;
        break;
    case 10: TQVRUN(); break;
    case 11: named_set(false); break;
    case 12: named_set(true); break;
    case 13:
    case 14:
    case 15:
    case 16:
    case 17: DETADD(step - 9); break;
    case 18: DETDRW(); break;
    default: break;
    }
}

void DETADD(int32_t step) {
    if (step == 1 || step >= 9) {
        enter_element(false);
    } else {
        label_step(step);
    }
}

// Step 9 makes the three remove lists anew together, as entry n and text n must stay in step.
// Steps 2 to 8 set the label, and the others identify an element to leave out.
void DETREM(int32_t step) {
    if (step == 9) {
        for (int32_t k = kRemoveListIndex; k <= kRemoveListIndex + 2; ++k) recreate_detail_list(k);
    } else if (step >= 2 && step <= 8) {
        label_step(step);
    } else {
        enter_element(true);
    }
}

// Step 4 sets the defaults, steps 5, 6 and 8 to 10 change them, and step 7 runs the report with
// what they left, so the settings have to come before it.
void DETBLT(int32_t step) {
    switch (step) {
    case 2: DETCHK(5); break;
    case 3: DETADD(1); break;
    case 4:
        DETCHK(9);
        iso_shared().boltPositionsOn = 0;
        iso_shared().boltReportFileState = 0;
        iso_shared().boltReportNarrow = -1;
        break;
    case 5: iso_shared().boltPositionsOn = 0; break;
    case 6: iso_shared().boltPositionsOn = kRoutineTrue; break;
    case 7: bolt_report_with_own_settings(); break;
    case 8: {
        IsoName name;
        IsoSharedRecord& shared = iso_shared();
        // A refused name is remembered as -1, so that step 7 makes no report instead of writing to
        // the file set in the options.
        if (read_file_name(name)) {
            shared.boltReportFile = name;
            shared.boltReportFileState = 1;
        } else {
            shared.boltReportFileState = -1;
        }
        break;
    }
    case 9: iso_shared().boltReportNarrow = 1; break;
    case 10: iso_shared().boltReportNarrow = 0; break;
    default: DETCHK(4); break;
    }
}

// Lists the pipes a drawing definition names, as if each had been added without a label, and keeps
// the drawing's name and reference for the run. Nothing is stored until the component file, type
// and name checks have passed. New entries go after those the add list already holds.
void DETDRW() {
    IsoSharedRecord& shared = iso_shared();
    if (is_true_word(ISOOPT().componentFileSet)) {
        MRSNCH(1, "System", 6);
        MSGERR(kComponentFileSet);
        return;
    }
    std::array<int32_t, 2> drawing{};
    int32_t type = 0;
    int32_t status = 0;
    IDGTEV(drawing, type, status);
    if (status != 0) {
        MOLMES(status);
        return;
    }
    if (type != kDrawingType) {
        MRSREF(1, drawing);
        MSGERR(kNotAccepted);
        return;
    }
    std::string name;
    bool found = false;
    DNAMER(drawing, true, false, name, found);
    if (!found) {
        MRSREF(1, drawing);
        MSGERR(kDrawingUnnamed);
        return;
    }
    shared.systemName.assign(name);
    shared.detailDrawing = drawing;
    {
        const DB_StackGuard keep;
        if (go_to_reference(drawing)) {
            for (const ElementRef& member : keyed::all_members()) {
                // Each member has to be made current before its text is read, because the previous
                // pass may have ended at the pipe it looked up.
                if (!go_to_reference(member) || current_element_type() != kDrawingMemberType) continue;
                std::string pipe = member_text();
                if (pipe.empty()) continue;
                if (pipe.front() != '/') pipe.insert(0, "/");
                std::array<int32_t, 2> element{};
                MDENCO(pipe, element);
                // The type stays 0 when the name is not found, which sends the member to the
                // message below. The loop then goes on, so one bad name does not lose the other
                // pipes.
                int32_t element_type = 0;
                if (db_last_error() == 0 && go_to_reference(element)) element_type = current_element_type();
                db_clear_error();
                if (element_type == 808220 || element_type == 641779) {
                    append_detail_entry(kAddListIndex, element, element_type, "", "");
                } else {
                    MRSREF(1, member);
                    MRSNCH(2, pipe, static_cast<int32_t>(pipe.size()));
                    MSGERR(kDrawingMemberNotPipe);
                }
            }
        }
        db_clear_error();
    }
    shared.systemMode = kRoutineTrue;
    shared.equipmentTrim = 0;
    shared.systemHeaderDue = kRoutineTrue;
    recreate_detail_list(kBranchListIndex);
}

}  // namespace krv
