/*
 * Exercises the replaceable plug routines and the event packets of the forms code over a started
 * workstation. The plug tests install routines in a table of slots that outlives a test, so they
 * put the defaults back with FDFPLG both before and after their checks. The packet tests first
 * load the toolkit's state with known values, let FMKEVP copy what suits the event code into a
 * packet, and read it back through the FZEV readers. One test compares two ways of clearing a
 * packet, chosen by a global switch.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/kandor/toolkit_calls.h"
#include "support/forms_fixture.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmevent/event_packets.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmplug/forms_plugs.h"

namespace krv::testing {
namespace {

using PlugsAndPackets = WorkstationTest;

// A plug is a plain function and can carry no state, so its calls are counted here. The count
// lasts for the whole process and must be set to 0 before use.
int32_t& updates() {
    static int32_t count = 0;
    return count;
}
void count_update() { ++updates(); }
// Answers 3 and 0 where the default answers 0 and 100, so the caller can tell which routine ran.
void other_cursor(std::string_view /*code*/, std::span<char> /*answer*/, int32_t& replaced, int32_t& status) {
    replaced = 3;
    status = 0;
}

TEST_F(PlugsAndPackets, TheDefaultCursorPlugReportsTheCode) {
    FDFPLG();
    std::array<char, 256> answer{};
    // The filler shows that the default blanks all 256 characters, not just the first few.
    answer.fill('z');
    int32_t replaced = -1;
    int32_t status = -1;
    ::testing::internal::CaptureStdout();
    call_cursor_plug("ABCD", answer, replaced, status);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), " unknown cursor function (ABCD )\n");
    EXPECT_EQ(replaced, 0);
    EXPECT_EQ(status, 100);
    EXPECT_EQ(std::string(answer.data(), answer.size()), std::string(256, ' '));

    ASSERT_TRUE(FSTPLG(&other_cursor, forms_plug::kCursor));
    call_cursor_plug("ABCD", answer, replaced, status);
    EXPECT_EQ(replaced, 3) << "the installed routine replaces the default";
    FDFPLG();
}

TEST_F(PlugsAndPackets, SlotsTakeOnlyTheirOwnRoutines) {
    FDFPLG();
    EXPECT_FALSE(FSTPLG(ActionPlug{&count_update}, 3)) << "slot 3 is never filled";
    EXPECT_FALSE(FSTPLG(ActionPlug{&count_update}, 5));
    EXPECT_FALSE(FSTPLG(ActionPlug{&count_update}, 12));
    // The cursor slot can be filled, but only by a routine with the cursor arguments.
    EXPECT_FALSE(FSTPLG(ActionPlug{&count_update}, forms_plug::kCursor)) << "a routine of another form";
    ASSERT_TRUE(FSTPLG(ActionPlug{&count_update}, forms_plug::kUpdate));
    updates() = 0;
    call_update_plug();
    call_timeout_plug();
    EXPECT_EQ(updates(), 1) << "the timeout keeps its default";
    int32_t status = 0;
    // The default view-add routine reports -1 as its status.
    call_view_add_plug(1, {}, status);
    EXPECT_EQ(status, -1);
    FDFPLG();
    call_update_plug();
    // The count stays at 1 because the second update call reaches the default again.
    EXPECT_EQ(updates(), 1);
}

TEST_F(PlugsAndPackets, PacketsAreFilledByTheirClass) {
    const int32_t packet = QEVPKT();
    ASSERT_NE(packet, 0);
    EXPECT_EQ(HQLNIR(packet), kEventPacketWords);
    // Code 35 takes its subtype from 'o' (65) and code 22 from 'p' (3). Bits 17 and 18 of 'n' come
    // out as packet flags 0b101, and 120 is the x position.
    kandor::UISTGI('o', 65);
    kandor::UISTGI('p', 3);
    kandor::UISTGI('n', (1 << 17) | (1 << 18));
    kandor::UI_set_general_2_int(39, 120, 45);
    struct Case {
        int32_t code;
        int32_t klass;
        int32_t subtype;
        int32_t flags;
        int32_t x;
    };
    // One packet serves all the cases, so an expected 0 also shows that nothing of the case before
    // remains: code 21 has no flags although code 22 just set 0b101.
    for (const Case& c : {Case{35, 1, 65, 0b101, 120}, Case{22, 2, 3, 0b101, 120}, Case{21, 6, 0, 0, 120},
                          Case{10, 0, 0, 0, 0}, Case{37, 5, 0, 0b101, 0}}) {
        FMKEVP(packet, c.code, 0);
        EXPECT_EQ(FZEVCD(packet), c.code);
        EXPECT_EQ(FZEVKD(packet), c.klass) << c.code;
        EXPECT_EQ(FZEVTY(packet), c.subtype) << c.code;
        EXPECT_EQ(FZEVFL(packet), c.flags) << c.code;
        int32_t x = -1;
        int32_t y = -1;
        FZEVXY(packet, x, y);
        EXPECT_EQ(x, c.x) << c.code;
    }
    // No modifier keys: the flags stay as the clear left them.
    kandor::UISTGI('n', 0);
    // A bit set by hand beforehand must be gone after the refill.
    FZEVSB(packet, 1, true);
    FMKEVP(packet, 35, 0);
    EXPECT_EQ(FZEVFL(packet), 0);
}

