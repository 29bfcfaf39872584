/*
 * Reads the words that describe how a file is to be opened into an OpenRequest and checks that
 * they agree. The status words and the type words each have a parser that takes items off a
 * keyword list until none is left. complete_and_check comes after both, because its rules compare
 * fields set by either one. Refusals go through fh_fail with a three-letter code, and fields set
 * before a refusal keep their new values.
 */
#include "system/files/attribute_words.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "system/files/file_tokens.h"
#include "system/files/keywords.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

// An item's keyword is its place in the list, counted from 1, and the switch in parse_status_words
// relies on it: OLD is 1, QXMODIFY is 17. A word inserted in the middle shifts every case after
// it.
constexpr std::string_view kStatusList =
    "2OLD,2NEW,2UNKNOWN,2CLOSED,2READ,2WRITE,2APPEND,2MODIFY,2LOCKED 1C,2SHARED,2FREE,2FILE,2WORK,2NONAME,"
    "2QUEUED,4QSREAD,4QXMODIFY";
// Numbered the same way for parse_type_words, from ST as 1 to PIPE as 14.
constexpr std::string_view kTypeList =
    "ST,SB,DB,2NCC,2FCC,2BLOCK I,5READONLY,UNDER C,3VARIABLE I,3FIXED I,5NODELETE,6AUTODELETE,4NOBLANKPAD,PIPE";

// The system name that UNDER words are meant for.
constexpr std::string_view kSystemName = "WINDOWS-NT";
// Bounds the whole word text as well as a single text parameter, so a parameter taken from
// accepted words has room.
constexpr std::size_t kWordsLength = 256;

// One item of a word list with its parameters.
struct Item {
    int32_t keyword = 0;
    int32_t count = 0;
    std::array<int32_t, 1> integers{};
    std::array<float, 1> reals{};
    std::array<char, kWordsLength> text{};

    std::string_view text_parameter() const { return trim_right(view_of(text)); }
};

// Reads the next item; false when the list does not know it or it does not parse.
bool next_item(std::string_view list, std::string_view words, int32_t& position, Item& item) {
    // Clears the last item's parameters, so that none of them is taken for a parameter of this
    // one.
    item = Item{};
    std::array<std::span<char>, 1> texts{std::span<char>(item.text)};
    return MNKEYS(list, words, position, item.keyword, item.count, item.integers, item.reals, texts);
}

std::string with_commas(std::string_view words) {
    std::string text(words);
    std::replace(text.begin(), text.end(), ':', ',');
    return text;
}

// Both marks are cleared before one is set, so the last concurrency word wins: "LOCKED
// IFFAST,SHARED" ends as shared with only the explicit mark.
void set_concurrency(OpenRequest& request, Concurrency concurrency, int32_t mark_bit) {
    request.concurrency = concurrency;
    request.marks &= ~(mark::explicit_concurrency | mark::locked_if_fast);
    request.marks |= mark_bit;
}

}  // namespace

