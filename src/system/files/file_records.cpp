// Record input and output through tokens: text lines, sequential words and
// direct-access blocks.
#include "system/files/file_records.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "platform/os/files.h"
#include "support/narrow.h"
#include "system/files/file_tokens.h"
#include "system/files/token_modes.h"
#include "system/files/token_table.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

// Text lines go out once this many bytes wait, while byte and word streams fill the whole transfer
// buffer.
constexpr int32_t kLineFlushAt = 511;
constexpr int64_t kDirectTransferAt = 1024;
// The largest block that can be swapped: 16384 bytes, or 4096 words. Larger blocks of swapped
// files are refused with "BSE".
constexpr std::size_t kWorkAreaBytes = 16384;
constexpr int64_t kLockBytesStart = 2147483632;
// The pieces arrays below have os::max_pieces entries and take one per block, so a full run must
// fit in them.
static_assert(kFhMostBlocks <= os::max_pieces);

// The checks every transfer begins with: a valid token of the type, in one of the modes.
bool usable(int32_t token, FileType type, std::initializer_list<AccessMode> modes, std::string_view refused) {
    if (!token_valid(token)) return false;
    // Type is tested before mode, so a token wrong in both reports "FWT".
    if (token_entry(token).type != type) return fh_fail("FWT");
    if (!mode_in(token_entry(token).mode, modes)) return fh_fail(refused);
    return true;
}

bool writable_text_or_words(int32_t token, FileType type) {
    return usable(token, type, {AccessMode::write, AccessMode::append}, "NWA");
}

bool readable_text_or_words(int32_t token, FileType type) { return usable(token, type, {AccessMode::read}, "NRA"); }

// One buffer serves both directions. When reading, the bytes from position up to fill are still to
// be taken; when writing, the first fill bytes wait to go out.
TransferBuffer& buffer_of(int32_t token) { return token_extras(token).buffer; }

// Refills an emptied buffer: the bytes read, 0 at the end, -1 after an error.
int32_t refill(int32_t token) {
    TransferBuffer& buffer = buffer_of(token);
    // Emptied before the read, so an error or the end of the file leaves no old bytes to be taken
    // again. Unread bytes would be lost, hence callers come here only with position at fill.
    buffer.fill = 0;
    buffer.position = 0;
    auto room = std::as_writable_bytes(std::span<char>(buffer.data));
    int32_t n = FHRRAW(token, room, static_cast<int32_t>(room.size()));
    if (n > 0) buffer.fill = n;
    return n;
}

// Copies in pieces up to the flush mark. With flush_at 511 and 500 bytes waiting, 30 new bytes go
// in as 11, a write-out, then 19. The fill must be below flush_at on entry, or the room computed
// is zero or wraps.
bool put_buffered(int32_t token, const char* bytes, std::size_t count, int32_t flush_at) {
    TransferBuffer& buffer = buffer_of(token);
    while (count > 0) {
        std::size_t room = static_cast<std::size_t>(flush_at - buffer.fill);
        std::size_t n = std::min(room, count);
        std::memcpy(buffer.data.data() + buffer.fill, bytes, n);
        buffer.fill += static_cast<int32_t>(n);
        bytes += n;
        count -= n;
        // Written out as soon as the mark is reached, not at the next call, which keeps the fill
        // below the mark for the next caller.
        if (buffer.fill >= flush_at && !write_out_buffer(token)) return false;
    }
    return true;
}

// Whether a block lies within the highest usable block, (2147483632 div b)
// div 4, beyond which the lock bytes lie: the same test as 4 b k <= 2147483632,
// without the divisions.
bool usable_block(int32_t block_size, int32_t block) {
    // The 64-bit 4 comes first so that the product is formed in 64 bits. With 512-word blocks,
    // block 1048575 passes and 1048576, at 2147483648 bytes, does not.
    return int64_t{4} * block_size * block <= kLockBytesStart;
}

// Blocks count from 1, so block 1 starts at byte 0 and block 3 of 512 words at 4 * 512 * 2 = 4096.
int64_t block_offset(int32_t block_size, int32_t block) {
    return int64_t{4} * block_size * (static_cast<int64_t>(block) - 1);
}

// FILE-permanence DB files hold every word most significant byte first.
bool words_swapped(const FileTokenEntry& entry) {
    // WORK and NONAME files keep the machine's own word order, and on a big-endian machine nothing
    // needs swapping.
    return entry.permanence == Permanence::file && std::endian::native == std::endian::little;
}

