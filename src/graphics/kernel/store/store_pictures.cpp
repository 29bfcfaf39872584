// GKCPS2 class 1: the store opened, pictures defined and deleted, fonts
// added, segment user data and outline groups, and the dispatch of the
// queries and picture files.
#include <algorithm>
#include <array>
#include <bit>
#include <vector>

#include "graphics/kernel/driver/canvas_driver.h"
#include "graphics/kernel/fonts/kernel_fonts.h"
#include "graphics/kernel/geometry/text_layout.h"
#include "graphics/kernel/interface/kernel_records.h"
#include "graphics/kernel/interface/kernel_state.h"
#include "graphics/kernel/interface/kernel_tree.h"
#include "graphics/kernel/interface/workstation_manager.h"
#include "graphics/kernel/store/picture_descriptions.h"
#include "graphics/kernel/store/picture_store_helpers.h"
#include "graphics/kernel/store/store_class1.h"
#include "graphics/kernel/store/store_common.h"
#include "graphics/kernel/store/store_errors.h"
#include "graphics/kernel/store/store_edits.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

// Keeps the table of pictures and carries out the class 1 calls that GKCPS2 dispatches. Each
// picture is an element below the table element and also a seven-word row in the table: row
// length, number, element and four bounds. open_store has to run first, because it creates the
// table that the other picture functions search and extend. Arguments and answers share the ints
// and reals spans, so several functions write results over or behind their inputs.
constexpr int32_t kPictureRecordWords = 7;
constexpr int32_t kMatchWords = 12;

// Resets fonts and text layout before the store. The state is replaced before the HCRTEL calls,
// because these write the new element numbers into it.
void open_store() {
    FontState& fonts = font_state();
    fonts = FontState{};
    text_layout_closed();
    GKDTAB();
    GKWINI();
    PictureStoreState& s = picture_store();
    s = PictureStoreState{};
    const int32_t area = kernel_state().area;
    HCRTEL(area, 0, 0, s.picture_table);
    HTYPEL(s.picture_table, kPictureTableType);
    HCRTEL(area, 0, 0, s.instance_stack);
    HCRTEL(area, 0, 0, s.resume_stack);
}

// The picture is created and linked below the table first, since its row has to hold the element
// number. The row is appended at the end, with the bounds as float bit patterns in its last four
// words.
void define_picture(std::span<int32_t> ints, std::span<float> reals) {
    const PictureStoreState& s = picture_store();
    int32_t picture = 0;
    HCRTEL(kernel_state().area, 0, 0, picture);
    HTYPEL(picture, kPictureType);
    kernel_tree_insert(picture, s.picture_table, kLastChild);
    std::array<int32_t, kPictureRecordWords> record{kPictureRecordWords, arg(ints, 1), picture};
    for (int32_t i = 1; i <= 4; ++i) record[static_cast<std::size_t>(2 + i)] = std::bit_cast<int32_t>(arg(reals, i));
    HPUTIA(s.picture_table, HQLNIR(s.picture_table) + 1, record, kPictureRecordWords);
}

void define_bounds(std::span<int32_t> ints, std::span<float> reals) {
    const int32_t position = picture_record(arg(ints, 1));
    if (position == 0) return;
    for (int32_t i = 1; i <= 4; ++i) {
        // position is the row's first word, so the bounds are at position + 3 to position + 6. For
        // a second row starting at word 8 these are words 11 to 14.
        set_element_word(picture_store().picture_table, position + 2 + i, std::bit_cast<int32_t>(arg(reals, i)));
    }
}

void add_font(std::span<int32_t> ints, std::span<float> reals) {
    const std::array<float, 3> font_reals{arg(reals, 1), arg(reals, 2), arg(reals, 3)};
    // Zeroed at the start, so a value that GKFNLD does not set comes back as 0 in words 6 to 11.
    std::array<int32_t, 2> kinds{};
    std::array<int32_t, 2> per_set{};
    std::array<int32_t, 2> encoding{};
    const bool bound =
        GKFNLD(arg(ints, 2), arg(ints, 3), arg(ints, 4), arg(ints, 5), font_reals, kinds, per_set, encoding);
    arg(ints, 1) = bound ? 1 : 0;
    arg(ints, 6) = kinds[0];
    arg(ints, 7) = kinds[1];
    arg(ints, 8) = per_set[0];
    arg(ints, 9) = per_set[1];
    arg(ints, 10) = encoding[0];
    arg(ints, 11) = encoding[1];
}

