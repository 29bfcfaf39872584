// Reading the text source: the line syntax, the quoted text with its
// backslash escapes, and the checks that make a bad source fail the build.
#include "message_source.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

#include "runtime/messages/message_escapes.h"
#include "runtime/messages/message_file_layout.h"

namespace msgc {
namespace {

namespace escapes = krv::message_text;
namespace layout = krv::message_file;

// Longer texts are taken for a mistake in the source.
constexpr std::size_t kMaximumText = 1024;

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view skip_blanks(std::string_view text) {
    while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
    return text;
}

std::string quoted(int32_t module, int32_t number) {
    return "(" + std::to_string(module) + ", " + std::to_string(number) + ")";
}

class Reader {
public:
    void line(int number, std::string_view text) {
        line_ = number;
        const std::string_view rest = skip_blanks(text);
        if (rest.empty() || rest.front() == '#') return;
        if (rest.front() == '"') {
            continuation(text, rest);
            return;
        }
        message(rest);
    }

    Source finish() {
        for (const SourceMessage& message : source_.messages) {
            check_length(message);
            check_escapes(message);
        }
        // Errors are found in two passes; a reader wants them in line order.
        std::stable_sort(source_.errors.begin(), source_.errors.end(),
                         [](const SourceError& a, const SourceError& b) { return a.line < b.line; });
        return std::move(source_);
    }

private:
    void error(std::string text) { error_at(line_, std::move(text)); }
    void error_at(int line, std::string text) { source_.errors.push_back({line, std::move(text)}); }

    std::optional<int32_t> number_word(std::string_view& rest, const char* what) {
        rest = skip_blanks(rest);
        int32_t value = 0;
        const auto [end, failure] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
        if (failure != std::errc() || (end != rest.data() + rest.size() && !is_blank(*end) && *end != '"')) {
            error(std::string("expected the ") + what + " as a whole number");
            return std::nullopt;
        }
        rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
        return value;
    }

    // The quoted text at the start of rest; nothing but blanks or a comment may follow.
    std::optional<std::string> quoted_text(std::string_view rest) {
        rest = skip_blanks(rest);
        if (rest.empty() || rest.front() != '"') {
            error("expected the text in double quotes");
            return std::nullopt;
        }
        rest.remove_prefix(1);
        std::string text;
        while (true) {
            if (rest.empty()) {
                error("the text has no closing quote");
                return std::nullopt;
            }
            const char c = rest.front();
            rest.remove_prefix(1);
            if (c == '"') break;
            if (c == '\\') {
                if (rest.empty()) continue;  // reported as the missing quote
                const char escaped = rest.front();
                rest.remove_prefix(1);
                if (escaped == 'n') text.push_back('\n');
                else if (escaped == '"' || escaped == '\\') text.push_back(escaped);
                else {
                    error(std::string("unknown backslash escape \\") + escaped);
                    return std::nullopt;
                }
                continue;
            }
            const auto code = static_cast<unsigned char>(c);
            if (code < 32 || code > 126) {
                error("the text holds a character that is not printable ASCII (code " + std::to_string(code) + ")");
                return std::nullopt;
            }
            text.push_back(c);
        }
        rest = skip_blanks(rest);
        if (!rest.empty() && rest.front() != '#') {
            error("unexpected characters after the closing quote");
            return std::nullopt;
        }
        return text;
    }

    void message(std::string_view rest) {
        last_.reset();
        after_refused_ = true;
        const auto module = number_word(rest, "module number");
        if (!module) return;
        const auto number = number_word(rest, "message number");
        if (!number) return;
        auto text = quoted_text(rest);
        if (!text) return;
        if (!layout::valid_module(*module)) {
            error("module " + std::to_string(*module) + " is outside 1 to " + std::to_string(layout::kModules));
            return;
        }
        if (!layout::valid_number(*number)) {
            error("message number " + std::to_string(*number) + " is outside 1 to " +
                  std::to_string(layout::kMessagesPerModule));
            return;
        }
        const auto [first, fresh] = first_lines_.emplace(std::pair(*module, *number), line_);
        if (!fresh) {
            error("message " + quoted(*module, *number) + " is defined again (first at line " +
                  std::to_string(first->second) + ")");
            return;
        }
        last_ = source_.messages.size();
        after_refused_ = false;
        source_.messages.push_back({*module, *number, std::move(*text), line_});
    }

    void continuation(std::string_view whole, std::string_view rest) {
        if (whole.empty() || !is_blank(whole.front())) {
            error("a text that continues a message must be indented");
            return;
        }
        auto text = quoted_text(rest);
        if (!text) return;
        if (!last_) {
            // The lines of a refused message add nothing to the report.
            if (!after_refused_) error("a continued text follows no message");
            return;
        }
        source_.messages[*last_].text += *text;
    }

    void check_length(const SourceMessage& message) {
        if (message.text.size() <= kMaximumText) return;
        error_at(message.line, "message " + quoted(message.module, message.number) + " is longer than " +
                                   std::to_string(kMaximumText) + " characters");
    }

    void check_escapes(const SourceMessage& message) {
        escapes::Scanner scanner(message.text);
        escapes::SlotCounters counters;
        escapes::Piece piece;
        const std::string name = "message " + quoted(message.module, message.number);
        while (scanner.next(piece)) {
            switch (piece.type) {
                case escapes::Piece::Type::plain: break;
                case escapes::Piece::Type::hash:
                    if (piece.slot != 0) {
                        error_at(message.line, name + ": #" + std::to_string(piece.slot) +
                                                   "# names a slot for a plain '#' (write ## alone)");
                    }
                    break;
                case escapes::Piece::Type::unknown:
                    error_at(message.line, name + ": unknown insert escape #" + std::string(1, piece.letter));
                    break;
                case escapes::Piece::Type::dangling:
                    error_at(message.line, name + ": the text ends with a lone '#' (write ## for one '#')");
                    break;
                case escapes::Piece::Type::insert:
                    if (counters.take(piece) == 0) {
                        error_at(message.line, name + ": more than " + std::to_string(escapes::kSlots) +
                                                   " inserts of the kind of #" + std::string(1, piece.letter));
                    }
                    break;
            }
        }
    }

    Source source_;
    std::map<std::pair<int32_t, int32_t>, int> first_lines_;
    std::optional<std::size_t> last_;  // the message a continuation line adds to
    bool after_refused_ = false;
    int line_ = 0;
};

}  // namespace

Source read_source(std::istream& in) {
    Reader reader;
    std::string text;
    int number = 0;
    while (std::getline(in, text)) reader.line(++number, text);
    return reader.finish();
}

}  // namespace msgc
