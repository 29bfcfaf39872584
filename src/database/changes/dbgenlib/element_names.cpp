/*
 * Builds the text by which an element is shown: its stored name, its type and position, a chain of
 * owners up to a named one, or its bare reference. ELNAME does the work on one character per word;
 * ELNAMS, UTNMRF, NAMTRE and REFPRT call it and differ in the form they ask for and in what they
 * make of a failure, while UTNAME builds a simpler text itself. The element is made current under
 * a stack guard, because names, types and owners are all read from the current element. LNPART
 * writes one link of the owner chain, and its caller climbs to the owner between links.
 */
#include "database/changes/element_names.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/member_positions.h"
#include "database/dictionary/attlib.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/project/bridges/database_bridges.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/channels.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"
#include "system/text/text_toolkit.h"
#include "system/text/text_utilities.h"

namespace krv {
namespace {

enum class Form { name, bare_name, full_with_reference, bare_full, full, constructed, typed_position, typed, other };

// The forms by the name codes of the name attributes they answer for.
constexpr int32_t kNameForm = name_code("NAME");
constexpr int32_t kFullNameWithReferenceForm = name_code("FLNM");
constexpr int32_t kConstructedNameForm = name_code("TYNAME");

// An unknown code is not refused: it becomes Form::other, which gives the stored name or, for an
// unnamed element, its reference.
Form form_of(int32_t code) {
    switch (code) {
        case kNameForm: return Form::name;
        case name_code("NAMN"): return Form::bare_name;
        case kFullNameWithReferenceForm: return Form::full_with_reference;
        case name_code("FLNN"): return Form::bare_full;
        case name_code("FLOR"): return Form::full;
        case kConstructedNameForm: return Form::constructed;
        case name_code("TYSEQU"): return Form::typed_position;
        case name_code("TYNAMM"): return Form::typed;
        default: return Form::other;
    }
}

// These forms describe an unnamed element through its owners; the remaining ones fall back to its
// reference.
bool constructs(Form form) {
    return form == Form::full || form == Form::constructed || form == Form::bare_full ||
           form == Form::full_with_reference;
}

constexpr int32_t kNameAttribute = name_code("NAME");
constexpr int32_t kTypeText = name_code("NAME");
constexpr int32_t kInvalidReference = 205;
constexpr int32_t kNoNamedOwner = 151;
constexpr int32_t kTooLong = 221;
constexpr int32_t kNameTooLong = 23;  // the kernel's answer for a name longer than the room
constexpr int32_t kWrapperRoom = 121;
constexpr int32_t kLineNameRoom = 120;
constexpr int32_t kMostPositionDigits = 55;
constexpr std::string_view kTubePrefix = "ileave tube of ";
constexpr std::string_view kRodPrefix = "ileave rod of ";

// A text of one character per word filled from its start, never beyond its
// room.
class WordText {
public:
    explicit WordText(std::span<int32_t> words) : words_(words) {}

    int32_t size() const { return size_; }
    int32_t room() const { return static_cast<int32_t>(words_.size()) - size_; }
    std::span<int32_t> rest() { return words_.subspan(static_cast<std::size_t>(size_)); }
    int32_t at(int32_t i) const { return words_[static_cast<std::size_t>(i)]; }
    // Counts words that a callee has already written into rest(); n is not checked, so it must not
    // exceed room().
    void grow(int32_t n) { size_ += n; }

