// The dumps of the DEBUG command: the forms on screen and defined, one form,
// the tracked attributes, any element of the store, the forms context stack,
// the widget names, the versions and the entries of the list of forms.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "runtime/output/channels.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmdebug/debug_output.h"
#include "ui/forms/fmdebug/forms_debugging.h"
#include "ui/forms/fmform/form_kinds.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_tree.h"
#include "ui/forms/fmutils/forms_walks.h"
#include "ui/forms/forms_information.h"
#include "ui/gadgets/plplot/plot_files.h"

namespace krv {

using namespace debug_output;

namespace {

// The position of a name is the bit it stands for in the FLAGS word, counted from the lowest, so
// reordering this array changes what dump_form reports.
constexpr std::array<std::string_view, 5> kFormBitNames{"Dock", "Quit", "Resi", "Kill", "PosS"};
// The limit counts the length word itself, so a bead carries at most nine values.
constexpr int32_t kLongestBead = 10;

// The length reported by FZFTYN is clamped to the buffer, so an odd length gives a shorter or
// empty name, not a read outside the array.
std::string form_type_name(int32_t type) {
    std::array<char, 20> name{};
    const int32_t length = FZFTYN(type, name);
    return std::string(name.data(), static_cast<std::size_t>(std::clamp(length, 0, 20)));
}

// The words of an element of integer words (the list of forms, the tracked list).
std::vector<int32_t> words_of(int32_t element) {
    // A list element that does not exist gives an empty vector, so the callers' loops run zero
    // times. Zero words are kept, because callers derive the one-based list position from the
    // vector index.
    std::vector<int32_t> words;
    if (!HQEXST(element)) return words;
    for (int32_t n = 1; n <= HQLNIR(element); ++n) words.push_back(HGETI1(element, n));
    return words;
}

// Columns are one-based: the line is filled so that the next character appended lands in the given
// column. "Gadget Name" has 11 characters, and padding to 25 makes it 24, so the text that follows
// starts in column 25. A line already that long is left as it is, and later columns then shift to
// the right.
void pad_to(std::string& line, std::size_t column) {
    if (line.size() + 1 < column) line.resize(column - 1, ' ');
}

// Finishes a line whose start the caller has already put, so nothing may be written between that
// start and this call.
void name_line(int32_t element) {
    put("   {");
    put(text(element, 1));
    put("}");
    end_line();
}

}  // namespace

// Empty slots hold 0 and are passed over, but the number printed stays the slot's own: with slots
// 0, 812, 0, 95 the lines are numbered 2 and 4.
void dump_forms_in_use() {
    const DebugChannel channel;
    OCMES("$/Graphics forms in use$/");
    OCMES("   Form   Kestro  Virlo   Name$/");
    const std::vector<int32_t> slots = words_of(forms_record().shown_forms);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const int32_t form = slots[i];
        if (form == 0) continue;
        put(right(static_cast<int64_t>(i) + 1, 7) + right(form, 9) + right(word(form, form_word::WINDOW), 7));
        name_line(form);
    }
}

// The leading number is the one-based place in the list, the same index that dump_form_list_entry
// takes and find_in_form_list answers.
void dump_defined_forms() {
    const DebugChannel channel;
    OCMES("$/List of defined forms$/");
    OCMES("Form View   Kestro  Virlo   Name$/");
    const std::vector<int32_t> forms = words_of(forms_record().forms_root);
    for (std::size_t i = 0; i < forms.size(); ++i) {
        const int32_t form = forms[i];
        put(right(static_cast<int64_t>(i) + 1, 4) + right(word(form, form_word::SLOT), 5) + right(form, 9) +
            right(word(form, form_word::WINDOW), 7));
        name_line(form);
    }
}

