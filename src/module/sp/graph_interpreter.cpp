// The graph interpreter: one walk of the compiled graph words over the tokens
// of the current line. It keeps its place between lines, so a command may
// run over several lines; a line that fails leaves the place where the line
// found it. In listing mode nothing consumes the token: every test it meets
// is printed instead, so the walk shows what may come next.
#include <algorithm>
#include <cstdlib>

#include "module/sp/graph_interpreter.h"
#include "module/sp/graph_listing.h"
#include "module/sp/graph_starts.h"
#include "module/sp/input_reader.h"
#include "module/sp/input_records.h"
#include "module/sp/scanner.h"

namespace krv {
namespace {

bool pairs_gathered = true;
bool descents_kept = true;

enum class Outcome {
    Consumed,   // the token was taken; go on with the next one
    Failed,     // the line fails; the state is back at the line snapshot
    Overflow,   // the graph stack ran over its limit
    RootEnded,  // the root graph returned
};

class GraphWalk {
public:
    GraphWalk(CiInterpreter& state, const CommandTables& tables, const CiGraphStarts* starts)
        : s_(state), words_(tables.words), tokens_(ci_token_array()),
          starts_(starts != nullptr && starts->words() == tables.words.data() ? starts : nullptr),
          depth_limit_(std::min(ci_limits().graph_depth, kMaxGraphDepth)) {}

    void run();
    // The pairs gathered go to the current output list.
    void write_pairs();

private:
    int32_t t(int32_t k) const { return words_[static_cast<std::size_t>(k)]; }
    int32_t& token_word(int32_t offset) { return tokens_.words[static_cast<std::size_t>(s_.token + offset)]; }
    int32_t token_letter() {
        const auto at = static_cast<std::size_t>(s_.token + kTokenHeaderWords);
        const auto words = static_cast<std::size_t>(std::max(0, token_word(4)));
        if (at + words > tokens_.words.size()) return CiGraphStarts::kAnyLetter;
        return CiGraphStarts::word_letter(token_word(0), std::span<const int32_t>(tokens_.words).subspan(at, words));
    }

    void start_line();
    Outcome take_token();
    Outcome succeed(bool consumed);
    bool keyword_matches(int32_t entry);
    bool class_matches(int32_t wanted);
    bool word_touches_a_number();
    void skip_failed_node();
    void restore_snapshot();
    void push_call(int32_t header);
    void pop_call();
    void record(int32_t graph, int32_t step);

    // Listing mode.
    void list_test(int32_t v);
    bool listing_enters_call(int32_t header);
    bool listing_ends_here() const;

