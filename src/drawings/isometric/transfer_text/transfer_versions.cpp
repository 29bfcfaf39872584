// The version of a transfer file, read from its banner: a -5 record naming
// the product line and the -1 records that continue it.
#include <array>

#include "drawings/isometric/transfer_text/transfer_text.h"
#include "system/files/file_records.h"
#include "system/files/file_tokens.h"

namespace krv {
namespace {

constexpr std::size_t kBannerChars = 132;

// Gathers the banner from records given one at a time; done once a record
// ends it.
class BannerReader {
public:
    // False once the banner is complete.
    bool take(int32_t type, std::string_view characters) {
        if (type == kTransferBannerType && !started_) {
            started_ = true;
            if (characters.find("MUVO") == std::string_view::npos && characters.find("VEDAVOZU") == std::string_view::npos) {
                return false;
            }
            append(characters);
            return true;
        }
        if (type == kTransferContinuationType && started_) {
            append(characters);
            return true;
        }
        return false;
    }
    const std::string& banner() const { return banner_; }

private:
    void append(std::string_view characters) {
        // The inner minimum keeps the unsigned subtraction from going below zero. Ten records give
        // 130 characters, so an eleventh adds only 2.
        banner_.append(characters.substr(0, kBannerChars - std::min(kBannerChars, banner_.size())));
    }
    std::string banner_;
    bool started_ = false;
};

std::string record_characters(const TransferRecord& record) {
    std::string text(13, ' ');
    // Only the low byte of a word is its character; the bytes above it are ignored.
    for (std::size_t w = 1; w < kTransferRecordWords; ++w) text[w - 1] = static_cast<char>(record[w] & 0xff);
    return text;
}

}  // namespace

// The header records carry no type and are skipped by count. On success the file is back at its
// start for the caller; an error in the loops leaves it where reading stopped.
void TRFVER(int32_t token, std::string& version, int32_t& code) {
    code = transfer_code::ok;
    TransferRecord record{};
    for (int32_t k = 0; k < kTransferHeaderRecords; ++k) {
        if (!FHRSEQ(token, record, kTransferRecordWords)) {
            code = transfer_code::binary_read;
            return;
        }
    }
    BannerReader reader;
    while (true) {
        if (!FHRSEQ(token, record, kTransferRecordWords)) {
            code = transfer_code::binary_read;
            return;
        }
        std::string line;
        // The line is not used: the call only tests whether a record of negative type can be laid
        // out, and the export stops with a format error if not.
        if (record[0] < 0 && !TRFLIN(record, kCurrentTransferVersion, line)) {
            code = transfer_code::format;
            return;
        }
        if (!reader.take(record[0], record_characters(record))) break;
    }
    version = version_of_banner(reader.banner());
    if (!FHSWIT(token, "READ")) code = transfer_code::binary_read;
}

void TXTVER(int32_t token, std::string& version, int32_t& code) {
    code = transfer_code::ok;
    std::array<char, kTransferLineChars> buffer{};
    int32_t length = 0;
    for (int32_t k = 0; k < kTransferHeaderRecords; ++k) {
        if (!FHRLIN(token, buffer, length)) {
            code = transfer_code::text_end;
            return;
        }
    }
    BannerReader reader;
    while (true) {
        // Characters are taken from fixed columns below whatever the length, so the buffer is
        // blanked first; a short line could otherwise show the end of the one before.
        buffer.fill(' ');
        if (!FHRLIN(token, buffer, length)) {
            code = transfer_code::text_end;
            return;
        }
        // A negative length would turn into a huge size, so it counts as an empty line.
        const std::string_view line(buffer.data(), static_cast<std::size_t>(std::max(length, int32_t{0})));
        int32_t type = 0;
        if (!line_type(line, type)) {
            code = transfer_code::line_read;
            return;
        }
        std::string characters(13, ' ');
        for (std::size_t c = 0; c < 13; ++c) {
            const char ch = buffer[6 + c];
            characters[c] = ch == '\r' ? ' ' : ch;
        }
        if (!reader.take(type, characters)) break;
    }
    version = version_of_banner(reader.banner());
    if (!FHSWIT(token, "READ")) code = transfer_code::text_end;
}

}  // namespace krv
