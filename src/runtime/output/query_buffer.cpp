// QU_Buffer: every operation is a routine of the query buffer run on the
// object's own text, which a detached object makes current only for the
// length of the operation (the bracket).
#include "runtime/output/query_buffer.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "geometry/values/d3_matrix.h"
#include "geometry/values/d3_point_vector.h"
#include "runtime/output/query_append.h"
#include "runtime/output/query_lines.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_routines.h"
#include "runtime/output/streams.h"
#include "support/narrow.h"
#include "system/memory/memory_areas.h"

namespace {

std::span<const int32_t> int_span(const int* values, int n) {
    // Null or a count of zero or less becomes an empty span, so callers pass the span's own size
    // on rather than n.
    if (values == nullptr || n <= 0) return {};
    return {values, static_cast<std::size_t>(n)};
}

// A C text with a length: never read past its terminator.
std::string_view c_text(const char* text, int n) {
    if (text == nullptr || n <= 0) return {};
    // The length is an upper limit: "AB" with n = 5 gives a view of two characters.
    return {text, strnlen(text, static_cast<std::size_t>(n))};
}

std::string_view c_text(const char* text) { return text == nullptr ? std::string_view() : std::string_view(text); }

// The query routines take single precision, so doubles are converted one by one; a null list or a
// count of zero or less gives an empty one.
std::vector<float> narrowed(const double* values, int n) {
    std::vector<float> reals;
    if (values == nullptr || n <= 0) return reals;
    reals.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) reals.push_back(static_cast<float>(values[i]));
    return reals;
}

}  // namespace

// The object's text is the current level between construction and destruction
// of the bracket; the level current before resumes afterwards, and the object
// keeps its handle.
class QU_Buffer::Bracket {
public:
    // With saved_ at 0 the object is direct, meaning its text already is the current level, and
    // the bracket does nothing at either end. That makes nested brackets on one object harmless:
    // the outer one has set saved_ to 0, so the inner one leaves the levels alone.
    explicit Bracket(const QU_Buffer& buffer) : buffer_(buffer), detached_(buffer.saved_ != 0) {
        if (!detached_) return;
        previous_ = krv::query_enter_saved(buffer_.saved_);
        // While its text is current the object is direct: an operation that
        // reaches the same object again works on the current level.
        buffer_.saved_ = 0;
    }
    ~Bracket() {
        // Runs on every way out of an operation, early returns and exceptions included. Anything
        // an operation returns must therefore be a copy, since the level's codes are no longer
        // current afterwards.
        if (detached_) buffer_.saved_ = krv::query_leave_saved(previous_);
    }
    Bracket(const Bracket&) = delete;
    Bracket& operator=(const Bracket&) = delete;

private:
    // Const, yet saved_ is written through it: even the reading methods move the shared current
    // level for a moment.
    const QU_Buffer& buffer_;
    bool detached_;
    krv::SetAsideLevel previous_;
};

// ---- Construction and copying -----------------------------------------------

QU_Buffer::QU_Buffer(bool adopt) {
    // An adopting object opens no level and works on the one already current. Its destructor still
    // calls QUFIN, which finishes that level.
    if (adopt) return;
    krv::QUINI();
    // Detaching the new level at once lets the caller's level carry on as the current one while
    // this object is filled.
    saved_ = krv::QUSAVE();
}

QU_Buffer::QU_Buffer() : QU_Buffer(false) {}

QU_Buffer::QU_Buffer(const QU_Buffer& other) {
    if (other.saved_ != 0) {
        krv::QUINI();
        krv::QADSAV(other.saved_);
        saved_ = krv::QUSAVE();
        return;
    }
    // The other object is direct, so its text is the current level. This object takes that text
    // under a handle, and a new level filled with a copy takes its place, so the other object
    // stays direct with the same characters.
    saved_ = krv::QUSAVE();
    krv::QUINI();
    krv::QADSAV(saved_);
}

