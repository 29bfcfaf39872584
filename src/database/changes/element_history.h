#pragma once
// What the computed attributes read of an element's history, connections and
// piping sums: the session, date and user of its last modification, the
// moment a date attribute holds, the elements it connects to, its links, the connection check, and the weight
// and centre of gravity of branches and piping elements.
// Implemented in dbmodlib/modification_sessions.cpp, dbgenlib/connected_elements.cpp,
// dbgenlib/connection_checks.cpp, krvdblib/element_links.cpp, krvdblib/branch_weights.cpp and dbmodlib/date_attribute_text.cpp.
#include <cstdint>
#include <span>
#include <vector>

namespace krv {

// The sessions in which the element (attribute 0), its attribute or, for
// the whole-tree code HIER, its tree changed: newest first, 0 for the work
// not saved, at most maximum and the room of sessions. Status 18 when the
// attribute is not the element's, another kernel error as it came.
void MODSES(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, int32_t maximum,
            std::span<int32_t> sessions, int32_t& count, int32_t& status);
// The sessions of an implied tube: those of the components at its ends
// merged; status 1 for any other type.
void TUBSES(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, int32_t maximum,
            std::span<int32_t> sessions, int32_t& count, int32_t& status);
// Merges the first n numbers of second into the descending list of count
// numbers (0 first), at most maximum: a full list drops its last entry.
void SLIMER(int32_t maximum, int32_t& count, std::span<int32_t> list, int32_t n, std::span<const int32_t> second,
            int32_t& status);
// The moment of the last change (status 223 when none): its date-time, its
// DECDAT text and its user, one character a word, cut to the text's room.
void MODDTI(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, std::span<int32_t, 4> stamp,
            int32_t& status);
void MODDAT(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, std::span<int32_t> text,
            int32_t& length, int32_t& status);
void MODUSR(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, std::span<int32_t> text,
            int32_t& length, int32_t& status);
// The session of the database's extract in force at the moment: the latest
// not later than it, seconds not counted; without before, a session
// strictly earlier gives the next later one instead.
void SESDAT(int32_t database, int32_t extract, std::span<const int32_t, 4> when, bool before, int32_t& session);
// The moment a four-integer date attribute of the element holds, as DECDAT's
// text one character per word (within the text's room): length 0 when it
// holds no moment, status 201 when the element or attribute cannot be read.
// The current element is as it was. The second argument is not read.
void DATCON(std::span<const int32_t, 2> element, int32_t unused, int32_t attribute, std::span<int32_t> text,
            int32_t& length, int32_t& status);

// The elements connected to the element through its reference attributes
// and tables (its owner not among them) and the pseudo attributes of a
// category of their own, each appended once to the memory-area list with
// its type; count the entries appended.
void CONNEC(std::span<const int32_t, 2> element, int32_t list, int32_t& count, int32_t& status);
// What reads the references of a pseudo attribute of the element (two words
// each, count the references, status 0 on success) for CONNEC; the access
// layer's getter, installed at start-up. Without it the pseudo attributes
// add nothing.
using PseudoReferenceReader = void (*)(std::span<const int32_t, 2> element, int32_t type, int32_t attribute,
                                       std::span<int32_t> references, int32_t& count, int32_t& status);
void set_pseudo_reference_reader(PseudoReferenceReader reader);
// The current element's link references (two words each, within the room):
// those before the first null one; status 201 for a type without links.
void LINKS(int32_t type, std::span<int32_t> references, int32_t& count, int32_t& status);
// Checks the connections of the element (and of every element below it,
// when below is set): errors is how many one-sided ones were found, each
// printed when print is set and its text added to the message element when
// that is not null; with corrections each is mended where it can be
// decided. Status 904 when corrections are asked of a database not open for
// writing.
void CKCONN(std::span<const int32_t, 2> element, bool below, bool print, bool corrections,
            std::span<const int32_t, 2> messages, int32_t& errors, int32_t& status);

// The weight (or surface area) of a branch, hanger, piping component,
// implied tube or element that lists them, with all below it, the attribute
// asked for choosing the quantity, and its centre of gravity: 563 for a type
// that cannot be weighed, 244 for a null reference met, 245 for one that
// cannot be resolved, 223 (the zero position) for a centre of no weight.
// Implemented in krvdblib/branch_weights.cpp.
void BRWGHT(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, float& weight, int32_t& status);
void BRCOFG(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, std::span<float, 3> position,
            int32_t& status);
// The density of the fluid the element carries, in kilograms per cubic
// millimetre.
float BRFLUI(std::span<const int32_t, 2> element, int32_t type, int32_t& status);
// The weight (or area) of the implied tube after the element, and of the
// component itself, of that kind with the fluid of that density.
float BRTUWE(std::span<const int32_t, 2> element, int32_t kind, float density, int32_t& status);
float BRCMWE(std::span<const int32_t, 2> element, int32_t kind, float density, int32_t& status);
// The element's insulation weight per millimetre.
float BRINWE(std::span<const int32_t, 2> element, int32_t& status);

// What the weights read of tubes and of the elements a spool names: the
// access layer's routines, installed at start-up. Without them tubes weigh
// nothing and spools name nothing.
struct WeightReaders {
    // The length and the midpoint of the tube after the current element.
    void (*tube_length)(float& length, int32_t& status) = nullptr;
    void (*tube_middle)(std::span<float, 3> point, int32_t& status) = nullptr;
    // The centre-line length through a component from its arrive and leave
    // points and directions.
    void (*centre_line)(std::span<const float, 3> arrive, std::span<const float, 3> leave,
                        std::span<const float, 3> arrive_direction, std::span<const float, 3> leave_direction,
                        float& length, int32_t& status) = nullptr;
    // The elements the spool or field names: three words each (reference,
    // element type).
    void (*identified)(std::span<const int32_t, 2> element, int32_t type, std::vector<int32_t>& entries,
                       int32_t& status) = nullptr;
};
WeightReaders& weight_readers();

}  // namespace krv
