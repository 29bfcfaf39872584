// "Save pictures": the pictures of the store written to a picture file.
#include <array>
#include <vector>

#include "graphics/kernel/fonts/kernel_fonts.h"
#include "graphics/kernel/interface/kernel_records.h"
#include "graphics/kernel/interface/kernel_state.h"
#include "graphics/kernel/interface/kernel_tree.h"
#include "graphics/kernel/store/picture_descriptions.h"
#include "graphics/kernel/store/picture_file_layout.h"
#include "graphics/kernel/store/store_class1.h"
#include "graphics/kernel/store/store_common.h"
#include "graphics/kernel/store/store_errors.h"
#include "system/files/file_records.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

// A save puts a header in record 1, then from record 2 on the caller's data words, a font list,
// the segments and directory of each chosen picture, and last a table of contents. The Save object
// carries the next free record through all of this, so a block's place is read from next_record()
// just before the block is written. Directories therefore follow their segments and the contents
// follow the directories. The header is written twice: first with the identification alone, then
// with the places and lengths gathered on the way. A failed step stops the save before that second
// write.
constexpr int32_t kSegmentRelation = 6;
constexpr int32_t kSiblingRelation = 3;

// A save in progress: the file, the next free record and the work elements,
// which go whatever the outcome.
class Save {
public:
    explicit Save(int32_t file) : file_(file) { HCRTEL(kernel_state().area, 0, 0, work_); }
    ~Save() {
        if (HQEXST(work_)) HDLTEL(work_);
    }
    // A copy would hold the same work element, and both destructors would then delete it.
    Save(const Save&) = delete;
    Save& operator=(const Save&) = delete;

    int32_t next_record() const { return record_; }

    // Writes the words of an element as a block; false after a failed write.
    bool block(int32_t element, int32_t first_word, int32_t count) {
        // Nothing is written for an empty element, so the record noted for it is also that of the
        // next block; the stored length of 0 tells them apart.
        if (count == 0) return true;
        return GKFWRR(file_, kPictureFileRecordWords, element, first_word, count, record_) || failed();
    }
    // The same for words held here.
    bool block(const std::vector<int32_t>& words) {
        // One work element serves all the lists held in vectors, so it is emptied before it takes
        // the next one.
        HLENIR(work_, 0);
        if (words.empty()) return true;
        HPUTIA(work_, 1, words, static_cast<int32_t>(words.size()));
        return block(work_, 1, static_cast<int32_t>(words.size()));
    }
    // Goes to record 1 whatever the next free record is, which lets save_all write it again at the
    // end.
    bool header(const PictureFileHeader& header) {
        return FHWREC(file_, 1, header, kPictureFileRecordWords) || failed();
    }

private:
    bool failed() {
        store_error(store_code::kWriteFailed, kKernelFails);
        return false;
    }

    int32_t file_;
    int32_t record_ = 2;
    int32_t work_ = 0;
};

// The tree code of a segment from the element placed before it.
int32_t tree_code(int32_t steps, int32_t relation) { return steps * kTreeStepWeight + relation; }

// Writes the segments of a picture and its directory; the directory's record
// goes to first_record.
bool save_picture(Save& save, int32_t picture, int32_t& first_record) {
    // The first word is a placeholder for the directory's own length, set once the walk is over.
    // Two segments of seven words each give 15; a picture without children still gets a directory
    // of one word.
    std::vector<int32_t> directory{1};
    int32_t segment = 0;
    int32_t steps = 0;
    int32_t relation = kSegmentRelation;
    bool more = kernel_tree_step(picture, kFirstChild, segment);
    while (more) {
        if (HQTYPE(segment) == kSegmentType) {
            std::array<int32_t, 2> name{};
            // Master segments have their two name words in the picture's element, found there by
            // the segment's number; other segments are entered with two zeros.
            if ((element_word(segment, 1) & segment_flag::kMaster) != 0) {
                int32_t position = 0;
                if (!GKRFND(picture, 0, 3, segment, position)) {
                    store_error(store_code::kBrokenTree, kKernelFails);
                    return false;
                }
                name = {element_word(picture, position + 1), element_word(picture, position + 2)};
            }
            const int32_t count = HQLNIR(segment);
            // Must be read before the block is written, since writing moves the next free record
            // on.
            const int32_t record = save.next_record();
            if (!save.block(segment, 1, count)) return false;
            directory.insert(directory.end(), {kDirectoryEntryWords, name[0], name[1], record,
                                               tree_code(steps, relation), kSegmentType, count});
        }
        // Depth first: the first child, else the next sibling, else up.
        int32_t next = 0;
        if (kernel_tree_step(segment, kFirstChild, next)) {
            segment = next;
            steps = 0;
            relation = kSegmentRelation;
            continue;
        }
        steps = 0;
        relation = kSiblingRelation;
        // Climbs until an owner has a next sibling, counting the owners passed for the tree code.
        // Reaching the picture itself ends the walk; an element without an owner on the way means
        // a broken tree and fails the save.
        for (;;) {
            if (kernel_tree_step(segment, kNextSibling, next)) {
                segment = next;
                break;
            }
            int32_t owner = 0;
            if (!kernel_tree_step(segment, kOwner, owner)) {
                store_error(store_code::kBrokenTree, kKernelFails);
                return false;
            }
            if (owner == picture) {
                more = false;
                break;
            }
            segment = owner;
            ++steps;
        }
    }
    directory[0] = static_cast<int32_t>(directory.size());
    first_record = save.next_record();
    return save.block(directory);
}