#if defined(__x86_64__)
// Eight words at a time with one byte shuffle, on processors that have AVX2.
[[gnu::target("avx2")]] std::size_t swap_words_avx2(const uint32_t* from, uint32_t* to, std::size_t count) {
    // The shuffle works within each 16-byte half of the register, so the same sixteen indexes are
    // given twice. Indexes 3, 2, 1, 0 turn the bytes 11 22 33 44 into 44 33 22 11.
    const __m256i order = _mm256_setr_epi8(3, 2, 1, 0, 7, 6, 5, 4, 11, 10, 9, 8, 15, 14, 13, 12, 3, 2, 1, 0, 7, 6, 5,
                                           4, 11, 10, 9, 8, 15, 14, 13, 12);
    std::size_t i = 0;
    // Four shuffles a step: a page of 512 words is 16 steps, and the loop's
    // own count and test were a third of the work at one shuffle a step.
    // Each step reads all its words before it writes any, as from and to may
    // be the same words.
    for (; i + 32 <= count; i += 32) {
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + i));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + i + 8));
        const __m256i c = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + i + 16));
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + i + 24));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + i), _mm256_shuffle_epi8(a, order));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + i + 8), _mm256_shuffle_epi8(b, order));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + i + 16), _mm256_shuffle_epi8(c, order));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + i + 24), _mm256_shuffle_epi8(d, order));
    }
    for (; i + 8 <= count; i += 8) {
        const __m256i words = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + i));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + i), _mm256_shuffle_epi8(words, order));
    }
    // The number of words done, a multiple of 8; the caller finishes the rest. For 45 words this
    // is 40.
    return i;
}

bool have_avx2() {
    // The processor is asked once, on the first call, and the answer is kept for the later ones.
    static const bool available = __builtin_cpu_supports("avx2");
    return available;
}
#endif

// Reverses the bytes of each word (from and to may be the same words): every
// page of such a file passes here on each transfer. The compiler's vector
// code for a byte swap needs SSSE3; the swap of bytes in 16-bit lanes and of
// lanes in words below needs only SSE2, which every x86-64 has, and runs
// where AVX2 is missing.
void swap_words(const uint32_t* from, uint32_t* to, std::size_t count) {
    // The count of words done is handed from stage to stage. Of 45 words, AVX2 does 40, the SSE2
    // loop 4 more and the plain loop the last one.
    std::size_t i = 0;
#if defined(__x86_64__)
    if (have_avx2()) i = swap_words_avx2(from, to, count);
#endif
#if defined(__SSE2__)
    for (; i + 4 <= count; i += 4) {
        __m128i words = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
        // Two steps reverse a word: bytes 1 2 3 4 become 2 1 4 3 by the shifts within 16-bit
        // lanes, then 4 3 2 1 when the shuffles exchange neighbouring lanes.
        words = _mm_or_si128(_mm_slli_epi16(words, 8), _mm_srli_epi16(words, 8));
        words = _mm_shufflehi_epi16(_mm_shufflelo_epi16(words, 0xB1), 0xB1);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), words);
    }
#endif
    for (; i < count; ++i) to[i] = __builtin_bswap32(from[i]);
}

// Common path of the byte and word writers: small pieces are gathered in the buffer, large ones
// and those for a pipe go straight to the file.
bool write_bytes(int32_t token, const std::byte* bytes, std::size_t available, int64_t count) {
    if (!writable_text_or_words(token, FileType::sb)) return false;
    // Tested before the cast below, where a negative count would become a huge size.
    if (count < 1) return fh_fail("NPC");
    if (static_cast<std::size_t>(count) > available) return fh_fail("BTS");
    TransferBuffer& buffer = buffer_of(token);
    auto size = static_cast<std::size_t>(count);
    // A few bytes that leave the buffer short of full, the common case of a
    // word stream: put_buffered's copy without its loop.
    if (count < static_cast<int64_t>(kTransferBufferSize) - buffer.fill && !token_extras(token).pipe) {
        std::memcpy(buffer.data.data() + buffer.fill, bytes, size);
        buffer.fill += static_cast<int32_t>(count);
        return true;
    }
    // The bytes already waiting count towards the threshold: with 200 waiting, 824 new ones are
    // enough for a direct write.
    if (count >= kDirectTransferAt - buffer.fill || token_extras(token).pipe) {
        // The waiting bytes precede these in the file, so they must go out before the direct
        // write.
        if (!write_out_buffer(token)) return false;
        // A short write counts as a failure too, not just an error.
        return FHWRAW(token, std::span<const std::byte>(bytes, size), static_cast<int32_t>(count)) == count;
    }
    return put_buffered(token, reinterpret_cast<const char*>(bytes), size, static_cast<int32_t>(kTransferBufferSize));
}