void dump_form(int32_t form) {
    const DebugChannel channel;
    // The title, words and strings below are read without further checks, so a zero or dead id has
    // to leave here.
    if (form == 0 || !HQEXST(form)) {
        put("Form for Kestro id " + std::to_string(form) + " does not exist ");
        end_line();
        return;
    }
    OCMES("$/");
    put(kind_name(HQTYPE(form)) + " : " + text(form, form_string::NAME) + ", element id. " + std::to_string(form) +
        ", type " + form_type_name(word(form, form_word::TYPE)));
    end_line();
    put("Title            : " + text(form, form_string::TITLE));
    end_line();
    put("       view id.  : " + std::to_string(word(form, form_word::SLOT)) + ",    window id. " +
        std::to_string(word(form, form_word::WINDOW)));
    end_line();
    std::string bits = "bit attributes   :";
    const auto flags = static_cast<uint32_t>(word(form, form_word::FLAGS));
    for (std::size_t bit = 0; bit < kFormBitNames.size(); ++bit) {
        // The shift binds tighter than the mask, so this tests one bit at a time. FLAGS of 5 has
        // bits 0 and 2 set and gives " Dock Resi"; bits past the end of the name table are not
        // reported.
        if ((flags >> bit & 1U) != 0) bits += " " + std::string(kFormBitNames[bit]);
    }
    put(bits);
    end_line();
    put("Colour           : " + std::to_string(word(form, form_word::BACKGROUND)));
    end_line();
    OCMES("Viewport :$/");
    std::string viewport = "         :";
    // This relies on the words from X to HEIGHT being consecutive. A form with fewer words shows
    // 0.000 for the ones it lacks, and HGETRF is not asked for them.
    for (int32_t n = form_word::X; n <= form_word::HEIGHT; ++n) {
        viewport += fixed_real(n <= HQLNIR(form) ? HGETRF(form, n) : 0.0F, 10, 3);
    }
    put(viewport);
    end_line();
}

void dump_tracked_attributes() {
    const DebugChannel channel;
    const FormsRecord& record = forms_record();
    const std::vector<int32_t> trackers = words_of(record.tracked_list);
    OCMES("$/");
    put("Attributes being tracked. Length " + std::to_string(trackers.size()));
    end_line();
    OCMES("   Kestro   Attribute$/");
    for (const int32_t tracker : trackers) {
        put(right(tracker, 9));
        name_line(tracker);
    }
    put("Track-update element:" + right(record.tracking_update, 9) + "   {" + text(record.tracking_update, 1) + "}");
    end_line();
}

// Works on any kind of element because it uses just the general store queries: owner first, then
// children, numeric words and strings.
void dump_element(int32_t element) {
    const DebugChannel channel;
    if (element == 0 || !HQEXST(element)) {
        put("Kestro element id " + std::to_string(element) + " does not exist ");
        end_line();
        return;
    }
    const int32_t words = HQLNIR(element);
    const int32_t strings = HQLNSA(element);
    OCMES("$/");
    put("Kestro element id. " + std::to_string(element) + ", type " + kind_name(HQTYPE(element)) + ", " +
        std::to_string(words) + " I/R data items, " + std::to_string(strings) + " Strings");
    end_line();
    int32_t parent = 0;
    // Having no owner can show up as a failed query or as a zero parent, and both end in the
    // "none" line.
    if (HQTREE(element, forms_tree::kParent, parent) && parent != 0) {
        put("Owning Element: " + right(parent, 9) + ", type " + kind_name(HQTYPE(parent)));
        end_line();
    } else {
        OCMES("Owning Element: none$/");
    }
    std::vector<int32_t> children;
    int32_t child = 0;
    // The walk enters at the last child and follows previous siblings, so the children are listed
    // last to first. It stops on a failed query or a zero id.
    bool more = HQTREE(element, forms_tree::kLastChild, child);
    while (more && child != 0) {
        children.push_back(child);
        more = HQTREE(child, forms_tree::kPreviousSibling, child);
    }
    if (children.empty()) {
        OCMES("Element list:empty.$/");
    } else {
        put("Element list: " + std::to_string(children.size()) + " children - element(type)");
        end_line();
        std::string line;
        for (std::size_t i = 0; i < children.size(); ++i) {
            line += right(children[i], 9) + "(" + kind_name(HQTYPE(children[i])) + ")";
            // Four children go on a line, and the last child also flushes what is left: six
            // children give one line of four and one of two.
            if (i % 4 == 3 || i + 1 == children.size()) {
                put(line);
                end_line();
                line.clear();
            }
        }
    }
    OCMES("I/R: as integers   as reals$/");
    for (int32_t n = 1; n <= words; ++n) {
        // The dump does not know how a word was meant, so the same word is shown both as an
        // integer and as a real; normally one of the two columns makes sense.
        put(right(n, 4) + right(HGETI1(element, n), 13) + fixed_real(HGETRF(element, n), 15, 4));
        end_line();
    }
    OCMES("String data$/");
    for (int32_t n = 1; n <= strings; ++n) {
        const std::string value = text(element, n);
        // The length is printed next to the text so that trailing blanks can be told from a short
        // string.
        put(right(n, 4) + right(static_cast<int64_t>(value.size()), 6));
        if (value.empty()) {
            put("***Empty***");
        } else {
            put(" {" + value + "}");
        }
        end_line();
    }
}

