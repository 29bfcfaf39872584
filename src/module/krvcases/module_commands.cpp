// The module's own small commands: words, texts, shear angles and the
// obstruction level of the current element chosen by a keyword, the pending
// attribute of the catalogue's joint command and its permission, groups
// filled and emptied, and the selections and expressions of group rules.
// Every value goes through the checked puts; a refused put ends the command.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbscroutines/change_notifications.h"
#include "database/changes/element_changes.h"
#include "database/changes/guarded_puts.h"
#include "database/changes/modification_checks.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/command_abort.h"
#include "language/expressions/compiled_results.h"
#include "model/modelling/orient/orientation.h"
#include "module/krvcases/module_commands.h"
#include "module/krvcases/plug_support.h"
#include "module/sp/token_accessors.h"
#include "query/selection_buffers.h"
#include "query/selection_results.h"
#include "runtime/messages/message_routines.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kGroupOfElements = name_code("GROU");
constexpr int32_t kGroupRule = name_code("RRUL");
constexpr int32_t kSkippedTube = name_code("TUBI");
// The group's own kind of element, never a member of itself.
constexpr int32_t kGroupWorld = name_code("GPWL");
// The limit itself is allowed: 89 degrees passes, 89.5 either way is refused.
constexpr int32_t kSteepestShear = 89;
constexpr int32_t kLongestEndText = 120;
// Both the read of the held list and the put of the new one keep to this length.
constexpr int32_t kMostRuleListWords = 500;

// Picked by step - 1, so the order must stay that of steps 1 to 4 in the command graph.
constexpr std::array<int32_t, 4> kWordListAttributes{name_code("CLASW"), name_code("WDES"), name_code("WPAR"),
                                              name_code("ATTLIS")};
// KRVTAT picks these by fixed index: steps 1, 2 and 5 take entries 0, 1 and 2.
constexpr std::array<int32_t, 3> kEndTexts{name_code("HEND"), name_code("TEND"), name_code("CEND")};
constexpr std::array<int32_t, 4> kShearAngles{name_code("XBSH"), name_code("YBSH"), name_code("XTSH"),
                                          name_code("YTSH")};
constexpr int32_t kObstructionLevel = name_code("OBST");
// The attributes of the joint command, by step.
constexpr std::array<int32_t, 4> kJointTexts{name_code("HEND"), name_code("TEND"), name_code("CEND"),
                                              name_code("DESC")};
// Picked by step - 1, so step 3 gives SPRE and step 18 gives OBST. Inserting an entry shifts the
// meaning of every later step.
constexpr std::array<int32_t, 34> kJointAttributes{
    name_code("POS"),  name_code("ORI"),  name_code("SPRE"), name_code("LSTU"), name_code("ISPE"),
    name_code("BANG"), name_code("JUSL"), name_code("JOIS"), name_code("JOIE"), name_code("DRNS"),
    name_code("DRNE"), name_code("POSS"), name_code("POSE"), name_code("XBSH"), name_code("YBSH"),
    name_code("XTSH"), name_code("YTSH"), name_code("OBST"), name_code("LEVE"), name_code("PURP"),
    name_code("DESC"), name_code("FUNC"), name_code("CREF"), name_code("CRFA"), name_code("HREF"),
    name_code("TREF"), name_code("HPOS"), name_code("TPOS"), name_code("HDIR"), name_code("TDIR"),
    name_code("HBOR"), name_code("TBOR"), name_code("HCON"), name_code("TCON")};
// The joint command's permission: its attributes may change.
constexpr int32_t kJointCheck = name_code("SPRE");
// Group rules: the selection, two expressions and the list of selections.
constexpr int32_t kRuleSelection = name_code("RRSEL");
constexpr int32_t kRuleExpression = name_code("RREXPR");
constexpr int32_t kRuleCondition = name_code("RRCOND");
// The list holds compiled selections end to end, each followed by the code that closes it.
constexpr int32_t kRuleList = name_code("RRLIST");
constexpr std::array<int32_t, 4> kRuleListTypes{name_code("RRUL"), name_code("RLST"), name_code("GROU"),
                                                 name_code("GPWL")};

