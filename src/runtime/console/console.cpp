#include "runtime/console/console.h"

#include "platform/os/standard_handles.h"
#include "system/process/process_exit.h"
#include "system/text/fixed_text.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

namespace krv {
namespace {

constexpr std::size_t kLongestMessage = 999;

// An empty view may carry a null pointer, which fwrite must not be given.
void put_text(std::string_view text, std::FILE* stream) {
    if (!text.empty()) std::fwrite(text.data(), 1, text.size(), stream);
}

void remember_output(std::string_view text) {
    OutputRingRecord& ring = output_ring();
    if (text.size() > kOutputRingSize) text.remove_prefix(text.size() - kOutputRingSize);
    for (char c : text) {
        ring.bytes[ring.next] = c;
        ring.next = (ring.next + 1) % kOutputRingSize;
    }
    ring.filled = std::min(kOutputRingSize, ring.filled + text.size());
}

// Every write of the console to the standard output goes through here, so
// that the ring holds what a host's command wrote.
void put_output(std::string_view text) {
    put_text(text, stdout);
    remember_output(text);
}

// The console's readers take the standard input a byte at a time from what
// was read ahead. Each byte is a safe point: a termination request noted
// while a command ran ends the process before the next line is taken, and one
// that comes while the console waits for input ends the wait.
constexpr std::size_t kInputChunk = 4096;
constexpr int kInputEnded = -1;
constexpr int kInputFailed = -2;

int input_byte() {
    sy_signal_point();
    ConsoleRecord& console = console_state();
    if (console.put_back >= 0) return std::exchange(console.put_back, -1);
    if (console.input_next >= console.input.size()) {
        std::array<char, kInputChunk> chunk{};
        // What is read ahead of a pipe is lost to the next module of a
        // switch, which reads on from the same pipe: there one byte a read.
        const std::size_t room = os::standard_input_is_pipe() ? 1 : chunk.size();
        os::InputRead read = os::read_standard_input(std::span<char>(chunk.data(), room), true);
        if (read.outcome == os::InputOutcome::woken) {
            sy_signal_point();
            // Still here: the request is not this wait's to act on (an exit
            // procedure under way on this thread reads on).
            read = os::read_standard_input(std::span<char>(chunk.data(), room), false);
        }
        if (read.outcome == os::InputOutcome::end) return kInputEnded;
        if (read.outcome != os::InputOutcome::bytes) return kInputFailed;
        console.input.assign(chunk.data(), read.count);
        console.input_next = 0;
        std::fill(chunk.begin(), chunk.end(), '\0');
    }
    return static_cast<unsigned char>(console.input[console.input_next++]);
}

void put_back_byte(int byte) { console_state().put_back = byte; }

}  // namespace

bool console_give_back_input() {
    ConsoleRecord& console = console_state();
    const std::size_t unread = console.input.size() - std::min(console.input_next, console.input.size()) +
                               (console.put_back >= 0 ? 1 : 0);
    if (!os::give_back_standard_input(unread)) return false;
    console.input.clear();
    console.input_next = 0;
    console.put_back = -1;
    return true;
}

namespace {

// A terminal sends the arrow and editing keys as escape sequences; the line
// editor knows them as the console's extended keys, a prefix code followed by
// the key's letter. After an escape: the letter of the sequence that follows
// (one the editor ignores for a sequence it has no key for), or 0 for a bare
// escape, whose next key is put back to be read on its own.
constexpr int kExtendedKeyPrefix = 224;
constexpr int kIgnoredExtendedKey = 'Q';

int extended_key_after_escape() {
    const int introducer = input_byte();
    if (introducer != '[' && introducer != 'O') {
        if (introducer >= 0) put_back_byte(introducer);
        return 0;
    }
    std::string parameters;
    int final_byte = input_byte();
    while (final_byte >= '0' && final_byte <= '?' && parameters.size() < 8) {
        parameters.push_back(static_cast<char>(final_byte));
        final_byte = input_byte();
    }
    if (final_byte < 0) return kIgnoredExtendedKey;
    switch (final_byte) {
        case 'A': return 'H';  // up: an older line
        case 'B': return 'P';  // down: a newer line
        case 'C': return 'M';  // right
        case 'D': return 'K';  // left
        case 'H': return 'G';  // home
        case 'F': return 'O';  // end
        case '~':
            if (parameters == "1" || parameters == "7") return 'G';
            if (parameters == "4" || parameters == "8") return 'O';
            if (parameters == "2") return 'R';  // insert or overwrite
            if (parameters == "3") return 'S';  // delete
            return kIgnoredExtendedKey;
        default: return kIgnoredExtendedKey;
    }
}

// A control text for the console program, framed by two bytes 0x01 on the
// standard error stream. Without a console program there is no one to read it.
void send_control(std::string_view text) {
    if (!console_state().program_attached) return;
    std::fputc(0x01, stderr);
    put_text(text, stderr);
    std::fputc(0x01, stderr);
    std::fflush(stderr);
}

// Each control text goes out once per real change of the echo state. A
// terminal on the standard input stands in for the console program's echo: it
// reads keys without echo while echo is off, and gets its settings back after.
void set_echo(bool on) {
    ConsoleRecord& console = console_state();
    if (console.echo != on) {
        console.echo = on;
        send_control(on ? "MUVO_ECHO" : "MUVO_NOECHO");
    }
    if (console.reading_keys == on) {
        os::set_terminal_echo(on, console.interrupt_key);
        console.reading_keys = !on;
    }
}

std::string_view without_line_end(std::string_view line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
    return line;
}

}  // namespace

ConsoleRecord& console_state() {
    static ConsoleRecord record;
    return record;
}

void CONSTA() {
    if (os::standard_handles_valid()) return;
    // A host without a terminal: the standard streams go to the null device
    // rather than leaving their numbers free for the next file opened.
    os::fill_missing_standard_handles();
}

void CONNOC() { send_control("MUVO_NOCONSOLE"); }

void CONLOG(std::string_view file_name) {
    if (file_name == " ") {
        send_control("MUVO_NLOG");
    } else {
        send_control("MUVO_LOGF" + std::string(file_name));
    }
}

void CONTTL(std::string_view title) { send_control("MUVO_TITL" + std::string(title)); }

void CONEND(int32_t keep) { send_control((keep & 1) != 0 ? "MUVO_KEEP" : "MUVO_EXIT"); }

void CONOUT(std::string_view text) {
    set_echo(true);
    put_output(text);
    put_output("\n");
    std::fflush(stdout);
}

void CONTXT(std::string_view text) {
    put_output(text);
    std::fflush(stdout);
}

void CONIAR(std::span<const int32_t> words) {
    std::string text;
    text.reserve(words.size());
    for (int32_t word : words) text.push_back(static_cast<char>(word & 0xFF));
    put_output(text);
    std::fflush(stdout);
}

int32_t CONLIN(std::span<char> buffer) {
    set_echo(true);
    std::fill(buffer.begin(), buffer.end(), ' ');
    if (buffer.empty()) return -2;
    // At most size - 1 characters: the rest of a longer line stays for the next read.
    std::size_t room = buffer.size() - 1;
    std::size_t count = 0;
    int c = 0;
    while (count < room && (c = input_byte()) >= 0) {
        buffer[count++] = static_cast<char>(c);
        if (c == '\n') break;
    }
    if (c < 0 && (count == 0 || c == kInputFailed)) return -2;
    std::size_t length = without_line_end({buffer.data(), count}).size();
    std::fill(buffer.begin() + static_cast<std::ptrdiff_t>(length), buffer.end(), ' ');
    return static_cast<int32_t>(length);
}

int32_t CONPRL(std::string_view prompt, std::span<char> buffer) {
    set_echo(true);
    CONTXT(prompt);
    return CONLIN(buffer);
}

int32_t CONKEY(int32_t& status) {
    set_echo(false);
    std::fflush(stdout);
    int c = input_byte();
    switch (c) {
        case kInputEnded:
        case kInputFailed: status = -1; return 0;
        // Terminals send DEL for the Backspace key; Ctrl-H is the older form.
        case 8:
        case 127: status = 2; return 8;
        case 27:
            if (const int key = extended_key_after_escape(); key != 0) {
                put_back_byte(key);
                status = 0;
                return kExtendedKeyPrefix;
            }
            status = 1;
            return c;
        case 26: status = -1; return c;
        case '\n': status = 0; return 13;
        default: status = 0; return c;
    }
}

bool CONNOE() {
    set_echo(false);
    return true;
}

void CONECH() { set_echo(true); }

void console_take_interrupt_key(bool as_key) { console_state().interrupt_key = as_key; }

int32_t CONMSG(std::string_view text) {
    text = text.substr(0, std::min(text.size(), kLongestMessage));
    std::fflush(stdout);
    std::fputs("ZOVAN console message\n", stderr);
    put_text(text, stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
    return 1;
}

void console_output_line(std::string_view line) {
    put_output(line);
    put_output("\n");
}

OutputRingRecord& output_ring() {
    static OutputRingRecord record;
    return record;
}

std::string last_standard_output() {
    const OutputRingRecord& ring = output_ring();
    std::string text;
    text.reserve(ring.filled);
    const std::size_t first = (ring.next + kOutputRingSize - ring.filled) % kOutputRingSize;
    for (std::size_t i = 0; i < ring.filled; ++i) text.push_back(ring.bytes[(first + i) % kOutputRingSize]);
    return text;
}

// The bytes of the lines read so far go from the read-ahead buffer: a login
// line's password must not outlive its line there.
void forget_read_input() {
    ConsoleRecord& console = console_state();
    const std::size_t read = std::min(console.input_next, console.input.size());
    std::fill(console.input.begin(), console.input.begin() + static_cast<std::ptrdiff_t>(read), '\0');
}

LineRead console_read_line(std::string& line, std::size_t limit) {
    set_echo(true);
    line.clear();
    // Room for the whole line from the start: a line that grew would leave
    // its earlier copies behind in memory given back.
    line.reserve(limit + 2);
    bool too_long = false;
    int c = 0;
    bool any = false;
    while ((c = input_byte()) >= 0) {
        any = true;
        if (c == '\n') break;
        if (line.size() < limit + 1) {
            line.push_back(static_cast<char>(c));
        } else {
            too_long = true;
        }
    }
    forget_read_input();
    if (!any || c == kInputFailed) return LineRead::end;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (too_long || line.size() > limit) {
        line.resize(limit);
        return LineRead::too_long;
    }
    return LineRead::line;
}

void console_error_line(std::string_view line) {
    std::fflush(stdout);
    put_text(line, stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

int32_t RETONE() { return 1; }

bool RETTRU() { return true; }

}  // namespace krv