QU_Buffer::~QU_Buffer() {
    // A detached text is made current again first, so that QUFIN finishes this object's level and
    // not somebody else's.
    if (saved_ != 0) krv::QUSRST(saved_);
    krv::QUFIN();
}

QU_Buffer& QU_Buffer::operator=(const QU_Buffer& other) {
    // Self-assignment is stopped here because a direct object's handle of 0 would not reveal it.
    if (&other != this) CopySavedBuffer(other.saved_);
    return *this;
}

// Replaces this object's text by the one under handle, where 0 stands for the current level. The
// object keeps its state: a detached one ends detached with a new handle, a direct one stays
// direct.
void QU_Buffer::CopySavedBuffer(int handle) {
    if (saved_ != 0) {
        // Must come before the QUSDEL below, which would delete the very text about to be copied.
        if (handle == saved_) return;  // already this text
        krv::QUSDEL(saved_);
        if (handle != 0) {
            krv::QUINI();
            krv::QADSAV(handle);
            saved_ = krv::QUSAVE();
        } else {
            // The current text itself goes to this object, and the copy made next becomes the
            // current level, so whoever was composing there finds the same text.
            saved_ = krv::QUSAVE();
            krv::QUINI();
            krv::QADSAV(saved_);
        }
        return;
    }
    // Both sides are the current level, so there is nothing to copy.
    if (handle == 0) return;
    krv::QUREST(0);
    krv::QADSAV(handle);
}

void QU_Buffer::Save() {
    // A second Save keeps the handle from the first; detaching again would take a level that
    // belongs to someone else.
    if (saved_ == 0) saved_ = krv::QUSAVE();
}

void QU_Buffer::Restore() {
    if (saved_ != 0) krv::QUSRST(saved_);
}

// ---- Text -------------------------------------------------------------------

void QU_Buffer::Append(char c) { Append(static_cast<unsigned char>(c)); }

void QU_Buffer::Append(unsigned char c) {
    const Bracket bracket(*this);
    krv::QADAS1(c);
}

void QU_Buffer::Append(char c, int n) {
    const Bracket bracket(*this);
    // The cast keeps the code within 0 to 255: where char is signed, byte 0xE9 would otherwise
    // arrive as -23 instead of 233.
    krv::QADNC(static_cast<unsigned char>(c), n);
}

void QU_Buffer::Append() {
    const Bracket bracket(*this);
    krv::QADNL();
}

void QU_Buffer::Append(const char* text) {
    const Bracket bracket(*this);
    krv::QADCHN(c_text(text));
}

void QU_Buffer::Append(const char* text, int n) {
    const Bracket bracket(*this);
    // The routine gets both the view, which may end early at a terminator, and the length asked
    // for.
    krv::QADCHL(c_text(text, n), n);
}

void QU_Buffer::Append(const std::string& text) {
    const Bracket bracket(*this);
    krv::QADCHN(text);
}

// Four cases, by which of the two texts is detached. A direct object's text is the current level,
// so it has no handle to copy from until QUSAVE gives it one.
void QU_Buffer::Append(const QU_Buffer& other) {
    if (saved_ != 0 && other.saved_ != 0) {
        const int other_handle = other.saved_;  // read before the bracket: other may be this
        const Bracket bracket(*this);
        krv::QADSAV(other_handle);
    } else if (saved_ != 0) {
        // Other's text is the current level: detach it for the copy, then
        // make it current again.
        int text = krv::QUSAVE();
        {
            const Bracket bracket(*this);
            krv::QADSAV(text);
        }
        // The inner block has closed its bracket by now, so the copied text comes back over the
        // same level it was detached from.
        krv::QUSRST(text);
    } else if (other.saved_ != 0) {
        krv::QADSAV(other.saved_);
    } else {
        // Both objects are direct and thus share one text, which is to be doubled. It is detached,
        // appended twice to a new level and then deleted: "AB" becomes "ABAB", and the new level
        // stays current.
        int text = krv::QUSAVE();
        krv::QUINI();
        krv::QADSAV(text);
        krv::QADSAV(text);
        krv::QUSDEL(text);
    }
}

