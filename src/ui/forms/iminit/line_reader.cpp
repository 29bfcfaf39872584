// The line source of the input processor: the engine's current scope's next
// line, recorded in the command history, with its cursor markers carried out
// one after the other. A line longer than the reader has room for is refused
// whole, so that its tail never comes through as a command of its own.
#include <algorithm>
#include <string>

#include "database/project/muvo_mrb/command_history.h"
#include "language/macro/command_engine.h"
#include "module/sp/input_processor.h"
#include "runtime/console/console.h"
#include "support/narrow.h"
#include "system/text/numbers/number_text.h"
#include "ui/forms/fmform/form_attributes.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmscreen/workstation.h"
#include "ui/forms/fmutils/forms_diagnostics.h"
#include "ui/forms/iminit/start_picture.h"
#include "ui/forms/input_modes.h"
#include "ui/gadgets/line_source.h"

namespace krv {
namespace {

constexpr int32_t kTraceLevel = 7;
constexpr std::size_t kTraceBuffer = 4000;

// The next line of the current scope; false, with the status set, for a
// line longer than the room.
bool next_line(std::span<int32_t> line, int32_t& count, int32_t& status) {
    count = -1;
    ZEKRDL(line, count);
    if (count > narrow<int32_t>(line.size())) {
        count = 0;
        status = kLineTooLong;
        return false;
    }
    return true;
}

void drop_line(LineReaderState& reader, int32_t& count) {
    count = 0;
    reader.position = 0;
    FWSBEL();
    reader.state = kReaderIdle;
}

}  // namespace

LineReaderState& line_reader_state() {
    static LineReaderState state;
    return state;
}

[[gnu::hot]] void IMCURA(std::span<int32_t> buffer, int32_t maximum, int32_t& length, int32_t& status) {
    status = 0;
    // Characters offered for editing are not taken up: the line stands on its own.
    const int32_t room = std::clamp<int32_t>(maximum, 0, narrow<int32_t>(buffer.size()));
    const std::span<int32_t> line = buffer.first(static_cast<std::size_t>(room));
    LineReaderState& reader = line_reader_state();
    const int32_t code = QCURIN();
    int32_t count = 0;
    if (reader.state == kReaderIdle) {
        if (!next_line(line, count, status)) {
            length = 0;
            return;
        }
        if (count >= 1) CMDPUT(line, count);
        reader.position = 0;
        if ((QSPLSH() & 1) != 0) reader.state = kReaderScanning;
    } else if (code != 0) {
        // The line handed back at the marker comes again, to take the value.
        if (!next_line(line, count, status)) {
            status = 0;
            drop_line(reader, count);
        } else {
            int32_t refused = 0;
            IMCURS(code, line, room, count, reader.position, refused);
            if (refused != 0) drop_line(reader, count);
        }
        CISUBM();
        SCURIN(0);
    }
    if (reader.state == kReaderScanning) {
        if (!IMATSC(line, room, count, reader.position)) {
            reader.state = kReaderIdle;
        } else if (FQSTAT(kNoBlockingForm)) {
            SCURIN(-1);
            ZEKPSL(line, count);
            CISUBM();
            count = reader.position;
        } else {
            drop_line(reader, count);
        }
    }
    if (count < 0) status = kLineSourceEnd;
    if (forms_debug_level() == kTraceLevel) IMCUTR("To SP:", line, count);
    length = count;
}

bool IMKEPT_possible() { return line_reader_state().state == kReaderIdle && forms_debug_level() != kTraceLevel; }

void IMKEPT(int32_t count, const std::string& stored) {
    LineReaderState& reader = line_reader_state();
    if (count >= 1) CMDPUT_KEPT(stored);
    // With the graphical interface the scan for markers finds none and
    // stands at the line's end.
    reader.position = (QSPLSH() & 1) != 0 && count > 0 ? count : 0;
}

void IMCUTR(std::string_view prefix, std::span<const int32_t> line, int32_t count) {
    std::string text(prefix);
    std::array<char, 4> number{};
    SYFMTI(count, "R4", number);
    text += ' ';
    text.append(number.data(), number.size());
    if (count > 0) {
        text += '{';
        const auto shown = std::min(static_cast<std::size_t>(count), line.size());
        for (std::size_t i = 0; i < shown && text.size() < kTraceBuffer - 1; ++i) {
            text += static_cast<char>(line[i] & 0xFF);
        }
        text += '}';
    } else {
        text += "Empty command!";
    }
    if (text.size() > kTraceBuffer) text.resize(kTraceBuffer);
    CONOUT(text);
}

}  // namespace krv
