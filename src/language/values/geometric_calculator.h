#pragma once
// The geometric calculator: the command actions that record a question as
// an operation queue of integer words while the line is parsed (gcalcact/),
// and the evaluation of that queue in world co-ordinates (gcalclib/).
//
// A queue is an operation code followed by operand items, each a tag word and
// its words; compiled position and direction code, p-point operands and the
// stored line and plane constructions are kept encoded, so that nothing is
// evaluated before the command is complete.
#include <array>
#include <cstdint>
#include <span>

namespace krv {

inline constexpr int32_t kCalculatorQueueWords = 1000;
// The stored constructions and operands are appended to the queue whole, so
// each takes what the queue could: a line through two positions given in
// full (each some forty words of compiled code) fits with room to spare.
inline constexpr int32_t kCalculatorStoreWords = kCalculatorQueueWords;

// Operand tags of the queue and of the constructions.
namespace calc_tag {
inline constexpr int32_t kCode = 40;           // compiled position or direction code
inline constexpr int32_t kPointLine = 41;      // a p-point operand: its position and direction
inline constexpr int32_t kPointPosition = 42;  // a p-point operand: its position
inline constexpr int32_t kPointDirection = 43;
inline constexpr int32_t kElement = 44;  // an element identification (relative clause)
inline constexpr int32_t kPin = 45;      // p-point operand kinds
inline constexpr int32_t kPline = 46;
inline constexpr int32_t kThrough = 47;  // the through-position (relative clause)
inline constexpr int32_t kPpoint = 48;
inline constexpr int32_t kLine = 100;
inline constexpr int32_t kPlane = 101;
}  // namespace calc_tag

// Result kinds of an evaluation.
namespace calc_result {
inline constexpr int32_t kLine = 100;
inline constexpr int32_t kPlane = 101;
inline constexpr int32_t kAngle = 102;
inline constexpr int32_t kDistance = 103;
inline constexpr int32_t kPosition = 104;
inline constexpr int32_t kDirection = 105;
}  // namespace calc_result

// Distance modes of the distance questions.
inline constexpr int32_t kShortestDistance = 7;
inline constexpr int32_t kDistanceAlong = 8;

using CalcVector = std::array<float, 3>;
using CalcQueueCopy = std::array<int32_t, kCalculatorQueueWords>;

// ---- The command actions (the step of the command graph reached) ----------------

void GCALC(int32_t& step);  // evaluate the question and print the answer
void GCANG(int32_t& step);  // angles: operations 1 to 3
void GCDIR(int32_t& step);  // directions: 9 to 11
void GCDIS(int32_t& step);  // distances: 4 to 6
void GCPOS(int32_t& step);  // positions: 12 to 15
void GCLIN(int32_t& step);  // lines: 16 to 21
void GCPLA(int32_t& step);  // planes: 22 to 26
// The stored line and plane: 1 a direction, 2 a p-point operand, 3 a position
// appended, 4 a p-point's position appended; 5 holds the position just given
// as the start, 6 the construction from that start towards the position just
// given, 7 the construction through that start along the direction just given.
void CLINE(int32_t& step);
void CPLAN(int32_t& step);
void GCMRK(int32_t& step);   // the p-point operand: 2 p-point, 3 pin, 4 p-line
void GREPL(int32_t& step);   // the relative clause of a plane
void GTHPOS(int32_t& step);  // the through-position

// ---- The operation queue ----------------------------------------------------------

void INIQUE();
// Appends a word; status 1 when the queue is void or now past its room.
void ADDINT(int32_t word, int32_t& status);
// Appends the words one by one, stopping at the first failure.
void ADIARR(std::span<const int32_t> words, int32_t& status);
// The queue for evaluation: word 1 the next-free index, then the queue's
// words; status 1 when nothing was recorded.
void GCGTST(CalcQueueCopy& copy, int32_t& status);

// ---- Evaluation ---------------------------------------------------------------------
// Reading positions count from 1 at the copy's first word; evaluation starts
// at 2, the operation code.

// The world every operand is evaluated in. GCEVST looks it up once for the
// whole question and hands it down; a routine called on its own looks it up
// itself.
struct CalcWorld {
    std::array<int32_t, 2> reference{};
    int32_t status = 0;  // the look-up's status: no world to evaluate in
    static CalcWorld current();
};

struct CalcAnswer {
    int32_t kind = 0;
    float value = 0.0F;      // an angle in degrees or a distance in mm
    CalcVector position{};   // a position, or a point of the line or plane
    CalcVector direction{};  // a direction, or the line's direction or plane's normal
};

void GCEVST(std::span<const int32_t> copy, CalcAnswer& answer, int32_t& status);

// The word at the reading position, which moves on by one.
void IFRMST(std::span<const int32_t> copy, int32_t& position, int32_t& word, int32_t& status);
void GETPSN(std::span<const int32_t> copy, int32_t& position, CalcVector& point, int32_t& status,
            const CalcWorld& world = CalcWorld::current());
void GETDRN(std::span<const int32_t> copy, int32_t& position, CalcVector& direction, int32_t& status,
            const CalcWorld& world = CalcWorld::current());
// A construction: a point and a direction (a line) or a normal (a plane).
void GETLP(std::span<const int32_t> copy, int32_t& position, CalcVector& point, CalcVector& direction, int32_t& status,
           const CalcWorld& world = CalcWorld::current());
// A p-point operand (length, kind, words): its position and direction.
void GCGTPP(std::span<const int32_t> operand, CalcVector& point, CalcVector& direction, int32_t& status,
            const CalcWorld& world = CalcWorld::current());
// A tagged compiled block taken as a position, whatever its kind.
void POS3D(std::span<const int32_t> copy, int32_t& position, CalcVector& point, int32_t& status,
           const CalcWorld& world = CalcWorld::current());

// The feet of the common perpendicular of two lines, its length, and whether
// the lines are not parallel.
void GCLINE(const CalcVector& p1, const CalcVector& d1, const CalcVector& p2, const CalcVector& d2, CalcVector& foot1,
            CalcVector& foot2, float& distance, bool& crossing);
// Where the line meets the plane; false (and the line's point) when parallel.
void GCLTOP(const CalcVector& line_point, const CalcVector& line_direction, const CalcVector& plane_point,
            const CalcVector& plane_normal, CalcVector& meet, bool& meets);

// The operation routines, each reading its operands from the position on.
void ANG3PT(std::span<const int32_t> copy, int32_t& position, float& angle, int32_t& status,
            const CalcWorld& world = CalcWorld::current());
void ANG2DR(std::span<const int32_t> copy, int32_t& position, float& angle, int32_t& status,
            const CalcWorld& world = CalcWorld::current());
void ANG2LP(std::span<const int32_t> copy, int32_t& position, float& angle, int32_t& status,
            const CalcWorld& world = CalcWorld::current());
void DIS2P(std::span<const int32_t> copy, int32_t& position, float& distance, int32_t& status,
           const CalcWorld& world = CalcWorld::current());
void DISPL(std::span<const int32_t> copy, int32_t& position, float& distance, int32_t& status,
           const CalcWorld& world = CalcWorld::current());
void DIS2L(std::span<const int32_t> copy, int32_t& position, float& distance, int32_t& status,
           const CalcWorld& world = CalcWorld::current());
void DRNORT(std::span<const int32_t> copy, int32_t& position, CalcVector& direction, int32_t& status,
            const CalcWorld& world = CalcWorld::current());
void DRN2P(std::span<const int32_t> copy, int32_t& position, CalcVector& direction, int32_t& status,
           const CalcWorld& world = CalcWorld::current());
void POSNEA(std::span<const int32_t> copy, int32_t& position, CalcVector& point, int32_t& status,
            const CalcWorld& world = CalcWorld::current());
void POSINT(std::span<const int32_t> copy, int32_t& position, CalcVector& point, int32_t& status,
            const CalcWorld& world = CalcWorld::current());
void POSPPP(std::span<const int32_t> copy, int32_t& position, CalcVector& point, int32_t& status,
            const CalcWorld& world = CalcWorld::current());
void LINJOI(std::span<const int32_t> copy, int32_t& position, CalcVector& point, CalcVector& direction, int32_t& status,
            const CalcWorld& world = CalcWorld::current());
void LINPAR(std::span<const int32_t> copy, int32_t& position, CalcVector& point, CalcVector& direction, int32_t& status,
            const CalcWorld& world = CalcWorld::current());
void LINNOR(std::span<const int32_t> copy, int32_t& position, CalcVector& point, CalcVector& direction, int32_t& status,
            const CalcWorld& world = CalcWorld::current());
void LINPRJ(std::span<const int32_t> copy, int32_t& position, CalcVector& point, CalcVector& direction, int32_t& status,
            const CalcWorld& world = CalcWorld::current());
void LININS(std::span<const int32_t> copy, int32_t& position, CalcVector& point, CalcVector& direction, int32_t& status,
            const CalcWorld& world = CalcWorld::current());
void PLA3P(std::span<const int32_t> copy, int32_t& position, CalcVector& point, CalcVector& normal, int32_t& status,
           const CalcWorld& world = CalcWorld::current());
void PLADPD(std::span<const int32_t> copy, int32_t& position, CalcVector& point, CalcVector& normal, int32_t& status,
            const CalcWorld& world = CalcWorld::current());
void PLARPL(std::span<const int32_t> copy, int32_t& position, CalcVector& point, CalcVector& normal, int32_t& status,
            const CalcWorld& world = CalcWorld::current());
void PLATHP(std::span<const int32_t> copy, int32_t& position, CalcVector& point, CalcVector& normal, int32_t& status,
            const CalcWorld& world = CalcWorld::current());

}  // namespace krv
