// Kept parses: the state a line is read in and the line itself make the key;
// what the parse leaves behind is put back in place of parsing again.
#include "language/macro/scopes/kept_parse.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "database/dictionary/attlib_memo.h"
#include "database/kernel/control/change_counter.h"
#include "database/project/muvo_mrb/command_history.h"
#include "database/project/files/db_module_table.h"
#include "language/macro/engine/run_state.h"
#include "module/sp/graph_interpreter.h"
#include "module/sp/input_processor.h"
#include "module/sp/input_reader.h"
#include "module/sp/synonym_space.h"
#include "system/text/charset/char_modes.h"
#include "language/macro/sources/command_text.h"

namespace krv {
namespace kept_parse {

// What the tokeniser and the graphs read besides the line: the line
// buffer's settings and the interpreter at the line's start, which a kept
// parse's restore writes, and the grammar, limits, dictionary, databases and
// module the line is read under, which no restore writes.
struct RecordEntry {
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

    bool operator==(const RecordEntry&) const = default;
};

struct WorldEntry {
    const CommandTables* tables = nullptr;
    CiSyntaxEntry syntax_entry = nullptr;
    std::string star_text;
    std::array<int32_t, 15> limits{};
    uint32_t dictionary = 0;
    uint64_t databases = 0;
    int32_t module = 0;
    int32_t character_mode = 0;

