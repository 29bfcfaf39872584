// Formatting a message: its text from the message file with the # escapes
// replaced by the inserts; and putting it out as text or raising it as an error.
#include <algorithm>
#include <cstring>
#include <span>
#include <string_view>

#include "language/macro/macro_errors.h"
#include "runtime/messages/message_escapes.h"
#include "runtime/messages/message_file.h"
#include "runtime/messages/mr_message.h"
#include "runtime/output/query_append.h"
#include "runtime/output/query_buffer.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_routines.h"
#include "runtime/output/streams.h"
#include "runtime/trace/mtr_entry.h"

using krv::message_text::Piece;

// Renders a text with the inserts of one message into a string. Numbers,
// lengths, blanks and name codes are composed by the query buffer's own
// routines, captured into the string rather than a level of their own.
class MR_MessageRenderer {
public:
    // Keeps a reference to the message, not a copy, so the message must outlive the renderer.
    // Module and number only label the reports; they come from the caller because Format can
    // render a pair other than the message's own.
    MR_MessageRenderer(const MR_Message& message, int module, int number)
        : message_(message), module_(module), number_(number) {}

    // Builds the result in text_ and moves it out at the end, with counters_ also kept in the
    // object, so one renderer serves one text. Errors in an escape are reported and leave a
    // visible mark, but never stop the rendering.
    std::string render(std::string_view text) {
        // Room for the usual inserts: the text is then made in one piece.
        constexpr std::size_t kInsertRoom = 64;
        text_.reserve(text.size() + kInsertRoom);
        krv::message_text::Scanner scanner(text);
        Piece piece;
        while (scanner.next(piece)) {
            switch (piece.type) {
                case Piece::Type::plain: text_ += piece.text; break;
                case Piece::Type::hash: text_ += krv::message_text::kEscape; break;
                case Piece::Type::insert: insert(piece); break;
                case Piece::Type::unknown:
                    // For a letter Q that names no insert the text gets *Q*, so the reader sees
                    // where the escape stood.
                    mark(piece.letter);
                    krv::report_message_error("Unknown escape character after #", module_, number_);
                    break;
                case Piece::Type::dangling:
                    // Nothing follows to name an insert: the '#' stays as written.
                    text_ += krv::message_text::kEscape;
                    krv::report_message_error("Unknown escape character after #", module_, number_);
                    break;
            }
        }
        // text_ is a member, so a plain return would copy it; the move hands over the string.
        return std::move(text_);
    }

private:
    void mark(char letter) {
        text_ += '*';
        text_ += letter;
        text_ += '*';
    }

    void insert(const Piece& piece) {
        // Slots count from 1, and 0 means that none is left for this piece: the letter is then
        // marked as an unknown one is, with a report of its own.
        const int slot = counters_.take(piece);
        if (slot == 0) {
            mark(piece.letter);
            krv::report_message_error("Too many inserts", module_, number_);
            return;
        }
        const auto i = static_cast<std::size_t>(slot - 1);  // below 9 but for references
        switch (piece.letter) {
            case 'N': text_ += message_.names_[i]; break;
            case 'T': text_ += message_.texts_[i] ? std::string_view(*message_.texts_[i]) : "Unset"; break;
            case 'F':
            case 'X': {
                // References are looked up by the slot itself and not by i, so a slot beyond the
                // fixed arrays is harmless here. A missing one shows in the text only, without a
                // report line.
                const auto found = message_.references_.find(slot);
                if (found == message_.references_.end()) {
                    text_ += " MISSING SUBSTITUTION";
                } else {
                    text_ += piece.letter == 'F' ? found->second->NameText() : found->second->ReferenceText();
                }
                break;
            }
            default: compose(piece.letter, i); break;
        }
    }

    // The inserts that QU_Buffer's appends of the same values would write.
    void compose(char letter, std::size_t i) {
        // Must stand before the calls below: as long as it lives, what they append lands in text_.
        // It ends with this function, after which insert and render add to text_ directly again.
        const krv::QueryTextCapture capture(text_);
        const auto real = static_cast<float>(message_.reals_[i]);
        const auto& settings = message_.real_settings_[i];
        switch (letter) {
            case 'I': krv::QADI1(message_.ints_[i]); break;
            case 'S': krv::QADNC(' ', message_.ints_[i]); break;
            // A first setting of -1 stands for no setting and picks the plain form. Otherwise R
            // uses the first setting alone, while D passes on all three.
            case 'R':
                if (settings[0] == -1) krv::QADR1(real);
                else krv::QADRM(real, settings[0]);
                break;
            case 'D':
                if (settings[0] == -1) krv::QADDST(real);
                else krv::QADDSD(real, settings[0], settings[1], settings[2], true);
                break;
            case 'B': krv::QADBOR(real); break;
            case 'H': {
                const int32_t code = message_.hashes_[i].Value();
                krv::QADHSH(std::span(&code, 1), 1);
                break;
            }
        }
    }

