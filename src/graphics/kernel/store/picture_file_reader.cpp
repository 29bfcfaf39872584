// The reading functions of picture files: header data, contents list, fonts
// list, version, and the retrieval of a picture, which takes nothing in until
// the whole picture has been read and checked.
#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <vector>

#include "graphics/kernel/interface/kernel_errors.h"
#include "graphics/kernel/interface/kernel_records.h"
#include "graphics/kernel/interface/kernel_state.h"
#include "graphics/kernel/interface/kernel_tree.h"
#include "graphics/kernel/store/picture_descriptions.h"
#include "graphics/kernel/store/picture_file_layout.h"
#include "graphics/kernel/store/picture_store_helpers.h"
#include "graphics/kernel/store/store_class1.h"
#include "graphics/kernel/store/store_common.h"
#include "graphics/kernel/store/store_errors.h"
#include "system/files/file_records.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

// Serves the reading functions of picture files, chosen by a function code, with arguments and
// results passed through the ints and reals arrays. Each function reads the file header first;
// apart from the version query, they go on only when it passes the checks. Blocks are read into
// temporary elements owned by a ReadElements object, which deletes them when the function ends.
// Retrieval builds the picture and its segments from such elements, links them to the picture
// table once everything has passed, and then releases them from that ownership.
constexpr int32_t kStoredSegmentType = 60;
// GKPFUP refuses elements of types other than these two, so a segment keeps its stored type until
// it has been upgraded and checked.
constexpr int32_t kStoredDirectoryType = 62;

// The elements a reading function makes; those not taken into the store go
// when it ends.
class ReadElements {
public:
    ReadElements() = default;
    ~ReadElements() {
        for (const int32_t element : made_) {
            // An element that is already gone is passed over, so deleting one element may take
            // others with it.
            if (element != 0 && HQEXST(element)) HDLTEL(element);
        }
    }
    // A copy would delete the same elements a second time.
    ReadElements(const ReadElements&) = delete;
    ReadElements& operator=(const ReadElements&) = delete;

    int32_t make(int32_t type) {
        int32_t element = 0;
        HCRTEL(kernel_state().area, 0, 0, element);
        HTYPEL(element, type);
        made_.push_back(element);
        return element;
    }
    // An element taken into the store stays.
    void keep(int32_t element) { std::erase(made_, element); }

private:
    std::vector<int32_t> made_;
};

std::optional<PictureFileHeader> read_header(int32_t file, bool check) {
    PictureFileHeader header{};
    if (!FHRREC(file, 1, header, kPictureFileRecordWords)) {
        store_failed(store_code::kReadFailed);
        return std::nullopt;
    }
    // Without the check, the words of a file that GKPFHD would refuse are handed on as they are,
    // which the version query relies on.
    if (check && (!GKPFHD(identification_of(header)) || !header_blocks_sound(header))) {
        store_failed(store_code::kNotPictureFile);
        return std::nullopt;
    }
    return header;
}

// A block of the file read into a work element; its words, or nothing after error 78.
std::optional<std::vector<int32_t>> read_block(ReadElements& elements, int32_t file, int32_t record, int32_t length) {
    // A block without words is a valid, empty result and touches no file; it differs from the
    // missing result that stands for a failed read.
    if (length <= 0) return std::vector<int32_t>{};
    const int32_t element = elements.make(0);
    if (!GKFRDR(file, kPictureFileRecordWords, record, element, 1, length)) {
        store_failed(store_code::kReadFailed);
        return std::nullopt;
    }
    const std::span<const int32_t> words = HQIXIR(element);
    // The words are copied, so the result does not depend on the work element, which lives until
    // the caller's ReadElements ends.
    return std::vector<int32_t>(words.begin(), words.end());
}

int32_t header_word(const PictureFileHeader& header, int32_t word) {
    return header[static_cast<std::size_t>(word - 1)];
}

// A block that the checked header names by its record and length words.
std::optional<std::vector<int32_t>> header_block(ReadElements& elements, int32_t file, int32_t record_word,
                                                 int32_t length_word) {
    const std::optional<PictureFileHeader> header = read_header(file, true);
    if (!header) return std::nullopt;
    return read_block(elements, file, header_word(*header, record_word), header_word(*header, length_word));
}