// Common path of the byte and word readers. It either delivers the full count or returns false,
// and after a failure the bytes copied so far have been consumed.
bool read_bytes(int32_t token, std::byte* bytes, std::size_t available, int64_t count) {
    if (!readable_text_or_words(token, FileType::sb)) return false;
    if (count < 1) return fh_fail("NPC");
    if (static_cast<std::size_t>(count) > available) return fh_fail("BTS");
    TransferBuffer& buffer = buffer_of(token);
    int64_t unread = buffer.fill - buffer.position;
    // The quick case: everything wanted is already in the buffer, and the file is not touched.
    if (count <= unread) {
        std::memcpy(bytes, buffer.data.data() + buffer.position, static_cast<std::size_t>(count));
        buffer.position += static_cast<int32_t>(count);
        return true;
    }
    int64_t done = 0;
    // Copies what is wanted or what is left in the buffer, whichever is less, and advances both
    // the buffer position and done.
    auto take_buffered = [&](int64_t wanted) {
        int64_t n = std::min<int64_t>(wanted, buffer.fill - buffer.position);
        std::memcpy(bytes + done, buffer.data.data() + buffer.position, static_cast<std::size_t>(n));
        buffer.position += static_cast<int32_t>(n);
        done += n;
    };
    // When less than one buffer is wanted beyond the unread bytes, reading goes through the
    // buffer, so the surplus stays there for the next call. Larger counts are read straight into
    // the caller's bytes.
    if (count < unread + static_cast<int64_t>(kTransferBufferSize)) {
        while (done < count) {
            if (buffer.position >= buffer.fill) {
                int32_t n = refill(token);
                if (n < 0) return false;
                if (n == 0) return fh_fail("EOF");
            }
            take_buffered(count - done);
        }
        return true;
    }
    // The unread bytes come first in the stream. After them the buffer is marked empty, as direct
    // reads move the file on past its contents; fh_give_back then has nothing to step back into.
    take_buffered(unread);
    buffer.fill = 0;
    buffer.position = 0;
    bool pipe = token_extras(token).pipe;
    while (done < count) {
        auto rest = std::span<std::byte>(bytes + done, static_cast<std::size_t>(count - done));
        int32_t n = FHRRAW(token, rest, narrow<int32_t>(rest.size()));
        if (n < 0) return false;
        if (n == 0) return fh_fail("EOF");
        done += n;
        // On a disk file a short read means the end was reached. A pipe may deliver part of the
        // data while more is on its way, so there the loop goes on until a read gives 0.
        if (!pipe && done < count) return fh_fail("EOF");
    }
    return true;
}

// The checks shared by FHQPOS and FHSPOS. The pipe test precedes the mode test, so a pipe gets its
// own message whatever its mode.
bool text_position_usable(int32_t token, std::string_view pipe_refusal) {
    if (!token_valid(token)) return false;
    if (token_entry(token).type != FileType::st) return fh_fail("FWT");
    if (token_extras(token).pipe) return fh_fail(pipe_refusal);
    if (token_entry(token).mode != AccessMode::read) return fh_fail("NRA");
    return true;
}

}  // namespace

// Reads past the transfer buffer, directly from the file or pipe. Returns the bytes read, 0 at the
// end and -1 after an error.
int32_t FHRRAW(int32_t token, std::span<std::byte> bytes, int32_t count) {
    if (!token_valid(token)) return -1;
    // A negative count is taken as 0 and a count beyond the span is cut to it, so the caller's
    // memory is not overrun.
    std::size_t size = std::min(bytes.size(), static_cast<std::size_t>(std::max(count, 0)));
    FileTokenExtras& extras = token_extras(token);
    int64_t n = extras.pipe ? extras.pipe_end.read(bytes.data(), size)
                            : os::read_file(token_entry(token).handle, bytes.data(), size);
    if (n < 0) {
        FHSYSE();
        return -1;
    }
    return static_cast<int32_t>(n);
}

// Writes past the transfer buffer, so bytes still waiting there must be written out first to keep
// their order. The result can be less than count, and the caller has to compare.
int32_t FHWRAW(int32_t token, std::span<const std::byte> bytes, int32_t count) {
    if (!token_valid(token)) return -1;
    std::size_t size = std::min(bytes.size(), static_cast<std::size_t>(std::max(count, 0)));
    FileTokenExtras& extras = token_extras(token);
    // Set before the write, since a write that fails may still have changed the file.
    extras.unflushed = true;
    int64_t n = extras.pipe ? extras.pipe_end.write(bytes.data(), size)
                            : os::write_file(token_entry(token).handle, bytes.data(), size);
    if (n < 0) {
        FHSYSE();
        return -1;
    }
    return static_cast<int32_t>(n);
}

