// Appending at the end of the current level.
#include "runtime/output/query_append.h"

#include <utility>

#include "runtime/output/query_record.h"
#include "runtime/output/query_routines.h"
#include "support/narrow.h"
#include "system/memory/memory_areas.h"

namespace krv {

int32_t query_current_level() {
    QueryBufferRecord& record = query_buffer_record();
    // Object-layer buffers may be made before the start-up has set the area up.
    if (record.first_setup_pending) [[unlikely]] QUSETU();
    return record.current;
}

int32_t query_mode() {
    query_current_level();
    return query_buffer_record().mode;
}

void query_append_codes(std::span<const int32_t> codes) {
    if (codes.empty()) return;
    if (std::string* captured = query_buffer_record().capture) [[unlikely]] {
        // A level keeps the codes whole and gives back their low bytes as text.
        for (const int32_t code : codes) captured->push_back(static_cast<char>(code));
        return;
    }
    HADDIA(query_current_level(), 0, codes, narrow<int32_t>(codes.size()));
}

void query_append_bytes(std::string_view text) {
    if (std::string* captured = query_buffer_record().capture) [[unlikely]] {
        captured->append(text);
        return;
    }
    kestro_append_bytes(query_current_level(), text);
}

void query_append_code(int32_t code) {
    if (std::string* captured = query_buffer_record().capture) [[unlikely]] {
        captured->push_back(static_cast<char>(code));
        return;
    }
    HADDI1(query_current_level(), 0, code);
}

std::span<const int32_t> query_level_codes() { return HQIXIR(query_current_level()); }

QueryTextCapture::QueryTextCapture(std::string& text) {
    // The routines read the precisions that the first set-up puts in place.
    query_current_level();
    QueryBufferRecord& record = query_buffer_record();
    previous_text_ = std::exchange(record.capture, &text);
    previous_mode_ = std::exchange(record.mode, 1);
}

QueryTextCapture::~QueryTextCapture() {
    QueryBufferRecord& record = query_buffer_record();
    record.capture = previous_text_;
    record.mode = previous_mode_;
}

}  // namespace krv