    const MR_Message& message_;
    int module_;
    int number_;
    krv::message_text::SlotCounters counters_;
    std::string text_;
};

namespace {

// Holds the routine layer's shared message aside while inserts are rendered;
// one made meanwhile is deleted and the held one put back.
class DetachedRoutineMessage {
public:
    // Moving the pointer leaves routine_mess null but the message itself where it is. That matters
    // when the message being formatted is the shared one, as in MRMESS: the renderer's reference
    // to it stays valid.
    DetachedRoutineMessage() : held_(std::move(MR_Message::routine_mess)) {}
    ~DetachedRoutineMessage() { MR_Message::routine_mess = std::move(held_); }
    DetachedRoutineMessage(const DetachedRoutineMessage&) = delete;
    DetachedRoutineMessage& operator=(const DetachedRoutineMessage&) = delete;

private:
    std::unique_ptr<MR_Message> held_;
};

}  // namespace

std::string MR_Message::Format() const { return Format(module_, number_); }

// Answers an empty string when the text is not found; the look-up has then written any report
// itself. The text is a local copy, so further look-ups during rendering cannot change it,
// whatever they do to the caches.
std::string MR_Message::Format(int module, int number) const {
    const MTR_Entry trace(krv::kLibrariesFlag, "MR_Message::Format");
    std::string text;
    if (!krv::find_message_text(module, number, text)) return {};
    const DetachedRoutineMessage detached;
    return MR_MessageRenderer(*this, module, number).render(text);
}

// A null buffer or a length of 0 or less answers 0 before any look-up. Otherwise the buffer is
// blanked first, so a message not found leaves it all blanks. No terminating null is written, and
// a longer text is cut: 300 characters into a buffer of 256 answer 256.
int MR_Message::Format(char* buffer, int length, int module, int number) const {
    if (buffer == nullptr || length <= 0) return 0;
    std::fill_n(buffer, length, ' ');
    const std::string text = Format(module, number);
    const int copied = std::min(length, static_cast<int>(text.size()));
    std::memcpy(buffer, text.data(), static_cast<std::size_t>(copied));
    return copied;
}

void MR_Message::Output(QU_Buffer& buffer) const { buffer.Append(Format()); }

void MR_Message::Output(QU_Buffer& buffer, int module, int number) const { buffer.Append(Format(module, number)); }

void MR_Message::Output(RIO_StreamManager& stream) const { stream.writeLine(Format()); }

// The stream is sought before formatting: with an unknown name only the name is reported, and the
// message is not looked up.
void MR_Message::Output(const std::string& stream_name) const {
    RIO_StreamManager* stream = RIO_StreamRegistry::find(stream_name);
    if (stream == nullptr) {
        krv::report_unknown_stream(stream_name);
        return;
    }
    Output(*stream);
}

void MR_Message::Output() const { Output(std::string("REQUESTSTREAM")); }

// Raises the message now or, with save_last_error set, only keeps it in last_error. error_occured
// is set first, so it tells of an error in both cases.
void MR_Message::OutputError(int column) const {
    error_occured = true;
    if (save_last_error) {
        // last_error may itself be raised again; it is then left as it is instead of being
        // assigned to itself.
        if (this != &last_error) last_error = *this;
        return;
    }
    // Module 0 gives no line of its own, but the embedded messages below are still raised.
    if (module_ != 0) {
        krv::ensure_query_area();
        QU_Buffer line;
        line.Append('(');
        line.Append(static_cast<int>(module_));
        line.Append(',');
        line.Append(static_cast<int>(number_));
        line.Append(')');
        // Column 10 moves on to 11 before the text; column 0 puts a single blank after the pair,
        // as in "(41,7) ".
        if (column != 0) line.MoveOn(column + 1);
        else line.Append(' ');
        // Text gathered by earlier deferred errors goes in front of this message's own. It is not
        // cleared here; ERROR does that after the call.
        line.Append(extraText);
        line.Append(Format());
        krv::ZEKSFT(module_, number_, line.c_str());
    }
    // Embedded messages follow their parent, each through this same function, so those nested
    // deeper come out too, depth first.
    for (const auto& message : embedded_) message->OutputError(0);
}
