// Primitive output at the current position.
#include "graphics/kernel/store/store_output.h"

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

#include "graphics/kernel/geometry/text_layout.h"
#include "graphics/kernel/interface/kernel_state.h"
#include "graphics/kernel/store/picture_descriptions.h"
#include "graphics/kernel/store/store_common.h"
#include "graphics/kernel/store/store_errors.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

// Builds the record of a primitive and puts it at the current position of the open segment.
// output_primitive checks the call, fills a RecordWords buffer and hands it to insert_at_current,
// which widens the current group and makes the new record the current element. Both use the
// position in picture_store(), where group and element are word offsets, not ordinals.
// insert_at_current relies on its caller to have made sure that a segment and a group are current.
constexpr int32_t kSmallRecord = 64;

// The class of each output function from 61 to 68.
constexpr std::array<int32_t, 8> kFunctionClasses{
    kTextClass,           kMarkerClass,          kPolylineClass,         kPolyconicClass,
    kFilledPolylineClass, kFilledPolyconicClass, kBlankingPolylineClass, kBlankingPolyconicClass};

// The words of a record being made: on the stack when small.
class RecordWords {
public:
    explicit RecordWords(int32_t length) : length_(static_cast<std::size_t>(length)) {
        if (length_ > small_.size()) large_.resize(length_);
    }
    std::span<int32_t> words() {
        // The span points into this object, so it must not outlive it.
        return length_ > small_.size() ? std::span<int32_t>(large_) : std::span<int32_t>(small_.data(), length_);
    }

private:
    std::size_t length_;
    std::array<int32_t, kSmallRecord> small_{};
    std::vector<int32_t> large_;
};

}  // namespace

bool insert_at_current(std::span<const int32_t> record) {
    PictureStoreState& s = picture_store();
    const int32_t segment = s.open_segment;
    const int32_t group = s.header_length + s.current_group;
    const auto length = static_cast<int32_t>(record.size());
    const int32_t group_header = element_word(segment, group);
    const int32_t group_length = record_length(group_header);
    // Checked before a word moves: a refused record leaves the group as it was.
    if (int64_t{group_length} + length > kLongestGroup) {
        store_error(store_code::kTooLong, kKernelInvalid);
        return false;
    }
    // Offsets count from the group header, so 1 is the word right after it. With the current
    // element at 1 and 5 words long, the new record goes to offset 6.
    const int32_t offset = s.current_element == 0
                               ? 1
                               : s.current_element + record_length(element_word(segment, group + s.current_element));
    HEXTIR(segment, group + offset, length);
    // Taken after HEXTIR, so that the span covers the widened element. The group header lies
    // before the gap and keeps its index.
    const std::span<int32_t> words = HQIXIR(segment);
    if (static_cast<int64_t>(words.size()) < int64_t{group} + offset - 1 + length) return false;
    std::copy(record.begin(), record.end(), words.begin() + (group + offset - 1));
    words[static_cast<std::size_t>(group - 1)] = with_length(group_header, group_length + length);
    s.current_element = offset;
    return true;
}

bool output_primitive(int32_t function, std::span<int32_t> ints, std::span<float> reals) {
    PictureStoreState& s = picture_store();
    // With no segment open nothing is stored, but true still sends the primitive to the
    // workstations.
    if (s.open_segment == 0) return true;
    if (s.current_group == 0) {
        store_error(store_code::kNoCurrentGroup, kKernelInvalid);
        return false;
    }
    // GKCPS1 lets only 61 to 68 through, which keeps the index within 0 to 7; function 63 gives
    // index 2, the polyline.
    const int32_t klass = kFunctionClasses[static_cast<std::size_t>(function - 61)];
    const int32_t source = arg(ints, 2);
    const int32_t first = arg(ints, 3);
    const int32_t count = arg(ints, 4);
    const int32_t data_at = klass == kTextClass ? kTextRecordWords : 1;
    // Added in 64 bits, since a count near the int32_t limit would overflow before the length
    // test.
    const int64_t length = int64_t{count} + data_at;
    if (count < 0 || length > kLongestGroup) {
        store_error(store_code::kTooLong, kKernelInvalid);
        return false;
    }
    // A source range the element does not hold is reported by the area layer.
    if (count > 0 && (first < 1 || int64_t{first} - 1 + count > HQLNIR(source))) {
        std::array<int32_t, 1> probe{};
        HGETIA(source, first, probe, 1);
        return false;
    }
    RecordWords record(static_cast<int32_t>(length));
    const std::span<int32_t> words = record.words();
    words[0] = primitive_header(klass, arg(ints, 1), static_cast<int32_t>(length));
    if (count > 0) HGETIA(source, first, words.subspan(static_cast<std::size_t>(data_at)), count);
    if (klass == kTextClass) {
        KernelPlacement placement{};
        for (int32_t i = 1; i <= 6; ++i) placement[static_cast<std::size_t>(i - 1)] = arg(reals, i);
        int32_t code = 0;
        if (!GKTXLY(source, first, count, placement, kernel_state().default_transform, code)) {
            store_error(code, kKernelInvalid);
            return false;
        }
        KernelBox box{};
        // GKTXBX is given no text, so it depends on the GKTXLY call just before it.
        GKTXBX(box);
        for (std::size_t i = 0; i < 4; ++i) words[1 + i] = std::bit_cast<int32_t>(box[i]);
        // The floats are kept as bit patterns, the box in words 1 to 4 and the placement in 5 to
        // 10 after the header; primitive_data reads the placement back from offset 5.
        for (std::size_t i = 0; i < 6; ++i) words[5 + i] = std::bit_cast<int32_t>(placement[i]);
    }
    return insert_at_current(words);
}

}  // namespace krv
