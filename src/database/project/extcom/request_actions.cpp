// EXTINI, EXTCOM and DOSQL: connections to the data services and the
// requests sent over them, each request built from the command's tokens and
// sent as the user wrote it.
#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "database/project/command_abort.h"
#include "database/project/extcom/external_commands.h"
#include "module/scmechanism/plug_table.h"
#include "module/sp/scanner_values.h"
#include "module/sp/token_accessors.h"
#include "platform/sqllib2/sqllib2.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/channels.h"
#include "runtime/trace/routine_trace.h"
#include "system/process/process_exit.h"

namespace krv {
namespace {

// Runs a command as numbered steps, where EXTCOM receives a step number and most steps read the
// current token into one shared record or act on what earlier steps left there. Service, connect
// name and open text must be set before step 7 connects. A request is emptied in step 8, grown
// token by token in step 11 and sent in step 10 through DOSQL. DOSQL keeps the first result under
// its connection number, where RPQEL finds it. Refusals raise a numbered message, and those that
// end the command also call LABORT.
constexpr int32_t kExternalModule = 79;
constexpr int32_t kVariableRecordRoom = 200;
constexpr int32_t kPlugKeyH = 'H';
constexpr std::string_view kClientDirectoryVariable = "VOSK_IPCDIR";

// Null until install_result_variable_writer sets it; write_handle treats null as status 3.
ResultVariableWriter& variable_writer() {
    static ResultVariableWriter writer = nullptr;
    return writer;
}

void raise(int32_t number) { ERROR(kExternalModule, number, true); }

// The client's own message as insert 1 of the error that follows.
void raise_with_client_text(int32_t number) {
    // At most 120 characters are kept. The insert has to be set before the error is raised,
    // because the message takes its text from it.
    const std::string text = sqllib2::last_error().substr(0, 120);
    MRSNCH(1, text, static_cast<int32_t>(text.size()));
    raise(number);
}

void abandon(int32_t number) {
    raise(number);
    LABORT();
}

void abandon_with_client_text(int32_t number) {
    raise_with_client_text(number);
    LABORT();
}

// Longer text loses its tail without a message; shorter text is not padded.
std::string cut(std::string text, std::size_t room) {
    if (text.size() > room) text.resize(room);
    return text;
}

// The view still points into the caller's storage. A field holding only the blank set by step 2
// becomes empty here.
std::string_view without_trailing_blanks(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

constexpr int32_t kTextClass = 6;

int32_t current_class() { return TKCLAS(); }

// The text of the command's current token, whatever its kind: a text is given
// back in quotes when asked, as SQL writes a literal.
std::string token_text(bool quote_texts = true) {
    const int32_t token_class = current_class();
    const ScannerValues& values = scanner_values();
    // One character per word, taken from the low eight bits.
    const auto text_of = [](std::span<const int32_t> words) {
        std::string text;
        for (const int32_t word : words) text.push_back(static_cast<char>(word & 0xFF));
        return text;
    };
    switch (token_class) {
        case 2: return text_of(values.word.view());
        case 4: return text_of(values.name.view());
        case kTextClass: {
            // Texts are read from the same value field as the default case; only the token class
            // tells them apart.
            if (!quote_texts) return text_of(values.number.view());
            std::string quoted = "'";
            // An apostrophe inside the text is doubled so that it does not end the SQL literal:
            // O'Neil becomes 'O''Neil'.
            for (const char c : text_of(values.number.view())) {
                quoted.push_back(c);
                if (c == '\'') quoted.push_back(c);
            }
            return quoted + "'";
        }
        // Punctuation is spelled out from its class alone; the scanner's values are not consulted.
        case 7: return ",";
        case 8: return "(";
        case 9: return ")";
        case 10: return ".";
        case 13: return "*";
        case 14: return "=";
        case 17: return "+";
        case 18: return "-";
        default: return text_of(values.number.view());
    }
}

// Connects first and opens second, since the open needs the handle. The handle is recorded in
// between, so the record holds it even when the open is refused with message 3. Message 52 appears
// only when both succeeded.
void connect_and_open(ExternalCommandRecord& state) {
    int32_t handle = 0;
    if (!sqllib2::connect(client_text(without_trailing_blanks(state.connect_name)),
                          client_text(without_trailing_blanks(state.address)), kClientDirectoryVariable, handle)) {
        return abandon_with_client_text(4);
    }
    state.connection = handle;
    if (!sqllib2::open(handle, client_text(state.open_text))) return abandon_with_client_text(3);
    MSSAGE(kExternalModule, 52, true);
}

// A name that DMNPTH resolves takes the address found there. Any other name must be known to the
// client, and then serves as its own address; otherwise message 57 names it.
void choose_service(ExternalCommandRecord& state) {
    state.service = cut(token_text(false), kServiceRoom);
    std::string address;
    if (DMNPTH(state.service, address)) {
        state.address = cut(address, kServiceRoom);
        // The answer is ignored because the address is already settled.
        static_cast<void>(sqllib2::known_service(client_text(state.service)));
        return;
    }
    if (!sqllib2::known_service(client_text(without_trailing_blanks(state.service)))) {
        MRSNCH(1, state.service, static_cast<int32_t>(state.service.size()));
        return abandon(57);
    }
    state.address = state.service;
}

// The stored result is dropped even when the client refuses the close, so RPQEL no longer answers
// for this connection.
void close_connection(ExternalCommandRecord& state) {
    if (sqllib2::close(state.connection)) MSSAGE(kExternalModule, 53, true);
    else raise_with_client_text(55);
    state.results.erase(state.connection);
}

// Gives the connection number to the variable recorded by step 4, as text. Any status other than 0
// ends in LABORT.
void write_handle(const ExternalCommandRecord& state) {
    // Ten characters hold the largest positive handle, 2147483647.
    const std::string text = std::to_string(state.connection).substr(0, 10);
    // A counted text: its length, then one character a word.
    std::vector<int32_t> words{static_cast<int32_t>(text.size())};
    // Handle 12 becomes the words 2, '1', '2'.
    words.insert(words.end(), text.begin(), text.end());
    // Status 3 stands when no writer is installed or the variable record has fewer than three
    // words.
    int32_t status = 3;
    if (variable_writer() != nullptr && state.result_variable.size() >= 3) {
        status = 0;
        variable_writer()(state.result_variable, words, status);
    }
    if (status == 0) return;
    if (state.result_variable.size() >= 3) {
        // The messages' texts take the name set off by a blank either side:
        // a counted text, its count first.
        const std::span<const int32_t> counted = std::span<const int32_t>(state.result_variable).subspan(2);
        // The count comes from the record itself, so it is held to the words that follow it: a
        // record of five words leaves a count and at most two characters.
        const int32_t length = std::clamp<int32_t>(counted[0], 0, static_cast<int32_t>(counted.size()) - 1);
        // The braces make two elements, the count and the leading blank. The count includes both
        // blanks, so AB becomes 4, ' ', 'A', 'B', ' '.
        std::vector<int32_t> name{length + 2, ' '};
        name.insert(name.end(), counted.begin() + 1, counted.begin() + 1 + static_cast<std::ptrdiff_t>(length));
        name.push_back(' ');
        MRSNNR(1, name);
    }
    if (status == 3) ERROR(41, 311, true);
    else if (status == 5) ERROR(41, 314, true);
    else if (status == 6) ERROR(41, 313, true);
    LABORT();
}

}  // namespace

// The one record that EXTCOM, EXTRES and SPLTBF share, created on first use and kept between
// commands.
ExternalCommandRecord& external_commands() {
    static ExternalCommandRecord record;
    return record;
}

void install_result_variable_writer(ResultVariableWriter writer) { variable_writer() = writer; }

// Both EXTCOM and EXTRES call this as step 1. The flag makes later calls do nothing, which keeps
// stored results and avoids a second exit routine.
void EXTINI() {
    ExternalCommandRecord& state = external_commands();
    if (state.initialised) return;
    state.daemon_list.reset();
    state.results.clear();
    int32_t identifier = 0;
    static_cast<void>(FLEXIT([] { sqllib2::terminate(); }, identifier));
    STPLUG(kPlugKeyH, plug_value(&SPLTBF));
    state.initialised = true;
}

// Adds the token and one blank, or raises a message and leaves the request unchanged. The caller
// decides whether to abort.
bool append_request_token(std::string_view token) {
    std::string& request = external_commands().request;
    if (token.size() > kLongestRequestToken) {
        raise(62);
        return false;
    }
    // The extra 1 is the blank: a request of 10 characters and a token of 4 need room for 15.
    if (request.size() + token.size() + 1 > kRequestRoom) {
        raise(9);
        return false;
    }
    request.append(token);
    request.push_back(' ');
    return true;
}

// Points into the stored results, so the pointer must not be kept past a step that erases or
// replaces the entry. Null means nothing is stored.
StoredResult* RPQEL(int32_t connection) {
    const RoutineTrace<kGeneralCommandsFlag> trace("extcom/RPQEL");
    auto& results = external_commands().results;
    const auto found = results.find(connection);
    return found == results.end() ? nullptr : &found->second;
}

void DOSQL(int32_t connection, std::string_view request) {
    const RoutineTrace<kGeneralCommandsFlag> trace("extcom/DOSQL");
    ExternalCommandRecord& state = external_commands();
    const std::string local = client_text(request.substr(0, std::min(request.size(), sqllib2::kLongestRequest)));
    if (!sqllib2::execute(connection, local, "WAIT")) {
        const std::string shown(request.substr(0, std::min<std::size_t>(request.size(), 120)));
        // Insert 1 serves two messages in turn: the request for message 5, then the client's text
        // for message 6. Each must be raised before the insert is overwritten.
        MRSNCH(1, shown, static_cast<int32_t>(shown.size()));
        raise(5);
        raise_with_client_text(6);
        // Without this, RPQEL would answer with the result of an earlier request.
        state.results.erase(connection);
        return;
    }
    sqllib2::Fetch fetch;
    if (!sqllib2::first_result(connection, fetch)) {
        raise_with_client_text(7);
        // Only a lost result removes the entry and returns. After another failure the fetch is
        // still stored with its status, which EXTRES checks before using the row.
        if (fetch.status == sqllib2::kResultLost) {
            raise(63);
            state.results.erase(connection);
            return;
        }
    }
    state.results[connection] = {fetch.status, cut(fetch.code, kResultCodeRoom), cut(fetch.data, kResultDataRoom)};
}

void EXTCOM(int32_t& step) {
    const RoutineTrace<kGeneralCommandsFlag> trace("extcom/EXTCOM");
    ExternalCommandRecord& state = external_commands();
    switch (step) {
        case 1:
            EXTINI();
            // The list is read only while none is held, so a repeated step 1 does not read it
            // again.
            if (!state.daemon_list && RDAEMN() != 0) return abandon(56);
            return;
        case 2:
            // Clears what an earlier command left, since the record outlives the command.
            state.service = state.address = state.connect_name = state.open_text = " ";
            return;
        case 3: return choose_service(state);
        case 4: {
            // The full room is offered to TKVARI, then cut to the length it reports. write_handle
            // relies on that size to tell whether a variable was given.
            state.result_variable.assign(kVariableRecordRoom, 0);
            const int32_t length = std::clamp(TKVARI(state.result_variable), 0, kVariableRecordRoom);
            state.result_variable.resize(static_cast<std::size_t>(length));
            return;
        }
        case 5: state.connect_name = cut(token_text(false), kConnectNameRoom); return;
        case 6:
            state.open_text = cut(token_text(false), kOpenTextRoom);
            sqllib2::set_open_text(client_text(state.open_text));
            return;
        case 7: return connect_and_open(state);
        case 8:
            state.connection = 0;
            state.request.clear();
            return;
        case 9: state.connection = TKVALI(); return;
        case 10:
            // Removes the blank that append_request_token put after the last token.
            if (state.request.size() > 1 && state.request.back() == ' ') state.request.pop_back();
            return DOSQL(state.connection, state.request);
        case 11:
            // Texts keep their quotes here, unlike the names in steps 3, 5 and 6, because they
            // become part of the SQL.
            if (!append_request_token(token_text())) LABORT();
            return;
        case 12:
            // Only the first two characters count as the option. A refusal is reported without
            // aborting, as in step 15.
            if (!sqllib2::option(state.connection, client_text(token_text().substr(0, 2)))) raise_with_client_text(54);
            return;
        case 13: return close_connection(state);
        case 14: return write_handle(state);
        case 15:
            if (!sqllib2::end_step(state.connection)) raise_with_client_text(58);
            return;
        default: OCMESI("Invalid action number  in EXTCOM - $S$/", step); return;
    }
}

}  // namespace krv
