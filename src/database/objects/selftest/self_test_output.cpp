/*
 * Builds the printed lines of a self test in one query buffer. The value methods append to it and
 * return the object, so a line is written as one chain of calls. Nothing reaches the debug stream
 * until flush(), which unless() calls on a failed check and title() calls each time.
 */
#include "database/objects/selftest/self_test_output.h"

#include <string>

#include "database/dictionary/attribute_definitions.h"
#include "database/objects/db_element.h"
#include "geometry/values/d3_matrix.h"
#include "geometry/values/d3_point_vector.h"
#include "runtime/messages/db_message_object.h"
#include "runtime/messages/message_file.h"
#include "runtime/output/routing.h"

// The comma expression runs ensure_query_area() before the buffer is constructed, then passes only
// false to it. The inner brackets keep this a single argument.
SelfTestOutput::SelfTestOutput() : buffer_((krv::ensure_query_area(), false)) {}

SelfTestOutput& SelfTestOutput::text(std::string_view text) {
    buffer_.Append(std::string(text));
    return *this;
}

SelfTestOutput& SelfTestOutput::nl() {
    buffer_.Append();
    return *this;
}

SelfTestOutput& SelfTestOutput::flush() {
    buffer_.Flush(std::string(krv::kDebugStream), true);
    return *this;
}

SelfTestOutput& SelfTestOutput::integer(int value) {
    buffer_.Append(value);
    return *this;
}

SelfTestOutput& SelfTestOutput::real(double value) {
    buffer_.Append(value);
    return *this;
}

SelfTestOutput& SelfTestOutput::hash(int code) {
    buffer_.AppendHash(code);
    return *this;
}

SelfTestOutput& SelfTestOutput::fullName(const DB_Element& element) {
    return text(element->getString(*ATT_FLNM));
}

SelfTestOutput& SelfTestOutput::nameOrRef(const DB_Element& element) {
    return text(DB_MessageObject(element).NameText());
}

SelfTestOutput& SelfTestOutput::position(const D3_Point& point) {
    buffer_.Append(point);
    return *this;
}

SelfTestOutput& SelfTestOutput::direction(const D3_Vector& vector) {
    buffer_.Append(vector, 0);
    return *this;
}

SelfTestOutput& SelfTestOutput::matrix(const D3_Matrix& orientation) {
    buffer_.Append(orientation);
    return *this;
}

// A failed check flushes the whole buffer, so text still pending goes out ahead of the line; flush
// before calling. When the check holds, pending text stays.
SelfTestOutput& SelfTestOutput::unless(bool expected, std::string_view line) {
    if (!expected) text(line).flush();
    return *this;
}

SelfTestOutput& SelfTestOutput::title(std::string_view title) { return nl().text(title).nl().flush(); }