// What one step of a command leaves for the next, as each step arrives as a separate call. The
// commands share one record, and the default step of GROUP sets all of it back to these defaults,
// not just the group fields.
struct ModuleCommandState {
    // SWAAT
    int32_t word_attribute = 0;
    ElementRef element{};
    int32_t type = 0;
    std::array<int32_t, 2> words{};
    // How many of the words are filled, 0 to 2; choosing an attribute sets it back to 0.
    int32_t word_count = 0;
    // KRVTAT
    int32_t text_attribute = 0;
    // SHEAR
    int32_t shear_attribute = 0;
    // GROUP
    ElementRef group{};
    int32_t group_type = 0;
    bool adding = true;
    // The first list position to remove, counted from 1, and the number of members after it that
    // go too. Positions 3 to 5 are first 3 and count 2; a count of -1 means everything from the
    // first position on.
    int32_t first = 1;
    int32_t count = -1;
    // GRUL
    bool new_list = true;
    int32_t closing_code = 201;
};

ModuleCommandState& command_state() {
    static ModuleCommandState record;
    return record;
}

// Runs at each SWAAT step, before the step is looked at, so the put at step 99 goes to the element
// that is current at that moment.
void record_word_element() {
    command_state().element = current_reference();
    command_state().type = current_element_type();
}

void put_or_abandon(bool ok) {
    if (!ok) LABORT();
}

// ---- Groups ----------------------------------------------------------------

// The compiled selection, its length word first; empty (reported) when none.
std::vector<int32_t> compiled_selection() {
    // The buffer has full size for ATGTST to fill and is cut to the used length afterwards.
    std::vector<int32_t> selection(kSelectionBufferWords);
    int32_t status = 0;
    ATGTST(selection, status);
    if (status != 0) {
        MOLMES(status);
        return {};
    }
    // The length word counts itself, so a value of 12 keeps words 0 to 11. The lower bound of 1
    // means that a successful result is never empty, which lets callers take an empty vector as
    // failure.
    selection.resize(static_cast<std::size_t>(std::clamp<int32_t>(selection[0], 1, kSelectionBufferWords)));
    return selection;
}


// Records the current element as the group that the later steps work on, then checks that it is a
// GROU whose member list may change. Either refusal ends the command through LABORT.
bool group_ready() {
    ModuleCommandState& s = command_state();
    s.group = current_reference();
    s.group_type = current_element_type();
    if (s.group_type != kGroupOfElements) {
        MRSREF(1, s.group);
        ERROR(8, 30, true);
        LABORT();
        return false;
    }
    if (!BTSELE(kCheckMemberList, true)) {
        LABORT();
        return false;
    }
    return true;
}

// Detaches the member at the list position of the current group.
bool detach_at(int32_t position) {
    // The way down picks the member and the way back up makes the group current again before
    // DREMOV takes the member out. False for a position without a member is what ends the loops in
    // remove_positions; an error left by a failed move is cleared there.
    if (!move_down(kDbDirectionFromStart, position)) return false;
    if (!return_up()) return false;
    DREMOV();
    const bool removed = db_last_error() == 0;
    db_clear_error();
    if (removed) set_database_changed();
    return removed;
}

// Gives one notice for the whole batch, on the member list as an attribute, after the separate
// removals or insertions are done.
void group_changed() {
    const ModuleCommandState& s = command_state();
    SCPUT(s.group, s.group_type, kDbMembersAttribute);
}

// count + 1 members from the first position on; a count of -1 empties the
// list from there.
void remove_positions() {
    // The group need not be current here: the guard keeps the caller's place while the code goes
    // to the recorded group.
    ModuleCommandState& s = command_state();
    const DB_StackGuard keep;
    if (go_to_reference(s.group)) {
        if (s.count < 0) {
            // Each removal closes the gap, so the next member moves into the same position and the
            // position must not advance.
            while (detach_at(s.first)) {
            }
        } else {
            // Counts down to 0 inclusive, so a count of 2 removes three members. It stops early
            // when the list runs out, so a range reaching past the end removes what there is.
            for (int32_t left = s.count; left >= 0 && detach_at(s.first); --left) {
            }
        }
    }
    db_clear_error();
    group_changed();
}

