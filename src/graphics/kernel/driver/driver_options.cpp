// The driver's open and close, its options and escape, and the vertex
// counter.
#include <array>
#include <cstdio>

#include "graphics/kernel/driver/canvas_driver.h"
#include "graphics/kernel/driver/canvas_driver_state.h"
#include "graphics/kernel/driver/gdi_layer.h"
#include "graphics/kernel/driver/prn_tables.h"
#include "graphics/kernel/interface/interface_common.h"
#include "graphics/kernel/interface/kernel_errors.h"
#include "graphics/kernel/interface/kernel_records.h"
#include "graphics/kernel/interface/kernel_state.h"
#include "runtime/console/console.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

// Starts and stops the canvas driver and carries out its keyword options. GKDVOP creates the
// driver's elements, resets its state and starts the GDI layer before it reads any options; GKDVCL
// deletes the pens, then the layer, then the elements. GKESC changes the trace and the counter
// between the two. GKPERF and count_vertices share vertex_counter, where a negative value means
// that counting is off.
constexpr int32_t kNoTokenTable = 33;
constexpr int32_t kOptionError = 34;
constexpr int32_t kOptionsTooLong = 103;
constexpr std::size_t kLongestOptions = 256;
constexpr int32_t kLargestCount = 100000000;
// Paired by index with the driver's work elements in GKDVOP. If kCount grew without a new entry
// here, the added element would silently get type 0.
constexpr std::array<int32_t, driver_work::kCount> kWorkTypes{1, 1, 2, 3, 5, 6, 1};

// The options text of an element, nothing when it is too long (error 103).
bool options_text(int32_t element, std::string& text) {
    text.clear();
    // An absent element gives empty text and success, so callers treat it like blank options.
    // False comes back only after error 103 has been reported.
    if (element == 0 || !HQEXST(element)) return true;
    text = text_of_words(element, 1, HQLNIR(element));
    if (text.size() > kLongestOptions) {
        driver_error(kOptionsTooLong, kKernelWarning);
        return false;
    }
    return true;
}

bool blank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

// Error 34 with the keyword message of the text from the failing word on.
void option_failed(const KeywordText& words, std::string_view text) {
    std::array<char, kKernelErrorTextLength> message{};
    const std::string_view word = words.offending();
    // The message quotes the text from the failing word to its end; when the word cannot be found
    // there, it quotes the word alone.
    const std::size_t at = word.empty() ? std::string_view::npos : text.find(word);
    GKKMSG(words.status(), driver_name(), at == std::string_view::npos ? word : text.substr(at), message);
    GKERR(kOptionError, kKernelFails, std::string_view(message.data(), message.size()));
}

// Zeroing the caller's variable lets a second close skip the element.
void delete_element(int32_t& element) {
    if (element != 0 && HQEXST(element)) HDLTEL(element);
    element = 0;
}

}  // namespace

// An odd n prints the count and the values from 2 up restart it: 1 prints and goes on counting, 2
// restarts silently, 3 prints and then restarts. 0 turns counting off and a negative n changes
// nothing. Printing while counting is off shows 0 and turns it on.
void GKPERF(int32_t n) {
    CanvasDriverState& d = canvas_driver();
    if (n < 0) return;
    if (n == 0) {
        d.vertex_counter = -1;
        return;
    }
    if (n % 2 == 1) {
        const int32_t count = d.vertex_counter < 0 ? 0 : d.vertex_counter;
        std::string line = " ------------------            vtces ------------------";
        std::array<char, 16> digits{};
        // A count that is not negative has at most ten digits, so the field is exactly ten
        // characters and the replacement keeps the line's layout.
        std::snprintf(digits.data(), digits.size(), "%10d", count);
        line.replace(20, 10, digits.data(), 10);
        line.resize(80, ' ');
        CONOUT(line);
        d.vertex_counter = count;
    }
    if (n >= 2) d.vertex_counter = 0;
}

void count_vertices(int32_t points) {
    int32_t& counter = canvas_driver().vertex_counter;
    // The limit is tested before the addition, so one call can pass it: 99999999 plus 1000 points
    // gives 100000999, and then the counter stands still. This keeps long runs from overflowing
    // it.
    if (counter >= 0 && counter < kLargestCount) counter += points;
}

