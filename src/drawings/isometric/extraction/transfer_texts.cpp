/*
 * Turns bores, numbers and attribute texts into the short fields of the transfer records, and cuts
 * or reads back such fields. The counted texts carry their length in word 0, so DECNUM, TXTATT,
 * STRIP and SSTRIP change that word along with the text, while REANUM and CFMTFN fill a
 * blank-padded character buffer and return the length separately. The option record steers the
 * units of NOMBOR, the delimiter of STRIP and the file name of CFMTFN. SSTRIP also reports failure
 * through the shared record, by marking the pipe as failed. The routines keep no state of their
 * own and need no order among themselves.
 */
#include "drawings/isometric/extraction/transfer_texts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "database/dictionary/user_attributes.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/muvo_mrb/counted_text_routines.h"
#include "drawings/isometric/extraction/transfer_file.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/transfer_text/transfer_text.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "model/catalogue/bore_settings.h"
#include "model/catalogue/bore_tables.h"
#include "model/catalogue/unit_settings.h"
#include "module/logical_words.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/numbers/number_text.h"
#include "system/text/terminal_writer.h"

namespace krv {
namespace {

constexpr int32_t kSixteenths = 16;
constexpr int32_t kMillimetreOutput = 2;
// Enough for the longest 32-bit value, -2147483648, sign included.
constexpr std::size_t kDecimalChars = 11;
constexpr int32_t kNoSlashMessage = 248;
// Counted texts of the extraction hold at most this many characters, whatever
// their count word says.
constexpr std::size_t kCountedCapacity = 120;
constexpr std::string_view kDefaultCutFormat = "/%MUVOEXE%/ippformat.txt";

// Bounds the count word by zero, by the words behind it and by the capacity: a count of 200 in a
// span of 81 words gives 80.
std::size_t counted_length(std::span<const int32_t> text) {
    if (text.empty()) return 0;
    const std::size_t room = std::min(text.size() - 1, kCountedCapacity);
    return std::min(static_cast<std::size_t>(std::max(text[0], int32_t{0})), room);
}

// Reads a fixed-width integer field: blanks count as nothing, anything else
// but digits and a leading sign reads as 0.
int32_t read_field(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return 0;
    std::string field(text.substr(first));
    // Blanks are trimmed at both ends only; one between digits is left for TXTTOI to judge.
    field.erase(field.find_last_not_of(' ') + 1);
    int32_t value = 0;
    return TXTTOI(field, value) ? value : 0;
}

}  // namespace

int32_t NOMBOR(float bore) {
    const bool nominal = QNOMBR();
    float b = bore;
    if (nominal) CNOMBO(bore, b, kMillimetreUnit);
    if (ISOOPT().IOPT[41] == kMillimetreOutput) return static_cast<int32_t>(std::lround(b));
    float inches = 0.0F;
    if (nominal) {
        // The inch size is converted from the bore itself, not from the nominal millimetres in b.
        // Dividing a nominal 50 mm would round to 31 sixteenths, where a 2 inch size needs 32.
        CNOMBO(bore, inches, kInchUnit);
    } else {
        inches = b / kMillimetresInAnInch;
    }
    // Without nominal sizes a bore of 50.8 mm is 2 inches and gives 32.
    return static_cast<int32_t>(std::lround(inches * static_cast<float>(kSixteenths)));
}

void DECNUM(int32_t value, std::span<int32_t> text, int32_t& count) {
    std::array<char, kDecimalChars> field{};
    const int32_t used = std::clamp(SYFMTI(value, " ", field), int32_t{0}, static_cast<int32_t>(kDecimalChars));
    count = 0;
    if (text.empty()) return;
    // One word is kept for the count; a number that does not fit loses its last characters, and
    // the count tells how many were stored.
    const auto kept = std::min(static_cast<std::size_t>(used), text.size() - 1);
    for (std::size_t i = 0; i < kept; ++i) text[i + 1] = static_cast<unsigned char>(field[i]);
    count = static_cast<int32_t>(kept);
    text[0] = count;
}

void REANUM(float value, std::span<char> text, int32_t& count) {
    const float size = std::fabs(value);
    // Chosen by magnitude, so a negative value gets the same format as its positive counterpart.
    const std::string_view format = size >= 2147483648.0F ? "G3M" : size >= 10000.0F ? "F0M" : size >= 1.0F ? "F2M" : "F4M";
    std::fill(text.begin(), text.end(), ' ');
    int32_t used = std::clamp(SYFMTR(value, format, text), int32_t{0}, static_cast<int32_t>(text.size()));
    if (format[0] == 'F') {
        std::string_view written(text.data(), static_cast<std::size_t>(used));
        // Zeros are dropped only behind a decimal point, otherwise 12000 would shrink to 12.
        // "2.50" becomes "2.5", and "3.00" loses its point as well and becomes "3". Dropped places
        // turn blank, so the field stays blank-filled.
        if (written.find('.') != std::string_view::npos) {
            while (used > 0 && text[static_cast<std::size_t>(used - 1)] == '0') text[static_cast<std::size_t>(--used)] = ' ';
            if (used > 0 && text[static_cast<std::size_t>(used - 1)] == '.') text[static_cast<std::size_t>(--used)] = ' ';
        }
    }
    count = used;
}

void TXTATT(int32_t attribute, std::string_view uda_name, std::span<int32_t> text, int32_t max_count) {
    if (text.empty()) return;
    // The count word takes one place of the span, so the room is at most one less than its size.
    const int32_t room = std::clamp(max_count, int32_t{0}, static_cast<int32_t>(text.size()) - 1);
    int32_t used = room + 1;
    DGETTX(attribute, text.first(static_cast<std::size_t>(room) + 1), used);
    // The error is noted and cleared at once, so that a failed read leads to the default and is
    // not found by a later check.
    const bool failed = db_last_error() != 0;
    if (failed) db_clear_error();
    if (!failed && text[0] > 0 && used > 0) return;
    // Set before the default is looked up, so each early return below leaves an empty text.
    text[0] = 0;
    std::array<int32_t, 120> name{};
    const auto n = std::min(uda_name.size(), name.size());
    for (std::size_t i = 0; i < n; ++i) name[i] = static_cast<unsigned char>(uda_name[i]);
    int32_t definition_type = 0;
    int32_t key = 0;
    if (n == 0 || !LXNAME(name, static_cast<int32_t>(n), definition_type, key)) return;
    std::array<int32_t, 256> value{};
    auto length = static_cast<int32_t>(value.size());
    int32_t status = 0;
    LXGETT(key, value, length, status);
    if (status != 0) return;
    // The default gets one character less than a read value: with a max_count of 20 and a large
    // enough span, a default of 25 characters is cut to 19. The clamp to 0 covers a room of 0.
    const int32_t kept = std::clamp(std::min(length, room - 1), int32_t{0}, static_cast<int32_t>(value.size()));
    std::copy_n(value.begin(), kept, text.begin() + 1);
    text[0] = kept;
}

void STRIP(std::span<int32_t> text) {
    const IsoOptions& options = ISOOPT();
    const int32_t kind = std::clamp(options.delimiterKind, int32_t{1}, int32_t{5});
    const int32_t delimiter = options.delimiterChars[static_cast<std::size_t>(kind)];
    const std::size_t n = counted_length(text);
    for (std::size_t i = 0; i < n; ++i) {
        if (text[i + 1] == delimiter) {
            // Only the count changes: "ABC-1" cut at "-" gets the count 3 and the later words stay
            // as they are. Without a delimiter the count word is left alone.
            text[0] = static_cast<int32_t>(i);
            return;
        }
    }
}

void SSTRIP(std::span<int32_t> text) {
    const std::size_t n = counted_length(text);
    std::size_t slash = n;
    for (std::size_t i = 0; i < n; ++i) {
        if (text[i + 1] == '/') {
            slash = i;
            break;
        }
    }
    // slash still equals n when none was found. The text is then left unchanged, and the caller
    // learns of it from pipeFailed.
    if (slash == n) {
        MRSNNM(1, text.subspan(text.empty() ? 0 : 1), static_cast<int32_t>(n));
        MSGERR(kNoSlashMessage);
        iso_shared().pipeFailed = kRoutineTrue;
        return;
    }
    // Copying forward within one span works because the target lies before the source. For
    // "12/AB", n is 5 and slash is 2: words 4 and 5 move to 1 and 2, and the count becomes 5 - 2 -
    // 1 = 2. A slash at the end leaves an empty text.
    std::copy(text.begin() + static_cast<std::ptrdiff_t>(slash + 2), text.begin() + static_cast<std::ptrdiff_t>(n + 1),
              text.begin() + 1);
    text[0] = static_cast<int32_t>(n - slash - 1);
}

// Characters after the fourth are ignored, so "12345" reads as 1234; a shorter text is read as far
// as it goes, and an empty one gives 0.
int32_t RDINT4(std::string_view text) { return read_field(text.substr(0, 4)); }
int32_t RDINT1(std::string_view text) { return read_field(text.substr(0, 1)); }

void FILL4(std::span<int32_t, 4> words) { std::fill(words.begin(), words.end(), ' '); }

int32_t LOGDIG(std::span<const int32_t, 7> logicals) {
    int32_t value = 0;
    int32_t digit = 1;
    for (int32_t logical : logicals) {
        // Truth is the lowest bit, so any even word counts as false. With only logicals 0 and 2
        // false the result is 101.
        if ((logical & 1) == 0) value += digit;
        digit *= 10;
    }
    return value;
}

void TRACEI(std::span<int32_t, 14> record) {
    if (trace_flag(kTransferTraceFlag) <= 0) return;
    std::string line;
    if (TRFLIN(record, kCurrentTransferVersion, line)) {
        TTYTRL(line);
        return;
    }
    // When no line can be formed, the kind word alone is shown to identify the record.
    TTYTXT(" ** TRACEI **  Error tracing record ");
    TTYIN1(record[0]);
    TTYEOL();
}

void CFMTFN(std::span<char> text, int32_t& length) {
    const IsoOptions& options = ISOOPT();
    const std::string name = (options.cutPipeFormatSet & 1) != 0 ? options.cutPipeFormatName.text() : std::string(kDefaultCutFormat);
    std::fill(text.begin(), text.end(), ' ');
    const std::size_t kept = std::min(name.size(), text.size());
    std::copy_n(name.begin(), kept, text.begin());
    // A name longer than the buffer is cut, and the length counts the characters kept.
    length = static_cast<int32_t>(kept);
}

}  // namespace krv
