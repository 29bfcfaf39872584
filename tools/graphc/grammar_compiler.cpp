/*
 * Turns a parsed grammar into the word table and name lists that a command reader walks.
 * compile_grammar checks labels and the routine table first, because lowering looks up classes and
 * graph numbers filled in there through a shared Context. Each body then becomes numbered states
 * holding ordered alternatives, and the finished graphs are checked together for ways round that
 * consume no token. Output takes two passes: the first gives each header, state and keyword an
 * address, the second writes the words in exactly the same order. A broken rule throws
 * GrammarError with a source line, so no partial table is returned.
 */
#include "grammar_compiler.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "module/sp/command_tables.h"

namespace krv_tools::graphc {
namespace {

// State ids are indexes from 0 up, so -1 cannot be mistaken for one. It lives in the lowered form
// alone; the word table writes a return as 0.
constexpr int kReturn = -1;
constexpr std::size_t kMaxStates = 10'000;
constexpr std::size_t kMaxGraphs = 9'999;
// These two addresses must agree with what pass 2 writes ahead of the first graph: two leading
// words, then three words for each class label. With 57 labels that is 2 + 171 = 173 words.
constexpr int32_t kFirstClassEntry = krv::kFirstClassEntry;
constexpr int32_t kRootHeader = krv::kRootHeaderWord;

// The order of this list matters as well as its content: check_labels demands the labels in it,
// and class_entry works out an entry's address from the position in it.
const auto& entry_classes() { return krv::kEntryClasses; }

// Four characters to a word, the first in the most significant byte, the last
// word filled with blanks.
std::vector<int32_t> pack(const std::string& text) {
    // "ABCDE" gives two words, "ABCD" and "E" with three blanks. An empty text gives no words at
    // all, so a graph without a description has a header of just three words. The word is built
    // unsigned so that the shifts cannot overflow a signed value.
    std::vector<int32_t> words;
    for (std::size_t i = 0; i < text.size(); i += 4) {
        uint32_t word = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            const unsigned char c = i + j < text.size() ? static_cast<unsigned char>(text[i + j]) : ' ';
            word = (word << 8) | c;
        }
        words.push_back(static_cast<int32_t>(word));
    }
    return words;
}

// Entries are compared on both members, so one text with two minimums, or with and without the
// negative sign, makes two separate entries in the keyword table.
struct KeywordEntry {
    int32_t minimum;  // negative: the match puts the full keyword into the token
    std::string text;
    auto operator<=>(const KeywordEntry&) const = default;
};

// One test with what follows when it succeeds: record the steps in order, then go to the target
// state or return from the graph. The line is kept for messages from the checks that run after
// lowering.
struct Alt {
    enum class Test { Always, Class, Keyword, Call };
    Test test = Test::Always;
    int32_t value = 0;  // class, keyword id or called graph
    std::vector<Step> steps;
    int target = kReturn;
    int line = 0;
};

// An item of a state before flattening. With include set, state and line count and alt is ignored;
// otherwise alt counts. Includes let a state refer to another whose alternatives are not known
// yet, as a loop or a forward goto needs.
struct Entry {
    bool include = false;  // the alternatives of state `state` stand here
    int state = 0;
    int line = 0;
    Alt alt;
};
using Entries = std::vector<Entry>;

// What happens once an element is done: the steps still to be recorded, after the element's own,
// and the state to go on to. The default records nothing and returns from the graph.
struct Continuation {
    std::vector<Step> steps;
    int target = kReturn;
};

// The lowered form of one graph: its states, each a list of alternatives.
struct LoweredGraph {
    // Target ids in the alternatives are keys of states, and order decides the sequence in which
    // the states are written. States that no target leads to are in neither.
    int32_t number = 0;
    int start = 0;
    std::vector<int> order;  // reachable states, start first
    std::map<int, std::vector<Alt>> states;
};

// Shared by all graphs of one compilation. A keyword's id is its index in keywords, and
// keyword_ids finds it again, so graphs testing the same keyword share one table entry. with_body
// has to be complete before the first graph is lowered, since a body may call a graph that is
// lowered later.
struct Context {
    const Grammar& grammar;
    std::map<std::string, int32_t> graph_numbers;
    std::set<std::string> with_body;
    std::map<std::string, int32_t> class_by_label;
    std::map<KeywordEntry, int32_t> keyword_ids;
    std::vector<KeywordEntry> keywords;
};

// Shows the shortest accepted form before a slash: DELETE with minimum 3 (or -3) reads 'DEL/ETE',
// and a keyword that must be whole has no slash.
std::string describe_keyword(const KeywordEntry& k) {
    const std::size_t m = static_cast<std::size_t>(std::abs(k.minimum));
    return "'" + k.text.substr(0, m) + (m < k.text.size() ? "/" + k.text.substr(m) : "") + "'";
}

// Whether some word can match both keyword entries.
bool keywords_overlap(const KeywordEntry& a, const KeywordEntry& b) {
    // A word matches an entry when it is a beginning of the text at least as long as the minimum,
    // so a shared word must fit in the common beginning and reach the larger minimum. DELETE from
    // 3 and DEFINE from 2 share just "DE", 2 < 3, and do not clash; with both minimums at 2, "DE"
    // would match both.
    std::size_t common = 0;
    while (common < a.text.size() && common < b.text.size() && a.text[common] == b.text[common]) ++common;
    const std::size_t need = static_cast<std::size_t>(std::max(std::abs(a.minimum), std::abs(b.minimum)));
    return need <= common;
}

// Lowers one body. lower() may be called once, as it moves the result out, and the context and
// body are held by reference and must outlive the object.
class GraphLowering {
public:
    GraphLowering(Context& context, const GraphBody& body, int32_t number) : cx_(context), body_(body) {
        result_.number = number;
    }

