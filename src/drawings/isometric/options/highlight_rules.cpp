// The highlight rules: a tree area of element selections, one child of the
// root per rule, in the order they were added.
#include "drawings/isometric/options/highlight_rules.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "database/objects/change_query_entries.h"
#include "database/project/command_abort.h"
#include "drawings/isometric/extraction/transfer_records.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "drawings/isometric/options/rule_queries.h"
#include "drawings/isometric/symbols/query_message.h"
#include "language/macro/macro_variables.h"
#include "module/sp/token_accessors.h"
#include "query/element_selection.h"
#include "query/selection_results.h"
#include "query/selection_text.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_routines.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

constexpr int32_t kHighlightFlag = 88;
constexpr int32_t kHighlightColour = 89;
// Places in the shared words for the rules: the memory area, the root element and the rule added
// last. A root of 0 means that no tree exists yet.
constexpr int32_t kHighlightArea = 0;
constexpr int32_t kHighlightRoot = 1;
constexpr int32_t kHighlightLast = 2;
constexpr int32_t kMostSelectionWords = 4000;
constexpr std::size_t kRuleTextChars = 2000;
constexpr int32_t kHighestColour = 12;
constexpr int32_t kQueryValuesOnly = 2;

// The rules in order; visit answers whether to go on.
template <typename Visit>
void for_each_highlight_rule(Visit visit) {
    const int32_t root = iso_shared().highlightRules[kHighlightRoot];
    int32_t rule = 0;
    // Relation 5 leads from the root to its first rule and relation 4 from a rule to the next; a
    // rule number of 0 ends the walk.
    if (root == 0 || !HQTREE(root, 5, rule)) return;
    // The count puts an end to the walk even if the links of a damaged tree run in a circle.
    for (int32_t n = 0; rule != 0 && n < 100000; ++n) {
        if (!visit(rule)) return;
        if (!HQTREE(rule, 4, rule)) return;
    }
}

// The first word of a stored selection is its length. It is held between 0 and the words really
// stored, so an element of 12 words whose first word is 9 gives 9 words, and one whose first word
// is 50 gives 12.
std::vector<int32_t> rule_selection(int32_t rule) {
    const int32_t words = HQLNIR(rule);
    std::vector<int32_t> selection(static_cast<std::size_t>(std::max(words, 0)));
    if (words > 0) HGETIA(rule, 1, selection, words);
    const int32_t length = selection.empty() ? 0 : std::clamp(selection[0], 0, words);
    selection.resize(static_cast<std::size_t>(length));
    return selection;
}

// The rule's selection as text; "invalid rule" when it cannot be turned into
// text. empty is set for a text of no characters.
std::string highlight_rule_text(int32_t rule, bool& empty) {
    std::array<char, kRuleTextChars> text{};
    int32_t length = 0;
    int32_t status = 0;
    ATTRTX(rule_selection(rule), text, length, status);
    // Only a successful conversion can count as empty; a failed one gives the fixed text, so
    // callers can tell the two apart.
    empty = status == 0 && length <= 0;
    if (status != 0) return "invalid rule";
    return std::string(text.data(), static_cast<std::size_t>(std::clamp<int32_t>(length, 0, kRuleTextChars)));
}

bool highlight_labels_wanted() {
    int32_t mode = 0;
    QUXMOD(mode);
    return mode != kQueryValuesOnly;
}

// The two common labels come before each report line, followed by the one for its subject; a last
// of 0 leaves that one out. Nothing is written when only values are wanted.
void highlight_labels(int32_t last) {
    if (!highlight_labels_wanted()) return;
    QMSISG(381, false);
    QMSISG(392, false);
    if (last != 0) QMSISG(last, false);
}

void highlight_flag_report() {
    highlight_labels(0);
    QMSISG(ISOOPT().IOPT[kHighlightFlag] != 0 ? 7 : 8, true);
}

void highlight_colour_report() {
    highlight_labels(395);
    const int32_t colour = ISOOPT().IOPT[kHighlightColour];
    // A colour below 1 means none has been set, so the word for message 6 takes the place of a
    // number.
    if (colour < 1) return QMSISG(6, true);
    QADI1(colour);
    QADNL();
}

void highlight_rules_report() {
    bool any = false;
    for_each_highlight_rule([&](int32_t rule) {
        any = true;
        highlight_labels(397);
        bool empty = false;
        const std::string text = highlight_rule_text(rule, empty);
        QADCHL(text, static_cast<int32_t>(text.size()));
        QADNL();
        return true;
    });
    // With no rules the walk visits nothing, and one line with message 6 is written instead.
    if (any) return;
    highlight_labels(397);
    QMSISG(6, true);
}

}  // namespace

// Deleting the area removes the root and the rules together. The words are cleared afterwards, so
// the next added rule builds a new tree and does not use numbers of the deleted one.
void delete_highlight_rules() {
    auto& words = iso_shared().highlightRules;
    if (words[kHighlightRoot] != 0 && words[kHighlightArea] != 0) HDLTAR(words[kHighlightArea]);
    words.fill(0);
}

