// IO_Channel: appending to a channel's line, ending it into the channel's
// streams, tab stops and the $-code formatter.
#include "runtime/output/io_channel.h"

#include <string>

#include "runtime/output/channels.h"
#include "runtime/output/query_buffer.h"
#include "runtime/output/query_lines.h"
#include "runtime/output/streams.h"
#include "support/narrow.h"
#include "system/text/fixed_text.h"

namespace {

// The answer shares ownership, so a handle made from it keeps the record alive even after the name
// has left the map. The map's std::less<> lets find compare the view without building a string.
std::shared_ptr<krv::ChannelRecord> look_up(std::string_view name) {
    auto& channels = krv::channel_state().channels;
    auto found = channels.find(name);
    return found == channels.end() ? nullptr : found->second;
}

std::string text_of(int32_t count, const int32_t* words) {
    // A null pointer, a zero count or a negative one gives an empty text, which the formatter then
    // inserts as nothing.
    if (words == nullptr || count <= 0) return {};
    return krv::bytes_of_words(std::span<const int32_t>(words, static_cast<std::size_t>(count)));
}

}  // namespace

IO_Channel::IO_Channel(const char* name) : record_(name != nullptr ? look_up(name) : nullptr) {}

IO_Channel::IO_Channel(const std::string& name) : record_(look_up(name)) {}

// For names that come with a length and need no terminator; a null name or a length of zero or
// less gives a handle that holds nothing.
IO_Channel::IO_Channel(const char* name, int32_t length)
    : record_(name != nullptr && length > 0 ? look_up(std::string_view(name, static_cast<std::size_t>(length)))
                                            : nullptr) {}

IO_Channel::IO_Channel(std::shared_ptr<krv::ChannelRecord> record) : record_(std::move(record)) {}

IO_Channel::~IO_Channel() = default;

void IO_Channel::Append(const char* text, int32_t length) {
    if (record_ && text != nullptr && length > 0) record_->line->Append(text, length);
}

void IO_Channel::Append(const std::string& text) {
    if (record_) record_->line->Append(text);
}

void IO_Channel::Append(char character) {
    if (record_) record_->line->Append(character);
}

void IO_Channel::Append(int32_t value) {
    if (record_) record_->line->Append(value);
}

void IO_Channel::Append(int32_t value, int32_t width) {
    if (record_) record_->line->Append(value, width);
}

void IO_Channel::Append(double value, int32_t decimals) {
    // The false selects the buffer's untrimmed form of the number (QADRMX rather than QADRM).
    if (record_) record_->line->Append(value, decimals, false);
}

void IO_Channel::Append(double value, int32_t width, int32_t decimals) {
    // The handle takes width before decimals, the buffer decimals before width, so the two are
    // swapped here. Both are integers, and the compiler would not notice a mix-up.
    if (record_) record_->line->Append(value, decimals, width, false);
}

void IO_Channel::Append(int32_t count, const int32_t* words) {
    // The count goes first on purpose: the buffer's overload with the pointer first appends a list
    // of numbers instead of characters.
    if (record_ && words != nullptr && count > 0) record_->line->Append(count, words);
}

void IO_Channel::Append(const QU_Buffer& buffer) {
    if (record_) record_->line->Append(buffer);
}

// The buffer is told not to clear itself (false), so that every bound stream reads the same text;
// the single Reset at the end empties the line. With no live stream the text is dropped, and an
// empty line still reaches each stream as an empty string.
void IO_Channel::Flush() {
    if (!record_) return;
    // Copies of the bindings: a stream that is deleted meanwhile is skipped.
    if (record_->streams.size() == 1) {
        // The usual channel feeds one stream: held alone, without a list made
        // for every line.
        if (const auto stream = record_->streams.front().lock()) record_->line->Flush(*stream, false);
    } else {
        // These strong references keep the streams alive until all have taken the line. A stream
        // that binds or unbinds on this channel while it writes changes the record's list, not the
        // one walked here.
        std::vector<std::shared_ptr<RIO_StreamManager>> streams;
        streams.reserve(record_->streams.size());
        for (const auto& bound : record_->streams) {
            if (auto stream = bound.lock()) streams.push_back(std::move(stream));
        }
        for (const auto& stream : streams) record_->line->Flush(*stream, false);
    }
    record_->line->Reset();
}

void IO_Channel::FlushLine(std::span<const int32_t> words) {
    if (!record_) return;
    // With several streams, a stream that writes to this channel while it
    // takes the line changes what the next one reads from the channel's
    // buffer: only the buffer itself gives them the same text as before.
    if (words.empty() || record_->streams.size() > 1 || !record_->line->isEmpty()) {
        // Empty words append nothing, and Flush then ends whatever the line already holds. Text
        // composed earlier must come out in front of the words, which is why a line that is not
        // empty takes this way too.
        Append(krv::narrow<int32_t>(words.size()), words.data());
        return Flush();
    }
    // The channel's line would hold these words alone and give them back as
    // one line: they go to the stream as they are, without the round trip
    // through the channel's buffer.
    if (const auto stream = record_->streams.empty() ? nullptr : record_->streams.front().lock()) {
        // The words are taken as one line from 0 over their full count: the two words 72 and 105
        // reach the stream as "Hi".
        stream->writeLine(
            krv::query_line_text(words, krv::QueryLine{.start = 0, .count = krv::narrow<int32_t>(words.size())}));
    }
    // A stream that wrote to this channel meanwhile has its text dropped, as
    // the line's end would have dropped it.
    if (!record_->line->isEmpty()) record_->line->Reset();
}

void IO_Channel::AddStream(std::string_view stream_name) {
    // An unknown name arrives at the pointer overload as null and ends there.
    if (record_) AddStream(RIO_StreamRegistry::find(stream_name));
}