    LoweredGraph lower() {
        // Labels are gathered before anything is lowered so that a goto can be told apart from a
        // misspelt name wherever its label stands. The empty continuation makes the end of the
        // body return from the graph.
        collect_labels(body_.body);
        const int start = state_of(sequence(body_.body, Continuation{}), body_.line);
        // flatten dereferences the entries of a state without asking whether they are there, so a
        // label state that never got its contents has to stop here.
        for (const auto& [name, id] : labels_)
            if (!raw_[static_cast<std::size_t>(id)]) throw GrammarError(label_lines_[name], "unknown label '" + name + "'");
        result_.start = start;
        std::vector<int> pending{start};
        std::set<int> seen{start};
        // Visits states breadth first from the start, following targets of flattened alternatives.
        // A state that is merely included elsewhere is therefore not written by itself. No state
        // is created from here on, so flat_ gets its full size at the first flatten call and the
        // reference alts stays valid.
        while (!pending.empty()) {
            const int id = pending.front();
            pending.erase(pending.begin());
            result_.order.push_back(id);
            const std::vector<Alt>& alts = flatten(id);
            check_state(alts);
            for (const Alt& alt : alts)
                if (alt.target != kReturn && seen.insert(alt.target).second) pending.push_back(alt.target);
        }
        if (result_.order.size() > kMaxStates)
            throw GrammarError(body_.line, "graph " + body_.name + " has more than 10,000 states");
        for (int id : result_.order) result_.states[id] = flat_[static_cast<std::size_t>(id)];
        return std::move(result_);
    }

private:
    // Goes down into the branches, so labels share one name space per graph and a goto may jump
    // into or out of a nested part.
    void collect_labels(const Sequence& sequence) {
        for (const Element& e : sequence) {
            if (!e.label.empty()) {
                if (defined_labels_.count(e.label) != 0) throw GrammarError(e.line, "label '" + e.label + "' set twice");
                defined_labels_.insert(e.label);
            }
            for (const Sequence& b : e.branches) collect_labels(b);
        }
    }

    // The state is made at the first mention, be it the goto or the labelled element itself, and
    // stays empty until sequence reaches the label. That is what lets a jump refer to an element
    // not lowered yet.
    int label_state(const std::string& name, int line) {
        auto it = labels_.find(name);
        if (it != labels_.end()) return it->second;
        if (defined_labels_.count(name) == 0) throw GrammarError(line, "unknown label '" + name + "'");
        const int id = new_state();
        labels_.emplace(name, id);
        label_lines_.emplace(name, line);
        return id;
    }

    int new_state() {
        raw_.emplace_back();
        return static_cast<int>(raw_.size() - 1);
    }

    // Entries that are just one include already name a state, so that state is used instead of a
    // new one wrapping it. An element before a loop thus continues directly at the loop's own
    // state.
    int state_of(Entries entries, int line) {
        if (entries.size() == 1 && entries[0].include) return entries[0].state;
        const int id = new_state();
        raw_[static_cast<std::size_t>(id)] = std::move(entries);
        state_lines_[id] = line;
        return id;
    }

    static Entry include(int state, int line) { return Entry{true, state, line, {}}; }
    static Entry alternative(Alt::Test test, int32_t value, const Continuation& k, int line) {
        return Entry{false, 0, line, Alt{test, value, k.steps, k.target, line}};
    }

    // The way past an optional part or out of a loop when no branch matches. With nothing to
    // record, the alternatives of the next state are tried right here; pending steps, or a return
    // that has no state to include, need an always alternative to carry them.
    static Entries exit(const Continuation& k, int line) {
        if (k.target != kReturn && k.steps.empty()) return {include(k.target, line)};
        return {alternative(Alt::Test::Always, 0, k, line)};
    }