void query_font(std::span<int32_t> ints, std::span<float> reals) {
    int32_t value = 0;
    float real = 0.0f;
    const bool answered = GKFNQY(arg(ints, 2), arg(ints, 3), arg(ints, 4), "CPS", arg(ints, 5), value, real);
    arg(ints, 1) = answered ? 1 : 0;
    // Without an answer only word 1 changes; word 6 and the first real keep what the caller had
    // there.
    if (answered) {
        arg(ints, 6) = value;
        arg(reals, 1) = real;
    }
}

void delete_picture(std::span<int32_t> ints) {
    PictureStoreState& s = picture_store();
    const int32_t number = arg(ints, 1);
    // Number 0 stands for all pictures: the table is replaced by an empty one of the same type,
    // and the position is dropped because it may refer to an element that is gone.
    if (number == 0) {
        HDLTEL(s.picture_table);
        HCRTEL(kernel_state().area, 0, 0, s.picture_table);
        HTYPEL(s.picture_table, kPictureTableType);
        s.current_picture = 0;
        close_open_segment();
        return;
    }
    const int32_t position = picture_record(number);
    if (position == 0) return;
    // Read before the row is cut out below, after which later rows move down by seven words and
    // this position no longer names the picture.
    const int32_t picture = element_word(s.picture_table, position + 2);
    // A position inside the deleted picture would name freed elements.
    if (picture == s.current_picture) {
        s.current_picture = 0;
        close_open_segment();
    }
    HDLTEL(picture);
    HEXTIR(s.picture_table, position, -kPictureRecordWords);
}

