#include "drawings/isometric/cutlist/cut_csv.h"

#include <streambuf>

namespace krv {
namespace {

using Traits = std::char_traits<char>;

// The characters of one line, read from the stream buffer one at a time so
// that no line is held whole; next() answers the line's end as eof.
class LineReader {
public:
    explicit LineReader(std::streambuf& buffer) : buffer_(buffer) {}

    // The next character without taking it; eof at the end of the line.
    int peek() {
        if (ended_) return Traits::eof();
        const int c = buffer_.sgetc();
        if (c == Traits::eof()) {
            ended_ = true;
            atFileEnd_ = true;
        } else if (c == '\n') {
            ended_ = true;
        }
        return ended_ ? Traits::eof() : c;
    }
    int next() {
        const int c = peek();
        if (c != Traits::eof()) {
            buffer_.sbumpc();
            ++count_;
        }
        return c;
    }
    // Takes the line's new line, when there is one.
    void finish() {
        while (next() != Traits::eof()) {
        }
        if (!atFileEnd_) {
            buffer_.sbumpc();
            sawNewLine_ = true;
        }
    }
    std::size_t count() const { return count_; }
    bool sawNewLine() const { return sawNewLine_; }

private:
    std::streambuf& buffer_;
    std::size_t count_ = 0;
    bool ended_ = false;
    bool atFileEnd_ = false;
    bool sawNewLine_ = false;
};

// A quoted field after its opening quote: true when a comma ended it, so
// that another field follows.
bool read_quoted(LineReader& line, std::string& field) {
    for (int c = line.next(); c != Traits::eof(); c = line.next()) {
        if (c == '"') {
            const int after = line.peek();
            if (after == Traits::eof()) return false;
            if (after == ',') {
                line.next();
                return true;
            }
            if (after == '"') line.next();
            field.push_back('"');
        } else if (c == ',' && line.peek() == Traits::eof()) {
            return true;
        } else {
            field.push_back(static_cast<char>(c));
        }
        if (line.count() > kIppLineLimit) return false;
    }
    // Never closed: the field is the rest of the line as read.
    return false;
}

bool read_plain(LineReader& line, std::string& field, int first) {
    for (int c = first; c != Traits::eof(); c = line.next()) {
        if (c == ',') return true;
        if (c == '"' && line.peek() == Traits::eof()) return true;
        field.push_back(static_cast<char>(c));
        if (line.count() > kIppLineLimit) return false;
    }
    return false;
}

}  // namespace

std::istream& ipp_readCsvLine(std::istream& in, std::vector<std::string>& fields, bool clear) {
    if (clear) fields.clear();
    const std::istream::sentry ready(in, true);
    if (!ready) return in;
    std::streambuf* buffer = in.rdbuf();
    if (buffer->sgetc() == Traits::eof()) {
        in.setstate(std::ios::eofbit | std::ios::failbit);
        return in;
    }
    const std::size_t start = fields.size();
    LineReader line(*buffer);
    bool more = true;
    while (more && line.count() <= kIppLineLimit) {
        std::string& field = fields.emplace_back();
        const int first = line.next();
        more = first == '"' ? read_quoted(line, field) : read_plain(line, field, first);
    }
    if (line.count() > kIppLineLimit) fields.resize(start);
    line.finish();
    if (!line.sawNewLine()) in.setstate(std::ios::eofbit);
    return in;
}

int32_t ipp_needFields(const std::vector<std::string>& fields, std::size_t count) {
    return fields.size() < count ? kIppShortLine : 0;
}

}  // namespace krv