void put_result(int32_t element, std::span<const int32_t> words) {
    // Emptied first, so that a shorter result leaves no earlier words behind it; an empty result
    // leaves the element without words.
    HLENIR(element, 0);
    if (!words.empty()) HPUTIA(element, 1, words, static_cast<int32_t>(words.size()));
}

bool header_data(int32_t file, std::span<int32_t> ints) {
    ReadElements elements;
    const auto words = header_block(elements, file, file_header::kHeaderDataRecord, file_header::kHeaderDataLength);
    if (!words) return false;
    const auto length = static_cast<int32_t>(words->size());
    int32_t first = arg(ints, 3);
    int32_t count = arg(ints, 4);
    // A count of 0 asks for the whole block, whatever first word was given.
    if (count == 0) {
        first = 1;
        count = length;
    }
    first = std::max(first, 1);
    // A range that leaves the block is cut rather than refused: with 10 words, first 8 and count 5
    // give words 8 to 10. The inner maximum keeps the upper bound of the clamp from falling below
    // its lower one.
    count = std::clamp(count, 0, std::max(length - first + 1, 0));
    // A first word beyond the end has count 0 by now; its offset is still held at the block's
    // length, because subspan may not start past the end.
    put_result(arg(ints, 5),
               std::span<const int32_t>(*words).subspan(static_cast<std::size_t>(std::min(first - 1, length)),
                                                        static_cast<std::size_t>(count)));
    // Reports the length of the whole block, not the number of words handed out.
    arg(ints, 6) = length;
    return true;
}

bool contents_list(int32_t file, std::span<int32_t> ints) {
    ReadElements elements;
    const auto words = header_block(elements, file, file_header::kContentsRecord, file_header::kContentsLength);
    if (!words) return false;
    const auto entries = static_cast<int32_t>(words->size()) / kContentsEntryWords;
    const int32_t first = std::max(arg(ints, 3), 1);
    // A count of 0 or less means up to the last entry: with 5 entries and first 4 it becomes 2. A
    // first entry beyond the list gives a count below 1, and the loop does not run.
    int32_t count = arg(ints, 4) <= 0 ? entries - first + 1 : std::min(arg(ints, 4), entries - first + 1);
    std::vector<int32_t> numbers;
    for (int32_t e = first; count > 0 && e <= entries; ++e, --count) {
        // The second word of an entry is the picture's number, the same word that retrieve
        // searches by.
        numbers.push_back((*words)[static_cast<std::size_t>((e - 1) * kContentsEntryWords + 1)]);
    }
    put_result(arg(ints, 5), numbers);
    // Counts the entries from the first one asked for to the end of the list, even when fewer were
    // handed out.
    arg(ints, 6) = entries - first + 1;
    return true;
}

bool fonts_list(int32_t file, std::span<int32_t> ints) {
    ReadElements elements;
    const auto words = header_block(elements, file, file_header::kFontsRecord, file_header::kFontsLength);
    if (!words) return false;
    const auto fonts = static_cast<int32_t>(words->size()) / kFontEntryWords;
    const int32_t first = arg(ints, 3);
    int32_t count = arg(ints, 4);
    // The maximum keeps the subtraction from overflowing for a very negative first font, which the
    // next test then refuses.
    if (count == 0) count = fonts - std::max(first, 1) + 1;
    // Unlike the other two lists, a range that does not fit is an error: with 6 fonts, first 5 and
    // count 3 reach 7 and fail. The sum is made in 64 bits because both numbers come from the
    // caller.
    if (first < 1 || count < 0 || int64_t{first} - 1 + count > fonts) return store_failed(store_code::kFontRange);
    put_result(arg(ints, 5),
               std::span<const int32_t>(*words).subspan(static_cast<std::size_t>((first - 1) * kFontEntryWords),
                                                        static_cast<std::size_t>(count * kFontEntryWords)));
    arg(ints, 6) = fonts;
    return true;
}