// The default step switches highlighting on or off, step 3 adds a rule and step 4 sets the colour.
// Step 2 switches off and deletes the rules, while step 5 deletes the rules and leaves the flag as
// it is.
void HIGHLT(int32_t& step) {
    IsoOptions& options = ISOOPT();
    auto& words = iso_shared().highlightRules;
    switch (step) {
        case 2:
            options.IOPT[kHighlightFlag] = 0;
            delete_highlight_rules();
            break;
        case 3: {
            std::array<int32_t, kMostSelectionWords> selection{};
            int32_t status = 0;
            ATGTST(selection, status);
            // The selection is read before the tree is touched, so a wrong one aborts the command
            // with the existing rules unchanged.
            if (status != 0) {
                MOLMES(status);
                LABORT();
                return;
            }
            // The tree is made with the first rule. Its numbers are stored only once both area and
            // root exist, so a failure part way leaves no half-built tree on record.
            if (words[kHighlightRoot] == 0) {
                int32_t area = 0;
                HCRTAR("TREE", area);
                if (area == 0) return;
                HTAGAR(area, "Highlight rules");
                int32_t root = 0;
                HCRTEL(area, 1, 0, root);
                if (root == 0) {
                    // The area is not on record yet, so nothing could delete it later.
                    HDLTAR(area);
                    return;
                }
                HPUTI1(root, 1, 0);
                words[kHighlightArea] = area;
                words[kHighlightRoot] = root;
            }
            // The length from the first word is held within the local array, and at least one word
            // is kept so that the rule has a place for its length.
            const int32_t length = std::clamp(selection[0], 1, kMostSelectionWords);
            int32_t rule = 0;
            HCRTEL(words[kHighlightArea], length, 0, rule);
            if (rule == 0) return;
            HPUTIA(rule, 1, selection, length);
            HINSEL(rule, words[kHighlightRoot], 6);
            words[kHighlightLast] = rule;
            break;
        }
        case 4: {
            const int32_t colour = TKVALI();
            // Colours run from 1 to 12; 13 gives the error with the highest number in it, and the
            // old colour stays.
            if (colour < 1 || colour > kHighestColour) {
                MRSINT(1, kHighestColour);
                ERROR(61, 225, true);
                return;
            }
            options.IOPT[kHighlightColour] = colour;
            break;
        }
        case 5: delete_highlight_rules(); break;
        default: options.IOPT[kHighlightFlag] = (TKONOF() & 1) != 0 ? 1 : 0; break;
    }
}

void QHIGHL(int32_t& step) {
    switch (step) {
        case 2: highlight_colour_report(); break;
        case 3: highlight_rules_report(); break;
        case 4: QHIGHA(0); break;
        default: highlight_flag_report(); break;
    }
}

// Reports everything in one go. Unlike step 2 of QHIGHL it leaves out the colour line when no
// colour is set, but the rules always get at least one line.
void QHIGHA(int32_t /*mode*/) {
    highlight_flag_report();
    if (ISOOPT().IOPT[kHighlightColour] >= 1) highlight_colour_report();
    highlight_rules_report();
}

// Returns the rules as an array of strings on the expression stack. The array is pushed even when
// there are no rules, so the caller always gets a value.
void VHIGHL(int32_t& /*step*/) {
    const int32_t array = ZEKCV(" ", 1, "ARRAY", 5, false);
    int32_t index = 0;
    for_each_highlight_rule([&](int32_t rule) {
        bool empty = false;
        const std::string text = highlight_rule_text(rule, empty);
        // Returning false ends the whole walk, so rules after an empty text are not put into the
        // array.
        if (empty) return false;
        const int32_t value = ZEKCV(" ", 1, "STRING", 6, false);
        std::vector<int32_t> chars;
        // The cast keeps bytes of 128 and above positive as they are widened to integers.
        for (char c : text) chars.push_back(static_cast<unsigned char>(c));
        ZEKSSV(value, chars, static_cast<int32_t>(chars.size()));
        int32_t error = 0;
        // The index is raised before its use, so the first rule is stored at 1.
        ZEKINE(array, ++index, value, error);
        return true;
    });
    ZEKPSH("EXPRSN", array);
}

// Decides whether an element is marked by HIGREC. The cheap tests come first: the flag, then the
// comparison sessions, then whether the element itself is new; only after those are the rules
// evaluated.
void HIGELE(std::span<const int32_t, 2> element, int32_t type) {
    if (ISOOPT().IOPT[kHighlightFlag] == 0) return;
    // Without a comparison session nothing can be new since it.
    std::array<int32_t, 300> databases{};
    int32_t listed = 0;
    CSEALL(databases, listed);
    if (listed == 0) return;
    // A new element is marked at once, whether or not a rule selects it.
    if (CSECRE(element, type)) return HIGREC();
    bool marked = false;
    for_each_highlight_rule([&](int32_t rule) {
        int32_t status = 0;
        const bool selected = LSELCE(rule_selection(rule), element, type, status);
        if (status != 0) {
            MOLMES(status);
            // A rule that fails to evaluate ends the walk with its message, and the element stays
            // unmarked because no earlier rule had selected it.
            return false;
        }
        marked = selected;
        // The first rule that selects the element ends the walk, so it is marked once however many
        // rules would match.
        return !selected;
    });
    if (marked) HIGREC();
}

}  // namespace krv