// The argument order chooses the meaning: count first takes the integers as character codes, so 65
// and 66 append "AB". The overload with the pointer first appends them as a list of numbers.
void QU_Buffer::Append(int n, const int* codes) {
    const Bracket bracket(*this);
    const std::span<const int32_t> text = int_span(codes, n);
    krv::QADASC(text, krv::narrow<int32_t>(text.size()));
}

void QU_Buffer::AppendForReinput(const int* codes, int n) {
    const Bracket bracket(*this);
    const std::span<const int32_t> text = int_span(codes, n);
    krv::QADASR(text, krv::narrow<int32_t>(text.size()));
}

// ---- Numbers ----------------------------------------------------------------

void QU_Buffer::Append(int value) {
    const Bracket bracket(*this);
    krv::QADI1(value);
}

void QU_Buffer::Append(int value, int width) {
    const Bracket bracket(*this);
    krv::QADIW(value, width);
}

void QU_Buffer::Append(const int* values, int n) {
    const Bracket bracket(*this);
    const std::span<const int32_t> list = int_span(values, n);
    krv::QADIA(list, krv::narrow<int32_t>(list.size()));
}

void QU_Buffer::Append(int value, const char* format) {
    const Bracket bracket(*this);
    krv::QADIJ1(value, c_text(format));
}

void QU_Buffer::Append(int value, const char* format, int format_length) {
    const Bracket bracket(*this);
    krv::QADIJ1(value, c_text(format, format_length));
}

void QU_Buffer::Append(int value, const std::string& format) {
    const Bracket bracket(*this);
    krv::QADIJ1(value, format);
}

// Goes through single precision like every real here: 16777217.0 is appended from the float
// 16777216.
void QU_Buffer::Append(double value) { AppendReal(static_cast<float>(value)); }

void QU_Buffer::Append(double value, int decimals, bool trim) {
    // The bool as third argument leads to the overload that trims or not; an integer there would
    // be taken as a width.
    AppendReal(static_cast<float>(value), decimals, trim);
}

// The last argument has no effect on the result; it serves to tell this overload, with its width,
// from the one that takes a trim switch.
void QU_Buffer::Append(double value, int decimals, int width, bool /*unused*/) {
    AppendReal(static_cast<float>(value), decimals, width);
}

void QU_Buffer::Append(const double* values, int n) {
    const std::vector<float> reals = narrowed(values, n);
    AppendReals(reals.data(), static_cast<int>(reals.size()));
}

void QU_Buffer::Append(double value, const char* format) {
    // Measured here because the next routine takes pointer and length; a null format goes on as
    // null with length 0.
    const std::string_view word = c_text(format);
    AppendReal(static_cast<float>(value), word.data(), static_cast<int>(word.size()));
}

void QU_Buffer::Append(double value, const char* format, int format_length) {
    const std::string_view word = c_text(format, format_length);
    AppendReal(static_cast<float>(value), word.data(), static_cast<int>(word.size()));
}

void QU_Buffer::Append(double value, const std::string& format) {
    AppendReal(static_cast<float>(value), format.data(), static_cast<int>(format.size()));
}

void QU_Buffer::AppendReal(float value) {
    const Bracket bracket(*this);
    krv::QADR1(value);
}

void QU_Buffer::AppendReal(float value, int decimals, bool trim) {
    const Bracket bracket(*this);
    if (trim) krv::QADRM(value, decimals);
    else krv::QADRMX(value, decimals);
}

void QU_Buffer::AppendReal(float value, int decimals, int width) {
    const Bracket bracket(*this);
    krv::QADRW(value, decimals, width);
}

