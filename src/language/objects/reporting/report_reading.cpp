// The reading of a report: all entries at once, pages of entries or lines,
// entries restricted to those containing a text, and positioning.
#include <algorithm>

#include "language/macro/calls/code_starts.h"
#include "language/macro/variable/zek_variable.h"
#include "language/objects/reporting/report.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

void empty_arrays(ZEKVariable& dtext, ZEKVariable* rtext) {
    dtext.clearAllArrayElements();
    if (rtext != nullptr) rtext->clearAllArrayElements();
}

}  // namespace

// Each field line is searched alone, so a text split over two columns or two display lines is not
// found. The entry must stand at the front of the queues, which is why callers of examineEntry
// start with them empty.
bool ZEKReport::entryMatches(int32_t height, std::string_view text) const {
    // Without case matching both sides go to upper case, so "steel" finds "Steel".
    const std::string sought = caseMatch ? std::string(text) : zek_upper_case(text);
    for (const auto& [number, entry] : columnEntries) {
        const auto lines = std::min<std::size_t>(static_cast<std::size_t>(std::max(height, 0)), entry->lines.size());
        for (std::size_t line = 0; line < lines; ++line) {
            const std::string& field = entry->lines[line];
            const bool found = caseMatch ? field.find(sought) != std::string::npos
                                         : zek_upper_case(field).find(sought) != std::string::npos;
            if (found) return true;
        }
    }
    return false;
}

// Passing an entry always moves the entry and line positions, while the match counters move only
// on a match: entries of 2 and 3 lines with a match in the second add 5 to linePosition and 3 to
// matchLines.
bool ZEKReport::examineEntry(const DB_Element& key, std::string_view text, ZEKVariable* dtext, ZEKVariable* rtext) {
    const int32_t height = buildEntry(key);
    linePosition += height;
    ++entryPosition;
    const bool matched = entryMatches(height, text);
    if (matched) {
        if (dtext != nullptr) {
            appendLines(*dtext, height);
            takeReferences(rtext, height);
        }
        matchLines += height;
        ++matchEntries;
    }
    // Needed after each entry, or the next one would queue behind it and entryMatches would look
    // at the wrong lines.
    discardPending();
    return matched;
}

bool ZEKReport::getResults(ZEKVariable& dtext, ZEKVariable* rtext) {
    const MTR_Entry trace(kActionsFlag, rtext != nullptr ? "ZEKReport::getResults(dtext,rtext)"
                                                         : "ZEKReport::getResults(dtext)");
    // Resets the positions, which then serve as totals: entries 2, 1 and 2 lines high leave
    // linePosition at 5, the number of lines to deliver.
    initialise();
    empty_arrays(dtext, rtext);
    DB_Element key;
    const ZEKRowReadScope rows(boundCaches());
    for (bool more = firstKey(key); more; more = nextKey(key)) {
        linePosition += buildEntry(key);
        ++entryPosition;
    }
    if (entryPosition <= 0) return false;
    appendLines(dtext, linePosition);
    takeReferences(rtext, linePosition);
    return true;
}

bool ZEKReport::getResultsMatch(std::string_view text, ZEKVariable& dtext, ZEKVariable* rtext) {
    const MTR_Entry trace(kActionsFlag, rtext != nullptr ? "ZEKReport::getResultsMatch(STRING,dtext,rtext)"
                                                         : "ZEKReport::getResultsMatch(STRING,dtext)");
    initialise();
    empty_arrays(dtext, rtext);
    DB_Element key;
    const ZEKRowReadScope rows(boundCaches());
    for (bool more = firstKey(key); more; more = nextKey(key)) examineEntry(key, text, &dtext, rtext);
    return matchEntries > 0;
}

bool ZEKReport::getNextEntries(int32_t count, ZEKVariable& dtext, ZEKVariable* rtext) {
    const MTR_Entry trace(kActionsFlag, rtext != nullptr ? "ZEKReport::getNextEntries(dtext, rtext)"
                                                         : "ZEKReport::getNextEntries(dtext)");
    empty_arrays(dtext, rtext);
    // Lines left over from getNextLines are dropped; their entry already counts as read, so paging
    // goes on with the one after it.
    discardPending();
    int32_t built = 0;
    int32_t lines = 0;
    DB_Element key;
    const ZEKRowReadScope rows(boundCaches());
    // Before the first entry it is delivered whatever the count.
    if (entryPosition == 0) {
        if (!firstKey(key)) return false;
        lines = buildEntry(key);
        built = 1;
    }
    // The count is tested before nextKey, which moves the cursor: the other way round, a full page
    // would lose the entry after it.
    while (built < count && nextKey(key)) {
        lines += buildEntry(key);
        ++built;
    }
    if (built <= 0) return false;
    appendLines(dtext, lines);
    takeReferences(rtext, lines);
    entryPosition += built;
    linePosition += lines;
    return true;
}