// Gives 0 for an element that cannot be reached, and leaves the caller's current element as it
// was.
int32_t database_of(const ElementRef& element) {
    const DB_StackGuard keep;
    int32_t number = 0;
    if (go_to_reference(element)) DGETNO(number);
    db_clear_error();
    return number;
}

// Appends the element at the end of the group. The group itself is passed over in silence, and an
// element of another database is left out with message (8, 36). The caller owns the warned flag,
// so that message comes once for a selection however many elements it concerns.
void add_member(const ElementRef& element, int32_t group_database, bool& warned) {
    const ModuleCommandState& s = command_state();
    if (element == s.group) return;
    if (database_of(element) != group_database) {
        if (!warned) ERROR(8, 36, true);
        warned = true;
        return;
    }
    const DB_StackGuard keep;
    if (!go_to_reference(s.group)) return db_clear_error();
    MDINSE(kDbDirectionFromEnd, element);
    const int32_t error = db_last_error();
    // Error 1 passes without a report, as 0 does. Any other is reported through KERR, and the
    // selection goes on with its next element.
    if (error != 0 && error != 1) KERR();
    db_clear_error();
    set_database_changed();
}

// Takes out every occurrence of the element, searching again from the start of the list after each
// removal. The search that finds nothing more ends the loop by its error, which is cleared at the
// end; an element that is no member ends it on the first pass.
void remove_member(const ElementRef& element) {
    const DB_StackGuard keep;
    if (!go_to_reference(command_state().group)) return db_clear_error();
    for (;;) {
        DFINDF(kDbDirectionFromStart, kDbSettingReference, element);
        if (db_last_error() != 0) break;
        if (!return_up()) break;
        DREMOV();
        if (db_last_error() != 0) break;
        set_database_changed();
    }
    db_clear_error();
}

// Adds or removes the elements of the last selection, as steps 2 and 3 of GROUP have set. The
// selection is evaluated first, then its results are fetched by number from 1 and handled one at a
// time.
void apply_selection() {
    ModuleCommandState& s = command_state();
    const std::vector<int32_t> selection = compiled_selection();
    if (selection.empty()) return;
    int32_t status = 0;
    // Where LEVALL holds, the selection is not expanded: adding is refused with (2, 556), and
    // removing empties the group by position, which overrides any range set by steps 10 to 12.
    if (LEVALL(selection, status)) {
        if (s.adding) {
            ERROR(2, 556, true);
            return;
        }
        s.first = 1;
        s.count = -1;
        return remove_positions();
    }
    EVAATT(selection, false, status);
    if (status != 0) return MOLMES(status);
    // Looked up once before the loop, as each added element is compared with it.
    const int32_t group_database = database_of(s.group);
    bool warned = false;
    for (int32_t n = 1; n <= EVACNT(); ++n) {
        std::array<int32_t, 2> element{};
        int32_t type = 0;
        EVAGET(n, element, type);
        if (type == kSkippedTube || type == kGroupWorld) continue;
        if (s.adding) add_member(element, group_database, warned);
        else remove_member(element);
    }
    group_changed();
}

// ---- Group rules -------------------------------------------------------------

bool rule_ready() {
    if (current_element_type() == kGroupRule) return true;
    ERROR(73, 3, true);
    LABORT();
    return false;
}

// The one way by which selections, expressions and rule lists reach the current element; a refused
// put ends the command.
void put_integers(int32_t attribute, std::span<const int32_t> words) {
    bool ok = false;
    BPUTIA(attribute, words, static_cast<int32_t>(words.size()), current_reference(), current_element_type(), ok);
    put_or_abandon(ok);
}