void dump_stack(int32_t stack) {
    const DebugChannel channel;
    put(" ");
    end_line();
    put("Stack dump: element id. " + std::to_string(stack) + ", ");
    // Existence is tested first, since the other two conditions read the element. The heading line
    // is still open here, and either the refusal or the blank put after this block completes it.
    if (!HQEXST(stack) || HQLNSA(stack) != 3 || text(stack, 1) != "STACK") {
        put("***element is not a stack***");
        end_line();
        return;
    }
    put(" ");
    end_line();
    // Word 1 holds the number of beads. From word 2 on the beads follow one another, each starting
    // with its length, which includes the length word.
    const int32_t count = word(stack, 1);
    put("Stack: " + text(stack, 2) + ", entries " + std::to_string(count));
    end_line();
    const int32_t last = HQLNIR(stack);
    int32_t beads = 0;
    // With words 2, 3, 7, 8, 1 the first bead starts at word 2 with length 3 and values 7 and 8,
    // the second at word 5 with length 1 and no values. The walk then stands at 6, past the end,
    // and the two beads match word 1.
    for (int32_t at = 2; at <= last;) {
        const int32_t length = HGETI1(stack, at);
        // A length below 1 would never move on; one above ten or past the
        // last word is no bead this stack could hold.
        if (length < 1 || length > kLongestBead || at + length - 1 > last) {
            OCMES(" Stack corrupt $/");
            // Once a length is wrong the next bead cannot be located, so the remaining words are
            // listed raw, starting with the bad length, and the count comparison is skipped.
            for (int32_t rest = at; rest <= last; ++rest) {
                put(std::to_string(HGETI1(stack, rest)));
                end_line();
            }
            return;
        }
        ++beads;
        std::string line = "    " + std::to_string(beads) + " ";
        for (int32_t value = at + 1; value < at + length; ++value) line += std::to_string(HGETI1(stack, value)) + " ";
        put(line);
        end_line();
        at += length;
    }
    if (beads != count) OCMES(" Stack count differs from number of beads found$/");
}

void dump_widget_names(bool forms, bool gadgets, bool details) {
    const DebugChannel channel;
    std::string heading = forms && gadgets ? "Gadget / Form Name" : forms ? "Form Name" : "Gadget Name";
    if (details) {
        pad_to(heading, 25);
        heading += "Kestro";
        pad_to(heading, 35);
        heading += "Type";
        pad_to(heading, 50);
        heading += "Window ID";
    }
    put(heading);
    end_line();
    const int32_t status_line = forms_record().prompt_form;
    int32_t listed_form = 0;
    bool flag = false;
    int32_t member = 0;
    int32_t index = 0;
    int32_t form = 0;
    // The walk starts with flag false and ends when FZNXVW leaves it false. The four variables
    // carry its position from one call to the next, so the body must not change them.
    for (FZNXVW(0, flag, member, index, form); flag; FZNXVW(0, flag, member, index, form)) {
        const int32_t kind = HQTYPE(member);
        // The status line's form is left out, as are members whose kind lies outside 2 to 32 and
        // owners that are not forms.
        if (kind < 2 || kind > 32 || form == status_line || HQTYPE(form) != forms_kind::FORM) continue;
        const std::string form_name = "_" + text(form, form_string::NAME);
        // A form is announced when the walk first reaches a qualifying member of it. A form
        // without such a member therefore gets no line, and the single line per form depends on
        // its members arriving one after another.
        if (forms && form != listed_form) {
            std::string line = form_name;
            if (details) {
                pad_to(line, 20);
                line += right(form, 10);
                pad_to(line, 35);
                line += "FORM";
                pad_to(line, 45);
                line += right(word(form, form_word::WINDOW), 15);
            }
            put(line);
            end_line();
        }
        listed_form = form;
        if (!gadgets) continue;
        std::string line = form_name + "_" + text(member, gadget_string::NAME);
        if (details) {
            pad_to(line, 20);
            line += right(member, 10);
            pad_to(line, 35);
            line += kind_name(kind);
            pad_to(line, 45);
            line += right(word(member, gadget_word::WIDGET), 15);
        }
        put(line);
        end_line();
    }
}