    bool operator==(const WorldEntry&) const = default;
};

struct EntryState {
    RecordEntry records;
    WorldEntry world;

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
using kept_parse::RecordEntry;
using kept_parse::WorldEntry;

std::array<int32_t, 15> limit_words(const CiLimits& l) {
    return {l.token_words,  l.auxiliary_words, l.synonym_words, l.graph_depth,  l.usable_length,
            l.input_width,  l.queue_words,     l.save_words,    l.input_levels, l.level_arguments,
            l.argument_text, l.trace_flags,    l.mark_offset,   l.listing_column, l.listing_width};
}

template <typename Line>
RecordEntry record_entry(const Line& line, const CiInterpreter& state) {
    RecordEntry entry;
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
    return entry;
}

// The world a line is read under as it stands now; an owed restore, which
// writes none of it, stays owed.
bool world_is(const WorldEntry& world) {
    const CiInterpreter& state = ci_interpreter_as_it_stands();
    return state.tables == world.tables && state.syntax_entry == world.syntax_entry &&
           ci_line_buffer_as_it_stands().star_text == world.star_text && limit_words(ci_limits()) == world.limits &&
           attlib_memo_view().generation == world.dictionary && db_change_total() == world.databases &&
           current_module_code() == world.module && character_mode().mode == world.character_mode;
}

EntryState entry_state() {
    EntryState entry;
    entry.records = record_entry(ci_line_buffer(), ci_interpreter());
    const CiInterpreter& state = ci_interpreter();
    entry.world.tables = state.tables;
    entry.world.syntax_entry = state.syntax_entry;
    entry.world.star_text = ci_line_buffer().star_text;
    entry.world.limits = limit_words(ci_limits());
    entry.world.dictionary = attlib_memo_view().generation;
    entry.world.databases = db_change_total();
    entry.world.module = current_module_code();
    entry.world.character_mode = character_mode().mode;
    return entry;
}

bool at_root(const CiInterpreter& state) { return state.graph == 0 || (state.node == state.root_start && state.depth == 0); }

// The records' part of whether a line may take a kept parse: the line read
// to its end, no listing and the interpreter at the root's start.
template <typename Line>
bool records_keep(const Line& line, const CiInterpreter& state) {
    return line.read_position > line.length && line.keep_length == 0 && !state.listing && state.depth == 0 &&
           at_root(state);
}

// The rest of it: no trace that would show a parse, no queued text and no
// synonym that could apply.
// Moves whenever the world a line is read under may have changed: records
// run, a line parsed in full, the line loop entered or left. Between two
// moves only compiled work runs, which changes none of the grammar, limits,
// module, character mode, traces, queue or synonyms.
uint64_t& world_epoch() {
    static uint64_t epoch = 1;
    return epoch;
}

// Whether the synonyms are empty is asked once an epoch: the lines taken
// between two moves differ only in whether their records have synonyms on.
bool synonyms_keep(bool synonyms_on) {
    if (!synonyms_on) return true;
    static uint64_t asked_in = 0;
    static bool none = false;
    if (asked_in != world_epoch()) {
        const SynonymSpace& synonyms = synonym_space();
        none = synonyms.low > synonyms.high;
        asked_in = world_epoch();
    }
    return none;
}

bool world_keeps(bool synonyms_on) {
    const CiQueue& queue = ci_queue();
    return !db_memos_hidden_by_trace() && queue.begin >= queue.end && !queue.overflow && synonyms_keep(synonyms_on);
}

// Whether the next line may take a kept parse or be kept: it is read whole
// from the line source at the root of the grammar, and nothing the parse does
// is shown by a trace or depends on synonyms.
bool keeping_possible() {
    const CiLineBuffer& line = ci_line_buffer();
    return records_keep(line, ci_interpreter()) && world_keeps(line.synonyms_on);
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
    Parse() = default;
    Parse(const Parse&) = delete;
    Parse& operator=(const Parse&) = delete;
    ~Parse();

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
    // The same, as the next line's reading asks it: the records' part of its
    // entry, whether they let it take a kept parse, and whether a command
    // starts there.
    kept_parse::RecordEntry entry_after;
    bool keeps_after = false;
    bool at_root_after = false;
    // The line as its history entry keeps it.
    std::string stored;
    // The source line the characters were last found to be, unconverted:
    // while its text stays (not wiped) and nothing is substituted, they are.
    mutable CommandText source;
    mutable int32_t source_first = 0;
    // The world epoch in which the line's world was last found its own.
    mutable uint64_t world_seen = 0;
    // Each parse made has its own number; the number of the owed parse last
    // found to leave the records as this line's entry holds them (both
    // parses' records stay as they were made).
    uint64_t serial = 0;
    mutable uint64_t owed_fitting = 0;
};

namespace {

using Parse = ZEKKeptParse::Parse;

// The kept parse whose restore the records are owed, and the token values
// that restore ends with: the parse's own, or those of the compiled work
// that stood for the line's records.
struct OwedParse {
    const Parse* parse = nullptr;
    const ScannerValues* values = nullptr;
};

OwedParse& owed_parse() {
    static OwedParse owed;
    return owed;
}

}  // namespace

ZEKKeptParse::Parse::~Parse() {
    if (owed_parse().parse == this) ci_pay_restore();
    // The history's waiting entries may be this parse's text.
    command_line_history();
}

ZEKKeptParse::ZEKKeptParse() = default;
ZEKKeptParse::~ZEKKeptParse() { clear(); }
ZEKKeptParse::ZEKKeptParse(ZEKKeptParse&&) noexcept = default;
ZEKKeptParse& ZEKKeptParse::operator=(ZEKKeptParse&&) noexcept = default;

void ZEKKeptParse::clear() {
    // The parse first: its owed restore may end with the compiled work's values.
    parse_.reset();
    other_parse_.reset();
    candidate_.reset();
    compiled_.reset();
    compiled_call_.reset();
    other_compiled_.reset();
    other_call_.reset();
    taken_ = false;
    read_before_ = false;
}

void ZEKKeptParse::swap_parses() {
    std::swap(parse_, other_parse_);
    std::swap(compiled_, other_compiled_);
    std::swap(compiled_call_, other_call_);
}

void ZEKKeptParse::set_parse_aside() {
    // The parse first: its owed restore may end with the compiled work's values.
    other_parse_.reset();
    other_compiled_.reset();
    other_call_.reset();
    if (zek_run_state().keep_two_parses) swap_parses();
    parse_.reset();
    compiled_.reset();
    compiled_call_.reset();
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

namespace {

// The parse's restore of the records, and ci_line_outcome's mark that a
// line has been parsed.
void restore_parse(const Parse& parse, const ScannerValues& values) {
    CiLineBuffer& line = ci_line_buffer();
    copy_line_scalars(parse.line_after, line);
    line.between_parses = true;
    std::copy(parse.characters.begin(), parse.characters.end(), line.chars.begin() + 1);
    CiTokenArray& tokens = ci_token_array();
    std::copy(parse.tokens.begin(), parse.tokens.end(), tokens.words.begin() + 1);
    tokens.used = parse.tokens_used;
    tokens.current = parse.tokens_current;
    copy_walk(parse.interpreter_after, ci_interpreter());
    restore_values(values, scanner_values());
}

void pay_owed_parse(const void* /*context*/) {
    const OwedParse owed = std::exchange(owed_parse(), OwedParse{});
    if (owed.parse != nullptr) restore_parse(*owed.parse, *owed.values);
}

void owe_parse(const Parse& parse) {
    owed_parse() = OwedParse{&parse, &parse.values_after};
    ci_owe_restore(&pay_owed_parse, &parse);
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
    const auto fits = [&](const ZEKKeptParse::Parse* parse) {
        return parse != nullptr && parse->entry == entry && std::ranges::equal(parse->characters, characters) &&
               parse->delivered.size() <= result.size();
    };
    if (!fits(kept.parse_.get()) && fits(kept.other_parse_.get())) kept.swap_parses();
    if (const ZEKKeptParse::Parse* parse = kept.parse_.get(); fits(parse)) {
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
    kept.set_parse_aside();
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
    static uint64_t parses_made = 0;
    parse->serial = ++parses_made;
    parse->entry = std::move(entry);
    parse->characters = std::move(read);
    parse->delivered.assign(result.begin(), result.begin() + count);
    copy_line_scalars(line, parse->line_after);
    parse->tokens.assign(tokens.words.begin() + 1, tokens.words.begin() + 1 + tokens.used);
    parse->tokens_used = tokens.used;
    parse->tokens_current = tokens.current;
    copy_walk(ci_interpreter(), parse->interpreter_after);
    parse->values_after = scanner_values();
    parse->entry_after = record_entry(parse->line_after, parse->interpreter_after);
    parse->keeps_after = records_keep(parse->line_after, parse->interpreter_after);
    parse->at_root_after = at_root(parse->interpreter_after);
    // The line as the line source handed it on, without the newline the
    // reader ends it with.
    parse->stored = command_history_text(parse->characters, static_cast<int32_t>(parse->characters.size()) - 1);
    kept.candidate_ = std::move(parse);
}

namespace {

bool parse_fits(const Parse* parse, const CommandText& source, std::span<const int32_t> line, std::size_t room,
                bool steady) {
    if (parse == nullptr || parse->characters.size() != line.size() + 1 || parse->delivered.size() > room ||
        (!steady && !ci_kept_line_possible())) {
        return false;
    }
    const std::span<const int32_t> codes = source.codes();
    const bool plain_source = parse->source.sameBlock(source) && !codes.empty() && codes.front() == parse->source_first &&
                              (steady || UQMBYT() <= 0);
    if (!plain_source) {
        if (!std::equal(line.begin(), line.end(), parse->characters.begin())) return false;
        // A source line without "$" converts to itself while no multibyte
        // project changes it.
        if (!codes.empty() && std::ranges::equal(codes, line) && std::ranges::find(codes, kEscapeCode) == codes.end()) {
            parse->source = source;
            parse->source_first = codes.front();
        }
    }
    // The records as the line would find them: as the owed parse leaves them,
    // or as they stand.
    bool synonyms_on = false;
    if (const Parse* owed = owed_parse().parse; owed != nullptr) {
        if (parse->owed_fitting != owed->serial) {
            if (!owed->keeps_after || !(owed->entry_after == parse->entry.records)) return false;
            parse->owed_fitting = owed->serial;
        }
        synonyms_on = owed->line_after.synonyms_on;
    } else {
        const CiLineBuffer& records = ci_line_buffer();
        if (!records_keep(records, ci_interpreter()) || !(record_entry(records, ci_interpreter()) == parse->entry.records)) {
            return false;
        }
        synonyms_on = records.synonyms_on;
    }
    if (parse->world_seen == world_epoch()) {
        // The dictionary and the databases have their own change counts.
        if (!synonyms_keep(synonyms_on) ||
            (!steady && (attlib_memo_view().generation != parse->entry.world.dictionary ||
                         db_change_total() != parse->entry.world.databases))) {
            return false;
        }
    } else if (!world_keeps(synonyms_on) || !world_is(parse->entry.world)) {
        return false;
    }
    parse->world_seen = world_epoch();
    return true;
}

}  // namespace

bool zek_kept_line_fits(ZEKKeptParse& kept, const CommandText& source, std::span<const int32_t> line,
                        std::size_t room, bool steady) {
    if (parse_fits(kept.parse_.get(), source, line, room, steady)) return true;
    if (kept.other_parse_ == nullptr || !parse_fits(kept.other_parse_.get(), source, line, room, steady)) return false;
    kept.swap_parses();
    return true;
}

void zek_hand_on_kept_line(ZEKKeptParse& kept, std::span<const int32_t>& delivered) {
    const Parse& parse = *kept.parse_;
    kept.candidate_.reset();
    kept.taken_ = true;
    ci_read_kept_line(static_cast<int32_t>(parse.characters.size()) - 1, parse.stored);
    delivered = parse.delivered;
    owe_parse(parse);
}

bool zek_take_kept_line(ZEKKeptParse& kept, const CommandText& source, std::span<const int32_t> line,
                        std::size_t room, std::span<const int32_t>& delivered) {
    if (!zek_kept_line_fits(kept, source, line, room)) return false;
    zek_hand_on_kept_line(kept, delivered);
    return true;
}

void zek_world_may_change() { ++world_epoch(); }

uint64_t zek_world_epoch() { return world_epoch(); }

const void* zek_owed_kept_parse() { return owed_parse().parse; }

bool zek_records_at_root_start() {
    if (const Parse* owed = owed_parse().parse; owed != nullptr) return owed->at_root_after;
    return ci_at_root_start();
}

void zek_pay_kept_parse() {
    if (owed_parse().parse != nullptr) ci_pay_restore();
}

void zek_restore_token_values(const ScannerValues& from) {
    // A restore still owed ends with these values instead, unless token
    // records made current since wait on it.
    if (OwedParse& owed = owed_parse(); owed.parse != nullptr && ci_waiting_token_records() == 0) {
        owed.values = &from;
        return;
    }
    restore_values(from, scanner_values());
}

namespace {

// Whether the delivered words end with the action of the step, and hold no
// other action of the graph it belongs to: a statement's records are its
// condition's, if it has one, then its own action.
bool ends_with_action(const std::vector<int32_t>& delivered, int32_t step) {
    int32_t last_graph = 0;
    int32_t last_step = 0;
    int32_t actions_of_graph = 0;
    std::vector<std::pair<int32_t, int32_t>> actions;
    for (std::size_t at = 0; at + 1 < delivered.size();) {
        const int32_t first = delivered[at];
        const int32_t second = delivered[at + 1];
        if (first > 0) {
            actions.emplace_back(first, second);
            at += 2;
        } else {
            at += 2 + static_cast<std::size_t>(std::abs(second));
        }
    }
    if (actions.empty()) return false;
    last_graph = actions.back().first;
    last_step = actions.back().second;
    for (const auto& [graph, action] : actions) {
        if (graph == last_graph) ++actions_of_graph;
    }
    return last_step == step && actions_of_graph == 1;
}

}  // namespace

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
    if (kept.compiled_ != nullptr && kept.compiled_->isStatement() &&
        !ends_with_action(kept.parse_->delivered, kept.compiled_->statementAction())) {
        kept.compiled_.reset();
        return;
    }
    if (kept.compiled_ == nullptr) kept.compiled_call_ = ZEKCompiledMethodCall::compile(text);
}

}  // namespace krv