    // The elements from the last to the first, each continuing at the state
    // of what follows it.
    Entries sequence(const Sequence& items, const Continuation& k) {
        // For A B the loop first lowers B against k, then puts B's alternatives into a state and
        // lowers A to continue there. Only the last element receives k with its pending steps.
        Entries result;
        for (std::size_t i = items.size(); i-- > 0;) {
            const Element& e = items[i];
            if (e.kind == Element::Kind::Goto) {
                if (i + 1 != items.size()) throw GrammarError(items[i + 1].line, "nothing after a goto is ever reached");
                // The continuation is dropped: control goes to the label, and steps still pending
                // from an enclosing element are not recorded on this way.
                result = {include(label_state(e.text, e.line), e.line)};
            } else {
                const Continuation after =
                    i + 1 == items.size() ? k : Continuation{{}, state_of(std::move(result), items[i + 1].line)};
                result = element(e, after);
            }
            // A labelled element gets a state of its own, filled now, and is replaced by an
            // include of it. Falling into the element and jumping to it then reach the same
            // alternatives.
            if (!e.label.empty()) {
                const int id = label_state(e.label, e.line);
                raw_[static_cast<std::size_t>(id)] = std::move(result);
                state_lines_[id] = e.line;
                result = {include(id, e.line)};
            }
        }
        return result;
    }

    Entries element(const Element& e, const Continuation& k) {
        // The element's own steps come before the pending ones. For a choice they are handed to
        // each branch: a last branch element with step 5 inside a choice with step 7 yields the
        // steps 5, 7.
        Continuation after{e.steps, k.target};
        after.steps.insert(after.steps.end(), k.steps.begin(), k.steps.end());
        Entries result;
        switch (e.kind) {
        case Element::Kind::Keyword:
            return {alternative(Alt::Test::Keyword, keyword_id(e), after, e.line)};
        case Element::Kind::Class:
            return {alternative(Alt::Test::Class, class_of(e), after, e.line)};
        case Element::Kind::Call:
            return {alternative(Alt::Test::Call, callee(e), after, e.line)};
        case Element::Kind::Always:
            return {alternative(Alt::Test::Always, 0, after, e.line)};
        case Element::Kind::Choice:
        case Element::Kind::Optional:
            // Branches are appended in source order, which is the order in which the alternatives
            // are tried. For an optional part the exit must come after them, since it may hold an
            // always alternative.
            for (const Sequence& b : e.branches) {
                Entries part = sequence(b, after);
                result.insert(result.end(), part.begin(), part.end());
            }
            if (e.kind == Element::Kind::Optional) {
                Entries part = exit(after, e.line);
                result.insert(result.end(), part.begin(), part.end());
            }
            return result;
        case Element::Kind::Loop: {
            // The loop state is created before its branches because each of them continues at it,
            // and filled once they are lowered. The loop's own steps go with the exit alone, so
            // they are recorded once on leaving and not on each round.
            const int loop = new_state();
            state_lines_[loop] = e.line;
            for (const Sequence& b : e.branches) {
                Entries part = sequence(b, Continuation{{}, loop});
                result.insert(result.end(), part.begin(), part.end());
            }
            Entries part = exit(after, e.line);
            result.insert(result.end(), part.begin(), part.end());
            raw_[static_cast<std::size_t>(loop)] = std::move(result);
            return {include(loop, e.line)};
        }
        case Element::Kind::Goto:
            break;
        }
        throw GrammarError(e.line, "a goto inside an element");
    }

    int32_t keyword_id(const Element& e) {
        // A hidden command's word is never listed, so nobody learns a short
        // form of it: it is typed whole.
        if (e.text.size() >= 10 && e.text.rfind("VOSK", 0) == 0 && e.minimum != static_cast<int32_t>(e.text.size()))
            throw GrammarError(e.line, "keywords of 10 or more letters beginning VOSK are hidden and given whole");
        // The sign carries the expand flag into the table. A new entry takes the current size of
        // keywords as its id, which is the index it gets on the next line; an entry already known
        // keeps its earlier id.
        const KeywordEntry entry{e.expand ? -e.minimum : e.minimum, e.text};
        auto [it, added] = cx_.keyword_ids.emplace(entry, static_cast<int32_t>(cx_.keywords.size()));
        if (added) cx_.keywords.push_back(entry);
        return it->second;
    }

    int32_t class_of(const Element& e) const {
        int32_t c = 0;
        // Text made of digits is taken as a class number before any label is looked up. More than
        // three digits become 0, so "1000" ends in the class message below and a very long number
        // never reaches stoi.
        if (!e.text.empty() && std::all_of(e.text.begin(), e.text.end(), [](char ch) { return ch >= '0' && ch <= '9'; })) {
            c = e.text.size() <= 3 ? std::stoi(e.text) : 0;
        } else {
            auto it = cx_.class_by_label.find(e.text);
            if (it == cx_.class_by_label.end()) throw GrammarError(e.line, "unknown token class <" + e.text + ">");
            c = it->second;
        }
        const auto& classes = entry_classes();
        if (std::find(classes.begin(), classes.end(), c) == classes.end())
            throw GrammarError(e.line, "token class <" + e.text + "> is not 1 to 49, 70 to 76 or 99");
        return c;
    }

