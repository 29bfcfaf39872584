// SELATT: the stored selection compiled item by item, in the order the user
// wrote it, into the selection buffer.
#include <array>
#include <string>
#include <vector>

#include "database/project/backbone/name_token.h"
#include "database/project/bridges/database_bridges.h"
#include "database/project/command_abort.h"
#include "database/project/mdbact/word_token.h"
#include "database/project/sysdblib/name_forms.h"
#include "language/expressions/compiled_results.h"
#include "module/scmechanism/plug_table.h"
#include "module/sp/scanner_values.h"
#include "module/sp/token_accessors.h"
#include "query/selact/buffer_words.h"
#include "query/selection_buffers.h"
#include "query/selection_plugs.h"
#include "query/stored_selection.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

using ActionTrace = RoutineTrace<kSelectFlag>;

// The longest name accepted: 121 characters pass, 122 are refused.
constexpr std::size_t kDatabaseNameLength = 121;
constexpr int32_t kProjectModule = 69;
constexpr int32_t kUnknownDatabase = 87;
constexpr int32_t kDatabaseNameTooLong = 88;
// The variable-identification record: its kind, its second word, its n.
constexpr std::size_t kVariableRecordWords = 69;
constexpr int32_t kPlainVariableKind = 1;
constexpr int32_t kStoredVariableKind = 2;

// A view of the shared buffer, not a copy, so that writing through it changes the selection being
// compiled.
std::span<int32_t> selection() { return selection_buffers().selection; }

void abandon(int32_t status) {
    MOLMES(status);
    LABORT();
}

// Overflow here abandons the command, whereas append_part for the sub-arrays only reports it.
void append(int32_t code, std::span<const int32_t> words = {}) {
    if (!append_buffer_item(selection(), code, words)) abandon(kSelectionOverflow);
}

// A buffer taken by its taker and appended under the code; a failure of the
// taker abandons unless it is an empty class buffer, which adds nothing.
void append_taken(int32_t code, void (*taker)(std::span<int32_t>, int32_t&), bool empty_allowed) {
    // The taker copies into room of its own, so the part buffer is only read and keeps its
    // contents after the append.
    std::vector<int32_t> room(kSelectionBufferWords);
    int32_t status = 0;
    taker(room, status);
    if (status != 0) {
        if (empty_allowed) return;
        return abandon(status);
    }
    append(code, taken_array(room));
}

// The expression is taken in compiled form and embedded in the selection, so later evaluations
// need no parser state.
void append_expression() {
    std::vector<int32_t> code(kSelectionBufferWords);
    int32_t type = 0;
    int32_t status = 0;
    EXGTST(code, type, status);
    if (status != 0) return abandon(status);
    append(kItemWith, taken_array(code));
}

void append_variable() {
    std::array<int32_t, kVariableRecordWords> record{};
    const int32_t length = TKVARI(record);
    // The third word is n, the number of words after the first three. With n = 4 the record is 7
    // words long; the largest n that fits is 66, as 66 + 3 = 69. A negative or larger n is refused
    // before the record is cut to that length.
    const int32_t expected = record[2] + 3;
    if (length < 3 || record[2] < 0 || expected > static_cast<int32_t>(record.size())) {
        return abandon(kSelectionOverflow);
    }
    // A plain variable is stored as kind 2 with 1 as its second word; records of other kinds are
    // stored as they came.
    if (record[0] == kPlainVariableKind) {
        record[0] = kStoredVariableKind;
        record[1] = 1;
    }
    append(kItemArray, std::span<const int32_t>(record).first(static_cast<std::size_t>(expected)));
}

void append_special_list() {
    // Written before the compiler runs, because the compiler is handed the same selection buffer
    // and its output belongs after this item.
    append(kItemFrom);
    bool found = false;
    PlugValue value{};
    GTPLUG(kSpecialListCompilePlug, found, value);
    // The compiler is looked up at run time through the plug table, so this code does not depend
    // on the module that supplies it. A plug not found and a null routine end alike, with the same
    // message and an abort.
    SpecialListCompiler* compiler = found ? plug_routine<SpecialListCompiler>(value) : nullptr;
    if (compiler == nullptr) return abandon(kNoSpecialListCompiler);
    int32_t status = 0;
    compiler(selection(), status);
    if (status != 0) abandon(status);
}

// The team word and the name token as the database's print name ("TEAM"
// and "/MODEL" give "*TEAM/MODEL"), as the work commands name a database.
void append_database_by_name() {
    const std::string name(database_print_name(stored_database_name(word_token(kWordLetters), NameToken().text())));
    // One character to a word, the form in which the name is passed to the calls below.
    const std::vector<int32_t> words(name.begin(), name.end());
    MRSNNM(1, words, static_cast<int32_t>(words.size()));
    // Checked before the lookup, so an overlong name gets its own message and not the one for an
    // unknown database.
    if (name.size() > kDatabaseNameLength) {
        ERROR(kProjectModule, kDatabaseNameTooLong, true);
        return LABORT();
    }
    int32_t number = 0;
    int32_t flag = 0;
    MNAMDB(words, static_cast<int32_t>(words.size()), number, flag);
    if (flag != 0) {
        ERROR(kProjectModule, kUnknownDatabase, true);
        return LABORT();
    }
    // The same two words, number and zero, as append_database_by_number writes, so a reader of the
    // selection need not know how the user named the database.
    const std::array<int32_t, 2> words_of_item{number, 0};
    append(kItemDatabase, words_of_item);
}

void append_database_by_number() {
    const std::array<int32_t, 2> words_of_item{TKVALI(), 0};
    append(kItemDatabase, words_of_item);
}

}  // namespace

// The default step has to run first: it writes the header that the appended items follow. The
// class, volume and hierarchy steps fetch what SELCLA, SELVOL and SELHIE have built, so those
// buffers must be complete by then.
void SELATT(int32_t& step) {
    const ActionTrace trace("selact/SELATT");
    SelectionBuffersRecord& buffers = selection_buffers();
    switch (step) {
        case 2: return append_taken(kItemClass, CLGTST, true);
        case 3: return append_expression();
        case 4: return append_taken(kItemVolume, VOGTST, false);
        case 5:
            append(kItemOpenBracket);
            buffers.bracket_open = true;
            return;
        case 6:
            // The bracket may have been opened by step 5 or by step 10 of SELCLA; if neither ran,
            // no closing bracket is written.
            if (buffers.bracket_open) append(kItemCloseBracket);
            return;
        case 7: return;
        case 8: return append_taken(kItemHierarchy, HIGTST, false);
        case 9: return append_variable();
        case 10: return append_special_list();
        case 11: return append(kItemHierarchyRoots);
        case 12: return append(kItemClaimList);
        case 13: return append(kItemClaimExtract);
        case 14: return append(kItemClaimOther);
        case 15: return append(kItemClaimExtractOther);
        case 16: return append(kItemClaimExtractFree);
        case 17: return append_database_by_name();
        case 18: return append_database_by_number();
        default:
            // Replaces the previous selection: the header's own length becomes the count in the
            // first word, followed by marker and version.
            set_buffer(buffers.selection, {kSelectionHeaderWords, kSelectionMarker, kSelectionVersion});
            buffers.bracket_open = false;
            return;
    }
}

}  // namespace krv