// Edits the user data block in the segment header: mode 1 deletes, mode 2 overwrites from p on,
// any other mode inserts at p. The block starts with a length word that counts itself, so data
// word p is at block + p. The block length, the header length and the flag have to change
// together, or the groups behind the header would be looked up at wrong words.
bool set_user_data(std::span<int32_t> ints) {
    const int32_t segment = segment_argument(ints, 1);
    if (!is_segment(segment)) {
        store_error(store_code::kNoSegment, kKernelFails);
        return false;
    }
    const int32_t mode = arg(ints, 2);
    const std::span<const int32_t> source_words = HQIXIR(arg(ints, 4));
    // Copied out because the segment is resized before the words are written, and a span into
    // element storage should not be relied on across that.
    const std::vector<int32_t> source(source_words.begin(), source_words.end());
    const auto n = static_cast<int32_t>(source.size());
    const SegmentBlocks blocks = segment_blocks(segment);
    const int32_t c = blocks.user_data == 0 ? 0 : blocks.user_length - 1;
    int32_t p = arg(ints, 3);
    // Zero and negative positions count back from the end: with 5 words held, 0 becomes 6, just
    // behind the last, and -1 becomes 5.
    if (p <= 0) p += c + 1;
    const bool deleting = mode == 1;
    if (deleting && c == 0) return true;
    // Deleting needs a word that exists, while writing may also start one behind the last.
    if (p < 1 || p > (deleting ? c : c + 1)) {
        store_error(store_code::kUserDataPosition, kKernelFails);
        return false;
    }
    int32_t header = element_word(segment, 1);
    if (deleting) {
        // In this mode only the length of the source counts. With 5 words held, p = 4 and n = 10,
        // just 2 words are removed.
        const int32_t removed = std::min(n, c - p + 1);
        if (removed > 0 && removed < c) {
            HEXTIR(segment, blocks.user_data + p, -removed);
            set_element_word(segment, blocks.user_data, blocks.user_length - removed);
            set_element_word(segment, 1, with_length(header, record_length(header) - removed));
        } else {
            // The length word goes together with the data, and the flag is cleared, so the header
            // does not announce a block that is no longer there.
            HEXTIR(segment, blocks.user_data, -blocks.user_length);
            set_element_word(
                segment, 1, with_length(header & ~segment_flag::kUserData, record_length(header) - blocks.user_length));
        }
        follow_header_length(segment);
        return true;
    }
    // With 5 words held, p = 4 and n = 4, overwriting ends at word 7 and adds 2, while inserting
    // makes 9 and adds 4.
    const int32_t grown = mode == 2 ? std::max(c, p - 1 + n) : c + n;
    // The extra 1 is the length word that a first block needs.
    if (grown > kLongestUserData || int64_t{record_length(header)} + (grown - c) + (c == 0 ? 1 : 0) > kLongestGroup) {
        store_error(store_code::kUserDataTooLong, kKernelFails);
        return false;
    }
    int32_t block = blocks.user_data;
    if (block == 0) {
        // The block comes after the header word and the optional blocks of 6 and 4 words, so it
        // starts at word 12 when both are present and at word 2 when neither is.
        block = 2 + (blocks.transform != 0 ? 6 : 0) + (blocks.four_words != 0 ? 4 : 0);
        HADDI1(segment, block, 1);
        header = with_length(header | segment_flag::kUserData, record_length(header) + 1);
    }
    const int32_t added = grown - c;
    if (mode == 2) {
        // Room is made behind the old data only for the part that reaches beyond it.
        if (added > 0) HEXTIR(segment, block + 1 + c, added);
    } else if (n > 0) {
        HEXTIR(segment, block + p, n);
    }
    if (n > 0) HPUTIA(segment, block + p, source, n);
    set_element_word(segment, block, grown + 1);
    // For a new block, header already includes its length word, so only the data words are added
    // here.
    set_element_word(segment, 1, with_length(header, record_length(header) + added));
    follow_header_length(segment);
    return true;
}

void match_entity(std::span<int32_t> ints, std::span<float> reals) {
    std::array<int32_t, kMatchWords> block{};
    // GKPKWK works on a copy, so the caller's words 1 to 12 stay as they were and the four answers
    // go to words 13 to 16.
    for (int32_t i = 1; i <= kMatchWords; ++i) block[static_cast<std::size_t>(i - 1)] = arg(ints, i);
    GKPKWK(block, reals);  // found or not, words 3 to 6 tell
    for (int32_t i = 0; i < 4; ++i) arg(ints, 13 + i) = block[static_cast<std::size_t>(2 + i)];
}

}  // namespace

// A class other than 1 is ignored without an error. Functions 5, 14 and 17 are accepted and do
// nothing, and an unknown number is reported.
void GKCPS2(int32_t klass, int32_t function, std::span<int32_t> ints, std::span<float> reals) {
    if (klass != 1) return;
    switch (function) {
        case 1:
            open_store();
            return;
        case 2:
            define_picture(ints, reals);
            return;
        case 3:
            add_font(ints, reals);
            return;
        case 4:
            define_bounds(ints, reals);
            return;
        case 5:
        case 14:
        case 17:
            return;
        case 6:
            save_pictures(ints);
            return;
        case 7:
        case 8:
        case 9:
        case 10:
        case 11:
            read_picture_file(function, ints, reals);
            return;
        case 12:
            // The result can be dropped, because set_user_data reports its errors itself.
            set_user_data(ints);
            return;
        case 13:
            make_outline_group(ints, reals);
            return;
        case 15:
            match_entity(ints, reals);
            return;
        case 16:
            delete_picture(ints);
            return;
        case 28:
            query_font(ints, reals);
            return;
        default:
            // The cases above come first, so 28 has already gone to query_font and does not reach
            // store_query.
            if (function >= 18 && function <= 29) return store_query(function, ints, reals);
            store_error(store_code::kNoFunction, kKernelFails);
            return;
    }
}

}  // namespace krv
