// Kept parses: the state a line is read in and the line itself make the key;
// what the parse leaves behind is put back in place of parsing again.
#include "language/macro/scopes/kept_parse.h"

#include <algorithm>
#include <tuple>

#include "database/dictionary/attlib_memo.h"
#include "database/kernel/control/change_counter.h"
#include "database/project/files/db_module_table.h"
#include "module/sp/graph_interpreter.h"
#include "module/sp/input_processor.h"
#include "module/sp/input_reader.h"
#include "module/sp/synonym_space.h"
#include "system/text/charset/char_modes.h"

namespace krv {
namespace kept_parse {

// What the tokeniser and the graphs read besides the line: the line buffer's
// settings, the limits, the interpreter at the line's start and the
// grammar, dictionary, databases and module the line is read under.
struct EntryState {
    const CommandTables* tables = nullptr;
    CiSyntaxEntry syntax_entry = nullptr;
    int32_t graph = 0;
    int32_t pending_step = 0;
    int32_t node = 0;
    int32_t committed = 0;
    int32_t root_start = 0;
    int32_t token = 0;
    bool line_complete = false;
    int32_t current_char = 0;
    bool preceded_by_blank = false;
    int32_t last_class = 0;
    int32_t token_start = 0;
    bool offset_128 = false;
    int32_t origin = 0;
    int32_t escape = 0;
    bool synonyms_on = false;
    bool substituted = false;
    std::string star_text;
    std::array<int32_t, 15> limits{};
    uint32_t dictionary = 0;
    uint64_t databases = 0;
    int32_t module = 0;
    int32_t character_mode = 0;

