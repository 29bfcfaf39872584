// Opening, paging, writing, reading and closing the text files of the area.
#include "language/objects/txflib/text_file_area.h"

#include <algorithm>
#include <array>

#include "language/expressions/expression_evaluation.h"
#include "language/macro/macro_variables.h"
#include "runtime/messages/message_routines.h"
#include "system/files/file_records.h"
#include "system/files/file_tokens.h"
#include "system/memory/memory_areas.h"
#include "system/text/charset/char_modes.h"
#include "system/text/charset/character_set.h"
#include "system/text/charset/code_pages.h"
#include "system/text/numbers/number_text.h"
#include "system/text/text_utilities.h"

namespace krv {
namespace {

// Keeps the table of ten slots and the memory area that holds their header and footer lists.
// TXFINI prepares both, TXFOPN fills a slot, TXFPAG turns paging on or off, TXFCLS frees the slot,
// and TXFFIN gives everything up. A non-zero token marks a slot as open, and routines given a slot
// number find it through open_slot. In a paged slot, line is the number of the next line on the
// page, with 1 meaning that the page has not been started. TXFWRI and TXFCLS use it to decide when
// TXFHAF has to write headers or footers.
constexpr std::array<std::string_view, 4> kAccessTexts = {"UNKNOWN, WRITE", "NEW, WRITE", "UNKNOWN, APPEND",
                                                          "OLD, READ"};
constexpr std::string_view kFileType = "ST,VAR 256";
constexpr int32_t kListType = 1;
constexpr int32_t kLastMember = 6;
constexpr int32_t kFirstMember = 5;
constexpr int32_t kNextSibling = 4;
// Texts written are taken to this length; headings to a little more.
constexpr std::size_t kWrittenLimit = 257;
constexpr std::size_t kHeadingLimit = 1'001;
constexpr std::size_t kCompiledLimit = 1'000;

bool asian_edition() { return UQFMBT() || UQFMBK() || UQFMBJ() || UQFMBC(); }

// Returns the slot's own field, so that a caller can store a new list in it or set it to 0.
int32_t& list_of(TextFileSlot& slot, bool is_header) { return is_header ? slot.header : slot.footer; }

void delete_lists(TextFileSlot& slot) {
    for (int32_t* list : {&slot.header, &slot.footer}) {
        // Asks whether the element still exists before deleting it. Both fields end at 0, which
        // means no list.
        if (*list != 0 && HQEXST(*list)) HDLTEL(*list);
        *list = 0;
    }
}

// Sets the page variable to the page number; false when it cannot be set.
bool set_page_variable(const TextFileSlot& slot, std::size_t limit) {
    // Word 2 of the descriptor is the length of the variable's name. No descriptor, or length 0,
    // means that no variable was asked for, which counts as success.
    if (slot.page_variable.size() < 3 || slot.page_variable[2] <= 0) return true;
    std::array<char, 20> field{};
    const int32_t used = std::clamp(SYFMTI(slot.page_number, " ", field), 0, static_cast<int32_t>(limit));
    // The value goes out as its length followed by its characters: page 12 in two characters gives
    // {2, '1', '2'}.
    std::vector<int32_t> counted{used};
    for (int32_t i = 0; i < used; ++i) counted.push_back(static_cast<unsigned char>(field[static_cast<std::size_t>(i)]));
    int32_t status = 0;
    ZEKSNV(slot.page_variable, counted, status);
    return status == 0;
}

// Calls back for each line of the text, a run ended by a new line; what
// follows the last new line is no line. Stops at the first non-zero answer.
template <typename Line>
int32_t for_each_line(std::string_view text, Line&& line) {
    // "A", two new lines and "B" give the lines "A" and "" while "B" is left out. An empty text
    // gives no line and status 0.
    std::size_t from = 0;
    for (std::size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', from)) {
        if (const int32_t status = line(text.substr(from, at - from)); status != 0) return status;
        from = at + 1;
    }
    return 0;
}

// Writes the line only. The slot's line count is left to the caller, which must raise it for
// paging to stay right.
int32_t write_local_line(TextFileSlot& slot, std::string_view line) {
    if (FHWLIN(slot.token, line)) return 0;
    return file_status() == "NWA" ? kTextFileNoWriteAccess : kTextFileFailed;
}

}  // namespace

TextFileArea& text_file_area() {
    static TextFileArea area;
    return area;
}

// Null stands both for a number outside 1 to 10 and for a free slot, so callers need no range
// check of their own.
TextFileSlot* open_slot(int32_t slot) {
    if (slot < 1 || slot > kTextFileSlots) return nullptr;
    TextFileSlot& entry = text_file_area().slots[static_cast<std::size_t>(slot - 1)];
    return entry.token == 0 ? nullptr : &entry;
}

// Word 1 of a list element is the sum of the lines its entries reserve, kept up by TXFCHK.
int32_t reserved_lines(int32_t list) { return list != 0 && HQEXST(list) ? HGETI1(list, 1) : 0; }

std::string local_text(std::span<const int32_t> text, std::size_t limit) {
    text = text.first(std::min(text.size(), limit));
    if (UQMBYT() <= 1 && UQSBYT() <= 0) {
        // The plain copy, the common case: each word's low byte.
        std::string local(text.size(), ' ');
        std::transform(text.begin(), text.end(), local.begin(), [](int32_t c) { return static_cast<char>(c); });
        return local;
    }
    // Room for two bytes per character and eight more; the length the conversion reports is held
    // to this room before the text is cut to it.
    std::string local(text.size() * 2 + 8, ' ');
    int32_t length = 0;
    if (UQMBYT() > 1) {
        length = CHMBIL(text, local);
    } else {
        std::vector<int32_t> copy(text.begin(), text.end());
        length = CHSBIL(copy, local);
    }
    local.resize(static_cast<std::size_t>(std::clamp<int32_t>(length, 0, static_cast<int32_t>(local.size()))));
    return local;
}

// Takes no part in paging: no header or footer is written and the slot's line count does not move.
int32_t write_line(TextFileSlot& slot, std::span<const int32_t> text) {
    return write_local_line(slot, local_text(text, kWrittenLimit));
}

int32_t status_of_file_layer() {
    const std::string_view code = file_status();
    if (code == "FNF") return kTextFileNotFound;
    if (code == "FIU") return kTextFileInUse;
    if (code == "FAE") return kTextFileExists;
    return kTextFileFailed;
}

void TXFINI() {
    const TxfTrace trace("txflib/TXFINI");
    TextFileArea& record = text_file_area();
    // Slots are cleared without closing files, so this belongs before the first open. The area is
    // made only when there is none yet.
    for (TextFileSlot& slot : record.slots) slot = TextFileSlot{};
    if (record.area == 0) {
        HCRTAR("TREE", record.area);
        if (record.area != 0) HTAGAR(record.area, "Text File Area");
    }
}

void TXFOPN(std::string_view name, int32_t mode, bool locked, int32_t requested_slot, int32_t& slot,
            int32_t& status) {
    const TxfTrace trace("txflib/TXFOPN");
    TextFileArea& record = text_file_area();
    // Set first, so that each failing return below hands back slot 0.
    slot = 0;
    int32_t chosen = requested_slot;
    // A requested number from 1 to 10 skips the search and is not tested for being free; anything
    // else, such as 0, takes the lowest free slot.
    if (chosen < 1 || chosen > kTextFileSlots) {
        chosen = 0;
        for (int32_t n = 1; n <= kTextFileSlots && chosen == 0; ++n) {
            if (record.slots[static_cast<std::size_t>(n - 1)].token == 0) chosen = n;
        }
        if (chosen == 0) {
            status = kTextFileFailed;
            return;
        }
    }
    // A longer name does not fit the slot: refused, never cut.
    if (name.size() > kTextFileNameLimit || mode < 1 || mode > 4) {
        // The file layer has not been called yet, so its status is set by hand to go with the
        // refusal.
        FHSETS(name.size() > kTextFileNameLimit ? "FTL" : "IMO");
        status = kTextFileFailed;
        return;
    }
    std::string access(kAccessTexts[static_cast<std::size_t>(mode - 1)]);
    // "UNKNOWN, APPEND" is the longest access text with 15 characters. Padding the others to that
    // and adding eight characters, the lock or blanks, makes the access text 23 characters long in
    // each case.
    access.resize(15, ' ');
    access += locked ? ", LOCKED" : "        ";
    int32_t token = 0;
    if (!FHFIND(name, access, kFileType, token)) {
        status = status_of_file_layer();
        return;
    }
    TextFileSlot& entry = record.slots[static_cast<std::size_t>(chosen - 1)];
    // The list ids are lost once the entry is reset, so the lists have to be deleted before that.
    // Nothing of the slot is touched until the file is open, which is why a failed open leaves it
    // as it was.
    delete_lists(entry);
    // Whatever paging the slot's earlier file had, the new one has none.
    entry = TextFileSlot{};
    entry.token = token;
    entry.name = std::string(name);
    entry.mode = mode;
    entry.locked = locked;
    slot = chosen;
    status = 0;
}

void TXFPAG(int32_t page_length, int32_t slot, std::span<const int32_t> page_variable) {
    const TxfTrace trace("txflib/TXFPAG");
    TextFileSlot* entry = open_slot(slot);
    if (entry == nullptr) return;
    if (page_length > 0) {
        entry->page_number = 1;
        entry->page_variable.assign(page_variable.begin(), page_variable.end());
        // Tried before the page length is stored, so the first header already finds page number 1
        // in the variable.
        if (!set_page_variable(*entry, 20)) {
            // Said, so that the user learns why the file closed.
            TXFERR("", slot, kTextFilePageVariable);
            // Closed after the message, because TXFERR takes the file's name from the slot, which
            // is emptied below.
            FHLOSE(entry->token, "KEEP");
            delete_lists(*entry);
            *entry = TextFileSlot{};
            return;
        }
    }
    entry->page_length = page_length;
    entry->line = 1;
}

void TXFHFT(int32_t slot, int32_t& status) {
    const TxfTrace trace("txflib/TXFHFT");
    const TextFileSlot* entry = open_slot(slot);
    status = entry == nullptr ? kTextFileNotOpen : entry->page_length <= 0 ? kTextFileNotPaged : 0;
}

void TXFCHK(int32_t slot, int32_t lines, std::span<const int32_t> code, bool is_header, int32_t& status) {
    const TxfTrace trace("txflib/TXFCHK");
    TextFileSlot* entry = open_slot(slot);
    if (entry == nullptr) {
        status = kTextFileNotOpen;
        return;
    }
    // Both kinds' reserved lines count, so that no number of entries can
    // fill the page.
    const int32_t reserved = reserved_lines(entry->header) + reserved_lines(entry->footer) + std::max(lines, 0);
    // At least one line must remain for the text. With page length 10 and 5 lines reserved, an
    // entry of 4 lines gives 9 and fits, while one of 5 gives 10 and is refused. An unpaged slot
    // is refused too, since the sum is never below 0.
    if (reserved >= entry->page_length || code.empty()) {
        status = kTextFileNoRoom;
        return;
    }
    code = code.first(std::min<std::size_t>(code.size(), kCompiledLimit));
    int32_t& list = list_of(*entry, is_header);
    const int32_t area = text_file_area().area;
    // The list is made with its first entry and starts with 0 reserved lines.
    if (list == 0) {
        HCRTEL(area, 1, 0, list);
        HTYPEL(list, kListType);
        HPUTI1(list, 1, 0);
    }
    int32_t element = 0;
    HCRTEL(area, static_cast<int32_t>(code.size()), 0, element);
    HPUTIA(element, 1, code, static_cast<int32_t>(code.size()));
    HTYPEL(element, static_cast<int32_t>(code.size()));
    // Entries are added at the end, so they are written in the order in which they were given.
    HINSEL(element, list, kLastMember);
    HPUTI1(list, 1, HGETI1(list, 1) + std::max(lines, 0));
    status = 0;
}

void TXFCLR(int32_t slot, bool is_header) {
    const TxfTrace trace("txflib/TXFCLR");
    TextFileSlot* entry = open_slot(slot);
    if (entry == nullptr) return;
    int32_t& list = list_of(*entry, is_header);
    if (list != 0 && HQEXST(list)) HDLTEL(list);
    // With the list gone its reserved lines count as 0, and the next TXFCHK starts a new list.
    list = 0;
}

// Evaluates each entry's compiled expression anew for every page, so a heading that uses the page
// variable shows its current value. Writes no more lines than the list reserves and counts each
// one in the slot's line. A slot that is not open gives status 0.
void TXFHAF(bool is_header, int32_t slot, int32_t& status) {
    const TxfTrace trace("txflib/TXFHAF");
    status = 0;
    TextFileSlot* entry = open_slot(slot);
    if (entry == nullptr) return;
    const int32_t list = list_of(*entry, is_header);
    const int32_t reserved = reserved_lines(list);
    int32_t written = 0;
    int32_t element = 0;
    bool more = list != 0 && HQTREE(list, kFirstMember, element);
    while (more) {
        const std::span<int32_t> words = HQIXIR(element);
        std::vector<int32_t> code(words.begin(), words.end());
        std::vector<int32_t> text(kCompiledLimit);
        int32_t length = 0;
        int32_t failure = 0;
        EXEVTX(code, false, text, length, failure);
        if (failure != 0) {
            status = kTextFileBadHeading;
            return;
        }
        text.resize(static_cast<std::size_t>(std::clamp<int32_t>(length, 0, static_cast<int32_t>(text.size()))));
        // The added new line turns the end of the text into a line as well; an entry with empty
        // text thus writes one empty line.
        const std::string local = local_text(text, kHeadingLimit) + "\n";
        bool full = false;
        status = for_each_line(local, [&](std::string_view line) {
            // An expression may now give more lines than when it was added. With 2 lines reserved,
            // the third is dropped together with all later entries, so that the page does not
            // overrun. The -1 only stops the loop and becomes status 0 below.
            if (written == reserved) {
                full = true;
                return -1;
            }
            const int32_t result = write_local_line(*entry, line);
            if (result != 0) return result;
            ++written;
            ++entry->line;
            return 0;
        });
        if (full) {
            status = 0;
            return;
        }
        if (status != 0) return;
        // HQTREE puts its answer into element, so the current entry is kept apart as the place to
        // search from.
        const int32_t current = element;
        more = HQTREE(current, kNextSibling, element);
    }
}

void TXFWRI(int32_t slot, std::span<const int32_t> text, int32_t& status) {
    const TxfTrace trace("txflib/TXFWRI");
    TextFileSlot* entry = open_slot(slot);
    if (entry == nullptr) {
        status = kTextFileNotOpen;
        return;
    }
    const std::string local = local_text(text, kWrittenLimit);
    status = for_each_line(local, [&](std::string_view line) {
        // Headers wait for the page's first line of text, so a text that ends exactly with a page
        // does not leave a further page with nothing but headers.
        if (entry->page_length > 0 && entry->line == 1) {
            int32_t heading = 0;
            TXFHAF(true, slot, heading);
            if (heading != 0) return heading;
        }
        if (const int32_t result = write_local_line(*entry, line); result != 0) return result;
        ++entry->line;
        if (entry->page_length > 0 && entry->page_length < entry->line + reserved_lines(entry->footer)) {
            int32_t footing = 0;
            TXFHAF(false, slot, footing);
            if (footing != 0) return footing;
            // Raised only after the footers, which still show the page they end, and set into the
            // variable before the next headers need it.
            ++entry->page_number;
            if (!set_page_variable(*entry, 10)) return kTextFilePageVariable;
            entry->line = 1;
        }
        return 0;
    });
}

void TXFREA(int32_t slot, std::vector<int32_t>& line, int32_t& status) {
    const TxfTrace trace("txflib/TXFREA");
    line.clear();
    TextFileSlot* entry = open_slot(slot);
    if (entry == nullptr) {
        status = kTextFileNotOpen;
        return;
    }
    // Not cleared first: FHRLIN fills the field, and only its first length characters are read.
    std::array<char, kTextFileLineLimit> field;
    int32_t length = 0;
    if (!FHRLIN(entry->token, field, length)) {
        const std::string_view code = file_status();
        // The end of the file has a status of its own, so that a reader can tell it from a
        // failure.
        status = code == "EOF" ? kTextFileEnd : code == "NRA" ? kTextFileNoReadAccess : kTextFileFailed;
        return;
    }
    ++entry->line;
    status = 0;
    const std::string_view local(field.data(),
                                 static_cast<std::size_t>(std::clamp<int32_t>(length, 0, kTextFileLineLimit)));
    if (local.empty()) return;
    // The plain path is closed to the Asian editions, whose text has to go through TXTINT and the
    // check of its codes below.
    if (UQMBYT() <= 1 && UQSBYT() <= 0 && !asian_edition()) {
        line.resize(local.size());
        std::transform(local.begin(), local.end(), line.begin(),
                       [](char c) { return static_cast<int32_t>(static_cast<unsigned char>(c)); });
        return;
    }
    line.assign(kTextFileLineLimit, 0);
    int32_t n = 0;
    if (UQMBYT() > 1) {
        n = CHMBLI(local, line);
    } else if (UQSBYT() > 0) {
        n = CHSBLI(local, line);
    } else {
        n = TXTINT(local, line);
        // A code above 127 here raises the message and empties the line, yet the status stays 0
        // and the line counts as read.
        if (asian_edition() && std::any_of(line.begin(), line.begin() + n, [](int32_t c) { return c > 127; })) {
            MSSAGE(41, 340, true);
            n = 0;
        }
    }
    line.resize(static_cast<std::size_t>(std::clamp<int32_t>(n, 0, kTextFileLineLimit)));
}

void TXFCLS(int32_t slot, int32_t disposition, int32_t& status) {
    const TxfTrace trace("txflib/TXFCLS");
    TextFileSlot* entry = open_slot(slot);
    if (entry == nullptr) {
        status = kTextFileNotOpen;
        return;
    }
    if (entry->page_length > 0 && entry->line != 1) {
        // The footer ends on the page's last line; a failure here does not
        // keep the file open.
        const int32_t filler = entry->page_length - entry->line - reserved_lines(entry->footer) + 1;
        for (int32_t i = 0; i < filler; ++i) {
            write_local_line(*entry, "");
            ++entry->line;
        }
        int32_t ignored = 0;
        TXFHAF(false, slot, ignored);
    }
    // The close works on a copy, so the slot keeps its token, and thereby stays open, when FHLOSE
    // fails.
    int32_t token = entry->token;
    if (!FHLOSE(token, disposition == 1 ? "DELETE" : "KEEP")) {
        status = kTextFileCloseFailed;
        return;
    }
    // Only after a successful close are the lists deleted and the slot freed.
    delete_lists(*entry);
    *entry = TextFileSlot{};
    status = 0;
}

// Unlike TXFCLS it ends no started page: neither filler lines nor footers are written.
void TXFFIN() {
    const TxfTrace trace("txflib/TXFFIN");
    TextFileArea& record = text_file_area();
    for (TextFileSlot& slot : record.slots) {
        if (slot.token != 0) FHLOSE(slot.token, "KEEP");
        slot = TextFileSlot{};
    }
    // The header and footer lists live in this area and go with it, so they are not deleted one by
    // one. The 0 set below lets a later TXFINI make a new area.
    if (record.area != 0) HDLTAR(record.area);
    record.area = 0;
}

}  // namespace krv