// Writes one line without its trailing blanks; a blank text gives a line that is just the line
// end.
bool FHWLIN(int32_t token, std::string_view text) {
    if (!writable_text_or_words(token, FileType::st)) return false;
    std::string_view line = trim_right(text);
    // The limit applies to the trimmed line without its line end: with a record length of 80, a
    // text of 100 characters passes when the last 20 are blank.
    if (static_cast<int64_t>(line.size()) > token_entry(token).record_length) return fh_fail("RSE");
    constexpr char kLineEnd[] = {'\r', '\n'};
    // The two calls may reach the flush mark at different points, so carriage return and line feed
    // can go out in separate writes.
    if (!put_buffered(token, line.data(), line.size(), kLineFlushAt) ||
        !put_buffered(token, kLineEnd, sizeof kLineEnd, kLineFlushAt)) {
        return false;
    }
    // On a pipe each line is sent at once, so the reader need not wait for the buffer to fill.
    return !token_extras(token).pipe || write_out_buffer(token);
}

namespace {

// One switch for all tokens. Both ways leave the buffer and the results alike, so it can change
// between two lines.
bool lines_by_runs = true;

// The line's bytes taken one at a time: the old way, kept to prove the runs against.
void take_line_bytewise(TransferBuffer& buffer, std::span<char> text, std::size_t& stored, bool& too_long,
                        bool& ended) {
    // Running out of buffer leaves ended false, and FHRLIN refills and calls again with the same
    // stored count to continue the line.
    while (buffer.position < buffer.fill) {
        char c = buffer.data[static_cast<std::size_t>(buffer.position++)];
        if (c == '\n') {
            ended = true;
            return;
        }
        if (c == '\r') continue;
        if (stored < text.size()) {
            text[stored++] = c;
        } else {
            // Characters that do not fit are dropped, but reading goes on to the line feed so that
            // the next call starts at the next line.
            too_long = true;
        }
    }
}

// The same, a run of the buffer at a time up to the next line feed: most
// lines hold no carriage return but the one before their line feed.
void take_line_by_runs(TransferBuffer& buffer, std::span<char> text, std::size_t& stored, bool& too_long,
                       bool& ended) {
    const char* start = buffer.data.data() + buffer.position;
    const auto available = static_cast<std::size_t>(buffer.fill - buffer.position);
    const auto* line_feed = static_cast<const char*>(std::memchr(start, '\n', available));
    const std::size_t run = line_feed != nullptr ? static_cast<std::size_t>(line_feed - start) : available;
    // The line feed is consumed but is not part of the run: "AB", carriage return, line feed gives
    // a run of 3, a position moved by 4 and 2 characters kept.
    buffer.position += static_cast<int32_t>(run + (line_feed != nullptr ? 1 : 0));
    ended = line_feed != nullptr;
    std::size_t kept = run;
    // A carriage return at the end of the run is dropped even without a line feed after it, as the
    // buffer may end between the two.
    if (kept > 0 && start[kept - 1] == '\r') --kept;
    // A carriage return inside the run rules out a single copy. The loop then goes over the bytes
    // one by one and skips each carriage return, the last one included.
    if (std::memchr(start, '\r', kept) != nullptr) {
        for (std::size_t i = 0; i < run; ++i) {
            if (start[i] == '\r') continue;
            if (stored < text.size()) {
                text[stored++] = start[i];
            } else {
                too_long = true;
            }
        }
        return;
    }
    // This cannot wrap, because stored never grows past text.size(). Once the text is full, the
    // room is 0 and nothing more is copied.
    const std::size_t room = text.size() - stored;
    const std::size_t taken = std::min(kept, room);
    std::memcpy(text.data() + stored, start, taken);
    stored += taken;
    if (taken < kept) too_long = true;
}

}  // namespace

void fh_set_lines_by_runs(bool on) { lines_by_runs = on; }

