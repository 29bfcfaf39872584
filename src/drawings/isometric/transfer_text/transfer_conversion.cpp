// The export of a binary transfer file as text and the import of a text
// transfer file of any known version into the current one.
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "drawings/isometric/iso_util/iso_keys.h"
#include "drawings/isometric/transfer_text/transfer_text.h"
#include "runtime/console/console.h"
#include "system/files/file_records.h"
#include "system/files/file_tokens.h"

namespace krv {
namespace {

// Ten header records of 14 words each; TRFHDV takes the header as one span of exactly this length.
constexpr int32_t kHeaderWords = 140;
constexpr int32_t kPlotType = -102;
constexpr int32_t kFontType = -119;
// A text record holds one character in each of words 1 to 13, as word 0 holds the type.
constexpr std::size_t kRecordChars = 13;
constexpr std::size_t kGatheredChars = 256;
constexpr std::size_t kNameChars = 120;

// Lines of the text file one at a time, with one line given back.
class LineReader {
public:
    explicit LineReader(int32_t token) : token_(token) {}
    // A line given back is returned before the file is read again, and is counted again because
    // give_back took it off the count. When FHRLIN delivers nothing the count stays at the last
    // line read.
    bool read(std::string& line) {
        if (held_) {
            line = std::move(*held_);
            held_.reset();
            ++number_;
            return true;
        }
        std::array<char, kTransferLineChars> buffer{};
        int32_t length = 0;
        if (!FHRLIN(token_, buffer, length)) return false;
        line.assign(buffer.data(), static_cast<std::size_t>(std::clamp<int32_t>(length, 0, kTransferLineChars)));
        // Carriage returns become blanks instead of being removed, so that the fixed columns
        // behind them keep their places.
        std::replace(line.begin(), line.end(), '\r', ' ');
        ++number_;
        return true;
    }
    // There is one slot: a second line given back before the next read would replace the first.
    void give_back(std::string line) {
        held_ = std::move(line);
        --number_;
    }
    int32_t number() const { return number_; }

private:
    int32_t token_;
    std::optional<std::string> held_;
    int32_t number_ = 0;
};

// Takes columns 7 to 19 of a data line. A short line is filled up with blanks, so the result has
// 13 characters whatever the length: a line of 9 characters gives 3 of them and ten blanks.
std::string line_characters(std::string_view line) {
    std::string text(kRecordChars, ' ');
    for (std::size_t c = 0; c < kRecordChars; ++c) {
        if (6 + c < line.size()) text[c] = line[6 + c];
    }
    return text;
}

// Writes the records of the import, echoing each as its line when asked.
class RecordWriter {
public:
    RecordWriter(int32_t token, bool echo) : token_(token), echo_(echo) {}
    bool write(TransferRecord record) {
        if (echo_) {
            std::string line;
            // TRFLIN may put blanks into words 10 and 12 of the record it is given, so it works on
            // a copy and the zeros reach the file. A record that cannot be laid out is written
            // without an echo.
            TransferRecord shown = record;
            if (TRFLIN(shown, kCurrentTransferVersion, line)) CONOUT(line);
        }
        return FHWSEQ(token_, record, kTransferRecordWords);
    }
    // A text as records of 13 characters: the first of the type, the rest -1.
    bool text(int32_t type, std::string_view text) {
        // The body runs before the test, so an empty text still gives one blank record. "MUVO
        // TALVERIN" has 13 characters and fills exactly one record; a 14th would start a
        // continuation.
        std::size_t next = 0;
        do {
            TransferRecord record{};
            record[0] = next == 0 ? type : kTransferContinuationType;
            for (std::size_t w = 1; w < kTransferRecordWords; ++w) {
                const char c = next < text.size() ? text[next++] : ' ';
                // The character sits in the low byte under three blanks: 'A' is stored as
                // 0x20202041.
                record[w] = static_cast<int32_t>(0x20202000U | static_cast<unsigned char>(c));
            }
            if (!write(record)) return false;
        } while (next < text.size());
        return true;
    }

private:
    int32_t token_;
    bool echo_;
};

// What the insertions and drops of the import have done so far.
struct FixState {
    // These first two are filled by the scan in TXTTRF before any line is converted; TXTFIX reads
    // them and changes only the other three.
    bool has_plot = false;
    bool has_font = false;
    bool first_data = true;
    bool dropping_continuations = false;
    bool inserted = false;
};

// The banner of the current version, and the plot and font records a file of
// an older version may lack. False when the line is dropped; write_failed is
// set when an inserted record could not be written.
bool TXTFIX(FixState& state, int32_t type, bool banner_only, RecordWriter& out, bool& write_failed) {
    std::string target = " Mk" + std::string(kCurrentTransferVersion);
    if (state.dropping_continuations) {
        if (type == kTransferContinuationType) return false;
        state.dropping_continuations = false;
    }
    if (state.first_data) {
        state.first_data = false;
        // An old banner is replaced: the new one, "MUVO Mk11.3", is written here, and the old line
        // and the -1 lines directly after it are dropped.
        if (type == kTransferBannerType) {
            write_failed = !out.text(kTransferBannerType, "MUVO" + target);
            state.dropping_continuations = true;
            return false;
        }
        // With no banner in the file, one is put in front as two records and the line in hand goes
        // on to the checks below.
        write_failed = !out.text(kTransferBannerType, "MUVO TALVERIN") || !out.text(kTransferContinuationType, target);
        if (write_failed) return false;
    }
    // The first type below -102 sets the place of the insertions: -105 triggers them, while -102
    // itself and positive types do not. The place is used up even when both records are present.
    if (!banner_only && !state.inserted && type < kPlotType) {
        state.inserted = true;
        if (!state.has_plot && !out.text(kPlotType, "/plot")) write_failed = true;
        if (!state.has_font && (!out.text(kFontType, "/%MUVOEXE%/f0") || !out.text(kTransferContinuationType, "100611901"))) {
            write_failed = true;
        }
    }
    return true;
}

// A text record of a 10.2 file and its continuations gathered, a blank put
// before every "$", and cut again into records. The line that ends them is
// given back to the reader.
int32_t TXTFLW(int32_t type, const std::string& first, LineReader& in, RecordWriter& out) {
    std::string text = line_characters(first);
    std::string line;
    bool ended = false;
    while (in.read(line)) {
        int32_t next = 0;
        if (!line_type(line, next)) return transfer_code::line_read;
        if (next != kTransferContinuationType) {
            // The line belongs to the next turn of the loop in TXTTRF, which would otherwise lose
            // it.
            in.give_back(line);
            ended = true;
            break;
        }
        text += line_characters(line);
    }
    if (!ended) return transfer_code::text_end;
    // The length is cut here and again after the blanks are put in, since each "$" makes the text
    // one longer: "A$B" becomes "A $B".
    text.resize(std::min(text.size(), kGatheredChars));
    std::string spaced;
    for (char c : text) {
        if (c == '$') spaced.push_back(' ');
        spaced.push_back(c);
    }
    spaced.resize(std::min(spaced.size(), kGatheredChars));
    // Padding at the end is removed so that it does not become blank continuation records. A text
    // of blanks alone ends up empty and is still written as one record.
    const std::size_t end = spaced.find_last_not_of(' ');
    spaced.resize(end == std::string::npos ? 0 : end + 1);
    return out.text(type, spaced) ? transfer_code::ok : transfer_code::binary_write;
}

}  // namespace

// Each step has its own condition on source and target, so a header is changed only by the steps
// its pair of versions meets. The words are changed in place.
void TRFHDV(std::span<int32_t, 140> header, int32_t source, int32_t target) {
    auto h = [header](int32_t k) -> int32_t& { return header[static_cast<std::size_t>(k - 1)]; };
    if (source < 113 && target >= 113 && h(8) == 11) h(8) = 0;
    if (source < 112 && target >= 112) {
        constexpr std::array<int32_t, 3> kSizes = {245, 210, 280};
        // Values 0, 1 and 2 are places in the table, so 2 becomes 280; any other value is left as
        // it is.
        for (int32_t k : {4, 27}) {
            if (h(k) >= 0 && h(k) <= 2) h(k) = kSizes[static_cast<std::size_t>(h(k))];
        }
        if (h(53) >= 1 && h(53) <= 29) {
            int32_t u = DIGGET(h(53), 1, 1);
            const int32_t d = DIGGET(h(53), 2, 1);
            int32_t k = 0;
            // Splits u into a group k and a place of at most 3 for digits up to 9. With u 8 and d
            // 1 the loop leaves u 2 and k 2, t is 182, and the word becomes 1 + 20 + 100 + 182000
            // = 182121.
            while (u > 3 && k < 2) {
                u -= 3;
                ++k;
            }
            constexpr std::array<int32_t, 4> kT = {0, 154, 182, 210};
            const int32_t t = u >= 0 && u <= 3 ? kT[static_cast<std::size_t>(u)] : 0;
            h(53) = 1 + 10 * k + 100 * d + 1000 * t;
        }
    }
    if (source <= 103 && target >= 112) h(69) = 0;
    if (source >= 112 && target >= 112) h(132) = 1;
}

void TRFTXT(int32_t binary_token, int32_t text_token, int32_t& code) {
    std::string version;
    // TRFVER reads past the header and banner and then switches the file back to its start, which
    // is why the header can be read again below.
    TRFVER(binary_token, version, code);
    if (code != transfer_code::ok) return;
    TransferRecord record{};
    for (int32_t k = 0; k < kTransferHeaderRecords; ++k) {
        if (!FHRSEQ(binary_token, record, kTransferRecordWords)) {
            code = transfer_code::binary_read;
            return;
        }
        if (!FHWLIN(text_token, header_line(record))) {
            code = transfer_code::line_write;
            return;
        }
    }
    std::string line;
    do {
        if (!FHRSEQ(binary_token, record, kTransferRecordWords)) {
            code = transfer_code::binary_read;
            return;
        }
        // The version comes from the file's own banner, so the text keeps that version's layout;
        // no conversion happens on export. The end record is written as a line too before the loop
        // stops.
        if (!TRFLIN(record, version, line)) {
            code = transfer_code::format;
            return;
        }
        if (!FHWLIN(text_token, line)) {
            code = transfer_code::line_write;
            return;
        }
    } while (record[0] != kTransferEndType);
}

// Goes through the text three times: TXTVER for the version, a scan for the plot and font records,
// and the conversion itself. Records written before a failure stay in the binary file.
void TXTTRF(int32_t binary_token, int32_t text_token, bool echo, int32_t& code, int32_t& line_number) {
    line_number = 0;
    std::string version;
    TXTVER(text_token, version, code);
    if (code != transfer_code::ok) return;
    const int32_t source = transfer_version_code(version);
    const bool old = old_transfer_layout(version);

    FixState fix;
    {
        LineReader scan(text_token);
        std::string line;
        for (int32_t k = 0; k < kTransferHeaderRecords; ++k) {
            if (!scan.read(line)) {
                code = transfer_code::text_end;
                return;
            }
        }
        int32_t type = 0;
        // The scan has to reach the end record because a plot or font record may come after the
        // place where a missing one would be inserted. It also finds an unreadable type or a
        // missing end before anything is written.
        do {
            if (!scan.read(line)) {
                code = transfer_code::text_end;
                line_number = scan.number();
                return;
            }
            if (!line_type(line, type)) {
                code = transfer_code::line_read;
                line_number = scan.number();
                return;
            }
            fix.has_plot = fix.has_plot || type == kPlotType;
            fix.has_font = fix.has_font || type == kFontType;
        } while (type != kTransferEndType);
    }
    if (!FHSWIT(text_token, "READ")) {
        code = transfer_code::text_end;
        return;
    }

    LineReader in(text_token);
    RecordWriter out(binary_token, echo);
    auto fail = [&](int32_t c) {
        code = c;
        line_number = in.number();
    };
    std::array<int32_t, kHeaderWords> header{};
    std::string line;
    // The whole header is gathered before it is written, because TRFHDV addresses words across
    // records: word 132 lies in the tenth.
    for (int32_t k = 0; k < kTransferHeaderRecords; ++k) {
        TransferRecord record{};
        if (!in.read(line)) return fail(transfer_code::text_end);
        if (!read_header_line(line, record)) return fail(transfer_code::line_read);
        std::copy(record.begin(), record.end(), header.begin() + k * kTransferRecordWords);
    }
    // These two changes are made for every source version. The indexes count from 0, so they are
    // words 31 and 127 in the counting of TRFHDV.
    if (header[30] == 2) header[30] = 1;
    header[126] = 0;
    TRFHDV(header, source, kCurrentTransferCode);
    for (int32_t k = 0; k < kTransferHeaderRecords; ++k) {
        TransferRecord record{};
        std::copy_n(header.begin() + k * kTransferRecordWords, kTransferRecordWords, record.begin());
        if (!out.write(record)) return fail(transfer_code::binary_write);
    }

    // A file of the current version needs no conversion: it is copied as it
    // stands, so that an export imports unchanged.
    bool fixing = source != kCurrentTransferCode;
    while (true) {
        if (!in.read(line)) return fail(transfer_code::text_end);
        int32_t type = 0;
        if (!line_type(line, type)) return fail(transfer_code::line_read);
        // The first pipe or system ends the insertions; a banner still goes
        // before it when the file has none.
        const bool last_fix = type == -6 || type == -25;
        if (fixing) {
            bool write_failed = false;
            const bool kept = TXTFIX(fix, type, last_fix, out, write_failed);
            if (write_failed) return fail(transfer_code::binary_write);
            // Switched off only after the call, so that the first -6 or -25 line can still get a
            // banner before it.
            if (last_fix) fixing = false;
            if (!kept) continue;
        }
        // Texts are cut anew only once the insertions are over; earlier ones are converted line by
        // line. TXTFLW takes the -1 lines along with their first line and writes the records
        // itself, so nothing is left to do for this line.
        if (source == 102 && !fixing && type < 0 && type != kTransferContinuationType) {
            const int32_t c = TXTFLW(type, line, in, out);
            if (c != transfer_code::ok) return fail(c);
            continue;
        }
        TransferRecord record{};
        if (type == kTransferEndType) {
            record[0] = kTransferEndType;  // the end record is the kind and zeros, whatever the line shows
        } else if (!LINREC(line, type, old ? version : kCurrentTransferVersion, record)) {
            return fail(transfer_code::line_read);
        }
        if (!out.write(record)) return fail(transfer_code::binary_write);
        if (type == kTransferEndType) break;
    }
    code = transfer_code::ok;
    line_number = in.number();
}

// The first two names come from the data records and the third from the block after them, so names
// may be filled while found is false. If the file cannot be switched to reading, they keep their
// former contents.
void TXTCUT(int32_t text_token, std::array<std::string, 3>& names, bool& found) {
    found = false;
    if (!FHSWIT(text_token, "READ")) return;
    for (std::string& name : names) name.clear();
    LineReader in(text_token);
    std::string line;
    for (int32_t k = 0; k < kTransferHeaderRecords; ++k) {
        if (!in.read(line)) return;
    }
    std::string* target = nullptr;
    int32_t type = 0;
    do {
        if (!in.read(line) || !line_type(line, type)) return;
        if (type == -105) {
            target = &names[0];
        } else if (type == -116) {
            // A -1 line leaves the target as it is and so continues the name last started; any
            // other type ends it.
            target = &names[1];
        } else if (type != kTransferContinuationType) {
            target = nullptr;
        }
        if (target != nullptr && target->size() < kNameChars) {
            const std::string chars = line_characters(line);
            // Nine records give 117 characters, so a tenth adds only its first 3.
            target->append(chars.substr(0, kNameChars - target->size()));
        }
    } while (type != kTransferEndType);
    // Reading goes on behind the end record, where the cut-list block stands; its name is on the
    // line after the "IPPCUTP" line.
    while (in.read(line)) {
        if (!line.starts_with("IPPCUTP")) continue;
        if (in.read(line)) names[2] = line.substr(0, kNameChars);
        found = true;
        break;
    }
    for (std::string& name : names) {
        const std::size_t end = name.find_last_not_of(' ');
        name.resize(end == std::string::npos ? 0 : end + 1);
    }
}

}  // namespace krv