    bool operator==(const EntryState&) const = default;
};

// The line buffer's words a parse leaves, without the characters: the line
// read again holds the same ones.
struct LineAfter {
    int32_t length = 0;
    int32_t read_position = 0;
    int32_t keep_length = 0;
    int32_t current_char = 0;
    bool preceded_by_blank = false;
    int32_t current_class = 0;
    int32_t last_class = 0;
    int32_t token_start = 0;
    bool escape_seen = false;
    bool offset_128 = false;
    int32_t origin = 0;
    int32_t escape = 0;
    int32_t status = 0;
    bool between_parses = false;
    bool synonyms_on = false;
    bool substituted = false;
};

}  // namespace kept_parse

namespace {

using kept_parse::EntryState;

std::array<int32_t, 15> limit_words(const CiLimits& l) {
    return {l.token_words,  l.auxiliary_words, l.synonym_words, l.graph_depth,  l.usable_length,
            l.input_width,  l.queue_words,     l.save_words,    l.input_levels, l.level_arguments,
            l.argument_text, l.trace_flags,    l.mark_offset,   l.listing_column, l.listing_width};
}

EntryState entry_state() {
    const CiLineBuffer& line = ci_line_buffer();
    const CiInterpreter& state = ci_interpreter();
    EntryState entry;
    entry.tables = state.tables;
    entry.syntax_entry = state.syntax_entry;
    entry.graph = state.graph;
    entry.pending_step = state.pending_step;
    entry.node = state.node;
    entry.committed = state.committed;
    entry.root_start = state.root_start;
    entry.token = state.token;
    entry.line_complete = state.line_complete;
    entry.current_char = line.current_char;
    entry.preceded_by_blank = line.preceded_by_blank;
    entry.last_class = line.last_class;
    entry.token_start = line.token_start;
    entry.offset_128 = line.offset_128;
    entry.origin = line.origin;
    entry.escape = line.escape;
    entry.synonyms_on = line.synonyms_on;
    entry.substituted = line.substituted;
    entry.star_text = line.star_text;
    entry.limits = limit_words(ci_limits());
    entry.dictionary = attlib_memo_view().generation;
    entry.databases = db_change_total();
    entry.module = current_module_code();
    entry.character_mode = character_mode().mode;
    return entry;
}

// Whether the next line may take a kept parse or be kept: it is read whole
// from the line source at the root of the grammar, and nothing the parse does
// is shown by a trace or depends on synonyms.
bool keeping_possible() {
    const CiLineBuffer& line = ci_line_buffer();
    const CiQueue& queue = ci_queue();
    const CiInterpreter& state = ci_interpreter();
    const SynonymSpace& synonyms = synonym_space();
    return !db_memos_hidden_by_trace() && queue.begin >= queue.end && !queue.overflow &&
           line.read_position > line.length && line.keep_length == 0 &&
           (!line.synonyms_on || synonyms.low > synonyms.high) && !state.listing && state.depth == 0 &&
           ci_at_root_start();
}

// The read line's characters, its newline included.
std::span<const int32_t> read_characters() {
    const CiLineBuffer& line = ci_line_buffer();
    return std::span<const int32_t>(line.chars).subspan(1, static_cast<std::size_t>(std::max(line.length, 0)));
}

// Directives, escapes and cursor marks do more than tokens: such a line is
// never kept.
bool plain_characters(std::span<const int32_t> characters) {
    const int32_t mark = ci_limits().mark_offset;
    return std::none_of(characters.begin(), characters.end(), [mark](int32_t c) { return c >= mark || c == '@'; });
}

// Tells a line read the same as the last time from one that changed; the
// kept parse itself compares the characters.
uint64_t fingerprint_of(std::span<const int32_t> characters) {
    uint64_t hash = 14'695'981'039'346'656'037ULL;
    for (const int32_t c : characters) hash = (hash ^ static_cast<uint32_t>(c)) * 1'099'511'628'211ULL;
    return hash;
}

}  // namespace

struct ZEKKeptParse::Parse {
    kept_parse::EntryState entry;
    std::vector<int32_t> characters;
    std::vector<int32_t> delivered;
    // What the parse leaves in the shared records.
    kept_parse::LineAfter line_after;
    std::vector<int32_t> tokens;
    int32_t tokens_used = 0;
    int32_t tokens_current = 0;
    CiInterpreter interpreter_after;
    ScannerValues values_after;
};

ZEKKeptParse::ZEKKeptParse() = default;
ZEKKeptParse::~ZEKKeptParse() = default;
ZEKKeptParse::ZEKKeptParse(ZEKKeptParse&&) noexcept = default;
ZEKKeptParse& ZEKKeptParse::operator=(ZEKKeptParse&&) noexcept = default;

void ZEKKeptParse::clear() {
    parse_.reset();
    candidate_.reset();
    compiled_.reset();
    compiled_call_.reset();
    taken_ = false;
    read_before_ = false;
}

namespace {

template <typename From, typename To>
void copy_line_scalars(const From& from, To& to) {
    to.length = from.length;
    to.read_position = from.read_position;
    to.keep_length = from.keep_length;
    to.current_char = from.current_char;
    to.preceded_by_blank = from.preceded_by_blank;
    to.current_class = from.current_class;
    to.last_class = from.last_class;
    to.token_start = from.token_start;
    to.escape_seen = from.escape_seen;
    to.offset_128 = from.offset_128;
    to.origin = from.origin;
    to.escape = from.escape;
    to.status = from.status;
    to.between_parses = from.between_parses;
    to.synonyms_on = from.synonyms_on;
    to.substituted = from.substituted;
}

// The interpreter's walk state; its tables, syntax entry and output-list
// area belong to the module and stay as they are.
void copy_walk(const CiInterpreter& from, CiInterpreter& to) {
    to.graph = from.graph;
    to.pending_step = from.pending_step;
    to.node = from.node;
    to.depth = from.depth;
    to.committed = from.committed;
    const auto frames = [](int32_t depth) { return static_cast<std::ptrdiff_t>(std::clamp(depth, 0, kMaxGraphDepth) + 1); };
    std::copy_n(from.stack.begin(), frames(from.depth), to.stack.begin());
    std::copy_n(from.snapshot.begin(), frames(from.snapshot_depth), to.snapshot.begin());
    to.snapshot_node = from.snapshot_node;
    to.snapshot_graph = from.snapshot_graph;
    to.snapshot_step = from.snapshot_step;
    to.snapshot_depth = from.snapshot_depth;
    to.root_start = from.root_start;
    to.token = from.token;
    to.line_complete = from.line_complete;
    to.listing = from.listing;
    to.listing_state = from.listing_state;
    to.level_counter = from.level_counter;
    to.current_list = from.current_list;
}

// The token values as the kept parse left them. A text's characters past its
// length are no value: the characters up to the longer of the two lengths
// are put back, not the whole of each buffer.
template <int32_t Capacity>
void restore_text(const ValueText<Capacity>& from, ValueText<Capacity>& to) {
    const auto used = [](int32_t length) { return static_cast<std::size_t>(std::clamp(length, 0, Capacity)); };
    std::copy_n(from.text.begin(), std::max(used(from.length), used(to.length)), to.text.begin());
    to.length = from.length;
}

// A field added to the token values must be put back here too.
static_assert(sizeof(ScannerValues) == sizeof(ValueText<kWordLetters>) + sizeof(ValueText<kFileNameCharacters>) +
                                           sizeof(ValueText<kNumberCharacters>) +
                                           3 * sizeof(ValueText<kShortNameCharacters>) +
                                           3 * sizeof(std::array<int32_t, 2>) + 5 * sizeof(int32_t));

void restore_values(const ScannerValues& from, ScannerValues& to) {
    restore_text(from.word, to.word);
    restore_text(from.name, to.name);
    restore_text(from.number, to.number);
    restore_text(from.point, to.point);
    restore_text(from.underscore, to.underscore);
    restore_text(from.variable, to.variable);
    to.reference = from.reference;
    to.fraction = from.fraction;
    to.time = from.time;
    to.element_type = from.element_type;
    to.attribute = from.attribute;
    to.attribute_context = from.attribute_context;
    to.text_delimiter = from.text_delimiter;
    to.token_class = from.token_class;
}

}  // namespace

void zek_parse_line_kept(ZEKKeptParse& kept, std::span<int32_t> result, int32_t& count, bool& more_input, bool& incomplete,
                  bool& escape_seen) {
    kept.candidate_.reset();
    kept.taken_ = false;
    if (!keeping_possible()) {
        kept.clear();
        CILINE(result, count, more_input, incomplete, escape_seen);
        return;
    }
    EntryState entry = entry_state();
    CiLineBuffer& line = ci_line_buffer();
    CiTokenArray& tokens = ci_token_array();
    // As the parse begins: the first character read finds the line used up
    // and reads the next one.
    line.status = 0;
    line.between_parses = false;
    line.escape_seen = false;
    count = 0;
    tokens.used = 0;
    tokens.current = 0;
    line.length = 0;
    line.read_position = 1;
    line.current_class = 0;
    if (!ci_read_line()) {
        kept.clear();
        line.current_char = kEndOfLineSentinel;
        line.preceded_by_blank = false;
        CIDISC();
        ci_line_outcome(false, more_input, incomplete, escape_seen);
        return;
    }
    const std::span<const int32_t> characters = read_characters();
    if (const ZEKKeptParse::Parse* parse = kept.parse_.get();
        parse != nullptr && parse->entry == entry && std::ranges::equal(parse->characters, characters) &&
        parse->delivered.size() <= result.size()) {
        copy_line_scalars(parse->line_after, line);
        std::copy(parse->tokens.begin(), parse->tokens.end(), tokens.words.begin() + 1);
        tokens.used = parse->tokens_used;
        tokens.current = parse->tokens_current;
        copy_walk(parse->interpreter_after, ci_interpreter());
        restore_values(parse->values_after, scanner_values());
        std::copy(parse->delivered.begin(), parse->delivered.end(), result.begin());
        count = static_cast<int32_t>(parse->delivered.size());
        ci_line_outcome(true, more_input, incomplete, escape_seen);
        kept.taken_ = true;
        return;
    }
    kept.parse_.reset();
    kept.compiled_.reset();
    kept.compiled_call_.reset();
    const uint64_t fingerprint = fingerprint_of(characters);
    const bool keep = kept.read_before_ && kept.last_read_ == fingerprint && plain_characters(characters);
    std::vector<int32_t> read;
    if (keep) read.assign(characters.begin(), characters.end());
    kept.read_before_ = true;
    kept.last_read_ = fingerprint;
    CILINE(result, count, more_input, incomplete, escape_seen);
    if (!keep || line.status != 0 || count <= 0 || more_input || incomplete || escape_seen || tokens.used <= 0) {
        return;
    }
    auto parse = std::make_unique<ZEKKeptParse::Parse>();
    parse->entry = std::move(entry);
    parse->characters = std::move(read);
    parse->delivered.assign(result.begin(), result.begin() + count);
    copy_line_scalars(line, parse->line_after);
    parse->tokens.assign(tokens.words.begin() + 1, tokens.words.begin() + 1 + tokens.used);
    parse->tokens_used = tokens.used;
    parse->tokens_current = tokens.current;
    copy_walk(ci_interpreter(), parse->interpreter_after);
    parse->values_after = scanner_values();
    kept.candidate_ = std::move(parse);
}

void zek_restore_token_values(const ScannerValues& from) { restore_values(from, scanner_values()); }

void zek_keep_last_parse(ZEKKeptParse& kept, bool compile) {
    if (kept.candidate_ == nullptr) return;
    kept.parse_ = std::move(kept.candidate_);
    kept.compiled_.reset();
    kept.compiled_call_.reset();
    if (!compile) return;
    const std::vector<int32_t>& characters = kept.parse_->characters;
    std::string text;
    text.reserve(characters.size());
    for (const int32_t c : characters) {
        // Only the plain characters of the compiled shape.
        if (c <= 0 || c > 126) return;
        text += static_cast<char>(c);
    }
    kept.compiled_ = ZEKCompiledAssignment::compile(text);
    if (kept.compiled_ == nullptr) kept.compiled_call_ = ZEKCompiledMethodCall::compile(text);
}

}  // namespace krv