// Reads one line of whatever length, across as many refills as it takes, and keeps what fits in
// text.
bool FHRLIN(int32_t token, std::span<char> text, int32_t& length) {
    if (!readable_text_or_words(token, FileType::st)) return false;
    TransferBuffer& buffer = buffer_of(token);
    std::size_t stored = 0;
    bool consumed = false;  // any byte of this line
    bool too_long = false;
    for (bool ended = false; !ended;) {
        if (buffer.position >= buffer.fill) {
            int32_t n = refill(token);
            if (n < 0) return false;
            if (n == 0) {
                // The end of the file is an error only when no byte of this line was read. A last
                // line without a line feed is returned normally, and "EOF" comes with the next
                // call.
                if (!consumed) return fh_fail("EOF");
                break;
            }
        }
        consumed = true;
        if (lines_by_runs) {
            take_line_by_runs(buffer, text, stored, too_long, ended);
        } else {
            take_line_bytewise(buffer, text, stored, too_long, ended);
        }
    }
    // With the no-blank-pad mark, the characters after the stored ones keep their old contents, so
    // the caller must go by length.
    if (!token_entry(token).marked(mark::no_blank_pad)) std::fill(text.begin() + static_cast<std::ptrdiff_t>(stored), text.end(), ' ');
    // Trailing blanks of the line are not counted: a line of "AB" and two blanks gives length 2,
    // though all four characters are stored.
    length = narrow<int32_t>(trim_right(std::string_view(text.data(), stored)).size());
    // On "RSE" the text and length are still valid for the part that fitted, and the rest of the
    // line has been consumed.
    return too_long ? fh_fail("RSE") : true;
}

bool FHQPOS(int32_t token, int32_t& offset) {
    if (!text_position_usable(token, "MCD:Cannot ask position of a pipe")) return false;
    int64_t position = os::seek(token_entry(token).handle, 0, os::Whence::current);
    if (position < 0) {
        FHSYSE();
        return false;
    }
    const TransferBuffer& buffer = buffer_of(token);
    // The file stands after everything read into the buffer, so the unread bytes are taken off: at
    // file position 1000 with 700 bytes unread, the next line starts at 300.
    position -= buffer.fill - buffer.position;
    // A position beyond the answer's 32 bits is refused, never cut.
    if (!std::in_range<int32_t>(position)) return fh_fail("BTS");
    offset = static_cast<int32_t>(position);
    return true;
}

bool FHSPOS(int32_t token, int32_t offset) {
    if (!text_position_usable(token, "MCD:Cannot reposition a pipe")) return false;
    TransferBuffer& buffer = buffer_of(token);
    // The buffered bytes belong to the old place. Without emptying the buffer, the next line would
    // still come from there.
    buffer.fill = 0;
    buffer.position = 0;
    if (os::seek(token_entry(token).handle, offset, os::Whence::start) < 0) {
        FHSYSE();
        return false;
    }
    return true;
}

bool FHWBUF(int32_t token, std::span<const std::byte> bytes, int32_t count) {
    return write_bytes(token, bytes.data(), bytes.size(), count);
}

bool FHRBUF(int32_t token, std::span<std::byte> bytes, int32_t count) {
    return read_bytes(token, bytes.data(), bytes.size(), count);
}

// Hands over what the buffer holds, refilling at most once, so it may give fewer bytes than asked
// for before the end. The end returns 0 with "EOF", an error -1.
int32_t fh_take_buffered(int32_t token, std::span<std::byte> bytes) {
    if (!readable_text_or_words(token, FileType::sb)) return -1;
    // An empty span also returns 0, but the status is left alone and the file is not read.
    if (bytes.empty()) return 0;
    TransferBuffer& buffer = buffer_of(token);
    if (buffer.position >= buffer.fill) {
        const int32_t n = refill(token);
        if (n < 0) return -1;
        if (n == 0) {
            fh_fail("EOF");
            return 0;
        }
    }
    const auto n = std::min<std::size_t>(static_cast<std::size_t>(buffer.fill - buffer.position), bytes.size());
    std::memcpy(bytes.data(), buffer.data.data() + buffer.position, n);
    buffer.position += static_cast<int32_t>(n);
    return static_cast<int32_t>(n);
}

// Puts back the last n bytes taken by moving the position back: after 100 bytes taken from a fresh
// buffer, giving back 40 leaves position 60.
bool fh_give_back(int32_t token, int32_t n) {
    if (n == 0) return true;
    // Asked quietly: a token closed meanwhile leaves the status as it is.
    if (n < 0 || token < 1 || token > kFileTokenCount || token_entry(token).in_use != 1 ||
        token_entry(token).mode != AccessMode::read) {
        return false;
    }
    TransferBuffer& buffer = buffer_of(token);
    // Only bytes taken since the last refill are still in the buffer; more than that cannot be
    // returned.
    if (n > buffer.position) return false;
    buffer.position -= n;
    return true;
}