TEST_F(PlugsAndPackets, ValuesComeFromTheGadgetsWidgets) {
    const int32_t packet = QEVPKT();
    const int32_t form = define_form("F");
    const int32_t slider = add_gadget(form, forms_kind::SLIDER, "S");
    const int32_t widget = kandor::UI_create_widget(kandor::WidgetKind::slider, 0, slider, "!!F.S", {}, {});
    // Word 6 of the gadget holds its widget. FMKEVP is given only the gadget and reaches the value
    // 42 through this word.
    HPUTI1(slider, 6, widget);
    kandor::UISTIN(widget, 10, 42);
    FMKEVP(packet, 26, slider);
    EXPECT_EQ(FZEVSL(packet), 42);
    kandor::UI_destroy_widget(widget);
}

// The packet's clear in one write leaves what the word-by-word clear
// leaves: on a packet of its own size, on a longer element and on a short
// one (grown to nine words, word by word).
TEST_F(PlugsAndPackets, TheClearInOneWriteLeavesWhatTheWordByWordClearLeaves) {
    const auto cleared = [](bool one_write, int32_t words) {
        event_packet_clear_in_one_write(one_write);
        int32_t packet = 0;
        HCRTEL(forms_record().main_area, words, 0, packet);
        // Each word gets 10 plus its own number, so a word that the clear leaves alone can be
        // recognised: word 10 holds 20.
        for (int32_t word = 1; word <= words; ++word) HPUTI1(packet, word, 10 + word);
        FZEVCL(packet);
        std::string seen = std::to_string(HQLNIR(packet)) + ":";
        std::array<int32_t, 16> left{};
        HGETIA(packet, 1, left, HQLNIR(packet));
        for (int32_t word = 0; word < HQLNIR(packet); ++word) seen += " " + std::to_string(left[static_cast<std::size_t>(word)]);
        HDLTEL(packet);
        // The switch is global, so it goes back to true for whatever runs next.
        event_packet_clear_in_one_write(true);
        return seen;
    };
    for (const int32_t words : {kEventPacketWords, 12, 4}) EXPECT_EQ(cleared(true, words), cleared(false, words)) << words;
    EXPECT_EQ(cleared(true, 12), "12: 0 0 0 0 0 0 0 0 0 20 21 22");
    EXPECT_EQ(cleared(true, 4), "9: 0 0 0 0 0 0 0 0 0");
}

TEST_F(PlugsAndPackets, WritersAndReadersOfThePacket) {
    const int32_t packet = QEVPKT();
    FZEVBG(packet, 39);
    EXPECT_EQ(FZEVKD(packet), 8);
    FZEVSR(packet, 2.5F);
    EXPECT_EQ(FZEVRL(packet), 2.5F);
    FZEVSB(packet, 31, true);
    EXPECT_TRUE(FZEVBT(packet, 31));
    // Bits run from 0 to 31. Setting bit 32 is ignored and must not wrap round to another bit, so
    // the flags still hold bit 31 alone.
    FZEVSB(packet, 32, true);
    EXPECT_FALSE(FZEVBT(packet, 32)) << "no bit 32";
    EXPECT_EQ(FZEVFL(packet), static_cast<int32_t>(1U << 31));
    FZEVSB(packet, 31, false);
    EXPECT_EQ(FZEVFL(packet), 0);
    FZEVSA(packet, 9);
    FZEVSI(packet, 8);
    FZEVSS(packet, 7);
    EXPECT_EQ(FZEVGA(packet) + FZEVSL(packet) + FZEVTY(packet), 24);
    FZEVCL(packet);
    EXPECT_EQ(FZEVCD(packet) + FZEVRL(packet) + FZEVSL(packet), 0);

    std::array<int32_t, 5> items{};
    int32_t count = -1;
    // The first argument is an event class: class 1 lists three items, class 5 two, and the
    // unknown class 9 none.
    FZEVIT(1, items, count);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(items[2], 5);
    FZEVIT(5, items, count);
    EXPECT_EQ(count, 2) << "a wheel's modifiers and auxiliary word";
    EXPECT_EQ(items[0], 4);
    FZEVIT(9, items, count);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(FZEVCS(30), 3);
    EXPECT_EQ(FZEVCS(33), 4);
}

}  // namespace
}  // namespace krv::testing
