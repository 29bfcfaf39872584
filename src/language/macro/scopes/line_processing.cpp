// The line loop of a scope: lines read from its source, comments passed
// over, skipped branches and loops followed by their control words, the
// on-error mode applied, each taken line parsed by the input processor and
// its records run: (graph, step) records by the installed action routine,
// token records made current.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "language/expressions/expression_evaluation.h"
#include "language/macro/diagnostics/engine_diagnostics.h"
#include "language/macro/engine/routine_bridges.h"
#include "language/macro/engine/run_state.h"
#include "language/macro/engine_data.h"
#include "language/macro/engine_errors.h"
#include "language/macro/scopes/line_trace.h"
#include "language/macro/scopes/scope_actions.h"
#include "language/macro/scopes/scope_work_area.h"
#include "language/macro/scopes/zek_scope.h"
#include "module/sp/graph_interpreter.h"
#include "module/sp/input_processor.h"
#include "module/sp/input_reader.h"
#include "language/macro/scopes/kept_parse.h"
#include "language/values/zizoz/library_record.h"
#include "module/krvact/action_gate.h"
#include "module/sp/scanner.h"
#include "system/process/process_exit.h"
#include "system/text/charset/char_modes.h"

namespace krv {
namespace {

constexpr std::string_view kBlankTabBracket = " \t(";
constexpr std::string_view kBlankTab = " \t";

// The keyword tests the line loop makes of a line, each a bit.
namespace head {
inline constexpr uint32_t kDollarBracket = 1U << 0;
inline constexpr uint32_t kComment = 1U << 1;
inline constexpr uint32_t kHandle = 1U << 2;         // HANDLE, then a blank, a tab or "("
inline constexpr uint32_t kLabelBlank = 1U << 3;    // LABEL, then a blank
inline constexpr uint32_t kDoWord = 1U << 4;        // DO, then a blank, a tab or "!"
inline constexpr uint32_t kIfWord = 1U << 5;        // IF, then a blank, a tab or "("
inline constexpr uint32_t kLabel = 1U << 6;          // LABEL, then a blank, a tab or "/"
inline constexpr uint32_t kGolabel = 1U << 7;        // GOLABEL, then a blank, a tab or "/"
inline constexpr uint32_t kElseIf = 1U << 8;        // ELSEIF, then a blank, a tab or "("
inline constexpr uint32_t kEndMethod = 1U << 9;
inline constexpr uint32_t kElseWord = 1U << 10;
inline constexpr uint32_t kEndIf = 1U << 11;
inline constexpr uint32_t kEndDo = 1U << 12;
inline constexpr uint32_t kEndFunction = 1U << 13;
inline constexpr uint32_t kElseHandle = 1U << 14;   // ELSEHANDLE, then a blank, a tab or "("
inline constexpr uint32_t kEndHandle = 1U << 15;
}  // namespace head

// The lines the filter passes over, replaces or takes after a look at the
// scope's own state; and those it keeps the source's lines for.
constexpr uint32_t kFilterDecides = head::kComment | head::kHandle | head::kLabelBlank | head::kElseIf;
constexpr uint32_t kKeepsLines = head::kDoWord | head::kIfWord | head::kLabel | head::kGolabel;
constexpr uint32_t kReplacedUnexecuted = head::kIfWord | head::kDoWord;
constexpr uint32_t kTakenUnexecuted = head::kElseWord | head::kEndIf | head::kEndDo | head::kEndFunction |
                                      head::kElseHandle | head::kEndHandle | head::kLabel;

// A line after its leading spaces, and its first character upper-cased: a
// keyword test is made only when that character begins the keyword.
struct LineHead {
    std::span<const int32_t> codes;
    int32_t lead = 0;

    explicit LineHead(std::span<const int32_t> line) : codes(line) {
        while (!codes.empty() && codes.front() == ' ') codes = codes.subspan(1);
        if (codes.empty()) return;
        lead = codes.front();
        if (lead >= 'a' && lead <= 'z') lead -= 'a' - 'A';
    }

    bool starts(std::string_view keyword, std::string_view delimiters) const {
        return lead == static_cast<unsigned char>(keyword.front()) && startsWithKeyword(codes, keyword, delimiters);
    }

    // One or more "$" and then "(".
    bool opens_with_dollar_bracket() const {
        std::size_t at = 0;
        while (at < codes.size() && codes[at] == '$') ++at;
        return at > 0 && at < codes.size() && codes[at] == '(';
    }

