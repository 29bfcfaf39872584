#include "database/changes/dbmodact/creation_action.h"

#include <algorithm>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbmodact/command_stack.h"
#include "database/changes/dbscroutines/veto_tests.h"
#include "database/changes/element_changes.h"
#include "database/dictionary/attlib.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/command_abort.h"
#include "database/project/sysdblib/database_modes.h"
#include "language/values/element_identifiers.h"
#include "module/current_element.h"
#include "module/element_identification.h"
#include "module/idact/identification_list.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kEditableProperty = name_code("EDIT");
constexpr int32_t kNotAnElementType = 54;

constexpr int32_t kInputModule = 47;
constexpr int32_t kNotRecognised = 15;
constexpr int32_t kNotEditable = 862;
constexpr int32_t kDatabaseModule = 43;
constexpr int32_t kNotWritable = 418;
constexpr int32_t kNotAMember = 231;
constexpr int32_t kNameCut = 95;
constexpr int32_t kNoFurtherMember5 = 5;
constexpr int32_t kNoFurtherMember6 = 6;

// A name token is at most this long in the scanner; the name at most 120.
constexpr std::size_t kTokenRoom = 256;

void restore_and_abandon() {
    CreationCommandRecord& record = creation_command();
    restore_command_stack(record.saved_stack, record.stack_saved);
    LABORT();
}

void start() {
    CreationCommandRecord& record = creation_command();
    record = CreationCommandRecord{};
    record.position = IDQNXT();
    if (!SWOVWR()) {
        ERROR(kDatabaseModule, kNotWritable, true);
        LABORT();
        return;
    }
    save_command_stack(record.saved_stack, record.stack_saved);
}

void take_name() {
    CreationCommandRecord& record = creation_command();
    std::array<int32_t, kTokenRoom> token{};
    const int32_t length = std::clamp(TKNAMA(token), 0, static_cast<int32_t>(token.size()));
    const auto kept = std::min(static_cast<std::size_t>(length), record.name.size());
    if (static_cast<std::size_t>(length) > record.name.size()) {
        MRSINT(1, static_cast<int32_t>(record.name.size()));
        BARMES(kNameCut);
    }
    std::copy(token.begin(), token.begin() + static_cast<std::ptrdiff_t>(kept), record.name.begin());
    record.name_length = static_cast<int32_t>(kept);
}

void take_type() {
    CreationCommandRecord& record = creation_command();
    record.type = IDNOUN();
    bool editable = false;
    int32_t status = 0;
    ATNLOG(record.type, kEditableProperty, editable, status);
    if (status == kNotAnElementType) {
        ERROR(kInputModule, kNotRecognised, true);
        return restore_and_abandon();
    }
    if (status != 0 || !editable) {
        MRSHSH(1, record.type);
        MOLMES(kNotEditable);
        restore_and_abandon();
    }
}

// Creates the element with what the command collected and makes it current.
void create() {
    CreationCommandRecord& record = creation_command();
    if (!LGCREA(record.type)) return restore_and_abandon();
    bool done = false;
    const std::span<const int32_t> name(record.name.data(), static_cast<std::size_t>(record.name_length));
    if (record.with_reference) {
        CRNOUR(record.type, record.position, name, record.name_length, record.reference, done);
    } else {
        CRNOUN(record.type, record.position, name, record.name_length, done);
    }
    if (!done) return restore_and_abandon();
    drop_command_stack(record.saved_stack, record.stack_saved);
    const ElementRef made = current_reference();
    DGOTO(made);
    db_clear_error();
    NEWCE();
}

// Creates relative to the identified element, a member of the current one.
void create_beside_member() {
    std::array<int32_t, 2> member{};
    int32_t type = 0;
    int32_t status = 0;
    IDGTEV(member, type, status);
    if (status != 0) {
        MOLMES(status);
        return restore_and_abandon();
    }
    DBEFOR();
    db_clear_error();
    DFINDF(kDbDirectionForward, kDbSettingReference, member);
    const int32_t found = db_last_error();
    db_clear_error();
    if (found == kNoFurtherMember5 || found == kNoFurtherMember6) {
        MRSREF(1, member);
        BARMES(kNotAMember);
        return restore_and_abandon();
    }
    if (found != 0) {
        KERR();
        return restore_and_abandon();
    }
    // The owner's list position stays on the member.
    DRETUR();
    db_clear_error();
    create();
}

}  // namespace

CreationCommandRecord& creation_command() {
    static CreationCommandRecord record;
    return record;
}

void CREATD(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("dbmodact/CREATD");
    CreationCommandRecord& record = creation_command();
    switch (step) {
        case 1: return start();
        case 2: return create_beside_member();
        case 3: return create();
        case 4: return take_name();
        case 5: return take_type();
        case 6:
            record.position = IDQPRV();
            return;
        case 7:
            record.with_reference = true;
            TKREFN(record.reference);
            return;
        case 8: return SWOVRD();
        default: return;
    }
}

}  // namespace krv