    // Calls are written as the address of the callee's header, which exists just for graphs with a
    // body. A name in the routine table alone is therefore not enough.
    int32_t callee(const Element& e) const {
        auto it = cx_.graph_numbers.find(e.text);
        if (it == cx_.graph_numbers.end()) throw GrammarError(e.line, "unknown graph " + e.text);
        if (cx_.with_body.count(e.text) == 0) throw GrammarError(e.line, "graph " + e.text + " has no body to call");
        return it->second;
    }

    // Replaces includes by the alternatives they stand for, in place, so the order of trial is
    // kept. progress_ is 0 for untouched, 1 while a state is being expanded and 2 when its result
    // can be reused; meeting a 1 again means the state includes itself.
    const std::vector<Alt>& flatten(int id) {
        const std::size_t at = static_cast<std::size_t>(id);
        if (flat_.size() < raw_.size()) {
            flat_.resize(raw_.size());
            progress_.resize(raw_.size(), 0);
        }
        if (progress_[at] == 2) return flat_[at];
        if (progress_[at] == 1)
            throw GrammarError(state_lines_.count(id) != 0 ? state_lines_[id] : body_.line,
                               "a loop or jump that consumes no token");
        progress_[at] = 1;
        std::vector<Alt> alts;
        for (const Entry& entry : *raw_[at]) {
            if (entry.include) {
                // Tested before the call so that the message names the line of the jump or loop
                // that closes the circle rather than that of the state.
                if (progress_[static_cast<std::size_t>(entry.state)] == 1)
                    throw GrammarError(entry.line, "a loop or jump that consumes no token");
                const std::vector<Alt>& inner = flatten(entry.state);
                alts.insert(alts.end(), inner.begin(), inner.end());
            } else {
                alts.push_back(entry.alt);
            }
        }
        flat_[at] = std::move(alts);
        progress_[at] = 2;
        return flat_[at];
    }

    // Alternatives are tried in order and the first match wins, so one that can never be reached,
    // or a word that fits two keywords, is an error in the grammar. It needs flattened
    // alternatives, because clashes also arise between a loop's branches and what follows the
    // loop.
    void check_state(const std::vector<Alt>& alts) const {
        for (std::size_t j = 0; j < alts.size(); ++j) {
            const Alt& b = alts[j];
            if (b.test == Alt::Test::Always && j + 1 != alts.size())
                throw GrammarError(b.line, "an always node that is not the last alternative");
            for (std::size_t i = 0; i < j; ++i) {
                const Alt& a = alts[i];
                if (a.test == Alt::Test::Keyword && b.test == Alt::Test::Keyword &&
                    keywords_overlap(cx_.keywords[static_cast<std::size_t>(a.value)],
                                     cx_.keywords[static_cast<std::size_t>(b.value)]))
                    throw GrammarError(b.line, "keyword tests " + describe_keyword(cx_.keywords[static_cast<std::size_t>(a.value)]) +
                                                   " and " + describe_keyword(cx_.keywords[static_cast<std::size_t>(b.value)]) +
                                                   " of one state can match one word");
                // Equal keyword tests are caught by the overlap check above, and a second always
                // by the check for the last place, which leaves classes and calls here.
                const bool same = a.test == b.test && a.value == b.value &&
                                  (a.test == Alt::Test::Class || a.test == Alt::Test::Call);
                // Class 2 ahead of a keyword would take the word first. The other order is
                // allowed: keywords first, then class 2 for the remaining words.
                const bool word_first = a.test == Alt::Test::Class && a.value == 2 && b.test == Alt::Test::Keyword;
                if (same || word_first)
                    throw GrammarError(b.line, "an alternative that an earlier one (line " + std::to_string(a.line) +
                                                   ") always takes first");
            }
        }
    }