void IO_Channel::RemoveStream(std::string_view stream_name) {
    if (!record_) return;
    if (RIO_StreamManager* stream = RIO_StreamRegistry::find(stream_name)) RemoveStream(stream);
}

void IO_Channel::AddStream(RIO_StreamManager* stream) {
    if (!record_ || stream == nullptr) return;
    std::weak_ptr<RIO_StreamManager> bound = stream->weak_from_this();
    if (bound.expired()) return;  // only registered streams can be bound
    // Removing first keeps a stream from being bound twice and getting each line twice. It also
    // moves a stream bound again to the end: with A and B bound, adding A gives B, A.
    RemoveStream(stream);
    record_->streams.push_back(std::move(bound));
}

void IO_Channel::RemoveStream(const RIO_StreamManager* stream) {
    if (!record_) return;
    auto& streams = record_->streams;
    // Bindings whose stream has been deleted are swept out in the same pass, so the list does not
    // grow with dead entries.
    std::erase_if(streams, [stream](const std::weak_ptr<RIO_StreamManager>& bound) {
        auto held = bound.lock();
        return !held || held.get() == stream;
    });
}

void IO_Channel::SetTab(int32_t column) {
    if (record_) record_->tab_stops.insert(column);
}

void IO_Channel::ClearTabs() {
    if (record_) record_->tab_stops.clear();
}

void IO_Channel::NextTab() {
    if (!record_) return;
    // upper_bound looks for a stop strictly beyond the column: with stops at 10 and 20, column 10
    // moves on to 20. Past the last stop the line stays as it is.
    auto stop = record_->tab_stops.upper_bound(GetColumn());
    if (stop != record_->tab_stops.end()) MoveOn(*stop);
}

void IO_Channel::MoveOn(int32_t column) {
    if (record_) record_->line->MoveOn(column);
}

int32_t IO_Channel::GetColumn() const { return record_ ? record_->line->GetColumn() : 1; }

void IO_Channel::Format(std::string_view message) { FormatWith(message, {}); }

void IO_Channel::Format(std::string_view message, int32_t insert) {
    if (!record_) return;
    // The insert is rendered in a detached buffer of its own, so the number gets the usual
    // formatting without touching this channel's line.
    QU_Buffer rendered;
    rendered.Append(insert);
    // c_str returns a temporary string, which lives until FormatWith has returned; the view into
    // it must not be kept longer.
    FormatWith(message, rendered.c_str());
}

void IO_Channel::Format(std::string_view message, double insert, int32_t decimals) {
    if (!record_) return;
    QU_Buffer rendered;
    rendered.Append(insert, decimals, false);
    FormatWith(message, rendered.c_str());
}

void IO_Channel::Format(std::string_view message, const char* insert, int32_t length) {
    // A missing insert still formats the message: $R and $S then add nothing.
    if (insert == nullptr || length <= 0) return FormatWith(message, {});
    FormatWith(message, std::string_view(insert, static_cast<std::size_t>(length)));
}

void IO_Channel::Format(std::string_view message, int32_t count, const int32_t* words) {
    FormatWith(message, text_of(count, words));
}

// Walks the message once. s marks the start of the text not yet appended and i the character under
// test; each code appends the piece between them, acts, and moves s past itself. "AB  $Nx" appends
// "AB", ends the line and leaves "x" on the next one.
void IO_Channel::FormatWith(std::string_view message, std::string_view insert) {
    if (!record_) return;
    const std::size_t n = message.size();
    auto append = [this](std::string_view piece) {
        if (!piece.empty()) Append(piece.data(), krv::narrow<int32_t>(piece.size()));
    };
    const bool multibyte = krv::output_state().multibyte_conversion;
    std::size_t s = 0;
    std::size_t i = 0;
    // A code needs two characters, so a "$" at the very end is never taken as one and goes out
    // with the remaining text.
    while (i + 1 < n) {
        // The sequence runs to a blank followed by "&", or to the end of the message. s stays
        // where it is, so in "&~AB &$R" the whole "&~AB &" is appended as the piece before the $R.
        if (multibyte && message[i] == '&' && message[i + 1] == '~') {
            // An escape sequence is passed over unread: a "$" in it is no code.
            i += 3;
            while (i + 1 < n && !(message[i - 1] == ' ' && message[i] == '&')) ++i;
        } else if (message[i] == '$') {
            const std::size_t p = i;
            const std::string_view before = message.substr(s, p - s);
            switch (message[p + 1]) {
                case '$':
                    // The piece is taken one character longer to include the first "$": "5$$x"
                    // appends "5$", and the second "$" is skipped.
                    append(message.substr(s, p + 1 - s));
                    break;
                case '/':
                    append(before);
                    Flush();
                    break;
                case 'N':
                case 'n':
                    // Only the piece of the message since the last code is trimmed; blanks that an
                    // insert has already put on the line stay.
                    append(krv::trim_right(before));
                    Flush();
                    break;
                case 'R':
                case 'r':
                    append(before);
                    append(insert);
                    break;
                case 'S':
                case 's':
                    append(before);
                    append(krv::trim_right(insert));
                    break;
                case 'X':
                case 'x':
                    append(krv::trim_right(before));
                    break;
                default:
                    // An unknown code disappears together with its "$": "a$qb" gives "ab".
                    append(before);
                    break;
            }
            // Both land behind the two-character code: i is set one short because the loop's own
            // increment follows.
            s = p + 2;
            i = p + 1;
        }
        ++i;
    }
    // The rest stays on the line unended; a later code or a Flush has to send it.
    if (s < n) append(message.substr(s));
}