// Stores the last expression in compiled form. A failed fetch prints its message and ends the
// command before anything is put, so the attribute keeps its value.
void put_expression(int32_t attribute) {
    std::vector<int32_t> code(kSelectionBufferWords);
    int32_t type = 0;
    int32_t status = 0;
    EXGTST(code, type, status);
    if (status != 0) {
        MOLMES(status);
        return LABORT();
    }
    // The first word is the total length here too, as in a compiled selection.
    code.resize(static_cast<std::size_t>(std::clamp<int32_t>(code[0], 1, kSelectionBufferWords)));
    put_integers(attribute, code);
}

// Adds one selection and its closing code to the list, then puts the whole list again. With 10
// words held and a selection of 12, the new list has 10 + 12 + 1 = 23 words.
void append_to_rule_list() {
    if (std::find(kRuleListTypes.begin(), kRuleListTypes.end(), current_element_type()) == kRuleListTypes.end()) {
        ERROR(73, 3, true);
        return LABORT();
    }
    std::vector<int32_t> list;
    // A new list starts empty and so replaces what the element holds; only after step 8 are the
    // held words read and kept in front.
    if (!command_state().new_list) list = read_integers(kRuleList, kMostRuleListWords);
    const std::vector<int32_t> selection = compiled_selection();
    // The message is already out, and the held list stays untouched because the put is not
    // reached.
    if (selection.empty()) return;
    int32_t status = 0;
    if (LEVALL(selection, status)) {
        ERROR(2, 556, true);
        return;
    }
    list.insert(list.end(), selection.begin(), selection.end());
    list.push_back(command_state().closing_code);
    if (list.size() > static_cast<std::size_t>(kMostRuleListWords)) list.resize(kMostRuleListWords);
    put_integers(kRuleList, list);
}

}  // namespace

void SWAAT(int32_t& step) {
    const PlugTrace trace("bclkrv/SWAAT");
    ModuleCommandState& s = command_state();
    record_word_element();
    if (step >= 1 && step <= 4) {
        // A new choice drops the words gathered so far, so they cannot be put under the wrong
        // attribute.
        s.word_attribute = kWordListAttributes[static_cast<std::size_t>(step - 1)];
        s.word_count = 0;
    } else if (step == 98) {
        // The list holds two words; further ones are not kept.
        if (s.word_count < static_cast<int32_t>(s.words.size())) s.words[static_cast<std::size_t>(s.word_count++)] = TKWRDH();
    } else if (step == 99) {
        bool ok = false;
        BPUTWA(s.word_attribute, s.words, s.word_count, s.element, s.type, ok);
        put_or_abandon(ok);
    }
}

void KRVTAT(int32_t& step) {
    const PlugTrace trace("bclkrv/KRVTAT");
    ModuleCommandState& s = command_state();
    switch (step) {
        case 1: s.text_attribute = kEndTexts[0]; return;
        case 2: s.text_attribute = kEndTexts[1]; return;
        case 5: s.text_attribute = kEndTexts[2]; return;
        case 3:
        case 4: {
            // Word 0 carries the length and the text follows from word 1, hence one word more than
            // the longest text.
            std::array<int32_t, kLongestEndText + 1> text{};
            // The name goes in behind the length word, and its length is held to 0 to 120. Step 4
            // reads no token and puts length 0.
            text[0] = step == 3 ? std::clamp(TKNAMA(std::span<int32_t>(text).subspan(1)), 0, kLongestEndText) : 0;
            bool ok = false;
            BPUTTX(s.text_attribute, text, text[0], current_reference(), current_element_type(), ok);
            return put_or_abandon(ok);
        }
        default: return;
    }
}

void SHEAR(int32_t& step) {
    const PlugTrace trace("bclkrv/SHEAR");
    ModuleCommandState& s = command_state();
    if (step >= 1 && step <= 4) {
        s.shear_attribute = kShearAngles[static_cast<std::size_t>(step - 1)];
        return;
    }
    if (step != 99) return;
    const float degrees = angle_value().degrees;
    if (std::fabs(degrees) > static_cast<float>(kSteepestShear)) {
        ERROR(61, 84, true);
        return LABORT();
    }
    bool ok = false;
    BPUTR(s.shear_attribute, degrees, current_reference(), current_element_type(), ok);
    put_or_abandon(ok);
}

