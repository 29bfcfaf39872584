/*
 * Gathers the records of the transfer file in section elements in memory and finally writes the
 * whole-file section to disk. A section is a run of words in which the sign of a record's first
 * word tells its form: zero or more starts a record of fixed size, a negative kind starts a text
 * record with a count and its characters. Producers fill the shared record and append it with
 * BUFREC, or append texts with TXTREC. TIDYUP then adds the end record, lets DPLWRT replace the
 * placeholder, and sends everything through one output buffer, which must be flushed before the
 * file is closed.
 */
#include "drawings/isometric/extraction/transfer_file.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "drawings/isometric/extraction/iso_shortcuts.h"
#include "drawings/isometric/extraction/transfer_texts.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "drawings/isometric/options/sheet_text_positions.h"
#include "module/logical_words.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "drawings/isometric/iso_util/iso_texts.h"
#include "system/files/file_error_reports.h"
#include "system/files/file_errors.h"
#include "system/files/file_records.h"
#include "system/files/file_utilities.h"
#include "system/memory/memory_areas.h"
#include "system/text/terminal_writer.h"

namespace krv {
namespace {

constexpr int32_t kNewFileMode = 2;
constexpr int32_t kClosedMode = 0;
constexpr int32_t kNoKeptPipe = 157;
constexpr int32_t kHeaderWords = kHeaderRecords * kIsoRecordWords;
constexpr int32_t kDetailPlotBox = 5;
constexpr std::size_t kPlotNameChars = 120;

// A text record's extent in a section from its first word: 2 + n, n capped
// at the words that follow, so a stale count never reads past the element.
int32_t text_extent(std::span<const int32_t> words, std::size_t at) {
    // A kind standing as the last word has no count, so its extent is 1. Otherwise, with 10 words,
    // a record at offset 6 and a stored count of 20, two words follow the count and the extent is
    // 4. A negative count is taken as 0.
    if (at + 1 >= words.size()) return static_cast<int32_t>(words.size() - at);
    const auto present = static_cast<int32_t>(words.size() - at - 2);
    return 2 + std::clamp(words[at + 1], int32_t{0}, present);
}

void trace_header(const IsoRecord& record) {
    if (trace_flag(kTransferTraceFlag) <= 0) return;
    std::string line;
    for (int32_t word : record) {
        // Sixteen characters hold the longest 32-bit value, 11 characters with its sign, and the
        // terminator.
        std::array<char, 16> field{};
        std::snprintf(field.data(), field.size(), "%8d", word);
        line += field.data();
    }
    TTYTRL(line);
}

// Records go out in blocks of this many words; the short way gathers many
// blocks for one write, the same bytes in far fewer system calls (the
// kernel takes pieces of some 450 kB at a fifth less than pieces of 110 kB).
constexpr std::size_t kBlockWords = 440;
constexpr std::size_t kGatheredWords = 256 * kBlockWords;

// Neither limit exceeds the capacity reserved in pending_words.
std::size_t flush_words() { return iso_shortcuts_on() ? kGatheredWords : kBlockWords; }

// The buffer outlives a single file, so it has to be flushed or cleared before another file is
// begun.
std::vector<int32_t>& pending_words() {
    static std::vector<int32_t> words = [] {
        std::vector<int32_t> v;
        v.reserve(kGatheredWords);
        return v;
    }();
    return words;
}

// The partial file is deleted so that production never draws from it.
void fail_write(int32_t& token) {
    // Words still waiting belong to the failed file and would otherwise be written at the start of
    // the next one.
    pending_words().clear();
    const std::string name = trimmed_text(iso_shared().transferFileName.text());
    // The failure is fetched before the delete and reported after it, so that the message concerns
    // the write. The name is passed without its first character, and an empty name as a blank,
    // because substr(1) would throw on it.
    const int32_t failure = FLERRN(name.empty() ? std::string_view(" ") : std::string_view(name).substr(1), 0, 0,
                                   kTransferFileType);
    int32_t status = 0;
    FUDEL(token, status);
    // The token is a reference; TIDYUP passes the shared one, so the shared record no longer holds
    // the deleted file's token.
    token = kNoFileToken;
    FLERRM(failure);
    iso_shared().runStopped = -1;
}

std::vector<int32_t> counted_name(std::string_view name) {
    std::vector<int32_t> words;
    words.reserve(name.size() + 1);
    // The count comes first, then one word per character: "/AB" becomes 3, 47, 65, 66.
    words.push_back(static_cast<int32_t>(name.size()));
    for (char c : name) words.push_back(static_cast<unsigned char>(c));
    return words;
}

}  // namespace

// One record is shared by all callers. TIDYUP also reads into it, so its content does not survive
// that call.
IsoRecord& ISOREC() {
    static IsoRecord record{};
    return record;
}

void clear_iso_record(int32_t kind) {
    IsoRecord& record = ISOREC();
    // Words that the caller does not set afterwards go out as 0 and not as leftovers of the
    // previous record.
    record.fill(0);
    record[0] = kind;
}

int32_t ISOSEC(int32_t section) {
    // Sections count from 1. Zero is returned for a number out of range and also for a section
    // that has no element yet.
    if (section < 1 || section > kTransferSections) return 0;
    return iso_shared().transferSections[static_cast<std::size_t>(section - 1)];
}

void reset_transfer_section(int32_t section) {
    if (section < 1 || section > kTransferSections) return;
    IsoSharedRecord& shared = iso_shared();
    // A reference to the slot, so that a newly created element's handle lands directly in the
    // shared record.
    int32_t& handle = shared.transferSections[static_cast<std::size_t>(section - 1)];
    if (handle != 0 && HQEXST(handle)) {
        // An element that still exists is emptied in place and its handle stays valid for whoever
        // holds it.
        HLENIR(handle, 0);
        return;
    }
    handle = 0;
    const int32_t area = shared.area(IsoArea::TransferFile);
    // Without a transfer-file area nothing can be created and the handle stays 0.
    if (area != 0) HCRTEL(area, 0, 0, handle);
}

int32_t pack_key(std::span<const int32_t> key) {
    uint32_t packed = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const uint32_t c = i < key.size() ? static_cast<uint32_t>(key[i]) & 0xffU : uint32_t{' '};
        // The first character goes in the lowest byte and short keys are filled with blanks: "AB"
        // gives 0x20204241. Characters after the fourth are ignored. The unsigned type keeps the
        // shift into the top byte well defined.
        packed |= c << (8 * i);
    }
    return static_cast<int32_t>(packed);
}