// Status becomes 0 only when the GDI layer cannot start. Faulty options are reported, but leave
// the driver open with status 1.
void GKDVOP(int32_t& status, int32_t /*scratch*/, int32_t options) {
    CanvasDriverState& d = canvas_driver();
    const int32_t area = kernel_state().area;
    status = 1;
    d.trace = 0;
    d.vertex_counter = -1;
    for (std::size_t i = 0; i < d.work.size(); ++i) {
        HCRTEL(area, 0, 0, d.work[i]);
        HTYPEL(d.work[i], kWorkTypes[i]);
    }
    HCRTEL(area, 0, 0, d.view_table);
    HCRTEL(area, 0, 0, d.picture_list);
    d.segment_stack.clear();
    d.saved_outputs.clear();
    HCRTEL(area, 1, 0, d.saved_value);
    make_prn_lists();
    for (int32_t& bundle : d.primitive_bundles) HCRTEL(area, 0, 0, bundle);
    d.transient = kNormalDrawing;
    d.exclusive_or = 0;
    d.segment_highlight = 2;
    d.auto_blanking = 0;
    d.canvas_token = 0;
    d.last_pen = {-32767, -32767};
    d.picture = 0;
    d.found = 0;
    d.drawing_mode = 1;
    d.blanking_level = 3;
    d.context_count = 0;
    d.current_context = 1;
    d.segment = SegmentContext{};
    // Operation 0 writes 1 here when its token table was made.
    std::array<int32_t, 1> done{0};
    gdi_call(0, done, {});
    if (done[0] == 0) {
        status = 0;
        driver_error(kNoTokenTable, kKernelFails);
        return;
    }
    d.open = true;
    d.curve_tolerance = 1.0F;
    d.marker_scale = 2.0F;
    d.default_hatch = 1.0F;
    std::string text;
    if (!options_text(options, text) || blank(text)) return;
    KeywordText words(text);
    for (;;) {
        // The keyword number is the place in this list, so PERF is 1 here but 2 in GKESC. PERF
        // without a number counts as 2, a silent start from zero.
        const int32_t read = words.next("3PERF 1I,3DTRACE I");
        if (read == 0) return;
        if (read < 0) return option_failed(words, text);
        if (words.keyword == 1) GKPERF(words.count > 0 ? words.integers[0] : 2);
        if (words.keyword == 2 && words.integers[0] != 0) d.trace = 1;
    }
}

void GKDVCL(int32_t options) {
    CanvasDriverState& d = canvas_driver();
    std::string text;
    // Closing takes no options: text that is not blank raises the error, yet the close goes on.
    if (options_text(options, text) && !blank(text)) driver_error(kOptionError, kKernelFails);
    for (int32_t kind = kTextPrn; kind <= kLinearPrn; ++kind) {
        const int32_t list = prn_list(kind);
        if (list == 0 || !HQEXST(list)) continue;
        const int32_t words = HQLNIR(list);
        for (int32_t position = 1; position <= words;) {
            // Each entry begins with its own length, which leads to the next: lengths 5 and 7 in
            // 12 words give positions 1, 6 and then 13, past the end. A length below 1 would never
            // advance, so it ends the walk.
            const int32_t length = HGETI1(list, position);
            if (length < 1) break;
            std::array<int32_t, 1> pen{prn_get(kind, position, prn_attribute::kPen)};
            // Pens must go before operation 1, which deletes the table their tokens are looked up
            // in.
            if (pen[0] != 0) gdi_call(22, pen, {});
            position += length;
        }
    }
    gdi_call(1, {}, {});
    for (int32_t& list : d.prns) delete_element(list);
    delete_element(d.view_table);
    delete_element(d.picture_list);
    d.segment_stack.clear();
    d.saved_outputs.clear();
    delete_element(d.saved_value);
    for (int32_t& w : d.work) delete_element(w);
    for (OutputContext& c : d.contexts) {
        delete_element(c.fill_buffer);
        delete_element(c.join_a);
        delete_element(c.join_b);
        delete_element(c.blanks);
    }
    d.context_count = 0;
    d.canvas_token = 0;
    d.open = false;
}

void GKESC(int32_t options) {
    std::string text;
    if (!options_text(options, text) || blank(text)) return;
    KeywordText words(text);
    for (;;) {
        const int32_t read = words.next("3DTRACE I,3PERF I,3XSYNC I");
        if (read == 0) return;
        // Options take effect as they are read, so those ahead of a failing word stay in force.
        if (read < 0) return option_failed(words, text);
        const int32_t n = words.integers[0];
        if (words.keyword == 1) canvas_driver().trace = n != 0 ? 1 : 0;
        if (words.keyword == 2) GKPERF(n);
        if (words.keyword == 3) {
            std::array<int32_t, 1> ints{n};
            if (n == 0 || n == 1) gdi_call(16, ints, {});
            if (n == 2) gdi_call(7, {}, {});
        }
    }
}

}  // namespace krv