bool FHWSEQ(int32_t token, std::span<const int32_t> words, int32_t count) {
    auto bytes = std::as_bytes(words);
    // The byte count is formed in 64 bits: 600 million words are 2400 million bytes, too many for
    // an int32_t. Words go out in the machine's own order, with no swap as for blocks.
    return write_bytes(token, bytes.data(), bytes.size(), int64_t{4} * count);
}

bool FHWSQN(int32_t token, std::span<const int32_t> words, int32_t count) { return FHWSEQ(token, words, count); }

// The span points at the parameter itself, which lives until the call returns; by then its bytes
// have been copied or written.
bool FHWSQ1(int32_t token, int32_t word) { return FHWSEQ(token, std::span<const int32_t>(&word, 1), 1); }

bool FHRSEQ(int32_t token, std::span<int32_t> words, int32_t count) {
    auto bytes = std::as_writable_bytes(words);
    return read_bytes(token, bytes.data(), bytes.size(), int64_t{4} * count);
}

bool FHRSQN(int32_t token, std::span<int32_t> words, int32_t count) { return FHRSEQ(token, words, count); }

bool FHRSQ1(int32_t token, int32_t& word) { return FHRSEQ(token, std::span<int32_t>(&word, 1), 1); }

// Writes one whole block at its place in the file, directly and without the transfer buffer.
bool FHWREC(int32_t token, int32_t block, std::span<const int32_t> words, int32_t count) {
    if (!usable(token, FileType::db, {AccessMode::modify, AccessMode::qxmodify}, "NWA")) return false;
    FileTokenEntry& entry = token_entry(token);
    if (block < 1) return fh_fail("BBN");
    // A block is written whole or not at all, whereas FHRREC also reads just the first words of
    // one.
    if (count != entry.record_length) return fh_fail("BSE");
    if (!usable_block(entry.record_length, block)) return fh_fail("FIF");
    if (static_cast<std::size_t>(count) > words.size()) return fh_fail("BTS");
    FileTokenExtras& extras = token_extras(token);
    // Only the first block written is noted, and only for a FREE file in MODIFY mode. It stays
    // noted until something such as FHFLSH sets it back to 0.
    if (entry.concurrency == Concurrency::free && entry.mode == AccessMode::modify && extras.held_record == 0) {
        extras.held_record = block;
    }
    auto size = static_cast<std::size_t>(count) * 4;
    int64_t offset = block_offset(entry.record_length, block);
    int64_t written;
    extras.unflushed = true;
    if (words_swapped(entry)) {
        if (size > kWorkAreaBytes) return fh_fail("BSE");
        // The swap goes into a separate area because the caller's words are const and must keep
        // their order.
        std::array<uint32_t, kWorkAreaBytes / 4> work;
        swap_words(reinterpret_cast<const uint32_t*>(words.data()), work.data(), static_cast<std::size_t>(count));
        written = os::write_at(entry.handle, work.data(), size, offset);
    } else {
        written = os::write_at(entry.handle, words.data(), size, offset);
    }
    if (written < 0) {
        FHSYSE();
        return false;
    }
    return written == static_cast<int64_t>(size);
}

bool FHRREC(int32_t token, int32_t block, std::span<int32_t> words, int32_t count) {
    if (!token_valid(token)) return false;
    FileTokenEntry& entry = token_entry(token);
    if (entry.type != FileType::db) return fh_fail("FWT");
    if (entry.mode == AccessMode::closed) return fh_fail("NRA");
    if (block < 1) return fh_fail("BBN");
    if (count < 1) return fh_fail("NPC");
    if (count > entry.record_length) return fh_fail("BSE");
    // The same limit gives "FIF" when writing and "EOF" here, as a block beyond it cannot have
    // been written.
    if (!usable_block(entry.record_length, block)) return fh_fail("EOF");
    if (static_cast<std::size_t>(count) > words.size()) return fh_fail("BTS");
    auto size = static_cast<std::size_t>(count) * 4;
    bool swapped = words_swapped(entry);
    if (swapped && size > kWorkAreaBytes) return fh_fail("BSE");
    int64_t n = os::read_at(entry.handle, words.data(), size, block_offset(entry.record_length, block));
    if (n < 0) {
        FHSYSE();
        return false;
    }
    // The words read are the caller's even when the block ends early.
    if (swapped) {
        auto* read_words = reinterpret_cast<uint32_t*>(words.data());
        // Only the words actually read are swapped, in place. The division drops a partial last
        // word: 10 bytes read mean 2 words swapped.
        swap_words(read_words, read_words, static_cast<std::size_t>(n) / 4);
    }
    return n == static_cast<int64_t>(size) || fh_fail("EOF");
}