bool parse_status_words(std::string_view words, OpenRequest& request) {
    std::string_view given = trim_right(words);
    // Trailing blanks are already gone and do not count towards the limit.
    if (given.size() > kWordsLength) return fh_fail("BFS");
    std::string text = with_commas(given);
    // Positions count from 1. next_item moves this one on, so it must outlive the loop's turns.
    int32_t position = 1;
    Item item;
    for (;;) {
        if (!next_item(kStatusList, text, position, item)) return fh_fail("BFS");
        switch (item.keyword) {
            // Keyword 0 means the words are used up and is the only successful way out; empty
            // words therefore leave the request as it was.
            case 0: return true;
            // Words for the same field overwrite one another, so "OLD,NEW" asks for a new file.
            case 1: request.existence = Existence::old_file; break;
            case 2: request.existence = Existence::new_file; break;
            case 3: request.existence = Existence::unknown; break;
            case 4: request.mode = AccessMode::closed; break;
            case 5: request.mode = AccessMode::read; break;
            case 6: request.mode = AccessMode::write; break;
            case 7: request.mode = AccessMode::append; break;
            case 8: request.mode = AccessMode::modify; break;
            case 9:
                // Plain LOCKED is an explicit choice, LOCKED IFFAST gets its own mark, and any
                // other parameter is refused.
                if (item.count == 0) {
                    set_concurrency(request, Concurrency::locked, mark::explicit_concurrency);
                } else if (item.text_parameter() == "IFFAST") {
                    set_concurrency(request, Concurrency::locked, mark::locked_if_fast);
                } else {
                    return fh_fail("BFS");
                }
                break;
            case 10: set_concurrency(request, Concurrency::shared, mark::explicit_concurrency); break;
            case 11: set_concurrency(request, Concurrency::free, mark::explicit_concurrency); break;
            case 12: request.permanence = Permanence::file; break;
            case 13: request.permanence = Permanence::work; break;
            case 14: request.permanence = Permanence::noname; break;
            case 15: set_concurrency(request, Concurrency::queued, mark::explicit_concurrency); break;
            case 16: request.mode = AccessMode::qsread; break;
            case 17: request.mode = AccessMode::qxmodify; break;
            default: return fh_fail("BFS");
        }
    }
}

bool parse_type_words(std::string_view words, OpenRequest& request) {
    std::string_view given = trim_right(words);
    if (given.size() > kWordsLength) return fh_fail("BFT");
    std::string text(given);
    // "DB:BL120" is the compact form of "DB, BL 120".
    if (std::size_t at = text.find(":BL"); at != std::string::npos) text.insert(at + 3, " ");
    // Has to follow the search for ":BL", which needs the colon still in place.
    text = with_commas(text);
    int32_t position = 1;
    bool applies = true;  // false after UNDER with another system's name
    Item item;
    for (;;) {
        // Kept to tell whether a failed item was at least passed over. Without progress, skipping
        // it would repeat the same item for ever.
        int32_t before = position;
        if (!next_item(kTypeList, text, position, item)) {
            // Words meant for another system may be unknown here.
            if (!applies && position > before) continue;
            return fh_fail("BFT");
        }
        if (item.keyword == 0) return true;
        // Handled before the applies test, so that a later UNDER with this system's name switches
        // the words back on. Words ahead of the first UNDER count in any case.
        if (item.keyword == 8) {
            applies = item.text_parameter() == kSystemName;
            continue;
        }
        if (!applies) continue;
        switch (item.keyword) {
            case 1: request.type = FileType::st; break;
            case 2: request.type = FileType::sb; break;
            case 3: request.type = FileType::db; break;
            case 4:
                request.carriage_control = CarriageControl::ncc;
                request.marks |= mark::carriage_control_given;
                break;
            case 5:
                request.carriage_control = CarriageControl::fcc;
                request.marks |= mark::carriage_control_given;
                break;
            case 6:
                // Taken as given; complete_and_check refuses a size below 1. The separate flag
                // lets it tell a missing BLOCK from a bad one.
                request.block_size = item.integers[0];
                request.block_given = true;
                break;
            case 7: request.marks |= mark::read_only; break;
            case 9:
                request.line_length = item.integers[0];
                // Tells complete_and_check to leave this length alone instead of putting in the
                // default.
                request.marks |= mark::variable_given;
                break;
            // FIXED is a known word but is refused with a code of its own, unless it stands under
            // another system's name.
            case 10: return fh_fail("KNI");
            case 11: request.marks |= mark::no_delete; break;
            case 12: request.marks |= mark::auto_delete; break;
            case 13: request.marks |= mark::no_blank_pad; break;
            case 14: request.pipe = true; break;
            default: return fh_fail("BFT");
        }
    }
}