    bool is_comment() const {
        return codes.size() >= 2 && ((codes[0] == '-' && codes[1] == '-') || (codes[0] == '$' && codes[1] == '*'));
    }

    // The keyword tests the filter makes, by name.
    bool dollar_bracket() const { return opens_with_dollar_bracket(); }
    bool comment() const { return is_comment(); }
    bool handle() const { return starts("HANDLE", kBlankTabBracket); }
    bool label_blank() const { return starts("LABEL", " "); }
    bool do_word() const { return starts("DO", " \t!"); }
    bool if_word() const { return starts("IF", kBlankTabBracket); }
    bool label() const { return starts("LABEL", " \t/"); }
    bool golabel() const { return starts("GOLABEL", " \t/"); }
    bool else_if() const { return starts("ELSEIF", kBlankTabBracket); }
    bool end_method() const { return starts("ENDMETHOD", kBlankTab); }
    bool else_word() const { return starts("ELSE", kBlankTab); }
    bool end_if() const { return starts("ENDIF", kBlankTab); }
    bool end_do() const { return starts("ENDDO", kBlankTab); }
    bool end_function() const { return starts("ENDFUNCTION", kBlankTab); }
    bool else_handle() const { return starts("ELSEHANDLE", kBlankTabBracket); }
    bool end_handle() const { return starts("ENDHANDLE", kBlankTab); }

    // Every test, each a bit.
    uint32_t all() const {
        const auto bit = [](bool test, uint32_t b) { return test ? b : 0U; };
        return bit(dollar_bracket(), head::kDollarBracket) | bit(comment(), head::kComment) |
               bit(handle(), head::kHandle) | bit(label_blank(), head::kLabelBlank) | bit(do_word(), head::kDoWord) |
               bit(if_word(), head::kIfWord) | bit(label(), head::kLabel) | bit(golabel(), head::kGolabel) |
               bit(else_if(), head::kElseIf) | bit(end_method(), head::kEndMethod) |
               bit(else_word(), head::kElseWord) | bit(end_if(), head::kEndIf) | bit(end_do(), head::kEndDo) |
               bit(end_function(), head::kEndFunction) | bit(else_handle(), head::kElseHandle) |
               bit(end_handle(), head::kEndHandle);
    }
};

// The same tests as made of a line read lately and kept.
struct KeptTests {
    uint32_t bits = 0;

