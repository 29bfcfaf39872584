#pragma once
// A panel "!!F" (client data 7) with a text field "!!F.T" (8) on a fresh
// toolkit, and a main callback that records every event it is handed with
// the details the toolkit reports of it.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/kandor/event_queue.h"
#include "platform/kandor/toolkit_calls.h"
#include "platform/kandor/widgets.h"

namespace kandor::event_testing {

struct Seen {
    int32_t identifier;
    int32_t code;
    int32_t subtype;
    int32_t modifiers;
    int32_t x;
    int32_t y;
};

inline std::vector<Seen>& seen() {
    static std::vector<Seen> events;
    return events;
}

inline int record(int32_t identifier, int32_t code) {
    int32_t x = 0;
    int32_t y = 0;
    UIGG2I(39, x, y);
    seen().push_back({identifier, code, UIGTGI('o'), UIGTGI('n'), x, y});
    return 1;
}

inline std::vector<int32_t> codes() {
    std::vector<int32_t> list;
    for (const Seen& s : seen()) list.push_back(s.code);
    return list;
}

class EventQueue : public ::testing::Test {
protected:
    void SetUp() override {
        kandor_reset();
        seen().clear();
        UI_set_main_callback(&record);
        panel_ = UICRPN(7, "!!F", 0, 0, 100, 80, "F", 1);
        field_ = UI_create_widget(WidgetKind::text_field, panel_, 8, "!!F.T", "", {4, 4, 80, 20});
    }
    void TearDown() override { kandor_reset(); }

    int32_t panel_ = 0;
    int32_t field_ = 0;
};

}  // namespace kandor::event_testing