// Fills in the defaults, then returns at the first broken rule, so the order of the tests decides
// which code is reported. Example: DB with BLOCK 120 and OLD, MODIFY, SHARED, FILE passes: shared
// access allows modify on a db file, the block size is positive, the file is old and its
// permanence is file.
bool complete_and_check(OpenRequest& request) {
    using M = AccessMode;
    // These copies stay true throughout, since only the line length and carriage control are
    // changed below.
    const M mode = request.mode;
    const bool read_only = request.marked(mark::read_only);
    const bool no_delete = request.marked(mark::no_delete);
    const bool auto_delete = request.marked(mark::auto_delete);
    const bool noname = request.permanence == Permanence::noname;
    const Concurrency concurrency = request.concurrency;
    const bool not_locked = concurrency != Concurrency::locked;

    // The marks show what the words set, so only values that were not given are replaced.
    if (request.type == FileType::st) {
        if (!request.marked(mark::variable_given)) request.line_length = kDefaultLineLength;
        if (!request.marked(mark::carriage_control_given)) request.carriage_control = CarriageControl::ncc;
    }

    // The rules below can count on a type having been chosen.
    if (request.type == FileType::none) return fh_fail("BFS");
    if (read_only && request.existence != Existence::old_file) return fh_fail("IFO");
    if (read_only && !mode_in(mode, {M::qsread, M::closed, M::read})) return fh_fail("FIR");
    // A noname file takes none of the three protection and deletion words, and further down it
    // must also be new.
    if (noname && (auto_delete || read_only || no_delete)) return fh_fail("IFO");
    if (auto_delete && (read_only || no_delete)) return fh_fail("IFO");
    if (mode == M::append && request.existence == Existence::new_file) return fh_fail("IFO");
    if (concurrency == Concurrency::queued) {
        if (!mode_in(mode, {M::qxmodify, M::closed, M::qsread})) return fh_fail("AMI");
        if (request.type != FileType::db) return fh_fail("IFL");
    }
    // Shared access allows what queued access does, and plain read and modify besides.
    if (concurrency == Concurrency::shared) {
        if (!mode_in(mode, {M::qxmodify, M::qsread, M::modify, M::closed, M::read})) return fh_fail("AMI");
        if (request.type != FileType::db) return fh_fail("IFL");
    }
    // Together with the rules below, this leaves the two modes to db files of permanence file:
    // they may not be locked, and a file that is not locked must be both.
    if (mode_in(mode, {M::qsread, M::qxmodify}) && concurrency == Concurrency::locked) return fh_fail("AMI");
    if (noname && request.existence != Existence::new_file) return fh_fail("IFO");
    if (request.type == FileType::db) {
        if (mode_in(mode, {M::write, M::append})) return fh_fail("AMI");
        // A block of no words has no place in the file.
        if (!request.block_given || request.block_size < 1) return fh_fail("BSE");
        // Only old or new will do for a db file; unknown is refused.
        if (request.existence == Existence::unknown) return fh_fail("IFO");
        if (not_locked && request.permanence != Permanence::file) return fh_fail("IFO");
    } else {
        // Other types take no block size, have to be locked and cannot be opened to modify.
        if (request.block_given) return fh_fail("BFT");
        if (not_locked) return fh_fail("IFL");
        if (mode == M::modify) return fh_fail("AMI");
    }
    // Tests the marks, not the values, because the fields themselves do not show whether a word
    // set them.
    if (request.type != FileType::st &&
        (request.marked(mark::carriage_control_given) || request.marked(mark::variable_given))) {
        return fh_fail("BFT");
    }
    // Concurrency other than locked has already been refused for these types, so the marks catch a
    // LOCKED that was written out; a pipe accepts locked only when no word asked for it.
    if (request.pipe && (request.type == FileType::db ||
                         request.marked(mark::explicit_concurrency) || request.marked(mark::locked_if_fast))) {
        return fh_fail("BFT");
    }
    return true;
}

}  // namespace krv