bool version(int32_t file, std::span<int32_t> ints) {
    const std::optional<PictureFileHeader> header = read_header(file, false);
    if (!header) return false;
    // Takes characters 11 to 15 of the identification, one to a word, which is "PC 05" in a file
    // of the current layout.
    put_result(arg(ints, 3), std::span<const int32_t>(*header).subspan(10, 5));
    return true;
}

// The directory of a picture: its length word, then 7-word entries.
bool directory_sound(std::span<const int32_t> directory) {
    // A directory of just its length word passes and describes a picture without segments.
    if (directory.empty() || (directory.size() - 1) % kDirectoryEntryWords != 0) return false;
    for (std::size_t at = 1; at < directory.size(); at += kDirectoryEntryWords) {
        // An entry holds its length 7, picture number, key, first record, tree code, type and word
        // count. The first record is not tested here; reading the segment fails if it is unusable.
        const int32_t code = directory[at + 4];
        const int32_t count = directory[at + 6];
        if (directory[at] != kDirectoryEntryWords || code < 0 ||
            (code % kTreeStepWeight != kFirstChild && code % kTreeStepWeight != kNextSibling)) {
            return false;
        }
        if (count < 1 || count > kKestroMaxWords || directory[at + 5] != kSegmentType) return false;
    }
    return true;
}

