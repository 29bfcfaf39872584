// The names of lines kept in the line tables of set elements: the line of
// an element, and every line of the sets that enclose it. A table comes
// from a database file, so its lengths are trusted only as far as the words
// read.
#include <algorithm>
#include <array>

#include "database/access/keyed_properties.h"
#include "database/access/krvgetattlib/keyed_roles.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/text_utilities.h"

namespace krv {
namespace {

using namespace keyed;
using Trace = RoutineTrace<kDatabaseAccessFlag>;

// Turns the packed names in a set element's line table into text, one character per integer. A
// table holds the names' words end to end with a list of their lengths in words, so a name is
// located by adding up the lengths before it. GATLNM finds the element's position among the set's
// line members and writes that one name. GATLNS writes all names of a set and then climbs to the
// enclosing sets. Both check a length with name_within before write_name uses it.
constexpr std::size_t kLineNameCharacters = 20;
constexpr std::size_t kLineNameWords = kLineNameCharacters / 4;
constexpr std::size_t kLineTextRoom = 1000;
constexpr int32_t kNameSlash = '/';
constexpr int32_t kNameBlank = ' ';
constexpr int32_t kNameNewLine = '\n';
constexpr int32_t kNamesPerLine = 4;

// Reports the element through MRSREF and hands the status back, so a caller can report and assign
// in one statement.
int32_t fail_line(int32_t status, std::span<const int32_t, 2> element) {
    MRSREF(1, element);
    return status;
}

// The current element's names and their lengths.
struct LineNames {
    std::vector<int32_t> words = read_line_words(kLineNames);
    std::vector<int32_t> lengths = read_line_words(kLineNameLengths);
};

// Unpacks the name of so many words at the word offset: "/" and at most 20
// characters, into text from the position; answers the characters written.
std::size_t write_name(const LineNames& names, std::size_t offset, int32_t length, std::span<int32_t> text,
                       std::size_t at) {
    std::array<int32_t, kLineNameCharacters> characters{};
    // A name longer than 5 words is cut to 20 characters. Callers still advance by the full stored
    // length: after a name of 7 words the next one starts 7 words on. The length must have passed
    // name_within, since a negative one would turn into a huge size here.
    const std::size_t words = std::min(static_cast<std::size_t>(length), kLineNameWords);
    const auto count = static_cast<std::size_t>(UNPKWD(
        std::span<const int32_t>(names.words).subspan(offset, words), characters));
    std::size_t written = 0;
    if (at < text.size()) text[at + written++] = kNameSlash;
    for (std::size_t i = 0; i < count && at + written < text.size(); ++i) text[at + written++] = characters[i];
    return written;
}

// Whether the name of an entry lies within the words read.
bool name_within(const LineNames& names, std::size_t offset, int32_t length) {
    // The sign is tested first, because the cast would wrap a negative length.
    return length >= 0 && offset + static_cast<std::size_t>(length) <= names.words.size();
}

}  // namespace

void GATLNM(std::span<const int32_t, 2> element, int32_t /*type*/, std::span<int32_t> text, int32_t& length,
            int32_t& status) {
    const Trace trace("krvgetattlib/GATLNM");
    const DB_StackGuard guard;
    length = 0;
    status = 0;
    if (!go_to_line_owner(element, true)) {
        status = fail_line(kNoOwner, element);
        return;
    }
    std::vector<std::array<int32_t, 2>> members;
    if (!read_line_members(members)) {
        status = fail_line(getter_status::no_value, element);
        return;
    }
    const auto found = std::find(members.begin(), members.end(), std::array<int32_t, 2>{element[0], element[1]});
    const auto index = static_cast<std::size_t>(found - members.begin());
    const LineNames names;
    // The length list may be shorter than the member list, so a found member can still lack a
    // name.
    if (found == members.end() || index >= names.lengths.size()) {
        status = fail_line(getter_status::no_value, element);
        return;
    }
    std::size_t offset = 0;
    // With lengths 2, 3, 1 the third name starts at word 5 and needs at least 6 words. The earlier
    // lengths are checked too, since the offset rests on them.
    for (std::size_t k = 0; k < index; ++k) {
        if (!name_within(names, offset, names.lengths[k])) {
            status = fail_line(getter_status::no_value, element);
            return;
        }
        offset += static_cast<std::size_t>(names.lengths[k]);
    }
    if (!name_within(names, offset, names.lengths[index])) {
        status = fail_line(getter_status::no_value, element);
        return;
    }
    length = static_cast<int32_t>(write_name(names, offset, names.lengths[index], text, 0));
    db_clear_error();
}

void GATLNS(std::span<const int32_t, 2> element, int32_t /*type*/, std::span<int32_t> text, int32_t& length,
            int32_t& status) {
    const Trace trace("krvgetattlib/GATLNS");
    const DB_StackGuard guard;
    length = 0;
    status = 0;
    if (!go_to_line_owner(element, false)) {
        status = fail_line(kNoOwner, element);
        return;
    }
    const std::size_t room = std::min(text.size(), kLineTextRoom);
    std::size_t at = 0;  // the text position less one
    int32_t on_line = 0;
    for (int32_t set = 0; set < kMaxOwnerSteps; ++set) {
        const LineNames names;
        std::size_t offset = 0;
        for (std::size_t k = 0; k < names.lengths.size() && offset < names.words.size(); ++k) {
            const int32_t words = names.lengths[k];
            // A bad length ends this set's names, as the later offsets depend on it. The climb
            // still goes on, and the status stays set even if enclosing sets add names.
            if (!name_within(names, offset, words)) {
                status = getter_status::no_value;
                break;
            }
            // Asks for the worst case of a slash, 20 characters and a separator, 22 in all, so the
            // separator written below always fits. With room for 1000 a name may start at 978 but
            // not at 979. The names already written are kept and counted.
            if (at + 1 + 21 > room) {
                status = kTextFull;
                length = static_cast<int32_t>(at);
                return;
            }
            at += write_name(names, offset, words, text, at);
            offset += static_cast<std::size_t>(words);
            const bool last = k + 1 == names.lengths.size() || offset >= names.words.size();
            const bool fourth = ++on_line == kNamesPerLine;
            // With five names in a set, the fourth is followed by a new line and the others by a
            // blank. A fourth name that is the last of its set gets a blank. The count of names on
            // the line carries over from one set to the next.
            text[at++] = fourth && !last ? kNameNewLine : kNameBlank;
            if (fourth) on_line = 0;
        }
        int32_t climbed = 0;
        CRETUR(climbed);
        // CRETUR has already stepped up, so the search for the next set starts above the one just
        // read. A failure of either move ends the loop.
        if (climbed == 0) CLIMB(kSet, climbed);
        db_clear_error();
        if (climbed != 0) break;
    }
    length = static_cast<int32_t>(at);
    // Reached with nothing written, this replaces any earlier status.
    if (length <= 0) status = fail_line(getter_status::no_value, element);
}

}  // namespace krv