    // Appends the text; false, with nothing written, when it does not fit.
    bool put(std::string_view text) {
        if (static_cast<int32_t>(text.size()) > room()) return false;
        // The cast to unsigned char keeps characters above 127 positive in their words.
        for (const char c : text) words_[static_cast<std::size_t>(size_++)] = static_cast<unsigned char>(c);
        return true;
    }
    // Puts the text in front of the characters from `from` on.
    bool insert(int32_t from, std::string_view text) {
        const auto n = static_cast<int32_t>(text.size());
        if (n > room()) return false;
        const auto first = words_.begin() + from;
        // The tail moves right over itself, so it is copied from its end; a forward copy would
        // overwrite words not yet moved. Inserting the 15 characters of the tube prefix before a
        // 4-character name leaves a size of 19.
        std::copy_backward(first, words_.begin() + size_, words_.begin() + size_ + n);
        std::transform(text.begin(), text.end(), first, [](char c) { return static_cast<unsigned char>(c); });
        size_ += n;
        return true;
    }
    // Removes the one character at from and closes the gap; from must lie below the size.
    void drop(int32_t from) {
        std::copy(words_.begin() + from + 1, words_.begin() + size_, words_.begin() + from);
        --size_;
    }
    void replace(std::string_view text) {
        size_ = 0;
        // The text is cut to the whole span first, so this put cannot fail.
        put(text.substr(0, words_.size()));
    }

private:
    std::span<int32_t> words_;
    int32_t size_ = 0;
};

std::string reference_text(std::span<const int32_t, 2> reference) {
    std::array<char, 24> field{};
    int32_t length = 0;
    UTRFCH(reference, field, length);
    const int32_t shown = std::clamp<int32_t>(length, 0, static_cast<int32_t>(field.size()));
    return std::string(field.data(), static_cast<std::size_t>(shown));
}

// The dictionary's text of the type word; empty when it has none.
std::string type_text(int32_t type_word) {
    std::array<int32_t, 32> words{};
    int32_t length = 0;
    int32_t status = 0;
    ATNTXT(type_word, kTypeText, words, static_cast<int32_t>(words.size()), length, status);
    if (status != 0) return {};
    std::string text;
    // The reported length is held to the 32 words of the buffer, so a longer text is cut and not
    // read past its end.
    for (int32_t i = 0; i < std::clamp<int32_t>(length, 0, static_cast<int32_t>(words.size())); ++i) {
        text.push_back(static_cast<char>(words[static_cast<std::size_t>(i)]));
    }
    return text;
}

enum class NameRead { named, unnamed, too_long };

// Reads the current element's name into the rest of the text.
NameRead read_name(WordText& text) {
    // The length goes in as the room left and comes back as the length of the name.
    int32_t length = text.room();
    DGTNTA(kNameAttribute, text.rest(), length);
    const int32_t error = db_last_error();
    if (error != 0) {
        db_clear_error();
        // A name that does not fit is told apart from a missing one, because callers report the
        // first and build a substitute for the second.
        return error == kNameTooLong ? NameRead::too_long : NameRead::unnamed;
    }
    if (length <= 0) return NameRead::unnamed;
    // The text grows only after a good read, so after a failed one its size still ends before the
    // name and a substitute can be appended there.
    text.grow(length);
    return NameRead::named;
}

// Whether names of the current database are shown with a leading "/" that
// they were stored without.
bool slash_database() {
    int32_t type = 0;
    int32_t flag = 0;
    MQDB(0, name_code("TYPE"), type, flag);
    return flag == 0 && (type == name_code("SYST") || type == name_code("GLOB"));
}

// The implied tube before a piping component or a branch's first one, or the
// implied rod of a hanger component or hanger.
std::string_view implied_prefix() {
    // Reads the type of the current element, so the caller must have the element itself current
    // and not one of its owners.
    const int32_t type = current_element_type();
    if (IPCOMP(type) != 0 || type == kBranchType) return kTubePrefix;
    if (IHCOMP(type) != 0 || type == kHangerType) return kRodPrefix;
    return {};
}

// The text of a reference that names no element.
void unreachable(std::span<const int32_t, 2> reference, Form form, WordText& text) {
    // Both words of the reference are handed to the message routines before the text is chosen,
    // for a null reference as well.
    MRSINT(1, reference[0]);
    MRSINT(2, reference[1]);
    if (is_null_reference(reference)) {
        text.replace(form == Form::name || form == Form::bare_name ? "=0/0" : "Nulref");
    } else {
        text.replace(form == Form::full_with_reference ? "Unknown Ref (" + reference_text(reference) + ")"
                                                       : "Unknown Ref");
    }
}

// Steps 3 to 6 of the name on the element made current: the status, 0 when
// the whole text fits.
int32_t name_of_current(std::span<const int32_t, 2> reference, bool prefixed, Form form, WordText& text) {
    if (form == Form::typed || form == Form::typed_position) {
        const int32_t type_word = current_type_word();
        // A failed put returns at once and leaves the pieces already written in the text.
        if (!text.put(type_text(type_word)) || !text.put(" ")) return kTooLong;
        if (form == Form::typed_position &&
            (!text.put(std::to_string(ITYPOS(reference, type_word))) || !text.put(" "))) {
            return kTooLong;
        }
    }
    // Marks where the name starts, after any type and position, so that the slash test looks at
    // the name and not at the text before it.
    const int32_t start = text.size();
    // The constructed form skips the stored name here and goes straight to the loop below, whose
    // first link carries the type as well as the name.
    const NameRead read = form == Form::constructed ? NameRead::unnamed : read_name(text);
    if (read == NameRead::too_long) return kTooLong;
    if (read == NameRead::named) {
        const bool slashed = text.at(start) == '/';
        if (form == Form::bare_name || form == Form::bare_full) {
            // Only a name stored on the element itself loses its slash; a name reached through the
            // owner loop is taken as LNPART wrote it.
            if (slashed) text.drop(start);
        } else if (!slashed && slash_database() && !text.insert(start, "/")) {
            return kTooLong;
        }
    } else if (constructs(form)) {
        // Each pass adds one link and then climbs to the owner, until a link ends in a name. If
        // the type texts were "ELBOW" and "BRANCH", an unnamed second elbow in a branch named /B1
        // would give "ELBOW 2 of BRANCH /B1".
        for (;;) {
            int32_t length = 0;
            bool done = false;
            int32_t status = 0;
            LNPART(text.rest(), length, done, status);
            if (status != 0) return kTooLong;
            text.grow(length);
            if (done) break;
            int32_t owner_status = 0;
            // The climb ended before a named owner was found; the links written so far stay in the
            // text.
            if (BRETUR(owner_status)) return kNoNamedOwner;
        }
    } else if (!text.put(reference_text(reference))) {
        return kTooLong;
    }
    if (!prefixed) return 0;
    // The loop above may have left an owner current, so the element is made current again before
    // its type picks the prefix. If that fails, the text stands without a prefix and still counts
    // as good.
    if (!go_to_reference(reference)) return 0;
    const std::string_view prefix = implied_prefix();
    return prefix.empty() || text.insert(0, prefix) ? 0 : kTooLong;
}

// The first length characters into the byte text, blank-padded.
void copy_out(std::span<const int32_t> words, int32_t length, std::span<char> text) {
    INTTXT(words.first(static_cast<std::size_t>(std::clamp<int32_t>(length, 0, static_cast<int32_t>(words.size())))),
           text);
}

}  // namespace

void ELNAME(std::span<const int32_t, 2> reference, int32_t prefixed, int32_t form, std::span<int32_t> text,
            int32_t& length, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbgenlib/ELNAME");
    const Form shown = form_of(form);
    WordText out(text);
    {
        // The guard lives only in this block, so it ends before the text is finished below.
        const DB_StackGuard guard;
        if (!go_to_reference(reference)) {
            unreachable(reference, shown, out);
            status = kInvalidReference;
        } else {
            status = name_of_current(reference, (prefixed & 1) != 0, shown, out);
        }
    }
    // Only the full form trades a text that does not fit for the reference, and then reports
    // success; other forms keep the partial text and the status.
    if (status == kTooLong && shown == Form::full) {
        out.replace(reference_text(reference));
        status = 0;
    }
    // Blanks overwrite whatever a failed read or an abandoned link left beyond the counted
    // characters.
    std::fill(text.begin() + out.size(), text.end(), ' ');
    length = out.size();
}

void ELNAMS(std::span<const int32_t, 2> reference, int32_t prefixed, int32_t form, std::span<char> text,
            int32_t& length, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbgenlib/ELNAMS");
    std::array<int32_t, kWrapperRoom> words{};
    int32_t characters = 0;
    ELNAME(reference, prefixed, form, words, characters, status);
    copy_out(words, characters, text);
    // A length left from an earlier call would pass the failure's text off
    // as a name.
    length = status == 0 ? characters : 0;
}

void UTNMRF(std::span<const int32_t, 2> reference, std::span<char> text, int32_t& length) {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbgenlib/UTNMRF");
    std::array<int32_t, kWrapperRoom> words{};
    int32_t characters = 0;
    int32_t status = 0;
    ELNAME(reference, 0, kNameForm, words, characters, status);
    copy_out(words, characters, text);
    // As in ELNAMS, a failure gives length 0 although its text, such as "=0/0" for a null
    // reference, has been copied out.
    length = status == 0 ? characters : 0;
}

void UTNAME(std::span<const int32_t, 2> reference, std::span<char> text, int32_t& length) {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbgenlib/UTNAME");
    const DB_StackGuard guard;
    length = 0;
    // Blanks and a zero length are set before the move, so they are the answer for a reference
    // that cannot be reached.
    std::fill(text.begin(), text.end(), ' ');
    if (!go_to_reference(reference)) return;
    std::array<int32_t, 129> words{};
    WordText name(words);
    if (read_name(name) != NameRead::named) {
        const int32_t type_word = current_type_word();
        // Reached for a name that is too long as well as for a missing one. The name is still
        // empty here, and a type text of at most 32 characters leaves ample room in the 129 words
        // for the position.
        name.put(type_text(type_word) + " " + std::to_string(ITYPOS(reference, type_word)));
    }
    length = INTTXT(std::span<const int32_t>(words).first(static_cast<std::size_t>(name.size())), text);
}

void NAMTRE(std::span<const int32_t, 2> reference, std::span<char> text) {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbgenlib/NAMTRE");
    int32_t length = 0;
    int32_t status = 0;
    ELNAMS(reference, 0, kFullNameWithReferenceForm, text, length, status);
    // Every nonzero status replaces the text ELNAMS wrote, so a name that is too long or has no
    // named owner also shows as "Illegal reference".
    if (status == 0) return;
    const std::string_view failure = is_null_reference(reference) ? "Nulref" : "Illegal reference";
    std::fill(text.begin(), text.end(), ' ');
    std::copy_n(failure.begin(), std::min(failure.size(), text.size()), text.begin());
}

void LNPART(std::span<int32_t> text, int32_t& length, bool& done, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbgenlib/LNPART");
    WordText part(text);
    done = false;
    // Failure is set in advance, so each early return below reports status 1 with length 0, even
    // if part of the link is already in the words.
    status = 1;
    length = 0;
    const int32_t type_word = current_type_word();
    const std::string type = type_text(type_word);
    // Two places are needed: one for the blank and at least one for what follows it.
    if (!part.put(type) || part.room() < 2) return;
    part.put(" ");
    const int32_t start = part.size();
    const NameRead read = read_name(part);
    if (read == NameRead::too_long) return;
    if (read == NameRead::named) {
        // A named element ends the chain; done stays false for a position, which tells the caller
        // to climb and ask again.
        done = true;
        if (part.at(start) != '/' && part.room() >= 1) part.insert(start, "/");
    } else {
        const std::string position = std::to_string(ITYPOS(current_reference(), type_word));
        // The type and the position share 55 characters: a type text of 6 leaves 49 for the
        // digits.
        const auto digits = std::max<int32_t>(kMostPositionDigits - static_cast<int32_t>(type.size()), 0);
        if (static_cast<int32_t>(position.size()) > digits || !part.put(position) || !part.put(" of ")) return;
    }
    status = 0;
    length = part.size();
}

void REFPRT(std::span<const int32_t, 2> reference) {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbgenlib/REFPRT");
    OCTEXT(" " + reference_text(reference) + " ");
    std::array<int32_t, kLineNameRoom> words{};
    int32_t length = 0;
    int32_t status = 0;
    // The status is not looked at, so an unreachable element prints the substitute text, "Nulref"
    // or "Unknown Ref", after its reference.
    ELNAME(reference, 0, kConstructedNameForm, words, length, status);
    OCIARR(words, length);
}

}  // namespace krv