void QU_Buffer::AppendReals(const float* values, int n) {
    const Bracket bracket(*this);
    // An empty list appends nothing, and this test also covers the null pointer that an empty
    // vector may give.
    if (values == nullptr || n <= 0) return;
    krv::QADRA(std::span<const float>(values, static_cast<std::size_t>(n)), n);
}

void QU_Buffer::AppendReal(float value, const char* format, int format_length) {
    const Bracket bracket(*this);
    // Null is turned into an empty format before the view is made. Otherwise format_length is used
    // as it stands, so it must not be negative or exceed the text.
    krv::QADRJ1(value, std::string_view(format == nullptr ? "" : format,
                                   format == nullptr ? 0 : static_cast<std::size_t>(format_length)));
}

// ---- Lengths ----------------------------------------------------------------

void QU_Buffer::AppendWithUnits(double value, int unit) {
    const Bracket bracket(*this);
    krv::QADR1U(static_cast<float>(value), unit);
}

void QU_Buffer::AppendWithUnits(double value, int unit, int precision, bool suffix) {
    const Bracket bracket(*this);
    krv::QADR1D(static_cast<float>(value), unit, precision, suffix);
}

void QU_Buffer::AppendWithUnits(const double* values, int n, int unit) {
    // The conversion needs no level, so it is done before the bracket makes this text current.
    const std::vector<float> reals = narrowed(values, n);
    const Bracket bracket(*this);
    krv::QADRAU(reals, krv::narrow<int32_t>(reals.size()), unit);
}

// No bracket here: AppendWithUnits opens its own.
void QU_Buffer::AppendFeetAndInches(double value) { AppendWithUnits(value, krv::kUnitFeetInches); }

void QU_Buffer::AppendFeetAndInches(double value, int denominator) {
    const Bracket bracket(*this);
    krv::QADFIN(static_cast<float>(value), denominator, krv::kStyleDefault);
}

void QU_Buffer::AppendInches(double value) { AppendWithUnits(value, krv::kUnitInches); }

void QU_Buffer::AppendInches(double value, int decimals, bool suffix) {
    const Bracket bracket(*this);
    krv::QADINC(static_cast<float>(value), decimals, suffix);
}

void QU_Buffer::AppendMillimetres(double value) { AppendWithUnits(value, krv::kUnitMillimetres); }

void QU_Buffer::AppendMillimetres(double value, int decimals, bool suffix) {
    const Bracket bracket(*this);
    krv::QADMM(static_cast<float>(value), decimals, suffix);
}

void QU_Buffer::AppendDistance(double value) {
    const Bracket bracket(*this);
    krv::QADDST(static_cast<float>(value));
}

void QU_Buffer::AppendDistance(double value, int millimetre_decimals, int inch_decimals, int denominator,
                               bool suffix) {
    const Bracket bracket(*this);
    // Millimetre decimals, inch decimals and denominator are all integers and go on in this same
    // order; swapping two would compile without complaint.
    krv::QADDSD(static_cast<float>(value), millimetre_decimals, inch_decimals, denominator, suffix);
}

void QU_Buffer::AppendBore(double value) {
    const Bracket bracket(*this);
    krv::QADBOR(static_cast<float>(value));
}

// ---- Geometry and names -------------------------------------------------------

void QU_Buffer::Append(const D3_Point& position) {
    const float reals[3] = {static_cast<float>(position.x()), static_cast<float>(position.y()),
                            static_cast<float>(position.z())};
    Append3DPos(reals);
}

void QU_Buffer::Append(const D3_Point& position, int millimetre_decimals, int inch_decimals, int denominator,
                       bool suffix) {
    const float reals[3] = {static_cast<float>(position.x()), static_cast<float>(position.y()),
                            static_cast<float>(position.z())};
    const Bracket bracket(*this);
    krv::QADPSD(reals, millimetre_decimals, inch_decimals, denominator, suffix);
}

void QU_Buffer::Append2DPos(const double* position) {
    // A null position appends nothing; otherwise two values are read.
    if (position == nullptr) return;
    const float reals[2] = {static_cast<float>(position[0]), static_cast<float>(position[1])};
    const Bracket bracket(*this);
    krv::QAD2PS(reals);
}