// The count limits the matches, not the entries read. If there is an entry left, at least one is
// examined whatever the count, and true means that entries were read, even when none matched.
bool ZEKReport::getNextEntriesMatch(int32_t count, std::string_view text, ZEKVariable& dtext, ZEKVariable* rtext) {
    const MTR_Entry trace(kActionsFlag, "ZEKReport::getNextEntriesMatch(dtext)");
    empty_arrays(dtext, rtext);
    discardPending();
    DB_Element key;
    if (!(entryPosition > 0 ? nextKey(key) : firstKey(key))) return false;
    const ZEKRowReadScope rows(boundCaches());
    int32_t found = 0;
    do {
        if (examineEntry(key, text, &dtext, rtext)) ++found;
    } while (found < count && nextKey(key));
    return true;
}

bool ZEKReport::getNextLines(int32_t count, ZEKVariable& dtext, ZEKVariable* rtext) {
    const MTR_Entry trace(kActionsFlag, rtext != nullptr ? "ZEKReport::getNextLines(dtext, rtext)"
                                                         : "ZEKReport::getNextLines(dtext)");
    count = std::max(count, 0);
    empty_arrays(dtext, rtext);
    // Lines left from the last page come first. With entries 3 lines high and a count of 5, two
    // entries are built, 5 of their 6 lines go out and 1 stays pending for the next call.
    int32_t pending = pendingLines;
    DB_Element key;
    const ZEKRowReadScope rows(boundCaches());
    if (linePosition == 0) {
        if (!firstKey(key)) return false;
        pending += buildEntry(key);
        ++entryPosition;
    }
    while (pending < count && nextKey(key)) {
        pending += buildEntry(key);
        ++entryPosition;
    }
    if (pending == 0) return false;
    const int32_t taken = std::min(count, pending);
    pendingLines = pending - taken;
    std::string display;
    // A display line removes the front of each non-empty column queue and one reference text, so
    // fields and references stay in step.
    for (int32_t line = 0; line < taken; ++line) {
        display.clear();
        for (auto& [number, entry] : columnEntries) {
            if (entry->lines.empty()) continue;
            display += entry->lines.front();
            entry->lines.pop_front();
        }
        zek_append_string(dtext, display);
        takeReferences(rtext, 1);
    }
    // Counts delivered lines only, whereas entryPosition already includes an entry whose last
    // lines are pending.
    linePosition += taken;
    return true;
}

void ZEKReport::setEntryIndex(int32_t index) {
    const MTR_Entry trace(kActionsFlag, "ZEKReport::setEntryIndex(index)");
    matchLines = matchEntries = 0;
    // The number of entries to have been read: index 5 means 4. In 64 bits the smallest int32_t
    // can be lowered by 1 without overflow.
    const int64_t target = static_cast<int64_t>(index) - 1;
    if (static_cast<int64_t>(index) == static_cast<int64_t>(entryPosition) + 1) return;
    if (target <= 0) {
        entryPosition = linePosition = 0;
        return;
    }
    DB_Element key;
    // Going back restarts at the first key: from entry 4, index 3 has target 2 and reads entries 1
    // and 2 again. Going forward continues from the current key.
    if (target < entryPosition || entryPosition == 0) {
        entryPosition = linePosition = 0;
        if (!firstKey(key)) return;
    } else if (!nextKey(key)) {
        entryPosition = linePosition = 0;
        return;
    }
    const ZEKRowReadScope rows(boundCaches());
    for (;;) {
        // Entries being skipped are still built, because their height is needed for linePosition.
        linePosition += buildEntry(key);
        ++entryPosition;
        if (entryPosition >= target || !nextKey(key)) break;
    }
    discardPending();
}

void ZEKReport::setEntryMatchIndex(int32_t index, std::string_view text) {
    const MTR_Entry trace(kActionsFlag, "ZEKReport::setEntryMatchIndex(index)");
    // Counts matches instead of entries: index 3 passes entries until 2 have matched or the keys
    // run out.
    const int64_t target = static_cast<int64_t>(index) - 1;
    if (matchEntries == target) return;
    discardPending();
    if (target < 1) {
        entryPosition = linePosition = matchEntries = matchLines = 0;
        return;
    }
    DB_Element key;
    if (target < matchEntries || entryPosition == 0) {
        entryPosition = linePosition = matchEntries = matchLines = 0;
        if (!firstKey(key)) return;
    } else if (!nextKey(key)) {
        return;
    }
    const ZEKRowReadScope rows(boundCaches());
    for (;;) {
        // Without arrays the entry is counted and discarded, not delivered.
        examineEntry(key, text, nullptr, nullptr);
        if (matchEntries >= target || !nextKey(key)) break;
    }
}

}  // namespace krv