void dump_versions() {
    // The caller's channel is pushed before "RQUEST" is selected and popped at the end; a return
    // added in between would leave the push unmatched.
    OCPUSH();
    OCSEL("RQUEST");
    std::array<char, 16> version{};
    int32_t length = 0;
    FRTFMV(version, length);
    put("Formlib Version : " + std::string(version.data(), static_cast<std::size_t>(std::clamp(length, 0, 16))));
    end_line();
    // Buffer and length are reset so that nothing of the first version can show up in the second
    // line.
    version.fill(' ');
    length = 0;
    PLVERS(version, length);
    put("Intmngr Version : " + std::string(version.data(), static_cast<std::size_t>(std::clamp(length, 0, 16))));
    end_line();
    static_cast<void>(OCPOP());
}

void dump_form_list_entry(int32_t index) {
    const DebugChannel channel;
    const std::vector<int32_t> forms = words_of(forms_record().forms_root);
    put("Formlist(" + std::to_string(index) + ")");
    // The index is one-based and is tested before it is used, because the lookup below is
    // unchecked: for a list of 12 forms, 1 to 12 are accepted.
    if (index < 1 || index > static_cast<int32_t>(forms.size())) {
        put(" - index out of range.");
    } else if (const int32_t element = forms[static_cast<std::size_t>(index) - 1]; HQEXST(element)) {
        put(" is element " + std::to_string(element) + ", type " + kind_name(HQTYPE(element)));
    } else {
        put(" - non-existent!!!");
    }
    end_line();
}

void find_in_form_list(int32_t element) {
    const DebugChannel channel;
    const std::vector<int32_t> forms = words_of(forms_record().forms_root);
    // The first match counts, so a duplicate further down is not reported. An offset of 4 from the
    // beginning is printed as Formlist(5).
    const auto at = std::find(forms.begin(), forms.end(), element);
    std::string line = "Element " + std::to_string(element) + " ";
    line += at == forms.end() ? " is not in the Formlist" : "is Formlist(" + std::to_string(at - forms.begin() + 1) + ")";
    put(line);
    end_line();
}

// Without verbose a sound list writes nothing, and just the bad entries appear. The check goes on
// after a bad entry, so one run shows them all.
void check_form_list(std::string_view label, bool verbose) {
    const DebugChannel channel;
    const std::vector<int32_t> forms = words_of(forms_record().forms_root);
    if (verbose) put(std::string(label) + " - Check Formlist...");
    bool found = false;
    for (std::size_t i = 0; i < forms.size(); ++i) {
        const int32_t element = forms[i];
        const bool live = HQEXST(element);
        // HQTYPE is asked for live elements alone; a dead entry falls through to its own message.
        if (live && HQTYPE(element) == forms_kind::FORM) continue;
        if (verbose && i == 0) end_line();
        found = true;
        const std::string at = std::to_string(i + 1);
        if (!live) {
            put("  " + std::string(label) + " - element " + std::to_string(element) + " at formlist(" + at +
                ") is non-existent");
        } else {
            put("  " + std::string(label) + " - element " + std::to_string(element) + "  of type " +
                std::to_string(HQTYPE(element)) + " at at formlist(" + at + ") is not a form");
        }
        end_line();
    }
    if (!found && verbose) {
        put(" self consistent");
        end_line();
    }
}

}  // namespace krv