    Context& cx_;
    const GraphBody& body_;
    LoweredGraph result_;
    std::vector<std::optional<Entries>> raw_;
    std::vector<std::vector<Alt>> flat_;
    std::vector<int> progress_;
    std::map<int, int> state_lines_;
    std::set<std::string> defined_labels_;
    std::map<std::string, int> labels_;
    std::map<std::string, int> label_lines_;
};

// Demands one label per class in exactly the order of entry_classes, since pass 2 writes them as
// they come while class_entry computes addresses from the class's position. Label texts must
// differ because class_of finds the class by its text.
void check_labels(const Grammar& g, Context& cx) {
    const auto& classes = entry_classes();
    std::size_t i = 0;
    for (const ClassLabel& label : g.labels) {
        if (i >= classes.size() || label.token_class != classes[i])
            throw GrammarError(label.line, i >= classes.size() ? "more than the 57 class labels"
                                                               : "expected the label of class " + std::to_string(classes[i]) +
                                                                     " (classes 1 to 49, 70 to 76, 99 in order)");
        if (!cx.class_by_label.emplace(label.label, label.token_class).second)
            throw GrammarError(label.line, "class label " + label.label + " given twice");
        ++i;
    }
    if (i != classes.size()) throw GrammarError(g.labels.empty() ? 1 : g.labels.back().line, "the class labels stop before class 99");
}

void check_routine_table(const Grammar& g, Context& cx) {
    if (g.rows.empty()) throw GrammarError(1, "no routine table");
    if (g.rows.size() > kMaxGraphs) throw GrammarError(g.rows[kMaxGraphs].line, "more than 9,999 graphs");
    // The numbering without gaps is relied on later, where the row of graph n is taken as g.rows[n
    // - 1] without a search.
    for (std::size_t i = 0; i < g.rows.size(); ++i) {
        const GraphRow& row = g.rows[i];
        if (row.number != static_cast<int32_t>(i + 1))
            throw GrammarError(row.line, "graph " + std::to_string(row.number) + " where graph " + std::to_string(i + 1) +
                                             " is due (numbers run 1, 2, 3 ... in order)");
        if (!cx.graph_numbers.emplace(row.name, row.number).second)
            throw GrammarError(row.line, "graph name " + row.name + " given twice");
    }
    std::set<std::string> routines;
    for (const GraphRow& row : g.rows)
        if (!row.routine.empty()) routines.insert(row.routine);
    std::set<std::string> built;
    for (const BuiltRoutine& b : g.built) {
        if (routines.count(b.name) == 0) throw GrammarError(b.line, "routine " + b.name + " serves no graph");
        if (!built.insert(b.name).second) throw GrammarError(b.line, "routine " + b.name + " marked built twice");
        for (int32_t s : b.steps)
            if (s < 1 || s > g.highest_step)
                throw GrammarError(b.line, "step " + std::to_string(s) + " is outside 1 to " + std::to_string(g.highest_step));
    }
    if (!g.totals) return;
    // Totals are optional, and just the keys that are given get compared. A key the table has no
    // count for stands for 0, so "class5=0" holds when no graph is of class 5.
    std::map<std::string, int32_t> actual{{"graphs", static_cast<int32_t>(g.rows.size())},
                                          {"routines", static_cast<int32_t>(routines.size())}};
    for (const GraphRow& row : g.rows) {
        ++actual[row.routine.empty() ? "none" : "actions"];
        ++actual["class" + std::to_string(row.graph_class)];
    }
    for (const auto& [key, count] : g.totals->counts) {
        const int32_t have = actual.count(key) != 0 ? actual[key] : 0;
        if (have != count)
            throw GrammarError(g.totals->line, "total " + key + "=" + std::to_string(count) + " but the table has " +
                                                   std::to_string(have));
    }
}

// Checks the steps of a body with all nested branches. A graph without a routine may record steps
// only when its body is taken, and the two list marks are exempt from the range and from the
// routine's own step list. A built routine with an empty step list accepts each step in range.
void check_steps(const Sequence& sequence, const GraphRow& row, const BuiltRoutine* built, bool taken, int32_t highest) {
    const std::function<void(const Step&)> check = [&](const Step& s) {
        if (row.routine.empty() && !taken)
            throw GrammarError(s.line, "graph " + row.name + " has no action: it cannot record step " + std::to_string(s.value));
        if (s.value == kOpenList || s.value == kCloseList) return;
        if (s.value < 1 || s.value > highest)
            throw GrammarError(s.line, "step " + std::to_string(s.value) + " is outside 1 to " + std::to_string(highest));
        if (built != nullptr && !built->steps.empty() &&
            std::find(built->steps.begin(), built->steps.end(), s.value) == built->steps.end())
            throw GrammarError(s.line, "routine " + built->name + " has no step " + std::to_string(s.value));
    };
    for (const Element& e : sequence) {
        for (const Step& s : e.steps) check(s);
        for (const Sequence& b : e.branches) check_steps(b, row, built, taken, highest);
    }
}

// Leaves out of a taken body what calls a graph this grammar lacks: the
// alternative holding such a call, or the optional or repeated part whose
// alternatives all do. Answers false when the sequence itself cannot stand
// (a call it cannot do without).
bool prune_taken(Sequence& sequence, const std::map<std::string, int32_t>& graphs) {
    // Elements are moved into kept as they pass, so after an answer of false the argument is
    // partly emptied and has to be discarded, as both callers do.
    Sequence kept;
    for (Element& e : sequence) {
        if (e.kind == Element::Kind::Call && graphs.count(e.text) == 0) return false;
        if (e.kind == Element::Kind::Choice || e.kind == Element::Kind::Optional || e.kind == Element::Kind::Loop) {
            std::vector<Sequence> branches;
            for (Sequence& b : e.branches)
                if (prune_taken(b, graphs)) branches.push_back(std::move(b));
            // A choice must match something, so it cannot vanish. A labelled part cannot either,
            // because a goto may name its label. An unlabelled optional or repeated part is
            // dropped together with its steps.
            if (branches.empty()) {
                if (e.kind == Element::Kind::Choice || !e.label.empty()) return false;
                continue;
            }
            e.branches = std::move(branches);
        }
        kept.push_back(std::move(e));
    }
    sequence = std::move(kept);
    return true;
}

// Graphs that can return without consuming a token, and the checks that no
// loop and no chain of calls runs without consuming one.
void check_consumption(const std::map<int32_t, LoweredGraph>& graphs, int32_t root, const std::string& root_name) {
    // Whether a call consumes depends on the callee, so the set is grown until a round adds
    // nothing. If graph 1 does nothing but call graph 2, and graph 2 can return at once, round one
    // adds 2, round two adds 1 and round three ends it. The set never shrinks, so this terminates.
    std::set<int32_t> nullable;
    const auto passes = [&](const Alt& alt) {
        return alt.test == Alt::Test::Always || (alt.test == Alt::Test::Call && nullable.count(alt.value) != 0);
    };
    for (bool changed = true; changed;) {
        changed = false;
        for (const auto& [number, graph] : graphs) {
            if (nullable.count(number) != 0) continue;
            // States from which the graph returns without consuming.
            std::set<int> returning;
            // The same growth inside one graph: a state counts when a passing alternative returns
            // or leads to a state that counts already. Repeating makes the result independent of
            // the order of the state ids.
            for (bool grew = true; grew;) {
                grew = false;
                for (const auto& [id, alts] : graph.states) {
                    if (returning.count(id) != 0) continue;
                    for (const Alt& alt : alts)
                        if (passes(alt) && (alt.target == kReturn || returning.count(alt.target) != 0)) {
                            returning.insert(id);
                            grew = true;
                            break;
                        }
                }
            }
            if (returning.count(graph.start) != 0) {
                nullable.insert(number);
                changed = true;
            }
        }
    }
    // Calls that a graph can make before it has consumed anything; these are the edges searched
    // for call cycles below.
    std::map<int32_t, std::vector<std::pair<int32_t, int>>> start_calls;  // graph -> (callee, line)
    for (const auto& entry : graphs) {
        // A named reference, not a structured binding: the lambda below
        // captures it, which C++20 allows only for variables.
        const int32_t number = entry.first;
        const auto& graph = entry.second;
        // Moves without consuming inside the graph must not come round.
        std::map<int, int> mark;  // 1 on the path, 2 done
        // Flattening has found circles of plain includes; this finds those that run through always
        // alternatives with steps or through calls of graphs that may consume nothing. All states
        // are tried, not just those near the start.
        const std::function<void(int)> visit = [&](int id) {
            mark[id] = 1;
            for (const Alt& alt : graph.states.at(id)) {
                if (!passes(alt) || alt.target == kReturn) continue;
                if (mark[alt.target] == 1) throw GrammarError(alt.line, "a loop that consumes no token");
                if (mark[alt.target] == 0) visit(alt.target);
            }
            mark[id] = 2;
        };
        for (int id : graph.order)
            if (mark[id] == 0) visit(id);
        // Collects the states reachable from the start without consuming. A call found in one of
        // them is noted whether or not its callee consumes, since the callee begins at the same
        // token; the search goes on behind it only if it can pass.
        std::set<int> reached{graph.start};
        std::vector<int> pending{graph.start};
        while (!pending.empty()) {
            const int id = pending.back();
            pending.pop_back();
            for (const Alt& alt : graph.states.at(id)) {
                if (alt.test == Alt::Test::Call) start_calls[number].emplace_back(alt.value, alt.line);
                if (passes(alt) && alt.target != kReturn && reached.insert(alt.target).second) pending.push_back(alt.target);
            }
        }
    }
    std::map<int32_t, int> mark;
    // If graph A begins by calling B and B begins by calling A, the calls would nest without end.
    // Looking up start_calls may add an empty list for a callee, which leaves the list being
    // iterated in place, as std::map does not move its elements.
    const std::function<void(int32_t)> visit = [&](int32_t g) {
        mark[g] = 1;
        for (const auto& [callee, line] : start_calls[g]) {
            if (mark[callee] == 1) throw GrammarError(line, "a call cycle that consumes no token");
            if (mark[callee] == 0) visit(callee);
        }
        mark[g] = 2;
    };
    for (const auto& [number, graph] : graphs)
        if (mark[number] == 0) visit(number);
    for (const auto& [id, alts] : graphs.at(root).states)
        for (const Alt& alt : alts)
            if (alt.target == kReturn)
                throw GrammarError(alt.line, "the root graph " + root_name + " can return, which would drop the rest of a line");
}

}  // namespace

