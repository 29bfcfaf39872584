// COMPOSE: columns of array variables, quoted texts and blanks built into a
// compose tree and composed into lines for the text-output destination.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "database/project/adminlib/administration_routines.h"
#include "database/project/command_abort.h"
#include "language/expressions/compile_state.h"
#include "language/macro/macro_variables.h"
#include "language/objects/textfiles/text_file_commands.h"
#include "module/sp/scanner_values.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "system/text/composition/text_composition.h"

namespace krv {
namespace {

// Builds one composition at a time as a tree in a memory area, then hands it over for output.
// CMPOSE is called once per step and keeps its state between calls in the single record of
// compose_state. Step 1 makes the area and the root; column, literal and blank steps append
// children to the root, while the setting steps fill words of the root or of the latest column.
// Step 26 looks up the array variable whose token later steps enter. Step 7 composes the tree,
// deletes the area and clears the record, after which nothing but a new step 1 has an effect.
constexpr int32_t kNoSuchVariable = 312;
constexpr int32_t kNotAnArray = 546;
constexpr int32_t kExpressionModule = 2;
constexpr std::size_t kNameInsert = 69;
constexpr std::size_t kTextRoom = 1'000;
constexpr int32_t kLastChild = 6;

// A non-zero area is the sign that a composition is under way. Root and column are elements of
// that area, so both places that delete it also replace the whole record.
struct ComposeRecord {
    int32_t area = 0;
    int32_t root = 0;
    int32_t column = 0;          // the column the column steps set
    int32_t token = 0;           // the array variable of step 26
    std::vector<int32_t> source; // step 5's text, split at step 25
};

ComposeRecord& compose_state() {
    static ComposeRecord record;
    return record;
}

// Ends the query before the command is aborted. The half-built tree stays in the record;
// start_tree deletes it at the next step 1.
void abandon_compose() {
    QUFIN();
    LABORT();
}

// The last finished expression as text, at most limit characters; false,
// said and abandoned, when it has none.
bool expression_text(std::size_t limit, std::vector<int32_t>& text) {
    text.assign(kTextRoom, 0);
    int32_t length = 0;
    if (!EXGETX(text, length)) {
        // Ends the query only. Callers add LABORT themselves, which gives the same sequence as
        // abandon_compose.
        QUFIN();
        return false;
    }
    // The reported length is held between 0 and the limit: with limit 5, a length of 8 gives 5 and
    // a length of -1 gives an empty text.
    text.resize(std::min<std::size_t>(static_cast<std::size_t>(std::max(length, 0)), limit));
    return true;
}

// Appends an element as the root's last child, so the order of the steps is the order of the
// columns, literals and blanks in the tree. Words are numbered from 1.
int32_t new_element(ComposeRecord& record, int32_t type, const std::vector<int32_t>& words) {
    int32_t element = 0;
    HCRTEL(record.area, static_cast<int32_t>(words.size()), 0, element);
    HPUTIA(element, 1, words, static_cast<int32_t>(words.size()));
    HTYPEL(element, type);
    HINSEL(element, record.root, kLastChild);
    return element;
}

void start_tree(ComposeRecord& record) {
    // An unfinished composition before this one is dropped, never composed.
    if (record.area != 0) HDLTAR(record.area);
    // Clears the column, token and source as well, so that a column step coming before this tree's
    // first column finds none and is ignored.
    record = ComposeRecord{};
    HCRTAR("TREE", record.area);
    HTAGAR(record.area, "Variable Area");
    const std::vector<int32_t> words{0, 0, 1, 1, '"'};
    HCRTEL(record.area, static_cast<int32_t>(words.size()), 0, record.root);
    HPUTIA(record.root, 1, words, static_cast<int32_t>(words.size()));
    HTYPEL(record.root, compose::root_type);
}

// Leaves the token of a declared array in the record for steps 2, 9, 14 and 15, which store
// whatever token the last lookup left.
void resolve_array(ComposeRecord& record) {
    std::vector<int32_t> identification(3 + kShortNameCharacters + 2);
    identification.resize(static_cast<std::size_t>(std::max(TKVARI(identification), 0)));
    std::string name;
    for (std::size_t i = 3; i < identification.size(); ++i) name += static_cast<char>(identification[i]);
    // The name proper starts at word 3. Its first character is dropped, and a '!' in second place
    // marks a global variable and is dropped too: "&!LIST" is looked up as global "LIST", "&LIST"
    // as "LIST" that is not global.
    const bool global = name.size() > 1 && name[1] == '!';
    const std::string bare = name.substr(std::min<std::size_t>(name.size(), global ? 2 : 1));
    std::array<char, 32> type{};
    record.token = ZEKGTO(bare, static_cast<int32_t>(bare.size()), global, type);
    if (record.token == 0) {
        // The message's text takes the name set off by a blank either side.
        const std::string insert = " " + name.substr(0, std::min(name.size(), kNameInsert)) + " ";
        MRSNCH(1, insert, static_cast<int32_t>(insert.size()));
        ERROR(kVariableModule, kNoSuchVariable, true);
        return abandon_compose();
    }
    // The type name comes blank-padded.
    const std::string_view type_name(type.data(), type.size());
    // The character after the five letters must be a blank or a null, so that a longer type name
    // that merely begins with ARRAY is refused.
    if (type_name.substr(0, 5) != "ARRAY" || (type_name[5] != ' ' && type_name[5] != '\0')) {
        ERROR(kExpressionModule, kNotAnArray, true);
        abandon_compose();
    }
}

// The new column becomes the one that set_column, split_text and lay_out_source work on, until the
// next new column replaces it.
void new_column(ComposeRecord& record, int32_t type) {
    std::vector<int32_t> words{-1, -1, compose::align_left, 0, 0, 0, 0, 0, 0, 0, compose::white_space_delimiter};
    record.column = new_element(record, type, words);
}

void set_column(const ComposeRecord& record, int32_t word, int32_t value) {
    // A setting that arrives before any column is dropped without a message.
    if (record.column != 0) HPUTI1(record.column, word, value);
}

void set_kind(ComposeRecord& record, int32_t kind) {
    set_column(record, compose::column_kind, kind);
    // One column of kind 1 or 2 is enough to mark the whole tree as indexed; a later column of
    // kind 3 to 5 does not take the mark back.
    if (kind <= 2) HPUTI1(record.root, compose::root_indexed, 1);
}

void quote_text(ComposeRecord& record) {
    std::vector<int32_t> text;
    if (!expression_text(compose::max_quote_length, text)) return LABORT();
    HPUTI1(record.root, compose::root_quote_length, static_cast<int32_t>(text.size()));
    // An empty text stores length 0 and leaves the old quote characters in place, since there are
    // no words to put.
    if (!text.empty()) HPUTIA(record.root, compose::root_quote_text, text, static_cast<int32_t>(text.size()));
}

void split_text(ComposeRecord& record) {
    std::vector<int32_t> text;
    // The expression is fetched before the column is looked at, so a missing text aborts the
    // command even when there is no column to take it.
    if (!expression_text(compose::max_delimiter_length, text)) return LABORT();
    if (record.column == 0) return;
    // The delimiter is kept as its length followed by its characters: a comma and a blank become
    // {2, ',', ' '}. lay_out_source reads it back in this form.
    std::vector<int32_t> counted{static_cast<int32_t>(text.size())};
    counted.insert(counted.end(), text.begin(), text.end());
    HPUTIA(record.column, compose::column_delimiter, counted, static_cast<int32_t>(counted.size()));
}

// Stores the text with its length in front, "AB" as {2, 'A', 'B'}. The record's column is not
// changed, so later column steps still reach the column made before the literal.
void literal(ComposeRecord& record) {
    std::vector<int32_t> text;
    if (!expression_text(compose::max_literal_length, text)) return LABORT();
    std::vector<int32_t> words{static_cast<int32_t>(text.size())};
    words.insert(words.end(), text.begin(), text.end());
    new_element(record, compose::literal_type, words);
}

// Uses the width and delimiter the column holds at this moment, so the steps that set them have to
// come before step 25.
void lay_out_source(const ComposeRecord& record) {
    if (record.column == 0) return;
    const int32_t delimiter_length = HGETI1(record.column, compose::column_delimiter);
    std::vector<int32_t> delimiter{delimiter_length};
    for (int32_t i = 0; i < delimiter_length; ++i)
        delimiter.push_back(HGETI1(record.column, compose::column_delimiter + 1 + i));
    CMPLAY(record.source, HGETI1(record.column, compose::column_width), delimiter, record.area, record.column,
           compose::body_line_type);
}

// The text-output destination as the composer's output target.
void aim_output() {
    const OutputDestinationRecord& destination = output_destination();
    ComposeOutputRecord& out = compose_output();
    // Starts from a fresh record, so that no mode, token or array name of an earlier composition
    // survives when the destination is neither a text file nor a variable.
    out = ComposeOutputRecord{};
    if (destination.mode == kToTextFile) {
        out.mode = compose::to_text_file;
        out.text_file_token = destination.token;
    } else if (destination.mode == kToVariable) {
        out.mode = compose::to_string_array;
        // The array name is padded with blanks to its full field, and a longer one is cut to it.
        out.array_name.fill(' ');
        const std::size_t n = std::min(destination.name.size(), out.array_name.size());
        for (std::size_t i = 0; i < n; ++i) out.array_name[i] = static_cast<char>(destination.name[i]);
    }
}

void compose_tree(ComposeRecord& record) {
    if (record.area == 0) return;
    aim_output();
    // The output is made while the area still stands; the tree goes only afterwards, and the
    // cleared record then makes CMPOSE ignore further steps until step 1.
    CMPOUT(record.area, record.root);
    HDLTAR(record.area);
    record = ComposeRecord{};
    QUFIN();
}

}  // namespace

void CMPOSE(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("backbone/CMPOSE");
    ComposeRecord& record = compose_state();
    // Every step but the first works on a tree step 1 made.
    if (step != 1 && record.area == 0) return;
    switch (step) {
        case 1:
            start_tree(record);
            break;
        case 26:
            resolve_array(record);
            break;
        case 2:
            HPUTI1(record.root, compose::root_index_token, record.token);
            break;
        case 3:
            quote_text(record);
            break;
        case 27:
            HPUTI1(record.root, compose::root_rules, 0);
            break;
        case 4:
            new_column(record, compose::variable_column_type);
            break;
        case 5: {
            // The column is made first and becomes the current one; the text waits in the record
            // until step 25 splits it into the column's lines.
            new_column(record, compose::fixed_column_type);
            std::vector<int32_t> text;
            if (!expression_text(kTextRoom, text)) return LABORT();
            record.source = std::move(text);
            break;
        }
        case 13: set_kind(record, 1); break;
        case 11: set_kind(record, 2); break;
        case 8: set_kind(record, 3); break;
        case 10: set_kind(record, 4); break;
        case 12: set_kind(record, 5); break;
        case 9: set_column(record, compose::column_text_token, record.token); break;
        case 14: set_column(record, compose::column_presence_token, record.token); break;
        case 15: set_column(record, compose::column_heading_token, record.token); break;
        case 16: set_column(record, compose::column_quoted, 1); break;
        case 20: set_column(record, compose::column_direct_rows, 1); break;
        case 17: set_column(record, compose::column_alignment, compose::align_left); break;
        case 18: set_column(record, compose::column_alignment, compose::align_right); break;
        case 19: set_column(record, compose::column_alignment, compose::align_centre); break;
        case 21: {
            const int32_t width = TKVALI();
            set_column(record, compose::column_width, width);
            set_column(record, compose::column_width_used, width);
            break;
        }
        case 22:
            split_text(record);
            break;
        case 23:
            literal(record);
            break;
        case 24:
            // A blank element is a single word holding the count, with a negative count taken as
            // 0. Like a literal, it does not become the current column.
            new_element(record, compose::space_type, {std::max(TKVALI(), 0)});
            break;
        case 25:
            lay_out_source(record);
            break;
        case 7:
            compose_tree(record);
            break;
        default:
            break;
    }
}

}  // namespace krv
