#include "system/text/charset/code_pages.h"

#include <algorithm>

#include "system/text/charset/byte_field_writer.h"
#include "system/text/charset/character_set.h"
#include "system/text/charset/code_page_diagnostics.h"
#include "system/text/charset/code_page_tables.h"
#include "system/text/charset/escape_walk.h"
#include "system/text/charset/local_pairs.h"

namespace krv {

using fecs::as_int;
using fecs::Piece;
using fecs::Step;
using fecs::Walker;

CodePageRecord& code_page_state() {
    static CodePageRecord record;
    return record;
}

namespace {

char byte_of(int32_t code) { return static_cast<char>(static_cast<unsigned char>(code & 0xFF)); }

// Internal single-byte code page to local and back (codes 128..255), for the
// language that is set; nullptr for the default language.
const uint8_t* to_local_map() {
    if (UQFSBH()) return code_page_tables::hungarian_to_local;
    if (UQFSBR()) return code_page_tables::russian_to_local;
    return nullptr;
}

const uint8_t* to_internal_map() {
    if (UQFSBH()) return code_page_tables::hungarian_to_internal;
    if (UQFSBR()) return code_page_tables::russian_to_internal;
    return nullptr;
}

// The pair of an escape in the local double-byte code page.
BytePair local_pair(int32_t first, int32_t second) {
    first &= 0xFF;
    second &= 0xFF;
    if (UQFMBJ()) return jis_to_shift_jis(first, second);
    if (UQFMBT()) return {first, second};
    return {first + 128, second + 128};
}

// A local double-byte character as the pair of an escape; false when it has no
// place in one. A pair that would read as the closer " &" never goes in: it
// would end the escape early and turn the rest into garbage. Nor does a pair
// that is no Shift-JIS character (a byte out of its range): its cell or row
// would fall among the control codes, a line end among them. Rows past the
// printable codes (the extension leads) are kept.
bool internal_pair(int32_t lead, int32_t trail, BytePair& pair) {
    auto in_range = [](int32_t b) { return b >= 32 && b <= 126; };
    if (UQFMBJ()) {
        pair = shift_jis_to_jis(lead, trail);
        if (pair.first < 32 || !in_range(pair.second)) return false;
    } else if (UQFMBT()) {
        pair = {lead, trail};
    } else {
        pair = {lead - 128, trail - 128};
        if (!in_range(pair.first) || !in_range(pair.second)) return false;
    }
    return !(pair.first == fecs::kBlank && pair.second == fecs::kAmpersand);
}

// Appends words to an internal text within its capacity, opening and closing
// escapes as characters go in.
class InternalWriter {
public:
    explicit InternalWriter(std::span<int32_t> text) : text_(text) {}

    bool single(int32_t code) {
        if (inside_) {
            if (!fits(2)) return false;
            put(fecs::kBlank, fecs::kAmpersand);
            inside_ = false;
        }
        if (!fits(1)) return false;
        text_[used_++] = code;
        return true;
    }

    // An escape is opened only with room for its first pair and its closer.
    bool pair(BytePair pair) {
        if (!fits(inside_ ? 2 : 6)) return false;
        if (!inside_) put(fecs::kAmpersand, fecs::kTilde);
        inside_ = true;
        put(pair.first, pair.second);
        return true;
    }

    // Closes an escape left open, over the last pair when there is no room.
    int32_t finish() {
        if (inside_) {
            if (!fits(2)) used_ -= 2;
            put(fecs::kBlank, fecs::kAmpersand);
            inside_ = false;
        }
        return as_int(used_);
    }

private:
    bool fits(std::size_t words) const { return used_ + words <= text_.size(); }
    void put(int32_t a, int32_t b) {
        text_[used_++] = a;
        text_[used_++] = b;
    }

    std::span<int32_t> text_;
    std::size_t used_ = 0;
    bool inside_ = false;
};

}  // namespace

int32_t CHMBIL(std::span<const int32_t> text, std::span<char> local) {
    begin_conversion_dump("CHMBIL", kInputInternal, text);
    ByteFieldWriter out(local);
    Walker walker(text, "CHMBIL");
    Step step;
    while (!out.full() && walker.next(step)) {
        if (step.piece == Piece::single) out.put({step.first});
        if (step.piece == Piece::pair) {
            BytePair pair = local_pair(step.first, step.second);
            out.put({pair.first, pair.second});
        }
    }
    const std::string_view written = out.finish();
    end_conversion_dump(kOutputLocal, written);
    return as_int(written.size());
}

int32_t CHSBIL(std::span<int32_t> text, std::span<char> local) {
    begin_conversion_dump("CHSBIL", kInputInternal, text);
    if (const uint8_t* map = to_local_map()) {
        for (int32_t& code : text) {
            if (code >= 128 && code <= 255) code = map[code - 128];
        }
    }
    const std::size_t count = std::min(text.size(), local.size());
    std::transform(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(count), local.begin(), byte_of);
    std::fill(local.begin() + static_cast<std::ptrdiff_t>(count), local.end(), ' ');
    end_conversion_dump(kOutputLocal, std::string_view(local.data(), count));
    return as_int(count);
}

int32_t CHMBLI(std::string_view local, std::span<int32_t> text) {
    begin_conversion_dump("CHMBLI", kInputLocal, local);
    InternalWriter out(text);
    for (std::size_t i = 0; i < local.size();) {
        int32_t byte = static_cast<unsigned char>(local[i]);
        if (byte < 128) {
            if (!out.single(byte)) break;
            ++i;
            continue;
        }
        if (i + 1 == local.size()) break;  // a lead byte without its trail
        int32_t trail = static_cast<unsigned char>(local[i + 1]);
        i += 2;
        BytePair pair;
        if (!internal_pair(byte, trail, pair)) continue;
        if (!out.pair(pair)) break;
    }
    int32_t length = out.finish();
    end_conversion_dump(kOutputInternal, text.first(static_cast<std::size_t>(length)));
    return length;
}

int32_t CHSBLI(std::string_view local, std::span<int32_t> text) {
    begin_conversion_dump("CHSBLI", kInputLocal, local);
    const std::size_t count = std::min(local.size(), text.size());
    const uint8_t* map = to_internal_map();
    for (std::size_t i = 0; i < count; ++i) {
        int32_t code = static_cast<unsigned char>(local[i]);
        text[i] = map != nullptr && code >= 128 ? map[code - 128] : code;
    }
    end_conversion_dump(kOutputInternal, text.first(count));
    return as_int(count);
}

int32_t CHMBIE(std::span<const int32_t> text, std::span<char> field) {
    begin_conversion_dump("CHMBIE", kInputInternal, text);
    ByteFieldWriter out(field);
    Walker walker(text, "CHMBIE");
    Step step;
    while (!out.full() && walker.next(step)) {
        const int32_t first = step.first & 0xFF;
        const int32_t second = step.second & 0xFF;
        if (step.piece == Piece::single) out.put({step.in_escape ? first + 128 : first});
        if (step.piece == Piece::pair) out.put({first + 128, second + 128});
    }
    const std::string_view written = out.finish();
    end_conversion_dump(kOutputLocal, written);
    return as_int(written.size());
}

int32_t CHMBBL(std::string_view text, int32_t capacity, std::span<char> local) {
    const std::size_t count = std::min(text.size(), static_cast<std::size_t>(std::max(capacity, 0)));
    std::vector<int32_t> words(count);
    std::transform(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(count), words.begin(),
                   [](char c) { return static_cast<int32_t>(static_cast<unsigned char>(c)); });
    return CHMBIL(words, local);
}

}  // namespace krv