// The order of the checks is part of the design: names and numbers come first, then the bodies are
// gathered, and lowering starts only when all graphs that can be called are known.
CompiledTables compile_grammar(const Grammar& g) {
    Context cx{g, {}, {}, {}, {}, {}};
    check_labels(g, cx);
    check_routine_table(g, cx);
    if (g.root.empty()) throw GrammarError(1, "no root line");
    if (cx.graph_numbers.count(g.root) == 0) throw GrammarError(g.root_line, "unknown root graph " + g.root);

    // Taken bodies are pruned in copies, as the grammar is const. The vector is complete before
    // pointers into it are collected, so no later growth can leave those dangling.
    std::vector<GraphBody> taken;
    for (const GraphBody& body : g.bodies) {
        if (!body.taken) continue;
        GraphBody copy = body;
        if (!prune_taken(copy.body, cx.graph_numbers))
            throw GrammarError(body.line, "the taken graph " + body.name + " cannot do without a graph this grammar lacks");
        taken.push_back(std::move(copy));
    }
    std::vector<const GraphBody*> all_bodies;
    for (const GraphBody& body : g.bodies)
        if (!body.taken) all_bodies.push_back(&body);
    for (const GraphBody& body : taken) all_bodies.push_back(&body);
    std::map<std::string, const GraphBody*> bodies;
    for (const GraphBody* pointer : all_bodies) {
        const GraphBody& body = *pointer;
        if (cx.graph_numbers.count(body.name) == 0)
            throw GrammarError(body.line, "graph " + body.name + " is not in the routine table");
        if (!bodies.emplace(body.name, &body).second) throw GrammarError(body.line, "a second body for graph " + body.name);
        for (char c : body.description)
            if (c < ' ' || c > '~') throw GrammarError(body.line, "a description of printable characters only");
        cx.with_body.insert(body.name);
    }
    if (bodies.count(g.root) == 0) throw GrammarError(g.root_line, "the root graph " + g.root + " has no body");

    std::map<std::string, const BuiltRoutine*> built;
    for (const BuiltRoutine& b : g.built) built.emplace(b.name, &b);
    // emplace keeps an entry that is already there, so a routine marked in the grammar itself
    // takes precedence over a provided one of the same name.
    for (const BuiltRoutine& b : g.provided_built) built.emplace(b.name, &b);

    // Bodies are visited in order of graph name, and keyword ids are given at first use, so the
    // keyword part of the table comes out the same however the bodies are arranged in the source.
    std::map<int32_t, LoweredGraph> lowered;
    for (const auto& [name, body] : bodies) {
        const GraphRow& row = g.rows[static_cast<std::size_t>(cx.graph_numbers[name] - 1)];
        const auto b = built.find(row.routine);
        const BuiltRoutine* routine = b == built.end() ? nullptr : b->second;
        // The entry step is wrapped in an element so that it passes the same checks as the steps
        // in the body.
        if (body->entry) {
            Element holder;
            holder.steps.push_back(*body->entry);
            check_steps(Sequence{holder}, row, routine, body->taken, g.highest_step);
        }
        check_steps(body->body, row, routine, body->taken, g.highest_step);
        lowered.emplace(row.number, GraphLowering(cx, *body, row.number).lower());
    }
    const int32_t root = cx.graph_numbers[g.root];
    check_consumption(lowered, root, g.root);

    CompiledTables out;
    const std::size_t count = g.rows.size();
    // These lists are indexed by graph number, which begins at 1, hence the extra place at 0. A
    // graph without a body keeps 0 as its header address.
    out.headers.assign(count + 1, 0);
    out.classes.assign(count + 1, 0);
    out.actions.assign(count + 1, "");
    for (const GraphRow& row : g.rows) {
        std::string name = row.name;
        // Names are cut or filled to six characters and run together, so the name of graph n
        // begins at 6 * (n - 1).
        name.resize(6, ' ');
        out.names += name;
        out.classes[static_cast<std::size_t>(row.number)] = row.graph_class;
        out.actions[static_cast<std::size_t>(row.number)] = row.routine;
    }
    std::set<std::string> routines;
    for (const GraphRow& row : g.rows)
        if (!row.routine.empty()) routines.insert(row.routine);
    out.routines.assign(routines.begin(), routines.end());
    for (const std::string& r : out.routines)
        if (built.count(r) == 0 && g.provided.count(r) == 0) out.generated.push_back(r);

    // Pass 1: where each header, state and keyword entry lands.
    std::vector<int32_t> order{root};
    // The root is placed first so that its header lands at kRootHeader, the address stored in word
    // 1. The others follow by number.
    for (const auto& [number, graph] : lowered)
        if (number != root) order.push_back(number);
    std::map<int32_t, std::map<int, int32_t>> state_at;
    // Counted in 64 bits so that the size limit can be tested on the true sum. Sizes added here
    // must match the words pushed in pass 2 one for one, or the stored addresses point to the
    // wrong places.
    int64_t at = kRootHeader;
    const auto desc_words = [&](int32_t number) {
        const GraphBody* body = bodies[g.rows[static_cast<std::size_t>(number - 1)].name];
        return pack(body->description);
    };
    for (int32_t number : order) {
        out.headers[static_cast<std::size_t>(number)] = static_cast<int32_t>(at);
        at += 3 + static_cast<int64_t>(desc_words(number).size());
        const LoweredGraph& graph = lowered.at(number);
        // An alternative takes a test word, its steps and a target word, and a state ends with one
        // more. Two alternatives with 0 and 2 steps take 2 + 4 + 1 = 7 words.
        for (int id : graph.order) {
            state_at[number][id] = static_cast<int32_t>(at);
            for (const Alt& alt : graph.states.at(id)) at += 2 + static_cast<int64_t>(alt.steps.size());
            at += 1;
        }
    }
    std::vector<int32_t> keyword_at;
    // Keywords follow the last graph in id order, so keyword_at can be indexed by the value of a
    // keyword test.
    for (const KeywordEntry& k : cx.keywords) {
        keyword_at.push_back(static_cast<int32_t>(at));
        at += 3 + static_cast<int64_t>(pack(k.text).size());
    }
    if (at > 100'000'000) throw GrammarError(1, "the table grows beyond 100,000,000 words");

    // Pass 2: the words.
    std::vector<int32_t>& w = out.words;
    w.reserve(static_cast<std::size_t>(at));
    w.push_back(0);
    w.push_back(kRootHeader);
    for (const ClassLabel& label : g.labels) {
        // Each class entry is three words: the negated class and two for the label. A label of up
        // to four characters has 0 as its second word, not blanks; a longer one is filled or cut
        // to eight. class_labels holds eight characters for each label in either case.
        w.push_back(-label.token_class);
        std::string text = label.label;
        std::vector<int32_t> packed = pack(text.size() <= 4 ? text : (text + "    ").substr(0, 8));
        w.push_back(packed[0]);
        w.push_back(packed.size() > 1 ? packed[1] : 0);
        text.resize(8, ' ');
        out.class_labels += text;
    }
    // The third class in the list is at kFirstClassEntry + 6.
    const auto class_entry = [](int32_t c) {
        const auto& classes = entry_classes();
        return kFirstClassEntry + 3 * static_cast<int32_t>(std::find(classes.begin(), classes.end(), c) - classes.begin());
    };
    // A set, so a step recorded twice on one source line of a graph is listed once and the list
    // comes out sorted.
    std::set<StepSource> sources;
    for (int32_t number : order) {
        const LoweredGraph& graph = lowered.at(number);
        const GraphBody* body = bodies[g.rows[static_cast<std::size_t>(number - 1)].name];
        w.push_back(number);
        w.push_back(state_at[number][graph.start]);
        w.push_back(body->entry ? body->entry->value : 0);
        if (body->entry) sources.insert({number, body->entry->value, body->entry->line});
        for (int32_t word : desc_words(number)) w.push_back(word);
        for (int id : graph.order) {
            for (const Alt& alt : graph.states.at(id)) {
                // The test word tells its kind by itself: 0 is always, a negative one the address
                // of a keyword, a positive one below kRootHeader a class entry, and from there on
                // a called graph's header.
                switch (alt.test) {
                case Alt::Test::Always: w.push_back(0); break;
                case Alt::Test::Class: w.push_back(class_entry(alt.value)); break;
                case Alt::Test::Keyword: w.push_back(-keyword_at[static_cast<std::size_t>(alt.value)]); break;
                case Alt::Test::Call: w.push_back(out.headers[static_cast<std::size_t>(alt.value)]); break;
                }
                for (const Step& s : alt.steps) {
                    w.push_back(s.value);
                    sources.insert({number, s.value, s.line});
                }
                // Targets are negated addresses, with 0 for return. Pass 1 has placed all states,
                // so a target further on is known here too.
                w.push_back(alt.target == kReturn ? 0 : -state_at[number][alt.target]);
            }
            // Ends the state. No keyword test can look like it, since keyword entries lie far
            // beyond address 1.
            w.push_back(-1);
        }
    }
    for (const KeywordEntry& k : cx.keywords) {
        const std::vector<int32_t> text = pack(k.text);
        // The second word counts those that follow it, the length and the packed text. DELETE with
        // minimum 3 is written as 3, 3, 6, "DELE" and "TE" with two blanks.
        w.push_back(k.minimum);
        w.push_back(static_cast<int32_t>(text.size()) + 1);
        w.push_back(static_cast<int32_t>(k.text.size()));
        w.insert(w.end(), text.begin(), text.end());
    }
    out.step_sources.assign(sources.begin(), sources.end());
    out.keyword_entries = static_cast<int32_t>(cx.keywords.size());
    return out;
}

}  // namespace krv_tools::graphc