    bool dollar_bracket() const { return (bits & head::kDollarBracket) != 0; }
    bool comment() const { return (bits & head::kComment) != 0; }
    bool handle() const { return (bits & head::kHandle) != 0; }
    bool label_blank() const { return (bits & head::kLabelBlank) != 0; }
    bool do_word() const { return (bits & head::kDoWord) != 0; }
    bool if_word() const { return (bits & head::kIfWord) != 0; }
    bool label() const { return (bits & head::kLabel) != 0; }
    bool golabel() const { return (bits & head::kGolabel) != 0; }
    bool else_if() const { return (bits & head::kElseIf) != 0; }
    bool end_method() const { return (bits & head::kEndMethod) != 0; }
    bool else_word() const { return (bits & head::kElseWord) != 0; }
    bool end_if() const { return (bits & head::kEndIf) != 0; }
    bool end_do() const { return (bits & head::kEndDo) != 0; }
    bool end_function() const { return (bits & head::kEndFunction) != 0; }
    bool else_handle() const { return (bits & head::kElseHandle) != 0; }
    bool end_handle() const { return (bits & head::kEndHandle) != 0; }
};


// An assignment's commit always stands; a call's is taken back when the
// call fails, and the records then run the pass.
bool committed(ZEKCompiledAssignment* work) {
    work->commit();
    return true;
}

bool committed(ZEKCompiledMethodCall* work) { return work->commit(); }

// A line's compiled work, when it has one, stands for its records once
// proven; before that the records run under its proof. True when it stood
// for them.
template <typename Compiled>
bool compiled_stands(Compiled* work, bool& proving) {
    if (work == nullptr || !work->evaluate()) return false;
    if (work->proven()) return committed(work);
    work->beginProof();
    proving = true;
    return false;
}

// A line has one compiled work at most: the one that was proving ends its proof.
template <typename Compiled>
void end_proof(Compiled* work, bool proving, bool clean) {
    if (proving && work != nullptr) work->endProof(clean);
}

}  // namespace

bool ZEKScope::mayRunElseIf() const { return zek_run_state().execution || current_block_->elseIfMayRun(); }

void ZEKScope::pushLine(const CommandText& line, bool converted) {
    current_line_ = line;
    read_line_ = line;
    replaced_ = false;
    refused_line_ = false;
    line_pending_ = true;
    pending_line_converted_ = converted;
}

void ZEKScope::takeRefusedLine(const CommandText& line) {
    source_.appendLine(line);
    int32_t number = 0;
    if (source_.nextLine(current_line_, number)) line_number_ = number;
    read_line_ = current_line_;
    replaced_ = false;
}

void ZEKScope::forgetCurrentLine() {
    current_line_.wipe();
    read_line_.wipe();
    std::fill(work_text_.begin(), work_text_.end(), '\0');
    if (work_ != nullptr) std::fill(work_->line.begin(), work_->line.end(), 0);
}

[[gnu::hot]] void ZEKScope::processLines() {
    // What a kept line left owed is written before anything else may read it.
    struct PayOnReturn {
        ~PayOnReturn() {
            zek_pay_kept_parse();
            zek_world_may_change();
        }
    } pay_on_return;
    zek_world_may_change();
    ZekRunState& state = zek_run_state();
    finished_ = false;
    work_text_.clear();
    state.execution = true;
    state.label_search = false;
    state.loop_skip = false;
    while (true) {
        if (pair_index_ >= valid_words_) {
            if (suspend_request_) return;
            if (memos_ != nullptr && !same_line_again_ && !line_pending_) {
                const KeptRun run = run_kept_lines();
                if (run == KeptRun::stop) return;
                if (run == KeptRun::ran) continue;
            }
            if (same_line_again_ || line_pending_) {
                valid_words_ = 0;
            } else if (const KeptStep step = memos_ != nullptr ? take_kept_step() : KeptStep::none;
                       step == KeptStep::stop) {
                return;
            } else if (step == KeptStep::none && !read_and_filter()) {
                return;
            } else if (step == KeptStep::polled && !read_past_safe_point()) {
                return;
            }
            process_taken_line();
        }
        if (!run_records()) return;
    }
}

// Ctrl-C at the terminal between two lines of a macro or function abandons
// every macro running, as an error does, with its message.
bool ZEKScope::interrupted() {
    if (isCommand() || !SYINTR()) return false;
    zek_routine_error(46, 104, true);
    // Reported where it stopped, before the scopes go.
    zek_report_pending_error();
    finish();
    zek_run_state().abandon = true;
    return true;
}

bool ZEKScope::read_and_filter() {
    if (interrupted()) return false;
    return read_past_safe_point();
}

[[gnu::hot]] bool ZEKScope::read_past_safe_point() {
    while (true) {
        // The number stays the last line's at the end: reports name the line
        // they show.
        int32_t number = 0;
        line_pending_ = source_.nextLine(current_line_, number);
        pending_line_converted_ = false;
        refused_line_ = line_pending_ && source_.lineRefused(number);
        if (line_pending_) line_number_ = number;
        if (!line_pending_) {
            end_of_source();
            finish();
            return false;
        }
        read_line_ = current_line_;
        replaced_ = false;
        bool take = false;
        if (!filter_line(take)) return false;
        if (take) return true;
    }
}

// The current line, just read from the source as line number, is the line
// in hand, neither converted nor replaced.
void ZEKScope::hold_line_read(int32_t number) {
    line_pending_ = true;
    pending_line_converted_ = false;
    refused_line_ = false;
    line_number_ = number;
    read_line_ = current_line_;
    replaced_ = false;
}

// The lines of a loop read again are taken or passed over as the filter
// takes them (the same text makes the same keyword tests), without the
// filter's walk; what reading them does besides (the safe point, the
// source's place, the line's number) is done as reading does it. A line
// taken goes on as any taken line, none of its own checks left out; at the
// first line the filter must look at more than its tests, the filter reads
// on from it.
ZEKScope::KeptStep ZEKScope::take_kept_step() {
    // Only a scope that reads lines again has memos of them.
    ZekRunState& state = zek_run_state();
    if (!state.take_kept_passes || state.pending_error != 0 || method_skip_ || state.trace_run_lines ||
        state.trace_all_lines) {
        return KeptStep::none;
    }
    bool polled = false;
    while (true) {
        const int32_t number = source_.currentLine();
        const HeadMemo& memo = memos_->heads[static_cast<std::size_t>(number) % memos_->heads.size()];
        const uint32_t tests = memo.tests;
        if (memo.line != number || number > highest_line_read_ || (tests & kFilterDecides) != 0) break;
        const bool bracket = (tests & head::kDollarBracket) != 0;
        if (!state.execution && !bracket && (tests & kReplacedUnexecuted) != 0) break;
        if (!polled) {
            if (interrupted()) return KeptStep::stop;
            polled = true;
        }
        int32_t read = 0;
        if (!source_.nextLine(current_line_, read)) break;
        const std::span<const int32_t> codes = current_line_.codes();
        if (!memo.text.sameBlock(current_line_) || codes.empty() || codes.front() != memo.first ||
            source_.lineRefused(number)) {
            source_.stepBack();
            break;
        }
        hold_line_read(number);
        if (!bracket && (tests & kKeepsLines) != 0) source_.keepLines();
        if (bracket || state.execution || (tests & kTakenUnexecuted) != 0) {
            step_in_place_ = !memo.dollar;
            ++state.kept_steps_taken;
            return KeptStep::taken;
        }
    }
    return polled ? KeptStep::polled : KeptStep::none;
}

// The lines of a loop whose kept parse fits and whose compiled work stands
// for their records run here one after another, each as take_kept_step,
// process_taken_line and run_records would take, hand on and run it, without
// reading it through the line source. A step (the lines passed over and the
// line taken) is decided in full before anything of it is done: at the first
// step that is not all kept and compiled, or that the line-by-line path must
// look at more closely (a trace, a pending error, a "$", a line that changed,
// a work to prove or that would fail), nothing of it has been done and that
// path takes it from its first line.
ZEKScope::KeptRun ZEKScope::run_kept_lines() {
    ZekRunState& state = zek_run_state();
    KeptRun ran = KeptRun::none;
    // The access path the last compiled line left, written when the run
    // ends, however it ends, or before a call, which reads and writes it.
    struct PathOwed {
        ZEKCompiledAssignment::OwedPath owed;
        ~PathOwed() { ZEKCompiledAssignment::payPath(owed); }
    } path;
    ZEKCompiledAssignment::OwedPath* const owed = state.owe_access_paths ? &path.owed : nullptr;
    const std::size_t slots = memos_->heads.size();
    // Whether what a reset of the command resets stands reset since the
    // last line this run ran.
    bool reset_standing = false;
    // Whether the reset shows in a trace, asked again at each step checked
    // in full: the lines of a steady stretch change no trace.
    bool reset_traced = true;
    // Whether the last line this run ran was a compiled statement or an
    // assignment of locals alone: they change none of the settings, traces,
    // modes, gates, dictionary or databases the checks of a line read, which
    // then stand as that line found them.
    bool steady = false;
    // The line the last step took.
    int32_t last_number = 0;
    while (!suspend_request_ && !finished_) {
        if (state.pending_error != 0 || method_skip_) return ran;
        if (!steady && (!state.run_kept_lines || !state.take_kept_passes || !state.take_kept_lines ||
                        !state.keep_parses || !state.compile_lines || state.trace_run_lines || state.trace_all_lines ||
                        state.timing || state.action == nullptr || nx_record().trace_word != 0)) {
            return ran;
        }
        const int32_t first = source_.currentLine();
        // A step checked in full opens a new stretch.
        if (!steady) {
            ++stretch_;
            reset_traced = compile_reset_traced();
        }
        PlannedStep& planned = memos_->steps[static_cast<std::size_t>(first) % slots];
        const bool as_planned = steady && state.plan_kept_steps && planned.stretch == stretch_ &&
                                planned.first == first && planned.execution == state.execution &&
                                planned.epoch == zek_world_epoch() && planned.owed == zek_owed_kept_parse() &&
                                planned.kept->takeParse(planned.parse);
        if (!as_planned && !plan_step(first, steady, planned)) return ran;
        if (as_planned) ++state.planned_steps_run;
        const int32_t number = planned.number;
        const CommandText* text = planned.text;
        ZEKKeptParse& kept = *planned.kept;
        ZEKCompiledAssignment* assignment = kept.compiledWorkWhenTaken();
        ZEKCompiledMethodCall* call = assignment == nullptr ? kept.compiledCallWhenTaken() : nullptr;
        if (call != nullptr) ZEKCompiledAssignment::payPath(path.owed);
        if (assignment != nullptr ? !assignment->evaluate() || !assignment->proven()
                                  : call == nullptr || !call->evaluate() || !call->proven()) {
            return ran;
        }
        // Decided: the step is done as the line-by-line path does it. The
        // safe point is passed at the run's first step, at each pass's (a
        // step back to an earlier line) and before a call; between them only
        // compiled statements and assignments run, which never wait.
        const bool poll = !state.plan_kept_steps || ran == KeptRun::none || call != nullptr || number <= last_number;
        if (poll && interrupted()) return KeptRun::stop;
        last_number = number;
        if (planned.passed_keep) source_.keepLines();
        // As reading it leaves the source and the line in hand.
        source_.jumpTo(number + 1);
        current_line_ = *text;
        hold_line_read(number);
        if (planned.taken_keep) source_.keepLines();
        ++state.kept_steps_taken;
        zek_set_line_number(number - 1);
        same_line_again_ = false;
        step_in_place_ = false;
        converted_in_place_ = true;
        converted_count_ = current_line_.length();
        // Compiled assignments and statements touch nothing the reset of a
        // command resets: after one of them it is made once more only where
        // a trace shows it.
        if (state.running_actions == 0 && zek_records_at_root_start()) {
            if (!reset_standing || reset_traced) MLAINI();
            reset_standing = true;
        } else {
            reset_standing = false;
        }
        std::span<const int32_t> delivered;
        zek_hand_on_kept_line(kept, delivered);
        line_pending_ = false;
        owed_pairs_ = {};
        if (assignment != nullptr) {
            assignment->commit(owed);
        } else if (!call->commit()) {
            // The call failed and was taken back: the line's records run
            // the pass, as they run it after the line-by-line hand-on.
            owed_pairs_ = delivered;
            valid_words_ = std::clamp(static_cast<int32_t>(delivered.size()), 0, kPairWords);
            pair_index_ = 0;
            compiled_line_ = nullptr;
            compiled_call_ = nullptr;
            return KeptRun::ran;
        }
        if (assignment == nullptr || assignment->readsMembers()) reset_standing = false;
        steady = state.steady_kept_runs && assignment != nullptr && !assignment->readsMembers();
        ++state.compiled_lines_run;
        ++state.kept_lines_run;
        valid_words_ = 0;
        pair_index_ = 0;
        lineDone();
        if (state.pending_error != 0) zek_complete_pending_error();
        ran = KeptRun::ran;
        if (finished_) return KeptRun::stop;
    }
    return ran;
}

// The step of a run of kept lines from the line first, found and checked as
// run_kept_lines takes it, into planned; false, nothing done, when the run
// must leave it to the line-by-line path.
bool ZEKScope::plan_step(int32_t first, bool steady, PlannedStep& planned) {
    const ZekRunState& state = zek_run_state();
    const std::size_t slots = memos_->heads.size();
    int32_t number = first;
    const HeadMemo* memo = nullptr;
    const CommandText* text = nullptr;
    bool passed_keep = false;
    while (true) {
        memo = &memos_->heads[static_cast<std::size_t>(number) % slots];
        const uint32_t tests = memo->tests;
        if (memo->line != number || number > highest_line_read_ ||
            (tests & (kFilterDecides | head::kDollarBracket)) != 0 ||
            (!state.execution && (tests & kReplacedUnexecuted) != 0)) {
            return false;
        }
        text = source_.heldLine(number);
        if (text == nullptr || !memo->text.sameBlock(*text) || text->length() == 0 ||
            text->codes().front() != memo->first || source_.lineRefused(number)) {
            return false;
        }
        if (state.execution || (tests & kTakenUnexecuted) != 0) break;
        passed_keep = passed_keep || (tests & kKeepsLines) != 0;
        ++number;
    }
    if (memo->dollar || text->length() > kLineCharacters || (!steady && (UQMBYT() > 0 || !actions_open()))) {
        return false;
    }
    const KeptSlot& slot = memos_->kept[static_cast<std::size_t>(number) % slots];
    if (slot.line != number || slot.kept == nullptr) return false;
    if (!zek_kept_line_fits(*slot.kept, *text, text->codes(), work_->pairs.size(), steady)) return false;
    planned = PlannedStep{stretch_, zek_world_epoch(), zek_owed_kept_parse(), first, number, text, slot.kept,
                          slot.kept->parseInHand(), state.execution, passed_keep, (memo->tests & kKeepsLines) != 0};
    return true;
}

// Decides about the line just read: take is set for a line to parse; false
// when the scope must return (an error pending under on-error mode 0).
bool ZEKScope::filter_line(bool& take) {
    take = false;
    if (current_line_.length() == 0) return true;
    // Lines typed at the prompt follow one another: only a line read again
    // keeps its tests.
    if (line_number_ <= highest_line_read_) return filter_with(KeptTests{line_tests()}, take);
    return filter_with(LineHead(current_line_.codes()), take);
}

template <typename Tests>
[[gnu::hot]] bool ZEKScope::filter_with(const Tests& tests, bool& take) {
    ZekRunState& state = zek_run_state();
    if (tests.dollar_bracket()) {
        take = true;
        return true;
    }
    if (tests.comment()) return true;
    if (tests.handle() || tests.label_blank()) {
        if (method_skip_) return true;
        source_.keepLines();
        take = true;
        return true;
    }
    if (state.pending_error != 0 && state.execution) {
        switch (on_error_mode_) {
            case 0:
                finish();
                return false;
            case 1:
                zek_report_pending_error();
                take = true;
                return true;
            case 2:
                replace_line("GOLABEL " + on_error_text_);
                source_.stepBack();
                on_error_mode_ = 0;
                take = true;
                return true;
            case 3:
                replace_line("CALL " + on_error_text_);
                take = true;
                return true;
            case 4:
                zek_report_pending_error();
                replace_line("$M-");
                take = true;
                return true;
            default:
                break;
        }
    }
    if (tests.do_word() || tests.if_word() || tests.label() || tests.handle() || tests.golabel()) {
        source_.keepLines();
    } else if (tests.else_if()) {
        if (state.execution) {
            replace_line("ELSEIF (false) THEN");
            take = true;
        } else if (mayRunElseIf()) {
            take = true;
        } else {
            trace_skipped_line();
        }
        return true;
    }
    if (state.execution) {
        take = true;
        return true;
    }
    if (method_skip_) {
        take = tests.end_method();
        if (!take) trace_skipped_line();
        return true;
    }
    if (tests.if_word()) {
        replace_line("IF (false) THEN");
        take = true;
    } else if (tests.do_word()) {
        replace_line("DO");
        take = true;
    } else {
        take = tests.else_word() || tests.end_if() || tests.end_do() || tests.end_function() ||
               tests.else_handle() || tests.end_handle() || tests.label();
        if (!take) trace_skipped_line();
    }
    return true;
}

ZEKScope::LineMemos& ZEKScope::line_memos() {
    if (memos_ == nullptr) memos_ = std::make_unique<LineMemos>();
    return *memos_;
}

// The kept parse of a line, found first among the lines read lately.
ZEKKeptParse& ZEKScope::kept_line(int32_t line) {
    std::array<KeptSlot, 64>& slots = line_memos().kept;
    KeptSlot& slot = slots[static_cast<std::size_t>(line) % slots.size()];
    if (slot.line == line && slot.kept != nullptr) return *slot.kept;
    ZEKKeptParse& kept = kept_parses_[line];
    slot = KeptSlot{line, &kept};
    return kept;
}

// The keyword tests of the current line, made once for a line read again:
// the source holds its text, the memo that text and its first character.
const uint32_t& ZEKScope::line_tests() {
    const std::span<const int32_t> codes = current_line_.codes();
    std::array<HeadMemo, 64>& heads = line_memos().heads;
    HeadMemo& memo = heads[static_cast<std::size_t>(line_number_) % heads.size()];
    if (memo.line == line_number_ && memo.text.sameBlock(current_line_) && memo.first == codes.front()) {
        return memo.tests;
    }
    memo.line = line_number_;
    memo.text = current_line_;
    memo.first = codes.front();
    memo.tests = LineHead(codes).all();
    memo.dollar = std::ranges::find(codes, kEscapeCode) != codes.end();
    return memo.tests;
}

bool ZEKScope::line_without_dollar() const {
    if (memos_ == nullptr) return false;
    const HeadMemo& memo = memos_->heads[static_cast<std::size_t>(line_number_) % memos_->heads.size()];
    const std::span<const int32_t> codes = current_line_.codes();
    return memo.line == line_number_ && memo.text.sameBlock(current_line_) && !codes.empty() &&
           memo.first == codes.front() && !memo.dollar;
}

void ZEKScope::replace_line(std::string_view text) {
    current_line_ = CommandText(text);
    replaced_ = true;
}

void ZEKScope::trace_skipped_line() const {
    if (!zek_run_state().trace_all_lines) return;
    ZEKLineTrace& trace = zek_line_trace();
    trace.setLine(read_line_, line_number_, false);
    trace.printLine();
}

[[gnu::hot]] void ZEKScope::end_of_source() {
    ZekRunState& state = zek_run_state();
    if (current_block_ != this) {
        const int32_t kind = current_block_->kind();
        const int32_t line = current_block_->lineNumber();
        if (kind == zek_kind::if_block) {
            zek_set_message_int(1, line - 1);
            zek_routine_error(46, 98, true);
        } else if (kind == zek_kind::handle) {
            zek_set_message_int(1, line);
            zek_routine_error(46, 99, true);
        } else if (kind >= zek_kind::do_block && kind <= zek_kind::do_values) {
            zek_set_message_int(1, line);
            zek_routine_error(46, 97, true);
        } else {
            zek_routine_error(46, 27, true);
        }
        zek_complete_pending_error();
    }
    if (state.label_search) {
        zek_set_message_name(1, label_search_);
        zek_routine_error(46, 23, true);
        zek_complete_pending_error();
    }
}

[[gnu::hot]] bool ZEKScope::convert_current_line() {
    const bool step_without_dollar = std::exchange(step_in_place_, false);
    const int32_t length = current_line_.length();
    if (length > kLineCharacters || (refused_line_ && !replaced_)) {
        // Cut, the rest of the line would run as a command of its own, or
        // what its file held of it would run as the whole.
        line_pending_ = false;
        converted_count_ = 0;
        CIERR(14);
        return false;
    }
    // A line read lately and known to hold no "$" stays as it is.
    if (substitutesVariables() && !std::exchange(pending_line_converted_, false) &&
        !((step_without_dollar || line_without_dollar()) && UQMBYT() <= 0)) {
        converted_in_place_ = false;
        converted_count_ = current_line_.copyTo(work_->line, length);
        converted_count_ = zek_substitute_variables(*this, work_->line, converted_count_);
    } else {
        converted_in_place_ = true;
        converted_count_ = length;
    }
    return true;
}

std::span<const int32_t> ZEKScope::converted_line() const {
    if (converted_in_place_) return current_line_.codes().first(static_cast<std::size_t>(converted_count_));
    return std::span<const int32_t>(work_->line.data(), static_cast<std::size_t>(converted_count_));
}

void ZEKScope::place_converted_line() {
    if (!std::exchange(converted_in_place_, false)) return;
    converted_count_ = current_line_.copyTo(work_->line, converted_count_);
}

[[gnu::hot]] void ZEKScope::process_taken_line() {
    ZekRunState& state = zek_run_state();
    const bool traced = state.trace_run_lines || state.trace_all_lines;
    if (traced) zek_line_trace().setLine(read_line_, line_number_, !replaced_ && mayRunElseIf());
    zek_set_line_number(line_number_ - 1);
    pair_index_ = 0;
    valid_words_ = 0;
    same_line_again_ = false;
    compiled_line_ = nullptr;
    compiled_call_ = nullptr;
    owed_pairs_ = {};
    if (convert_current_line()) {
        // A line that starts a command resets what the command language keeps
        // per command; a nested run must not reset the command that started it.
        if (state.running_actions == 0 && zek_records_at_root_start()) MLAINI();
        int32_t count = 0;
        bool more_input = false;
        bool incomplete = false;
        bool escape_seen = false;
        // The kept parse stands aside while any trace or timing would show the
        // parse's own steps.
        // Only a line read again, as a loop's are, is looked for among the
        // kept ones: the lines typed at the prompt follow one another.
        const bool read_again = line_number_ <= highest_line_read_;
        highest_line_read_ = std::max(highest_line_read_, line_number_);
        if (read_again && state.keep_parses && !traced && !state.timing && line_pending_ && state.pending_error == 0) {
            // A scope that reads ever new lines keeps no more than a bounded
            // number of them.
            if (kept_parses_.size() >= kMostKeptLines && !kept_parses_.contains(line_number_)) {
                line_memos().kept.fill(KeptSlot{});
                kept_parses_.clear();
            }
            ZEKKeptParse& kept = kept_line(line_number_);
            std::span<const int32_t> delivered;
            if (state.take_kept_lines &&
                zek_take_kept_line(kept, current_line_, converted_line(), work_->pairs.size(), delivered)) {
                // Handed on as the input processor's read would hand it on.
                line_pending_ = false;
                owed_pairs_ = delivered;
                count = static_cast<int32_t>(delivered.size());
            } else {
                place_converted_line();
                zek_world_may_change();
                zek_parse_line_kept(kept, work_->pairs, count, more_input, incomplete, escape_seen);
                if (state.pending_error == 0 && !state.abandon) zek_keep_last_parse(kept, state.compile_lines);
            }
            // The library's own trace shows every action's steps.
            if (state.compile_lines && nx_record().trace_word == 0) {
                compiled_line_ = kept.compiledWork();
                compiled_call_ = kept.compiledCall();
            }
        } else {
            place_converted_line();
            zek_world_may_change();
            CILINE(work_->pairs, count, more_input, incomplete, escape_seen);
        }
        same_line_again_ = more_input;
        valid_words_ = std::clamp(count, 0, kPairWords);
    }
    if (traced) zek_line_trace().printLine();
}

[[gnu::hot]] bool ZEKScope::run_records() {
    ZekRunState& state = zek_run_state();
    const std::span<const int32_t> pairs(work_->pairs.data(), static_cast<std::size_t>(valid_words_));
    // A compiled line stands for its records only where their actions would
    // run and their own checks would pass.
    ZEKCompiledAssignment* compiled = std::exchange(compiled_line_, nullptr);
    ZEKCompiledMethodCall* call = std::exchange(compiled_call_, nullptr);
    bool proving = false;
    if (pair_index_ == 0 && state.action != nullptr && (compiled != nullptr || call != nullptr) && actions_open() &&
        (compiled_stands(compiled, proving) || compiled_stands(call, proving))) {
        ++state.compiled_lines_run;
        owed_pairs_ = {};
        valid_words_ = 0;
        pair_index_ = 0;
        lineDone();
        zek_complete_pending_error();
        return !finished_;
    }
    if (!owed_pairs_.empty()) {
        // The kept parse's words, wanted now that its records run.
        std::copy(owed_pairs_.begin(), owed_pairs_.end(), work_->pairs.begin());
        owed_pairs_ = {};
    }
    if (pair_index_ < valid_words_) zek_world_may_change();
    while (pair_index_ < valid_words_) {
        const int32_t first = pairs[static_cast<std::size_t>(pair_index_)];
        int32_t second = pair_index_ + 1 < valid_words_ ? pairs[static_cast<std::size_t>(pair_index_) + 1] : 0;
        if (first > 0) {
            pair_index_ += 2;
            if (state.action != nullptr) {
                int32_t graph = first;
                ++state.running_actions;
                state.action(graph, second);
                --state.running_actions;
            }
            // An abandon from a run the action started ends this scope's
            // lines too: the enclosing driver then takes it off.
            if (finished_ || state.abandon) {
                end_proof(compiled, proving, false);
                end_proof(call, proving, false);
                zek_drop_call_replay();
                zek_complete_pending_error();
                return false;
            }
            continue;
        }
        const int32_t n = std::abs(second);
        const int32_t start = pair_index_ + 2;
        const int32_t words = std::clamp(n, 0, std::max(valid_words_ - start, 0));
        CICURT(-first, second, pairs.subspan(static_cast<std::size_t>(std::min(start, valid_words_)),
                                             static_cast<std::size_t>(words)));
        pair_index_ = start + n;
    }
    const bool clean = state.pending_error == 0 && !state.abandon && !finished_;
    end_proof(compiled, proving, clean);
    end_proof(call, proving, clean);
    zek_drop_call_replay();
    valid_words_ = 0;
    pair_index_ = 0;
    lineDone();
    zek_complete_pending_error();
    return !finished_;
}

[[gnu::hot]] void ZEKScope::readLine(std::span<int32_t> buffer, int32_t& length) {
    // A line that does not fit is refused whole, never cut: its length comes
    // back above the buffer's size.
    const auto copy_out = [&](std::span<const int32_t> codes) {
        if (codes.size() > buffer.size()) {
            length = static_cast<int32_t>(buffer.size()) + 1;
            return;
        }
        std::copy(codes.begin(), codes.end(), buffer.begin());
        length = static_cast<int32_t>(codes.size());
    };
    if (line_pending_) {
        line_pending_ = false;
        copy_out(converted_line());
        return;
    }
    length = -1;
    CommandText next;
    int32_t number = 0;
    if (!source_.nextLine(next, number)) return;
    current_line_ = next;
    read_line_ = next;
    line_number_ = number;
    // A line its file held too long to read whole is refused as one that
    // does not fit.
    if (source_.lineRefused(number)) {
        length = static_cast<int32_t>(buffer.size()) + 1;
        return;
    }
    if (!substitutesVariables()) return;
    if (next.length() > kLineCharacters) {
        length = static_cast<int32_t>(std::max<std::size_t>(buffer.size(), static_cast<std::size_t>(kLineCharacters))) + 1;
        return;
    }
    int32_t count = next.copyTo(work_->line, next.length());
    count = zek_substitute_variables(*this, work_->line, count);
    copy_out(std::span<const int32_t>(work_->line.data(), static_cast<std::size_t>(count)));
}

}  // namespace krv

