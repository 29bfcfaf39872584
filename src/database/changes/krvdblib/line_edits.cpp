// Reading, searching and editing line tables in memory; the callers write
// the edited arrays back through the guarded puts.
#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/krvdblib/line_tables.h"
#include "database/changes/krvdblib/ppoint_reads.h"
#include "database/changes/line_identifiers.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/text_utilities.h"
#include "system/text/word_packing.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kQueryLibrariesFlag>;
using ppoint_reads::StackKeeper;

// The word offset of each line's name; false when a length is negative or
// the names end before the lengths do (a damaged table).
bool name_offsets(const LineTable& table, std::vector<std::size_t>& offsets) {
    // Offsets are the running sum of the lengths: lengths 2, 0, 3 give 0, 2, 2. On false the
    // offsets of the lines before the damage remain: lengths 2, 4 over five words leave just 0,
    // and GTLNIX searches with that.
    offsets.clear();
    std::size_t at = 0;
    for (const int32_t length : table.lengths) {
        if (length < 0 || at + static_cast<std::size_t>(length) > table.names.size()) return false;
        offsets.push_back(at);
        at += static_cast<std::size_t>(length);
    }
    return true;
}

std::vector<int32_t> packed_name(std::span<const int32_t> name, int32_t length) {
    // The shortest of the given length, the span and the longest name wins, and a negative length
    // counts as zero, so the name is cut instead of being read past its end.
    const auto used = std::min({static_cast<std::size_t>(std::max(length, 0)), name.size(), kLineNameCharacters});
    std::vector<int32_t> words(kLineNameCharacters, 0);
    const int32_t count = PACKWD(name.first(used), words);
    words.resize(static_cast<std::size_t>(std::clamp(count, 0, static_cast<int32_t>(kLineNameCharacters))));
    return words;
}

// Answers an index from 0, or -1 when the member is not in the table; GTLNIX, by contrast, counts
// from 1.
std::ptrdiff_t member_index(const LineTable& table, std::span<const int32_t, 2> member) {
    const auto found = std::find(table.members.begin(), table.members.end(), std::array<int32_t, 2>{member[0], member[1]});
    return found == table.members.end() ? -1 : found - table.members.begin();
}

}  // namespace

void GTLNAR(std::span<const int32_t, 2> owner, LineTable& table, int32_t& status) {
    const Trace trace("krvdblib/GTLNAR");
    // The table is emptied and status set to 1 up front, so each early return reports failure. The
    // table may then be partly filled, with members but no names, and should not be used.
    table = {};
    status = 1;
    const StackKeeper keep;
    if (!go_to_reference(owner)) return;
    if (!read_line_members(table.members)) return;
    std::vector<int32_t> words(kLineWordRoom);
    int32_t count = static_cast<int32_t>(kLineWordRoom);
    for (const int32_t attribute : {kLineNames, kLineNameLengths}) {
        // The count takes the room in and brings the number read out, so it is set again for each
        // attribute; otherwise the second read would get the first one's count as its room.
        count = static_cast<int32_t>(kLineWordRoom);
        std::fill(words.begin(), words.end(), 0);
        DGETIA(attribute, words, count);
        const bool read = db_last_error() == 0;
        db_clear_error();
        if (!read) return;
        auto& into = attribute == kLineNames ? table.names : table.lengths;
        into.assign(words.begin(), words.begin() + std::clamp(count, 0, static_cast<int32_t>(kLineWordRoom)));
    }
    status = 0;
}

void GTLNIX(std::span<const int32_t> name, int32_t length, const LineTable& table, int32_t& index,
            int32_t& status) {
    index = 0;
    status = 1;
    // A damaged table is searched as far as it reads.
    std::vector<std::size_t> offsets;
    // The result is ignored on purpose: offsets then covers the intact lines, and the loop runs
    // over offsets rather than lengths, so it stays within the names.
    name_offsets(table, offsets);
    const auto wanted = name.first(std::min({static_cast<std::size_t>(std::max(length, 0)), name.size(),
                                             kLineNameCharacters}));
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        const auto words = static_cast<std::size_t>(table.lengths[i]);
        // A line without name words is skipped, so an empty name cannot match it.
        if (words == 0) continue;
        std::array<int32_t, kLineNameCharacters> characters{};
        const auto held = std::span<const int32_t>(table.names).subspan(offsets[i], words);
        const int32_t n = std::clamp(UNPKWD(held, characters), 0, static_cast<int32_t>(kLineNameCharacters));
        // Both ranges have an end, so the lengths must agree too: AB does not match ABC. The first
        // match wins when two lines share a name.
        if (std::equal(wanted.begin(), wanted.end(), characters.begin(), characters.begin() + n)) {
            index = static_cast<int32_t>(i) + 1;
            status = 0;
            return;
        }
    }
}