bool save_all(int32_t file, int32_t data, int32_t data_count) {
    Save save(file);
    PictureFileHeader header{};
    const std::string identification = picture_file_identification();
    // Through unsigned char a byte such as 0xE9 is stored as 233, not as a negative word.
    for (std::size_t i = 0; i < identification.size(); ++i) header[i] = static_cast<unsigned char>(identification[i]);
    // The places in this first header are still 0, and they stay so in the file if a later step
    // fails.
    if (!save.header(header)) return false;

    header[file_header::kHeaderDataRecord - 1] = save.next_record();
    header[file_header::kHeaderDataLength - 1] = data_count;
    if (!save.block(data, 1, data_count)) return false;

    std::vector<int32_t> fonts;
    const int32_t table = font_state().font_table;
    const std::span<const int32_t> records = HQIXIR(table);
    // Four words of each font record are kept; an incomplete record at the end of the table is
    // passed over. With no fonts at all, the two header words for them remain 0.
    for (std::size_t at = 0; at + font_record::kWords <= records.size(); at += font_record::kWords) {
        fonts.insert(fonts.end(), {records[at + font_record::kId], records[at + font_record::kNumber],
                                   records[at + font_record::kExpansion], records[at + font_record::kSkew]});
    }
    if (!fonts.empty()) {
        header[file_header::kFontsRecord - 1] = save.next_record();
        header[file_header::kFontsLength - 1] = static_cast<int32_t>(fonts.size());
        if (!save.block(fonts)) return false;
    }

    std::vector<int32_t> numbers;
    const int32_t held = HQLNIR(data);
    // Words of the data element beyond data_count are the numbers of the pictures to save: with 12
    // words and a data_count of 10, words 11 and 12. Without such words all pictures of the table
    // are taken, stepping by the length in the first word of each record.
    if (held > data_count) {
        for (int32_t i = data_count + 1; i <= held; ++i) numbers.push_back(element_word(data, i));
    } else {
        const std::span<const int32_t> table_words = HQIXIR(picture_store().picture_table);
        for (std::size_t at = 0; at + 2 < table_words.size() && table_words[at] >= 1;
             at += static_cast<std::size_t>(table_words[at])) {
            numbers.push_back(table_words[at + 1]);
        }
    }
    std::vector<int32_t> contents;
    for (const int32_t number : numbers) {
        const int32_t position = picture_record(number);
        // An unknown number fails the whole save instead of being skipped.
        if (position == 0) {
            store_error(store_code::kNoPicture, kKernelFails);
            return false;
        }
        const int32_t picture_table = picture_store().picture_table;
        int32_t first_record = 0;
        if (!save_picture(save, element_word(picture_table, position + 2), first_record)) return false;
        // An entry has seven words: its length word, the picture number, the record of the
        // directory and four words copied from the picture table.
        contents.insert(contents.end(), {kContentsEntryWords, number, first_record});
        for (int32_t i = 3; i <= 6; ++i) contents.push_back(element_word(picture_table, position + i));
    }
    header[file_header::kContentsRecord - 1] = save.next_record();
    header[file_header::kContentsLength - 1] = static_cast<int32_t>(contents.size());
    if (!save.block(contents)) return false;
    // Written last because the record of the contents is known only after all the pictures are
    // out.
    return save.header(header);
}

}  // namespace

void save_pictures(std::span<int32_t> ints) {
    arg(ints, 1) = save_all(arg(ints, 2), arg(ints, 3), arg(ints, 4)) ? 1 : 0;
}

}  // namespace krv