// Writes a run of consecutive blocks, each from its own place in memory, with a single call to the
// file.
bool fh_write_blocks(int32_t token, int32_t first_block, std::span<const int32_t* const> blocks, int32_t count) {
    if (!usable(token, FileType::db, {AccessMode::modify, AccessMode::qxmodify}, "NWA")) return false;
    FileTokenEntry& entry = token_entry(token);
    if (first_block < 1) return fh_fail("BBN");
    if (count != entry.record_length) return fh_fail("BSE");
    // Formed in 64 bits and compared with INT32_MAX before it is narrowed. Testing the last block
    // is enough, since the offset grows with the block number.
    const auto last_block = static_cast<int64_t>(first_block) + static_cast<int64_t>(blocks.size()) - 1;
    if (blocks.empty() || blocks.size() > kFhMostBlocks || last_block > INT32_MAX ||
        !usable_block(entry.record_length, static_cast<int32_t>(last_block))) {
        return fh_fail("FIF");
    }
    FileTokenExtras& extras = token_extras(token);
    if (entry.concurrency == Concurrency::free && entry.mode == AccessMode::modify && extras.held_record == 0) {
        extras.held_record = first_block;
    }
    const auto words = static_cast<std::size_t>(count);
    const std::size_t size = words * 4;
    const bool swapped = words_swapped(entry);
    if (swapped && size > kWorkAreaBytes) return fh_fail("BSE");
    std::array<os::ConstPiece, os::max_pieces> pieces{};
    if (swapped) {
        std::vector<uint32_t>& area = extras.swap_area;
        // The area belongs to the token and only grows, so later runs of the same size need no
        // allocation. It is resized before the pieces are set, because a resize could move it and
        // leave them pointing at freed memory.
        if (area.size() < words * blocks.size()) area.resize(words * blocks.size());
        for (std::size_t b = 0; b < blocks.size(); ++b) {
            swap_words(reinterpret_cast<const uint32_t*>(blocks[b]), area.data() + b * words, words);
            pieces[b] = {area.data() + b * words, size};
        }
    } else {
        for (std::size_t b = 0; b < blocks.size(); ++b) pieces[b] = {blocks[b], size};
    }
    extras.unflushed = true;
    const int64_t written = os::write_pieces_at(entry.handle, std::span(pieces.data(), blocks.size()),
                                                block_offset(entry.record_length, first_block));
    if (written < 0) {
        FHSYSE();
        return false;
    }
    return written == static_cast<int64_t>(size * blocks.size());
}

// Returns how many whole blocks were read, from the first one on, or -1 with a status. A short run
// is not an error here; FHRRCS turns it into "EOF".
int32_t fh_read_blocks(int32_t token, int32_t first_block, std::span<int32_t* const> blocks, int32_t count) {
    const auto refuse = [](std::string_view status) {
        FHSETS(status);
        return -1;
    };
    if (!token_valid(token)) return -1;
    FileTokenEntry& entry = token_entry(token);
    if (entry.type != FileType::db) return refuse("FWT");
    if (entry.mode == AccessMode::closed) return refuse("NRA");
    if (first_block < 1) return refuse("BBN");
    if (count < 1) return refuse("NPC");
    if (count != entry.record_length) return refuse("BSE");
    if (blocks.empty() || blocks.size() > kFhMostBlocks) return refuse("BTS");
    // Blocks beyond the highest usable one are beyond the end.
    std::size_t wanted = 0;
    // Shortens a run that crosses the limit: with 512-word blocks, four blocks from 1048574 leave
    // wanted at 2. The INT32_MAX test comes first so that the addition in the next one cannot
    // overflow.
    while (wanted < blocks.size() && static_cast<int64_t>(first_block) + static_cast<int64_t>(wanted) <= INT32_MAX &&
           usable_block(entry.record_length, first_block + static_cast<int32_t>(wanted))) {
        ++wanted;
    }
    const auto words = static_cast<std::size_t>(count);
    const std::size_t size = words * 4;
    const bool swapped = words_swapped(entry);
    if (swapped && size > kWorkAreaBytes) return refuse("BSE");
    if (wanted == 0) return 0;
    std::array<os::Piece, os::max_pieces> pieces{};
    for (std::size_t b = 0; b < wanted; ++b) pieces[b] = {blocks[b], size};
    const int64_t n = os::read_pieces_at(entry.handle, std::span(pieces.data(), wanted),
                                         block_offset(entry.record_length, first_block));
    if (n < 0) {
        FHSYSE();
        return -1;
    }
    // A block that was only partly read is not counted or swapped, but its memory may already hold
    // some new bytes, so the caller must use just the blocks reported.
    const auto whole = static_cast<std::size_t>(n) / size;
    if (swapped) {
        for (std::size_t b = 0; b < whole; ++b) {
            auto* read_words = reinterpret_cast<uint32_t*>(blocks[b]);
            swap_words(read_words, read_words, words);
        }
    }
    return static_cast<int32_t>(whole);
}