void QU_Buffer::Append(const D3_Vector& direction, int word_set) {
    const float reals[3] = {static_cast<float>(direction.x()), static_cast<float>(direction.y()),
                            static_cast<float>(direction.z())};
    AppendDirection(reals, word_set);
}

void QU_Buffer::Append(const D3_Vector& direction, int word_set, int decimals) {
    const float reals[3] = {static_cast<float>(direction.x()), static_cast<float>(direction.y()),
                            static_cast<float>(direction.z())};
    const Bracket bracket(*this);
    krv::QADDRD(reals, word_set, decimals);
}

void QU_Buffer::Append(const D3_Matrix& orientation) {
    // Column by column: the X, Y and Z axis directions.
    float axes[9];
    for (int column = 0; column < 3; ++column) {
        // Element (1, 2), the Y part of the Z axis, lands at 3 * 2 + 1 = 7.
        for (int row = 0; row < 3; ++row) axes[3 * column + row] = static_cast<float>(orientation(row, column));
    }
    AppendOrientation(axes);
}

void QU_Buffer::Append3DPos(const float* position) {
    const Bracket bracket(*this);
    // The pointer must lead to three floats: the fixed-size span takes that on trust and makes no
    // test for null.
    krv::QADPOS(std::span<const float, 3>(position, 3));
}

void QU_Buffer::AppendDirection(const float* direction, int word_set) {
    const Bracket bracket(*this);
    krv::QADDIR(std::span<const float, 3>(direction, 3), word_set);
}

void QU_Buffer::AppendOrientation(const float* axes) {
    const Bracket bracket(*this);
    // Reads nine floats, three for each axis, in the order the matrix overload lays them out.
    krv::QADORI(std::span<const float, 9>(axes, 9));
}

void QU_Buffer::AppendHash(int code) {
    const Bracket bracket(*this);
    krv::QADHS1(code);
}

void QU_Buffer::AppendHash(const int* codes, int n) {
    const Bracket bracket(*this);
    const std::span<const int32_t> list = int_span(codes, n);
    krv::QADHSH(list, krv::narrow<int32_t>(list.size()));
}

// ---- Reading and control ------------------------------------------------------

int QU_Buffer::Mode(int mode) {
    // The old mode is read before the new one is set and given back, so a caller can restore it
    // with a second call. The mode belongs to this text, not to the level around it.
    const Bracket bracket(*this);
    int32_t previous = 0;
    krv::QUXMOD(previous);
    krv::QUMODE(mode);
    return previous;
}

int QU_Buffer::Mode() const {
    const Bracket bracket(*this);
    int32_t mode = 0;
    krv::QUXMOD(mode);
    return mode;
}

int QU_Buffer::Length() const {
    const Bracket bracket(*this);
    int32_t length = 0;
    krv::QULENG(length);
    return length;
}

bool QU_Buffer::isEmpty() const {
    // A detached text carries its mode as one word after its characters.
    if (saved_ != 0) return krv::HQLNIR(saved_) <= 1;
    // Going through query_current_level also sets the query area up if nothing has done so yet. A
    // current level has no mode word, so empty means 0.
    return krv::HQLNIR(krv::query_current_level()) == 0;
}

// The length is read back after the cut, so the caller learns what is really left rather than the
// n it asked for.
int QU_Buffer::Truncate(int n) {
    const Bracket bracket(*this);
    krv::QUREST(n);
    int32_t length = 0;
    krv::QULENG(length);
    return length;
}

void QU_Buffer::Reset() { Truncate(0); }

void QU_Buffer::RemoveLF() {
    const Bracket bracket(*this);
    krv::QURMLF();
}

int QU_Buffer::GetColumn() const {
    const Bracket bracket(*this);
    return krv::QUNQPS();
}

