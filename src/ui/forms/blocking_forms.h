#pragma once
// Showing a blocking form by name and waiting for its answer, and the
// setting of paragraph sizes.
// Implemented in pending.cpp: until the event loop runs, a blocking show is
// answered at once and kept in a record that callers' tests read.
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace krv {

void FSGPSZ(int32_t paragraph, float width, float height);

// Shows the form (its name) blocking and returns once it is closed; the
// cancel state (VUXCAN) tells whether it was cancelled. Status 1 when there
// is no form of that name.
void FDSFRM(std::string_view name, int32_t& status);

// What the blocking shows answered. A show takes the first queued answer
// (true: cancelled); with none queued, the first show of a form is closed
// with OK and every later show of it is cancelled, so that a caller that
// shows a form again after a pick cannot go on for ever.
// A form as it was shown: its paragraphs' texts and its lists' rows, by
// gadget name.
struct ShownForm {
    std::string name;
    std::map<std::string, std::string> paragraphs;
    std::map<std::string, std::vector<std::string>> rows;
};

struct BlockingFormsRecord {
    std::deque<bool> queued_cancels;
    std::vector<ShownForm> shown;  // in the order shown
    std::map<std::string, int32_t> shows;
    std::map<int32_t, std::pair<float, float>> paragraph_sizes;
};
BlockingFormsRecord& blocking_forms();

}  // namespace krv