int32_t pack_key(std::string_view key) {
    std::array<int32_t, 4> words{' ', ' ', ' ', ' '};
    for (std::size_t i = 0; i < std::min(key.size(), words.size()); ++i) words[i] = static_cast<unsigned char>(key[i]);
    return pack_key(words);
}

int32_t pack_char(int32_t character) {
    const std::array<int32_t, 4> key{character, ' ', ' ', ' '};
    return pack_key(key);
}

void BUFREC(int32_t section) {
    const IsoRecord& record = ISOREC();
    // A negative first word would be read back as the start of a text record and upset the walk
    // through the section, so such a record is not added.
    if (record[0] < 0) return;
    HADDIA(ISOSEC(section), 0, record, kIsoRecordWords);
}

void TXTREC(int32_t kind, std::span<const int32_t> text, int32_t count, int32_t section) {
    // The kind must be negative, since its sign is what tells a text from a fixed-size record.
    if (kind >= 0) return;
    // The count is held between 0 and the words present: a count of 5 with three words stores 3,
    // and a negative one stores an empty text.
    const auto n = static_cast<int32_t>(std::min(text.size(), static_cast<std::size_t>(std::max(count, int32_t{0}))));
    const int32_t element = ISOSEC(section);
    const std::array<int32_t, 2> head{kind, n};
    // Position 0 appends, so the head and the text must follow each other with nothing added to
    // the section in between.
    HADDIA(element, 0, head, 2);
    if (n > 0) HADDIA(element, 0, text, n);
}

void TXTREC(int32_t kind, std::string_view text, int32_t section) {
    std::vector<int32_t> words(text.size());
    // Going through unsigned char keeps characters above 127 from becoming negative words.
    std::transform(text.begin(), text.end(), words.begin(), [](char c) { return static_cast<unsigned char>(c); });
    TXTREC(kind, words, static_cast<int32_t>(words.size()), section);
}

bool flush_transfer_records() {
    std::vector<int32_t>& words = pending_words();
    if (words.empty()) return true;
    const bool written = FHWSEQ(iso_shared().transferToken, words, static_cast<int32_t>(words.size()));
    // The buffer is emptied even when the write failed; the caller learns of the loss from the
    // result alone.
    words.clear();
    return written;
}

bool put_transfer_record(const IsoRecord& record) {
    std::vector<int32_t>& words = pending_words();
    // The buffer is written before the record that would overfill it, which keeps records whole
    // and in order. When that write fails the new record is not taken.
    if (words.size() + kIsoRecordWords > flush_words() && !flush_transfer_records()) return false;
    words.insert(words.end(), record.begin(), record.end());
    return true;
}