    CiInterpreter& s_;
    std::span<const int32_t> words_;
    CiTokenArray& tokens_;
    const CiGraphStarts* starts_;
    int32_t depth_limit_;
    // Frames 1 .. this hold no pending step: the last success recorded theirs
    // and no call has been pushed over them since.
    int32_t recorded_depth_ = 0;
    // Per listing depth, the graph depth at which its described graph was
    // entered (its alternatives running out ends the listing).
    std::array<int32_t, kMaxListingPath + 2> listing_entered_{};
    // Pairs recorded and not yet written: nothing reads the lists during the
    // walk, so they are written together, each list step when it comes.
    std::array<int32_t, 256> gathered_{};
    std::size_t gathered_count_ = 0;
};

void GraphWalk::write_pairs() {
    ci_append_pairs(std::span<const int32_t>(gathered_).first(gathered_count_));
    gathered_count_ = 0;
}

[[gnu::hot]] void GraphWalk::record(int32_t graph, int32_t step) {
    if (!pairs_gathered || s_.listing || step == kOpenListStep || step == kCloseListStep) {
        write_pairs();
        CIPAIR(graph, step);
        return;
    }
    if (gathered_count_ + 2 > gathered_.size()) write_pairs();
    gathered_[gathered_count_++] = graph;
    gathered_[gathered_count_++] = step;
}

void GraphWalk::start_line() {
    if (s_.graph == 0) {
        const int32_t header = t(1);
        s_.graph = t(header);
        s_.node = t(header + 1);
        s_.pending_step = t(header + 2);
        s_.depth = 0;
        s_.root_start = s_.node;
    }
    for (int32_t k = 1; k <= s_.depth; ++k) s_.snapshot[static_cast<std::size_t>(k)] = s_.stack[static_cast<std::size_t>(k)];
    s_.snapshot_node = s_.node;
    s_.snapshot_graph = s_.graph;
    s_.snapshot_step = s_.pending_step;
    s_.snapshot_depth = s_.depth;
    s_.committed = s_.depth;
    s_.listing = false;
    s_.listing_state.depth = 0;
    s_.token = 1;
    s_.line_complete = false;
    ci_reset_output_lists();
}

void GraphWalk::run() {
    start_line();
    while (s_.token <= tokens_.used) {
        const int32_t c = token_word(0);
        if ((c == kClassListingPath || c == kClassListingRange) && !s_.listing) {
            write_pairs();
            s_.listing = true;
            listing_entered_.fill(0);
            ci_listing_begin(c == kClassListingRange);
        }
        switch (take_token()) {
            case Outcome::Consumed:
                continue;
            case Outcome::Failed:
                return;
            case Outcome::Overflow:
                // The line fails like any other: the next starts where this one did.
                restore_snapshot();
                ci_line_buffer().status = 1;
                return;
            case Outcome::RootEnded:
                return;
        }
    }
    s_.line_complete = true;
}

void GraphWalk::restore_snapshot() {
    if (s_.listing) ci_listing_end();
    s_.node = s_.snapshot_node;
    s_.graph = s_.snapshot_graph;
    s_.pending_step = s_.snapshot_step;
    s_.depth = s_.snapshot_depth;
    for (int32_t k = 1; k <= s_.depth; ++k) s_.stack[static_cast<std::size_t>(k)] = s_.snapshot[static_cast<std::size_t>(k)];
    recorded_depth_ = 0;
}

void GraphWalk::push_call(int32_t header) {
    CiGraphFrame& frame = s_.stack[static_cast<std::size_t>(s_.depth)];
    frame.return_node = s_.node;
    frame.pending_step = s_.pending_step;
    frame.graph = s_.graph;
    s_.graph = t(header);
    s_.node = t(header + 1);
    s_.pending_step = t(header + 2);
}

void GraphWalk::pop_call() {
    const CiGraphFrame& frame = s_.stack[static_cast<std::size_t>(s_.depth)];
    s_.graph = frame.graph;
    s_.pending_step = frame.pending_step;
    s_.node = frame.return_node;
    --s_.depth;
    recorded_depth_ = std::min(recorded_depth_, std::max(s_.depth, 0));
}

// From node N past its test, its steps and its terminator to the next
// alternative.
void GraphWalk::skip_failed_node() {
    int32_t k = s_.node + 1;
    while (t(k) > 0) ++k;
    s_.node = k + 1;
}

Outcome GraphWalk::take_token() {
    // A word is told apart by its first letter; its text stays as it is
    // until a test takes it.
    const int32_t letter = starts_ != nullptr ? token_letter() : CiGraphStarts::kAnyLetter;
    // Where the graph words alone decide the walk, it goes as it went the
    // last time a token of the class stood at the node.
    const bool descends = descents_kept && starts_ != nullptr && CiGraphStarts::descends(token_word(0), letter);
    bool descend = descends;
    while (true) {
        if (descend && !s_.listing) {
            descend = false;
            const CiGraphStarts::Descent& d = starts_->descent(s_.node, token_word(0), letter);
            if (s_.depth + d.need <= depth_limit_) {
                const std::span<const int32_t> calls = starts_->calls(d);
                for (std::size_t k = 0; k < calls.size(); k += 2) {
                    s_.node = calls[k];
                    ++s_.depth;
                    push_call(calls[k + 1]);
                }
                s_.node = d.resume;
                if (d.matched) return succeed(true);
            }
        }
        // Alternatives the token certainly fails record nothing and move
        // nothing: several are stepped past at once, unless a call among them
        // would have run over the depth limit.
        if (starts_ != nullptr && !s_.listing) {
            s_.node = starts_->past_failing_alternatives(s_.node, token_word(0), s_.depth, depth_limit_, letter);
        }
        const int32_t v = t(s_.node);
        if (v == kAlwaysTest) {
            const Outcome outcome = succeed(false);
            if (outcome != Outcome::Consumed) return outcome;
            descend = descends;
            continue;
        }
        if (v == kEndOfAlternatives) {
            if (s_.depth == s_.committed || (s_.listing && listing_ends_here())) {
                restore_snapshot();
                return Outcome::Failed;
            }
            pop_call();
            skip_failed_node();
            continue;
        }
        if (v > 0 && t(v) >= 0) {
            if (s_.listing && !listing_enters_call(v)) {
                skip_failed_node();
                continue;
            }
            if (s_.depth + 1 > depth_limit_) return Outcome::Overflow;
            // A callee the token cannot begin would fail back to this node
            // without recording anything; stepping past it is the same walk,
            // unless on the way it would have run over the depth limit.
            int32_t reach = 0;
            if (starts_ != nullptr && !s_.listing && starts_->certainly_fails(v, token_word(0), reach, letter) &&
                s_.depth + reach <= depth_limit_) {
                skip_failed_node();
                continue;
            }
            ++s_.depth;
            push_call(v);
            continue;
        }
        if (s_.listing) {
            list_test(v);
            skip_failed_node();
            continue;
        }
        const bool matched = v > 0 ? class_matches(-t(v)) : keyword_matches(-v);
        if (!matched) {
            skip_failed_node();
            continue;
        }
        return succeed(true);
    }
}

// Records the steps of a successful test and follows its terminator; returns
// Consumed also when the same token is to be tried at the next node (then
// consumed is false and the caller's loop goes on).
[[gnu::hot]] Outcome GraphWalk::succeed(bool consumed) {
    s_.committed = s_.depth;
    for (int32_t k = recorded_depth_ + 1; k <= s_.depth; ++k) {
        CiGraphFrame& frame = s_.stack[static_cast<std::size_t>(k)];
        if (frame.pending_step != 0) {
            record(frame.graph, frame.pending_step);
            frame.pending_step = 0;
        }
    }
    recorded_depth_ = std::max(s_.depth, 0);
    if (s_.pending_step != 0) {
        record(s_.graph, s_.pending_step);
        s_.pending_step = 0;
    }
    if (consumed) {
        record(-s_.token, 0);
        s_.token += kTokenHeaderWords + token_word(4);
    }
    int32_t k = s_.node + 1;
    while (true) {
        for (; t(k) > 0; ++k) record(s_.graph, t(k));
        const int32_t terminator = t(k);
        if (terminator < 0) {
            s_.node = -terminator;
            return Outcome::Consumed;
        }
        // Return from the graph to the words after the caller's call node.
        if (s_.depth > 0) {
            pop_call();
        } else {
            s_.depth = -1;
        }
        s_.committed = s_.depth;
        if (s_.depth == -1) {
            if (s_.listing) {
                restore_snapshot();
                return Outcome::Failed;
            }
            s_.line_complete = true;
            s_.graph = 0;
            return Outcome::RootEnded;
        }
        k = s_.node + 1;
    }
}

bool GraphWalk::keyword_matches(int32_t entry) {
    if (token_word(0) != 2) return false;
    const int32_t n = token_word(5);
    const int32_t minimum = t(entry);
    if (n < std::abs(minimum) || n > t(entry + 2)) return false;
    const int32_t count = (n + 3) / 4;
    for (int32_t j = 0; j + 1 < count; ++j) {
        if (token_word(6 + j) != t(entry + 3 + j)) return false;
    }
    // Only the word's own characters of its last packed word count.
    static constexpr std::array<int, 4> kShift{0, 24, 16, 8};
    const int shift = kShift[static_cast<std::size_t>(n % 4)];
    const auto last = static_cast<uint32_t>(token_word(6 + count - 1));
    const auto wanted = static_cast<uint32_t>(t(entry + 3 + count - 1));
    if ((last >> shift) != (wanted >> shift)) return false;
    if (minimum < 0) {
        // Later readers see the whole keyword: its length and text words.
        tokens_.current = s_.token;
        CIPLCE(words_.subspan(static_cast<std::size_t>(entry + 2), static_cast<std::size_t>(t(entry + 1))));
    }
    return true;
}

// A word that follows a digit without a blank continues the number it
// touches: a keyword there names its unit or the next coordinate ("100MM",
// "E100N200"), but no class test takes it as a token of its own, so that
// "1E3" is refused at its letter rather than read as 1 and then E.
bool GraphWalk::word_touches_a_number() {
    if (token_word(0) != kClassWord) return false;
    const int32_t column = token_word(1);
    const CiLineBuffer& line = ci_line_buffer();
    if (column < 1 || static_cast<std::size_t>(column) >= line.chars.size()) return false;
    const int32_t before = line.chars[static_cast<std::size_t>(column)];
    return before >= '0' && before <= '9';
}

bool GraphWalk::class_matches(int32_t wanted) {
    const int32_t c = token_word(0);
    if (word_touches_a_number()) return false;
    if (c == wanted) return true;
    const CiLineBuffer& line = ci_line_buffer();
    const auto column = static_cast<std::size_t>(token_word(1));
    const auto length = static_cast<std::size_t>(token_word(3));
    const std::span<const int32_t> text =
        std::span<const int32_t>(line.chars).subspan(column + 1, std::min(length, line.chars.size() - column - 1));
    if (!CICLAS(wanted, c, text)) return false;
    // The converter left the converted value in its buffer.
    tokens_.current = s_.token;
    token_word(0) = wanted;
    CISTOR(wanted);
    return true;
}

// ---- listing mode ---------------------------------------------------------

void GraphWalk::list_test(int32_t v) {
    CiListingState& listing = s_.listing_state;
    if (ci_listing_is_range()) {
        ++listing.counter;
        if (listing.counter < listing.from || listing.counter > listing.to) return;
    } else if (listing.depth <= listing.path_length) {
        return;
    }
    if (v > 0) {
        CILCLS(-t(v));
    } else {
        CILKEY(words_.subspan(static_cast<std::size_t>(-v)));
    }
}

bool GraphWalk::listing_enters_call(int32_t header) {
    if (ci_listing_is_range()) return true;
    const int32_t first_node = t(header + 1);
    const int32_t description_words = first_node - header - 3;
    if (description_words <= 0) return true;  // entered without counting
    CiListingState& listing = s_.listing_state;
    const int32_t number = ++listing.counter;
    const std::span<const int32_t> description =
        words_.subspan(static_cast<std::size_t>(header + 3), static_cast<std::size_t>(description_words));
    if (listing.depth > listing.path_length) {
        CILGRF(number, description, true);
        return false;
    }
    if (number != listing.path[static_cast<std::size_t>(listing.depth - 1)]) return false;
    ++listing.depth;
    listing.counter = 0;
    listing_entered_[static_cast<std::size_t>(listing.depth)] = s_.depth + 1;
    if (listing.depth > listing.path_length) CILGRF(0, description, false);
    return true;
}

bool GraphWalk::listing_ends_here() const {
    const int32_t depth = s_.listing_state.depth;
    return depth > 1 && listing_entered_[static_cast<std::size_t>(depth)] == s_.depth;
}

}  // namespace

void ci_set_pairs_gathered(bool on) { pairs_gathered = on; }
void ci_set_descents_kept(bool on) { descents_kept = on; }

[[gnu::hot]] void CIGRAF(const CommandTables& tables, const CiGraphStarts* starts) {
    CiInterpreter& state = ci_interpreter();
    state.tables = &tables;
    GraphWalk walk(state, tables, starts);
    walk.run();
    walk.write_pairs();
}

}  // namespace krv
