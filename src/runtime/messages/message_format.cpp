// Formatting a message: its text from the message file with the # escapes
// replaced by the inserts; and putting it out as text or raising it as an error.
#include <algorithm>
#include <cstring>

#include "language/macro/macro_errors.h"
#include "runtime/messages/message_escapes.h"
#include "runtime/messages/message_file.h"
#include "runtime/messages/mr_message.h"
#include "runtime/output/query_buffer.h"
#include "runtime/output/streams.h"
#include "runtime/trace/mtr_entry.h"

using krv::message_text::Piece;

// Renders a text with the inserts of one message.
class MR_MessageRenderer {
public:
    // The buffer is made the current level for the whole rendering, rather
    // than for each append: nested use of the query buffer stacks its own
    // levels on top and leaves it current again.
    MR_MessageRenderer(const MR_Message& message, int module, int number)
        : message_(message), module_(module), number_(number) {
        buffer_.Restore();
    }

    std::string render(std::string_view text) {
        krv::message_text::Scanner scanner(text);
        Piece piece;
        while (scanner.next(piece)) {
            switch (piece.type) {
                case Piece::Type::plain: buffer_.Append(std::string(piece.text)); break;
                case Piece::Type::hash: buffer_.Append(krv::message_text::kEscape); break;
                case Piece::Type::insert: insert(piece); break;
                case Piece::Type::unknown:
                    mark(piece.letter);
                    krv::report_message_error("Unknown escape character after #", module_, number_);
                    break;
                case Piece::Type::dangling:
                    // Nothing follows to name an insert: the '#' stays as written.
                    buffer_.Append(krv::message_text::kEscape);
                    krv::report_message_error("Unknown escape character after #", module_, number_);
                    break;
            }
        }
        return buffer_.c_str();
    }

private:
    void mark(char letter) {
        buffer_.Append('*');
        buffer_.Append(letter);
        buffer_.Append('*');
    }

    void insert(const Piece& piece) {
        const int slot = counters_.take(piece);
        if (slot == 0) {
            mark(piece.letter);
            krv::report_message_error("Too many inserts", module_, number_);
            return;
        }
        const auto i = static_cast<std::size_t>(slot - 1);  // below 9 but for references
        switch (piece.letter) {
            case 'I': buffer_.Append(static_cast<int>(message_.ints_[i])); break;
            case 'S': buffer_.Append(' ', message_.ints_[i]); break;
            case 'R': {
                const int precision = message_.real_settings_[i][0];
                if (precision == -1) buffer_.Append(message_.reals_[i]);
                else buffer_.Append(message_.reals_[i], precision, true);
                break;
            }
            case 'D': {
                const auto& settings = message_.real_settings_[i];
                if (settings[0] == -1) buffer_.AppendDistance(message_.reals_[i]);
                else buffer_.AppendDistance(message_.reals_[i], settings[0], settings[1], settings[2], true);
                break;
            }
            case 'B': buffer_.AppendBore(message_.reals_[i]); break;
            case 'H': {
                const int code = message_.hashes_[i].Value();
                buffer_.AppendHash(&code, 1);
                break;
            }
            case 'N': buffer_.Append(message_.names_[i]); break;
            case 'T': buffer_.Append(message_.texts_[i] ? *message_.texts_[i] : std::string("Unset")); break;
            case 'F':
            case 'X': {
                const auto found = message_.references_.find(slot);
                if (found == message_.references_.end()) {
                    buffer_.Append(std::string(" MISSING SUBSTITUTION"));
                } else {
                    buffer_.Append(piece.letter == 'F' ? found->second->NameText() : found->second->ReferenceText());
                }
                break;
            }
        }
    }

    const MR_Message& message_;
    int module_;
    int number_;
    krv::message_text::SlotCounters counters_;
    QU_Buffer buffer_;
};

namespace {

// Holds the routine layer's shared message aside while inserts are rendered;
// one made meanwhile is deleted and the held one put back.
class DetachedRoutineMessage {
public:
    DetachedRoutineMessage() : held_(std::move(MR_Message::routine_mess)) {}
    ~DetachedRoutineMessage() { MR_Message::routine_mess = std::move(held_); }
    DetachedRoutineMessage(const DetachedRoutineMessage&) = delete;
    DetachedRoutineMessage& operator=(const DetachedRoutineMessage&) = delete;

private:
    std::unique_ptr<MR_Message> held_;
};

}  // namespace

std::string MR_Message::Format() const { return Format(module_, number_); }

std::string MR_Message::Format(int module, int number) const {
    const MTR_Entry trace(krv::kLibrariesFlag, "MR_Message::Format");
    std::string text;
    if (!krv::find_message_text(module, number, text)) return {};
    const DetachedRoutineMessage detached;
    return MR_MessageRenderer(*this, module, number).render(text);
}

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

void MR_Message::Output(const std::string& stream_name) const {
    RIO_StreamManager* stream = RIO_StreamRegistry::find(stream_name);
    if (stream == nullptr) {
        krv::report_unknown_stream(stream_name);
        return;
    }
    Output(*stream);
}

void MR_Message::Output() const { Output(std::string("REQUESTSTREAM")); }

void MR_Message::OutputError(int column) const {
    error_occured = true;
    if (save_last_error) {
        if (this != &last_error) last_error = *this;
        return;
    }
    if (module_ != 0) {
        krv::ensure_query_area();
        QU_Buffer line;
        line.Append('(');
        line.Append(static_cast<int>(module_));
        line.Append(',');
        line.Append(static_cast<int>(number_));
        line.Append(')');
        if (column != 0) line.MoveOn(column + 1);
        else line.Append(' ');
        line.Append(extraText);
        line.Append(Format());
        krv::ZEKSFT(module_, number_, line.c_str());
    }
    for (const auto& message : embedded_) message->OutputError(0);
}
