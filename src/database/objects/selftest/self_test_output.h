#pragma once
// The query buffer of one self test and the words its printed lines are made
// of: a text as it stands, a new line, a flush to the debug stream, and the
// values the tests print (integers, reals, name codes, elements by full name
// or by name-or-reference, positions, directions and orientations).
#include <string>
#include <string_view>

#include "runtime/output/query_buffer.h"

class DB_Element;
class D3_Point;
class D3_Vector;
class D3_Matrix;

class SelfTestOutput {
public:
    SelfTestOutput();

    SelfTestOutput& text(std::string_view text);
    SelfTestOutput& nl();
    // Sends the lines to the debug stream and empties the buffer.
    SelfTestOutput& flush();
    SelfTestOutput& integer(int value);
    SelfTestOutput& real(double value);
    SelfTestOutput& hash(int code);
    // The element's FLNM read as text.
    SelfTestOutput& fullName(const DB_Element& element);
    // The element's name while it exists, else its reference.
    SelfTestOutput& nameOrRef(const DB_Element& element);
    SelfTestOutput& position(const D3_Point& point);
    SelfTestOutput& direction(const D3_Vector& vector);
    SelfTestOutput& matrix(const D3_Matrix& orientation);

    // A result check: its line alone, flushed, and only when the check fails.
    SelfTestOutput& unless(bool expected, std::string_view line);
    // A title line as the later tests print it: NL + title + NL, F.
    SelfTestOutput& title(std::string_view title);

private:
    QU_Buffer buffer_;
};