int QU_Buffer::MoveOn(int column) {
    const Bracket bracket(*this);
    krv::QUCOL(column);
    // The column is asked for again after the move instead of echoing the argument.
    return krv::QUNQPS();
}

// Returns a string of its own, not a pointer into the buffer, so it stays valid after the bracket
// has ended and the text has changed. Each code gives one character, its low byte.
std::string QU_Buffer::c_str() const {
    const Bracket bracket(*this);
    const std::span<const int32_t> codes = krv::query_level_codes();
    std::string text(codes.size(), ' ');
    std::transform(codes.begin(), codes.end(), text.begin(), [](int32_t c) { return static_cast<char>(c); });
    return text;
}

void QU_Buffer::asAscii(int* codes, int capacity, int& length) const {
    const Bracket bracket(*this);
    const std::span<const int32_t> text = krv::query_level_codes();
    // The length is set even when nothing is copied, so a call with null codes measures the text.
    length = static_cast<int>(text.size());
    // All or nothing: 12 codes with a capacity of 10 set length to 12 and write no element. No
    // terminator is added.
    if (codes != nullptr && length <= capacity) std::copy(text.begin(), text.end(), codes);
}

// position carries the place in the text from call to call: start with 0 and hand the same
// variable back until the answer is false, when line is empty. Changing the text in between makes
// the position meaningless.
bool QU_Buffer::GetNextLine(std::string& line, int& position) const {
    const Bracket bracket(*this);
    const std::span<const int32_t> text = krv::query_level_codes();
    const krv::QueryLine next =
        krv::query_next_line(text, krv::narrow<int32_t>(text.size()), krv::query_mode(), position);
    line = next.count > 0 ? krv::query_line_text(text, next) : std::string();
    return next.count > 0;
}

// ---- Flushing ---------------------------------------------------------------------

void QU_Buffer::Flush(bool clear) { Flush(std::string("REQUESTSTREAM"), clear); }

void QU_Buffer::Flush(const std::string& stream_name, bool clear) {
    RIO_StreamManager* stream = RIO_StreamRegistry::find(stream_name);
    if (stream == nullptr) {
        // The text stays for a caller that can send it elsewhere.
        krv::report_unknown_stream(stream_name);
        // Returns without clearing even when clear is true.
        return;
    }
    Flush(*stream, clear);
}

// Sends the text line by line, with the bracket held throughout so that the lines come from this
// object. The length is taken once, before the first write, and bounds the whole loop.
void QU_Buffer::Flush(RIO_StreamManager& stream, bool clear) {
    const Bracket bracket(*this);
    int32_t length = 0;
    krv::QULENG(length);
    if (length == 0) {
        // An empty text still counts as one empty line, so a flush writes at least a blank line.
        stream.writeLine(std::string());
    } else {
        // The text is read afresh for every line: a stream may compose
        // through the query buffer while it writes.
        int position = 0;
        while (position < length) {
            const std::span<const int32_t> text = krv::query_level_codes();
            const krv::QueryLine next = krv::query_next_line(text, length, krv::query_mode(), position);
            // Ends the loop when no further line is found, even if position has not reached
            // length.
            if (next.count == 0) break;
            // Made for each line and handed over whole: the stream keeps what it
            // is given, so no copy of it is made.
            stream.writeLine(krv::query_line_text(text, next));
        }
    }
    // Done while the bracket still holds, so it empties this object's text and not the level
    // around it.
    if (clear) krv::QUREST(0);
}

std::string QU_Buffer::Convert(int value) {
    // A detached buffer of its own leaves the caller's current level as it was; its destructor
    // finishes it once the result string is made.
    QU_Buffer buffer(false);
    buffer.Append(value);
    return buffer.c_str();
}

std::string QU_Buffer::Convert(double value) {
    QU_Buffer buffer(false);
    // Formatted as Append(double) does it, from the value narrowed to float.
    buffer.Append(value);
    return buffer.c_str();
}