bool retrieve(int32_t file, std::span<int32_t> ints, std::span<float> reals) {
    const std::optional<PictureFileHeader> header = read_header(file, true);
    if (!header) return false;
    ReadElements elements;
    const std::string identification = identification_of(*header);
    const bool older = older_layout(identification);
    // The upgrade names old masters by the picture's number in the file.
    const int32_t header_element = elements.make(0);
    HPUTS1(header_element, 0, identification, kIdentificationLength);
    // GKPFUP expects the identification as text and the number as word 1 of this element, and adds
    // its switch as word 2.
    HPUTI1(header_element, 1, arg(ints, 3));
    if (older) {
        // Called with element 0, GKPFUP just sets the switch. This must come before the directory
        // and segments are passed to it, since without the switch it returns them unchanged.
        GKPFUP(header_element, 0);
        GKERR(store_code::kOlderLayout, kKernelWarning, "CPS");
    }
    const auto contents = read_block(elements, file, header_word(*header, file_header::kContentsRecord),
                                     header_word(*header, file_header::kContentsLength));
    if (!contents) return false;
    std::optional<std::size_t> entry;
    for (std::size_t at = 0; at + kContentsEntryWords <= contents->size(); at += kContentsEntryWords) {
        // The first entry with the number wins if the file lists it twice.
        if ((*contents)[at + 1] == arg(ints, 3)) {
            entry = at;
            break;
        }
    }
    if (!entry) return store_failed(store_code::kNoPicture);
    // Words 4 to 7 of the entry are the bit patterns of four reals. They are handed to the caller
    // here, so they are already set if a later step fails.
    for (int32_t i = 1; i <= 4; ++i)
        arg(reals, i) = std::bit_cast<float>((*contents)[*entry + 2 + static_cast<std::size_t>(i)]);
    const int32_t directory_record = (*contents)[*entry + 2];

    // The directory: its length word first, then all of it.
    std::array<int32_t, kPictureFileRecordWords> first{};
    if (directory_record < 1 || !FHRREC(file, directory_record, first, kPictureFileRecordWords))
        return store_failed(store_code::kReadFailed);
    // Just the length is used from this first record; it tells how many words the full read must
    // fetch, possibly over several records.
    const int32_t directory_length = first[0];
    // An older directory has entries of another size until its upgrade.
    if (directory_length < 1 || (!older && (directory_length - 1) % kDirectoryEntryWords != 0)) {
        return store_failed(store_code::kNotPictureFile);
    }
    const int32_t directory_element = elements.make(kStoredDirectoryType);
    if (!GKFRDR(file, kPictureFileRecordWords, directory_record, directory_element, 1, directory_length)) {
        return store_failed(store_code::kReadFailed);
    }
    if (older && !GKPFUP(header_element, directory_element)) return store_failed(store_code::kUpgradeFailed);
    // Fetched after the upgrade, because GKPFUP replaces the words of the element and makes the
    // directory longer.
    const std::span<const int32_t> held = HQIXIR(directory_element);
    const std::vector<int32_t> directory(held.begin(), held.end());
    if (!directory_sound(directory)) return store_failed(store_code::kNotPictureFile);

    const int32_t picture = elements.make(kPictureType);
    std::vector<int32_t> segments;
    // Tree codes are relative to the segment read just before, so the entries must be taken in
    // file order; the first one starts from the picture itself.
    int32_t previous = picture;
    for (std::size_t at = 1; at < directory.size(); at += kDirectoryEntryWords) {
        const int32_t segment = elements.make(kStoredSegmentType);
        segments.push_back(segment);
        if (!GKFRDR(file, kPictureFileRecordWords, directory[at + 3], segment, 1, directory[at + 6])) {
            return store_failed(store_code::kReadFailed);
        }
        if (older && !GKPFUP(header_element, segment)) return store_failed(store_code::kUpgradeFailed);
        // Checked after the upgrade, because an instance record of the older layout is one word
        // short and would be refused.
        if (!segment_words_sound(HQIXIR(segment))) return store_failed(store_code::kNotPictureFile);
        HTYPEL(segment, directory[at + 5]);
        const int32_t code = directory[at + 4];
        int32_t reference = previous;
        // The code divided by 16 is the number of owners to climb. If B is the first child of A, a
        // code of 16 plus kNextSibling on the entry after B climbs to A and places the new segment
        // beside it.
        for (int32_t step = 0; step < code / kTreeStepWeight; ++step) {
            int32_t owner = 0;
            // The climb stops with an error at the picture, so a huge step count in the file
            // cannot lead out of the picture or keep the loop running.
            if (reference == picture || !kernel_tree_step(reference, kOwner, owner))
                return store_failed(store_code::kClimbTooFar);
            reference = owner;
        }
        const int32_t relation = code % kTreeStepWeight;
        // The picture is the root here, and a segment beside it would not belong to it.
        if (relation == kNextSibling && reference == picture) return store_failed(store_code::kClimbTooFar);
        kernel_tree_insert(segment, reference, relation);
        // A master is also listed in the picture's own words, by the picture number and key from
        // the directory, together with its new element.
        if ((element_word(segment, 1) & segment_flag::kMaster) != 0) {
            const std::array<int32_t, kMasterRecordWords> record{kMasterRecordWords, directory[at + 1],
                                                                 directory[at + 2], segment};
            HPUTIA(picture, HQLNIR(picture) + 1, record, kMasterRecordWords);
        }
        previous = segment;
    }

    // Read and checked whole: the picture joins the store.
    PictureStoreState& s = picture_store();
    std::array<int32_t, kContentsEntryWords> record{};
    std::copy_n(contents->begin() + static_cast<std::ptrdiff_t>(*entry), kContentsEntryWords, record.begin());
    record[0] = kContentsEntryWords;  // whatever the file's entry said of its length
    // The stored entry takes the number the caller chose in place of the one in the file, and the
    // new picture element in place of the directory's record number. The four reals stay as they
    // were read.
    record[1] = arg(ints, 4);
    record[2] = picture;
    kernel_tree_insert(picture, s.picture_table, kLastChild);
    HPUTIA(s.picture_table, HQLNIR(s.picture_table) + 1, record, kContentsEntryWords);
    // From here on the picture and its segments survive the end of the function; the header,
    // contents and directory elements are still deleted.
    elements.keep(picture);
    for (const int32_t segment : segments) elements.keep(segment);
    return true;
}

}  // namespace

void read_picture_file(int32_t function, std::span<int32_t> ints, std::span<float> reals) {
    const int32_t file = arg(ints, 2);
    bool done = false;
    switch (function) {
        case 7:
            done = header_data(file, ints);
            break;
        case 8:
            done = contents_list(file, ints);
            break;
        case 9:
            done = retrieve(file, ints, reals);
            break;
        case 10:
            done = fonts_list(file, ints);
            break;
        case 11:
            done = version(file, ints);
            break;
        default:
            break;
    }
    // Written on every path, so an unknown function code reports 0 just as a failed reading does.
    arg(ints, 1) = done ? 1 : 0;
}

}  // namespace krv