void DPLWRT() {
    const int32_t section = ISOSEC(kWholeFileSection);
    const std::span<int32_t> words = HQIXIR(section);
    // The walk begins after the header records, which have a fixed size whatever their first word
    // holds.
    std::size_t at = kHeaderWords;
    bool found = false;
    while (at < words.size()) {
        // Going record by record, and not searching for the value, keeps a word inside a record
        // from being mistaken for the placeholder.
        if (words[at] >= 0) {
            at += kIsoRecordWords;
            continue;
        }
        if (words[at] == kDetailPlotPlaceholder) {
            found = true;
            break;
        }
        at += static_cast<std::size_t>(text_extent(words, at));
    }
    if (!found) return;
    // The offset counts from 0 and element positions from 1. The negative length in the next call
    // takes the whole placeholder record out, its text included.
    const auto placeholder = static_cast<int32_t>(at) + 1;
    HEXTIR(section, placeholder, -text_extent(words, at));

    // The names go in at the placeholder, once for each active table entry.
    std::vector<int32_t> inserted;
    const int32_t names = iso_shared().detailPlotNames;
    const int32_t name_count = names != 0 && HQEXST(names) ? HQLNSA(names) : 0;
    for (const IsoUserPosition& entry : user_positions()) {
        // The full set of names is repeated for each matching entry: two entries and three names
        // make six text records.
        if (entry.words[1] != 1 || entry.words[2] != -kDetailPlotBox) continue;
        for (int32_t s = 1; s <= name_count; ++s) {
            std::array<char, kPlotNameChars> name{};
            int32_t length = 0;
            HGETS1(names, s, name, length);
            const std::string text = "/" + std::string(name.data(), static_cast<std::size_t>(length));
            inserted.push_back(kDetailPlotPlaceholder);
            inserted.push_back(static_cast<int32_t>(text.size()));
            for (char c : text) inserted.push_back(static_cast<unsigned char>(c));
        }
    }
    // With no matching entry or no names, the placeholder is simply gone.
    if (!inserted.empty()) HADDIA(section, placeholder, inserted, static_cast<int32_t>(inserted.size()));
}

// Every early return leaves runStopped at -1, so that word tells a finished file from a stopped
// run.
void TIDYUP() {
    const RoutineTrace<kIsometricExtractionFlag> trace("isolib/TIDYUP");
    IsoSharedRecord& shared = iso_shared();
    const int32_t details = detail_entry_count(shared.detailList[kAddListIndex]);
    const int32_t spools = detail_entry_count(shared.detailList[kSpoolAddListIndex]);
    // A file needs a kept pipe and at least one detail or spool entry. In system mode the run
    // stops without raising the error.
    if (!is_true_word(shared.pipeKept) || (details == 0 && spools == 0)) {
        shared.runStopped = -1;
        if (!is_true_word(shared.systemMode)) ERRFTL(kNoKeptPipe);
        return;
    }
    // The end record is appended first; DPLWRT works at the placeholder's position, so the end
    // record remains last.
    clear_iso_record(kEndRecordKind);
    BUFREC(kWholeFileSection);
    if (!is_true_word(shared.equipmentTrim)) DPLWRT();

    const std::vector<int32_t> name = counted_name(shared.transferFileName.text());
    int32_t token = 0;
    int32_t status = 0;
    FIOPEN(name, kNewFileMode, token, kTransferFileType, status);
    if (status != 0) {
        FLERRM(status);
        shared.runStopped = -1;
        return;
    }
    // The token must be stored before the first record is put, because a flush takes it from the
    // shared record.
    shared.transferToken = token;

    const int32_t section = ISOSEC(kWholeFileSection);
    IsoRecord& record = ISOREC();
    for (int32_t k = 0; k < kHeaderRecords; ++k) {
        // Positions count from 1, so header record k starts at k * kIsoRecordWords + 1. The
        // headers go out as fixed-size records without a look at the sign of their first word.
        HGETIA(section, k * kIsoRecordWords + 1, record, kIsoRecordWords);
        trace_header(record);
        if (!put_transfer_record(record)) {
            fail_write(shared.transferToken);
            return;
        }
    }
    // The view is taken after the end record and the names have gone in, so that last covers them.
    const std::span<const int32_t> words = HQIXIR(section);
    const auto last = static_cast<int32_t>(words.size());
    int32_t index = kHeaderWords + 1;
    while (index <= last) {
        if (words[static_cast<std::size_t>(index - 1)] < 0) {
            // TXTWRT has to move index past the text record, as nothing else in this branch
            // advances the loop.
            if (!TXTWRT(index)) {
                fail_write(shared.transferToken);
                return;
            }
            continue;
        }
        const int32_t available = last - index + 1;
        // A short last record is padded: with 5 words left, those are copied and the rest stays 0.
        // Without the fill, words of the preceding record would show through.
        record.fill(0);
        std::copy_n(words.begin() + index - 1, std::min(available, kIsoRecordWords), record.begin());
        TRACEI(record);
        if (!put_transfer_record(record)) {
            fail_write(shared.transferToken);
            return;
        }
        index += kIsoRecordWords;
    }
    // The last records are usually still in the buffer and have to reach the file before it is
    // switched to closed.
    if (!flush_transfer_records()) {
        fail_write(shared.transferToken);
        return;
    }
    // The switch puts out what the buffer still holds, so it is checked like a write.
    FISWIT(token, kClosedMode, status);
    if (status != 0) {
        fail_write(shared.transferToken);
        return;
    }
    TTYEOL();
}

}  // namespace krv
