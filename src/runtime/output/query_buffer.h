#pragma once
// QU_Buffer: the object layer's view of the query buffer. Many objects can
// exist at once over the routine layer's one current level: a detached object
// keeps its text as a saved buffer of its own and makes it current only for
// the length of each operation; a direct object's text is the current level.
// Every operation leaves the routine layer's current level, mode and level
// stack as it found them (but for a direct object, whose text is the current
// level).
#include <cstdint>
#include <string>

class D3_Point;
class D3_Vector;
class D3_Matrix;
class RIO_StreamManager;

class QU_Buffer {
public:
    // adopt true: the object is direct; adopt false: a new empty detached text.
    explicit QU_Buffer(bool adopt);
    QU_Buffer();
    QU_Buffer(const QU_Buffer& other);
    ~QU_Buffer();
    QU_Buffer& operator=(const QU_Buffer& other);

    // Makes the text a copy of the saved buffer handle (0: the current level).
    void CopySavedBuffer(int handle);
    void Save();     // direct -> detached
    void Restore();  // detached -> direct
    bool isDirect() const { return saved_ == 0; }
    int savedHandle() const { return saved_; }

    // ---- Text ---------------------------------------------------------------
    void Append(char c);
    void Append(unsigned char c);
    void Append(char c, int n);
    void Append();  // a new line
    void Append(const char* text);
    void Append(const char* text, int n);
    void Append(const std::string& text);
    void Append(const QU_Buffer& other);
    void Append(int n, const int* codes);
    void AppendForReinput(const int* codes, int n);

    // ---- Numbers ------------------------------------------------------------
    void Append(int value);
    void Append(int value, int width);
    void Append(const int* values, int n);
    void Append(int value, const char* format);
    void Append(int value, const char* format, int format_length);
    void Append(int value, const std::string& format);
    void Append(double value);
    void Append(double value, int decimals, bool trim);
    void Append(double value, int decimals, int width, bool unused);
    void Append(const double* values, int n);
    void Append(double value, const char* format);
    void Append(double value, const char* format, int format_length);
    void Append(double value, const std::string& format);

    // ---- Lengths in millimetres ---------------------------------------------
    void AppendWithUnits(double value, int unit);
    void AppendWithUnits(double value, int unit, int precision, bool suffix);
    void AppendWithUnits(const double* values, int n, int unit);
    void AppendFeetAndInches(double value);
    void AppendFeetAndInches(double value, int denominator);
    void AppendInches(double value);
    void AppendInches(double value, int decimals, bool suffix);
    void AppendMillimetres(double value);
    void AppendMillimetres(double value, int decimals, bool suffix);
    void AppendDistance(double value);
    void AppendDistance(double value, int millimetre_decimals, int inch_decimals, int denominator,
                        bool suffix);
    void AppendBore(double value);

    // ---- Geometry and names -------------------------------------------------
    void Append(const D3_Point& position);
    void Append(const D3_Point& position, int millimetre_decimals, int inch_decimals,
                int denominator, bool suffix);
    void Append2DPos(const double* position);  // two values
    void Append(const D3_Vector& direction, int word_set);
    void Append(const D3_Vector& direction, int word_set, int decimals);
    void Append(const D3_Matrix& orientation);
    void AppendHash(int code);
    void AppendHash(const int* codes, int n);

    // ---- Reading and control ------------------------------------------------
    int Mode(int mode);  // answers the previous mode
    int Mode() const;
    int Length() const;
    // Answered from the element alone, without making the text current.
    bool isEmpty() const;
    int Truncate(int n);  // answers the new length
    void Reset();
    void RemoveLF();
    int GetColumn() const;
    int MoveOn(int column);  // answers the new column
    std::string c_str() const;
    // length = the number of characters; the codes are copied only when they fit.
    void asAscii(int* codes, int capacity, int& length) const;
    // The next line from position (0 = start); an empty line is one blank.
    bool GetNextLine(std::string& line, int& position) const;

    // Writes the lines to a stream; clear empties the text afterwards.
    void Flush(bool clear);  // to "REQUESTSTREAM"
    void Flush(const std::string& stream_name, bool clear);
    void Flush(RIO_StreamManager& stream, bool clear);

    static std::string Convert(int value);
    static std::string Convert(double value);

private:
    class Bracket;

    void AppendReal(float value);
    void AppendReal(float value, int decimals, bool trim);
    void AppendReal(float value, int decimals, int width);
    void AppendReals(const float* values, int n);
    void AppendReal(float value, const char* format, int format_length);
    void Append3DPos(const float* position);
    void AppendDirection(const float* direction, int word_set);
    void AppendOrientation(const float* axes);

    // The handle of the own saved buffer; 0 while the text is the current level.
    // Reading operations make the text current for their length and detach it
    // again under the same handle.
    mutable int saved_ = 0;
};