void LNMADD(std::span<const int32_t, 2> member, std::span<const int32_t, 2> owner, std::span<const int32_t> name,
            int32_t length, LineTable& table, int32_t& status) {
    const Trace trace("krvdblib/LNMADD");
    GTLNAR(owner, table, status);
    if (status != 0) return;
    const std::vector<int32_t> packed = packed_name(name, length);
    std::vector<std::size_t> offsets;
    // Names, lengths and members belong together by index. A table where they do not line up is
    // refused with the same status as a full one, before anything is edited.
    if (!name_offsets(table, offsets) || table.lengths.size() != table.members.size()) {
        status = kLineTableFull;
        return;
    }
    const std::ptrdiff_t i = member_index(table, member);
    if (i >= 0) {
        const auto at = static_cast<std::size_t>(i);
        const auto old = static_cast<std::size_t>(table.lengths[at]);
        // The old name's words are freed before the new ones count: a table of 10 words that swaps
        // a name of 3 for one of 5 is measured as 12.
        if (table.names.size() - old + packed.size() > kMostLineWords) {
            status = kLineTableFull;
            return;
        }
        // The new name goes in where the old one stood, because offsets are derived from the
        // lengths in order. With lengths 2, 3, 1 and a new name of four words for the second line,
        // words 2 to 4 go, four are inserted at 2, and the lengths become 2, 4, 1. The erase
        // invalidates the iterator, so the insert works out its place afresh.
        const auto first = table.names.begin() + static_cast<std::ptrdiff_t>(offsets[at]);
        table.names.erase(first, first + static_cast<std::ptrdiff_t>(old));
        table.names.insert(table.names.begin() + static_cast<std::ptrdiff_t>(offsets[at]), packed.begin(),
                           packed.end());
        table.lengths[at] = static_cast<int32_t>(packed.size());
        return;
    }
    // Both limits are tested before the three lists grow, so a refusal leaves the table as it was
    // read.
    if (table.members.size() + 1 > kMostLines || table.names.size() + packed.size() > kMostLineWords) {
        status = kLineTableFull;
        return;
    }
    table.names.insert(table.names.end(), packed.begin(), packed.end());
    table.lengths.push_back(static_cast<int32_t>(packed.size()));
    table.members.push_back({member[0], member[1]});
}

void LNMREM(std::span<const int32_t, 2> member, std::span<const int32_t, 2> owner, LineTable& table,
            std::vector<int32_t>& values, bool& removed, bool& values_changed, int32_t& status) {
    const Trace trace("krvdblib/LNMREM");
    removed = false;
    values_changed = false;
    values.clear();
    GTLNAR(owner, table, status);
    if (status != 0) return;
    const std::ptrdiff_t i = member_index(table, member);
    std::vector<std::size_t> offsets;
    // A member that is not in the table is no failure: status stays 0 and removed stays false.
    if (i < 0) return;
    const auto at = static_cast<std::size_t>(i);
    if (!name_offsets(table, offsets) || at >= table.lengths.size()) {
        status = 1;
        return;
    }
    const auto first = table.names.begin() + static_cast<std::ptrdiff_t>(offsets[at]);
    // The name goes before its length, since the length says how many words to erase.
    table.names.erase(first, first + table.lengths[at]);
    table.lengths.erase(table.lengths.begin() + i);
    table.members.erase(table.members.begin() + i);
    removed = true;
    const StackKeeper keep;
    if (!go_to_reference(owner)) return;
    values = read_line_words(kLineValues);
    // The values may be fewer than the lines. With two values, removing the third line leaves them
    // as they are and values_changed false.
    if (at < values.size()) {
        values.erase(values.begin() + i);
        values_changed = true;
    }
}

ExpressionElementReader& expression_element_reader() {
    // Null until a reader is installed, which GTLNID tests for. Being local, the pointer is set up
    // on first use, so a reader can be installed during the program's static initialisation.
    static ExpressionElementReader reader = nullptr;
    return reader;
}

void install_expression_element_reader(ExpressionElementReader reader) { expression_element_reader() = reader; }

void GTLNID(std::span<const int32_t, 2> element, int32_t type, std::span<const int32_t> name, int32_t length,
            bool single, std::span<int32_t, 2> reference, int32_t& status) {
    const Trace trace("krvdblib/GTLNID");
    reference[0] = reference[1] = 0;
    status = kLineNotFound;
    if (length <= 0 || name.empty()) return;
    const StackKeeper keep;
    if (!go_to_reference(element)) return;
    int32_t moved = 0;
    if (single && type == kLineKeeperType) {
        // The line owner the expression context remembered for the keeper.
        std::array<int32_t, 2> kept{};
        if (ExpressionElementReader reader = expression_element_reader()) reader(kept);
        // Without an installed reader the reference stays null, and the search ends here as not
        // found.
        if ((kept[0] == 0 && kept[1] == 0) || !go_to_reference(kept) || current_element_type() != kLineOwnerType) {
            db_clear_error();
            return;
        }
    } else if (single) {
        // A single search looks in one line owner, the first among the element's members.
        // Otherwise the walk starts at the element itself if it is a line owner, or at the one
        // CLIMB reaches.
        DFINDI(kDbDirectionFromStart, kTypeAttribute, kLineOwnerType, kLineOwnerType);
        moved = db_last_error();
        db_clear_error();
    } else if (type != kLineOwnerType) {
        CLIMB(kLineOwnerType, moved);
    }
    db_clear_error();
    if (moved != 0) return;
    // Goes outwards from owner to owner, so a name in a nearer table hides the same name farther
    // up. A table that cannot be read counts as one without the name. The step limit ends the walk
    // even if the chain does not.
    for (int32_t step = 0; step < kMaxOwnerSteps; ++step) {
        LineTable table;
        int32_t read = 0;
        GTLNAR(current_reference(), table, read);
        int32_t index = 0;
        int32_t found = 1;
        if (read == 0) GTLNIX(name, length, table, index, found);
        // GTLNAR does not compare the lengths of the lists, so a name may have an index beyond the
        // members; such a match is passed over.
        if (found == 0 && index >= 1 && static_cast<std::size_t>(index) <= table.members.size()) {
            const auto& member = table.members[static_cast<std::size_t>(index) - 1];
            reference[0] = member[0];
            reference[1] = member[1];
            status = 0;
            return;
        }
        if (single) return;
        int32_t up = 0;
        // One step up comes first, so that CLIMB does not start from the line owner just searched.
        CRETUR(up);
        if (up == 0) CLIMB(kLineOwnerType, up);
        db_clear_error();
        if (up != 0) return;
    }
}

}  // namespace krv
