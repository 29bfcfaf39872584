#pragma once
// The p-point answers a long run keeps: an output or numbering run reads the
// same p-points of each element many times over (its own ends, the next
// member's arrive, the joints' bolting, the tube lengths), and each read
// walks from the specification to the p-point set and evaluates the
// expressions afresh. While a run holds a PpointAnswersKept, SAPPOI answers
// an element's p-point again from what it gave the first time, as long as
// the databases, the dictionary and the open databases stay as they were.
// Only answers given without a failure are kept, so every message, insert
// and error state is made as before; while any trace is on nothing is kept, so that the
// trace shows every step.
// Implemented in ppoint_answer_memo.cpp.
#include <array>
#include <cstdint>
#include <span>

namespace krv {

// Held by a run for as long as its answers may be kept; the answers are
// dropped when the outermost one goes.
class PpointAnswersKept {
public:
    PpointAnswersKept();
    ~PpointAnswersKept();
    PpointAnswersKept(const PpointAnswersKept&) = delete;
    PpointAnswersKept& operator=(const PpointAnswersKept&) = delete;
};

// Off in tests only: every read evaluates the p-point afresh.
bool& ppoint_answers_keepable();

namespace ppoint_memo {

// What a successful SAPPOI gave, and the design element and type it left in
// the catalogue context.
struct Answer {
    std::array<float, 3> position{};
    std::array<float, 3> direction{};
    float bore = 0.0F;
    int32_t connection = 0;
    int32_t extra = 0;
    std::array<int32_t, 2> design{};
    int32_t design_type = 0;
};

struct Key {
    std::array<int32_t, 2> element{};
    std::array<int32_t, 2> spec{};
    int32_t number = 0;
    bool operator==(const Key&) const = default;
};

// Whether answers may be read and kept now: a run holds them and no trace
// is on.
bool usable();
const Answer* find(const Key& key);
// Kept for an evaluation that made no failure (the caller knows) while the
// databases stay as they were.
void keep(const Key& key, const Answer& answer);

}  // namespace ppoint_memo
}  // namespace krv