// The record runs of FHWRCS and FHRRCS: one contiguous buffer cut into runs
// of block-sized pieces for fh_write_blocks and fh_read_blocks.
bool FHWRCS(int32_t token, int32_t block, std::span<const int32_t> words, int32_t count) {
    if (!token_valid(token)) return false;
    const int32_t length = token_entry(token).record_length;
    if (block < 1) return fh_fail("BBN");
    // The test for a length below 1 must stand before the remainder, which would otherwise divide
    // by zero.
    if (count < 1 || length < 1 || count % length != 0) return fh_fail("BSE");
    if (static_cast<std::size_t>(count) > words.size()) return fh_fail("BTS");
    const int32_t blocks = count / length;
    if (int64_t{block} + blocks - 1 > INT32_MAX) return fh_fail("FIF");
    std::array<const int32_t*, kFhMostBlocks> run{};
    for (int32_t done = 0; done < blocks;) {
        const int32_t n = std::min<int32_t>(blocks - done, static_cast<int32_t>(kFhMostBlocks));
        for (int32_t b = 0; b < n; ++b) run[static_cast<std::size_t>(b)] = words.data() + int64_t{done + b} * length;
        // Passing length as the count meets the whole-block rule. Type and mode are checked inside
        // this call, and a failure leaves the earlier runs written.
        if (!fh_write_blocks(token, block + done, std::span(run.data(), static_cast<std::size_t>(n)), length)) {
            return false;
        }
        done += n;
    }
    return true;
}

bool FHRRCS(int32_t token, int32_t block, std::span<int32_t> words, int32_t count, int32_t& blocks_read) {
    // Set first, and kept up to date run by run, so the caller can rely on it even when the result
    // is false.
    blocks_read = 0;
    if (!token_valid(token)) return false;
    const int32_t length = token_entry(token).record_length;
    if (block < 1) return fh_fail("BBN");
    if (count < 1 || length < 1 || count % length != 0) return fh_fail("BSE");
    if (static_cast<std::size_t>(count) > words.size()) return fh_fail("BTS");
    const int32_t blocks = count / length;
    if (int64_t{block} + blocks - 1 > INT32_MAX) return fh_fail("EOF");
    std::array<int32_t*, kFhMostBlocks> run{};
    while (blocks_read < blocks) {
        const int32_t n = std::min<int32_t>(blocks - blocks_read, static_cast<int32_t>(kFhMostBlocks));
        for (int32_t b = 0; b < n; ++b) {
            run[static_cast<std::size_t>(b)] = words.data() + int64_t{blocks_read + b} * length;
        }
        const int32_t got = fh_read_blocks(token, block + blocks_read, std::span(run.data(), static_cast<std::size_t>(n)), length);
        if (got < 0) return false;
        blocks_read += got;
        // A run cut short means the end: of 10 blocks asked for in a file of 7, blocks_read is 7
        // and the result is "EOF".
        if (got < n) return fh_fail("EOF");
    }
    return true;
}

bool FHFLSH(int32_t token) {
    if (!usable(token, FileType::db, {AccessMode::modify, AccessMode::qxmodify}, "NWA")) return false;
    // Cleared before the flush and whatever its result, so the next write in FREE and MODIFY can
    // note a new block.
    token_extras(token).held_record = 0;
    if (os::flush_file(token_entry(token).handle)) {
        // Cleared only after success; a failed flush leaves the token marked as still having data
        // to flush.
        token_extras(token).unflushed = false;
        return true;
    }
    FHSYSE();
    return false;
}

// Open to every mode but closed, unlike FHFLSH, which needs one that may write.
bool FHRFSH(int32_t token) {
    if (!token_valid(token)) return false;
    if (token_entry(token).type != FileType::db) return fh_fail("FWT");
    if (token_entry(token).mode == AccessMode::closed) return fh_fail("NRA");
    return brief_lock_check(token);
}

}  // namespace krv
