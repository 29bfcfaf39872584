#pragma once
// Distances, positions and directions as the user reads and types them, in
// the distance units in force. A top-level macro-language object DISTANCEFMT
// with a UNITS member takes the format over: the text then comes from the
// STRING method of a REAL, and the value from the REAL method of a STRING,
// each given the object. A formatter is made for each text, so a change of
// the units or of the object applies from the next one.
// Implemented in distance_formatter.cpp.
#include <cstdint>
#include <string>
#include <string_view>

class D3_Point;
class D3_Vector;

namespace krv {

class DistanceFormatter {
public:
    DistanceFormatter();

    // The text of a distance in millimetres; " " when the object's STRING fails.
    std::string format(double millimetres) const;
    // Millimetres from the text. Without the object a text that is not a
    // number gives 0 and ok; with it a REAL that fails gives 0, not ok and the
    // error alert (147, 309).
    double parse(std::string_view text, bool& ok) const;
    // The units code read at construction, or the code of the object's UNITS
    // text (0 for a text other than MM, INCH and FINCH).
    int32_t unitsCode() const;
    // Whether the macro-language object makes the texts.
    bool byFormatObject() const { return format_object_ != 0; }
    std::string formatVector(const D3_Vector& direction) const;
    std::string formatPoint(const D3_Point& position) const;

private:
    bool millimetres() const;

    int32_t units_ = 0;
    int32_t format_object_ = 0;
    std::string units_text_;
};

}  // namespace krv
