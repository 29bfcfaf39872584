#pragma once
// A line's parse kept for the next time the same line is read: the tokens,
// the output lists as delivered and what the tokeniser and the graphs leave
// in the shared records. A line read into the same line buffer, from the
// same state, under the same grammar, dictionary and databases, parses to
// the same; the kept parse then stands for the tokeniser's and the graph
// interpreter's work. Lines with directives, synonyms or cursor marks, lines
// that fail, and any line while a trace flag is on are parsed as ever.
// Implemented in kept_parse.cpp.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "language/macro/scopes/compiled_assignment.h"
#include "language/macro/sources/command_text.h"
#include "language/macro/scopes/compiled_method_call.h"
#include "module/sp/input_records.h"
#include "module/sp/scanner_values.h"

namespace krv {

class ZEKKeptParse {
public:
    ZEKKeptParse();
    ~ZEKKeptParse();
    ZEKKeptParse(ZEKKeptParse&&) noexcept;
    ZEKKeptParse& operator=(ZEKKeptParse&&) noexcept;

    void clear();
    bool holdsParse() const { return parse_ != nullptr; }
    // The compiled work of the line when its last reading took the kept
    // parse; null otherwise.
    ZEKCompiledAssignment* compiledWork() const { return taken_ ? compiled_.get() : nullptr; }
    ZEKCompiledMethodCall* compiledCall() const { return taken_ ? compiled_call_.get() : nullptr; }
    // The same as they will be once the kept parse is taken.
    ZEKCompiledAssignment* compiledWorkWhenTaken() const { return compiled_.get(); }
    ZEKCompiledMethodCall* compiledCallWhenTaken() const { return compiled_call_.get(); }
    // The kept parse that fits now, by its identity, and the same made the
    // kept one again when it is the other (false when it is neither): a step
    // planned with it stands for its fit while nothing else changed.
    const void* parseInHand() const { return parse_.get(); }
    bool takeParse(const void* parse) {
        if (parse == parse_.get()) return true;
        if (parse == nullptr || parse != other_parse_.get()) return false;
        swap_parses();
        return true;
    }

private:
    friend void zek_parse_line_kept(ZEKKeptParse& kept, std::span<int32_t> result, int32_t& count, bool& more_input,
                             bool& incomplete, bool& escape_seen);
    friend void zek_keep_last_parse(ZEKKeptParse& kept, bool compile);
    friend bool zek_kept_line_fits(ZEKKeptParse& kept, const CommandText& source, std::span<const int32_t> line,
                                   std::size_t room, bool steady);
    friend void zek_hand_on_kept_line(ZEKKeptParse& kept, std::span<const int32_t>& delivered);
// What a kept line's fit was found under besides its own parse: the world's
// epoch and the parse whose restore is owed (null for none). While both
// stand, and no kept parse changes, a line that fitted fits again.
uint64_t zek_world_epoch();
const void* zek_owed_kept_parse();

public:
    struct Parse;

private:
    std::unique_ptr<Parse> parse_;
    // The parse of the line just read, until the caller says it ran clean.
    std::unique_ptr<Parse> candidate_;
    // A line is kept once it has been read the same twice: a line that
    // changes at every reading costs nothing to keep.
    bool read_before_ = false;
    uint64_t last_read_ = 0;
    // The kept parse's line compiled, living and dying with it.
    std::unique_ptr<ZEKCompiledAssignment> compiled_;
    std::unique_ptr<ZEKCompiledMethodCall> compiled_call_;
    // The parse kept before the last one was made, with its compiled work: a
    // line reached from either of two lines (a block's end after its last
    // line ran, or with the block passed over) finds the records as each of
    // them leaves them, and takes the parse made from the same. Swapped
    // with the kept one where it fits and that one does not.
    std::unique_ptr<Parse> other_parse_;
    std::unique_ptr<ZEKCompiledAssignment> other_compiled_;
    std::unique_ptr<ZEKCompiledMethodCall> other_call_;
    void swap_parses();
    // The kept parse set aside as the other, and the other it replaces dropped.
    void set_parse_aside();
    bool taken_ = false;
};

// As CILINE, for a scope whose line source that offers one whole line: the kept parse is
// taken where it fits the line read; otherwise the line is parsed and its
// parse offered for keeping.
void zek_parse_line_kept(ZEKKeptParse& kept, std::span<int32_t> result, int32_t& count, bool& more_input, bool& incomplete,
                  bool& escape_seen);
// A line read again whole, converted from its source line, that its kept
// parse fits as it would fit after reading it (the same characters and
// records, read under the same world): the line source's effects of handing
// it on, and the result words, are as zek_parse_line_kept's; the restore of
// the records is owed to them (ci_owe_restore). The result words, at most
// room of them, are the kept parse's own (delivered, living as long as the
// kept parse): a line whose compiled work stands for its records never
// copies them. False, and nothing touched, for any other line.
bool zek_take_kept_line(ZEKKeptParse& kept, const CommandText& source, std::span<const int32_t> line,
                        std::size_t room, std::span<const int32_t>& delivered);
// The two halves of it: whether the kept parse fits the line (nothing
// handed on, nothing touched that the line's reading would show), and the
// line handed on once it fits, under the same world. Steady: the line before
// fitted and only compiled work that changes neither the line reader, the
// character mode, the dictionary nor the databases ran since; what it found
// of them stands.
bool zek_kept_line_fits(ZEKKeptParse& kept, const CommandText& source, std::span<const int32_t> line,
                        std::size_t room, bool steady = false);
void zek_hand_on_kept_line(ZEKKeptParse& kept, std::span<const int32_t>& delivered);
// Whatever may change the world lines are read under (records run, a line
// parsed in full, the line loop entered or left) says so first: a kept line
// taken checks that world in full once after each such change.
void zek_world_may_change();
// Whether the records stand at the start of a command, an owed restore
// taken as paid.
bool zek_records_at_root_start();
// Pays an owed restore of a kept parse: before the line loop returns.
void zek_pay_kept_parse();
// The token values as from left them, the characters of a text past its
// length aside; a restore still owed ends with them instead (from must then
// live as long as the parse owed).
void zek_restore_token_values(const ScannerValues& from);

// The parse just made by zek_parse_line_kept is kept: no message came of it.
// With compile, an assignment or method-call line of a compiled shape is
// compiled too.
void zek_keep_last_parse(ZEKKeptParse& kept, bool compile);

}  // namespace krv