void SOBST(int32_t& step) {
    const PlugTrace trace("bclkrv/SOBST");
    const int32_t value = step == 2 ? 2 : step == 3 ? 1 : step == 4 ? 0 : TKVALI();
    bool ok = false;
    BPUTI(kObstructionLevel, value, current_reference(), current_element_type(), ok);
    put_or_abandon(ok);
}

// PTTAT and PTFAT write the same pending attribute from different tables, so the later call wins.
// A step outside the table leaves the earlier choice in place.
void PTTAT(int32_t& step) {
    const PlugTrace trace("bclkrv/PTTAT");
    if (step >= 1 && step <= static_cast<int32_t>(kJointTexts.size())) {
        pending_joint_attribute() = kJointTexts[static_cast<std::size_t>(step - 1)];
    }
}

void PTFAT(int32_t& step) {
    const PlugTrace trace("bclkrv/PTFAT");
    if (step >= 1 && step <= static_cast<int32_t>(kJointAttributes.size())) {
        pending_joint_attribute() = kJointAttributes[static_cast<std::size_t>(step - 1)];
    }
}

// Returned by reference so that one command can set it and another read it; it is 0 until a first
// choice and keeps its value between commands.
int32_t& pending_joint_attribute() {
    static int32_t attribute = 0;
    return attribute;
}

void SDJA(int32_t& step) {
    const PlugTrace trace("bclkrv/SDJA");
    if (step == 2) {
        ERROR(41, 241, true);
        return;
    }
    // The single check on SPRE stands for all the joint attributes. A refusal here ends the
    // command, while step 2 only gives its message.
    if (!BTSELE(kJointCheck, true)) LABORT();
}

// Most steps only set the direction or the range; steps 9 and 13 do the work on the group that the
// default step recorded.
void GROUP(int32_t& step) {
    const PlugTrace trace("bclkrv/GROUP");
    ModuleCommandState& s = command_state();
    switch (step) {
        case 2: s.adding = true; return;
        case 3: s.adding = false; return;
        case 4:
        case 5:
        case 6:
        case 7:
        case 8: return;
        case 9: return remove_positions();
        case 10:
            s.first = 1;
            s.count = -1;
            return;
        case 11:
            // A count of 0 means this one member, until step 12 widens the range.
            s.first = TKVALI();
            s.count = 0;
            return;
        case 12: {
            const int32_t value = TKVALI();
            // From 3 to 5 gives count 2. From 5 to 3 gives -2, which becomes first 3 and count 2.
            // The swap matters, as remove_positions takes a negative count as the whole rest of
            // the list.
            s.count = value - s.first;
            if (s.count < 0) {
                s.count = -s.count;
                s.first = value;
            }
            return;
        }
        case 13: return apply_selection();
        default:
            // The reset comes before group_ready, which stores the group in the same record.
            s = ModuleCommandState{};
            group_ready();
            return;
    }
}

void GRUL(int32_t& step) {
    const PlugTrace trace("bclkrv/GRUL");
    ModuleCommandState& s = command_state();
    switch (step) {
        case 2: {
            const std::vector<int32_t> selection = compiled_selection();
            // Step 9 only returns when there is no selection; here the command is ended.
            if (selection.empty()) return LABORT();
            return put_integers(kRuleSelection, selection);
        }
        case 3: return put_expression(kRuleExpression);
        case 4: return put_expression(kRuleCondition);
        // Clearing puts a single word of 0, where a compiled expression would have its length.
        case 5: return put_integers(kRuleCondition, std::array<int32_t, 1>{0});
        case 6:
        case 7:
            s.new_list = true;
            s.closing_code = step == 6 ? 201 : 202;
            return;
        // Only the flag changes: the closing code stays as last set, or 201 after a reset.
        case 8: s.new_list = false; return;
        case 9: return append_to_rule_list();
        case 10: return put_integers(kRuleList, std::array<int32_t, 1>{0});
        default: rule_ready(); return;
    }
}

}  // namespace krv
