// Stream managers, the stream registry, the driver table and the output state.
#include "runtime/output/streams.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "support/lasting_record.h"
#include "support/narrow.h"
#include "system/files/file_tokens.h"
#include "system/files/file_utilities.h"
#include "system/files/project_files.h"
#include "system/text/text_utilities.h"

namespace {

// Holds the streams by name and the line drivers by index in one record, and runs each stream's
// chain. A line enters a manager through new_lines_, passes the filters from head_ onwards and
// ends in output_, which writes it to the destinations. The registry shares ownership of the
// managers, but filters and drivers are bare pointers that their owners must keep alive while
// linked or registered. The functions in krv turn file opens and closes into destinations and
// reach streams by name.
struct StreamRegistryRecord {
    std::map<std::string, std::shared_ptr<RIO_StreamManager>, std::less<>> streams;
    std::vector<RIO_GUIDriver*> drivers;  // index 1 is drivers[0]; none where freed
    std::vector<int32_t> freed;           // freed indexes, the most recent last
};

StreamRegistryRecord& registry() {
    static krv::LastingRecord<StreamRegistryRecord> record;
    return record.get();
}

// The driver index of a code below -4, or 0 when the code names none.
std::size_t driver_index(int32_t code) {
    // Widened first, because negating the lowest 32-bit value would overflow. Code -5 gives 1 and
    // -6 gives 2, while -4 and above give 0 or less and are rejected.
    const int64_t index = -static_cast<int64_t>(code) - 4;
    if (index < 1 || index > static_cast<int64_t>(registry().drivers.size())) return 0;
    return static_cast<std::size_t>(index);
}

}  // namespace

// Members are initialised in the order the class declares them, not the order written here, so
// output_ must be declared before head_, and head_ before new_lines_.
RIO_StreamManager::RIO_StreamManager()
    : output_(std::make_unique<RIO_OutputStream>()), head_(output_.get()), new_lines_(head_, 4) {}

RIO_StreamManager::~RIO_StreamManager() {
    // Flushed while the chain is still whole, so that a filter ending a page can still reach the
    // destinations.
    flush();
    RIO_Stream* member = head_;
    while (member != output_.get()) {
        auto* filter = dynamic_cast<RIO_FilterStream*>(member);
        if (filter == nullptr) break;
        member = filter->next();
        // A filter may outlive the manager. With its link cleared, a later write to it is dropped
        // instead of reaching a destroyed output stream.
        filter->setNext(nullptr);
    }
    head_ = output_.get();
    new_lines_.setNext(nullptr);
}

void RIO_StreamManager::writeLine(std::string line) { new_lines_.writeLine(std::move(line)); }

void RIO_StreamManager::writeLine(const char* bytes, int32_t length) {
    // Null or empty input still produces one empty line.
    if (bytes == nullptr || length <= 0) {
        writeLine(std::string());
        return;
    }
    writeLine(std::string(bytes, static_cast<std::size_t>(length)));
}

void RIO_StreamManager::writeLine(std::span<const int32_t> words) { writeLine(krv::bytes_of_words(words)); }

// Starts at head_ because new_lines_ holds no text between calls.
void RIO_StreamManager::flush() { head_->flush(); }

// Puts filter directly in front of member, which may be the output stream itself. If member is not
// in the chain, filter stays unlinked. The filter must not be in the chain already, since
// relinking it would lose members or form a loop.
void RIO_StreamManager::insertFilter(RIO_Stream* member, RIO_FilterStream* filter) {
    if (member == nullptr || filter == nullptr) return;
    if (member == head_) {
        filter->setNext(head_);
        head_ = filter;
        // Lines enter through new_lines_, so it must follow every change of head_, or the new
        // filter would be bypassed.
        new_lines_.setNext(filter);
        return;
    }
    for (RIO_Stream* at = head_; at != output_.get();) {
        auto* before = dynamic_cast<RIO_FilterStream*>(at);
        if (before == nullptr) return;
        if (before->next() == member) {
            filter->setNext(member);
            before->setNext(filter);
            return;
        }
        at = before->next();
    }
}

void RIO_StreamManager::unlinkFilter(RIO_FilterStream* filter) {
    // Anything the filter still has to send goes out through its old neighbours before the links
    // change. The filter is only detached, not deleted.
    flush();
    if (filter == nullptr) return;
    if (filter == head_) {
        head_ = filter->next() != nullptr ? filter->next() : output_.get();
        new_lines_.setNext(head_);
        filter->setNext(nullptr);
        return;
    }
    for (RIO_Stream* at = head_; at != output_.get();) {
        auto* before = dynamic_cast<RIO_FilterStream*>(at);
        if (before == nullptr) return;
        if (before->next() == filter) {
            before->setNext(filter->next());
            filter->setNext(nullptr);
            return;
        }
        at = before->next();
    }
}

// The pointer is borrowed and can dangle once the stream is erased; share keeps the manager alive
// beyond that.
RIO_StreamManager* RIO_StreamRegistry::find(std::string_view name) {
    auto& streams = registry().streams;
    auto found = streams.find(name);
    return found == streams.end() ? nullptr : found->second.get();
}

std::shared_ptr<RIO_StreamManager> RIO_StreamRegistry::share(std::string_view name) {
    auto& streams = registry().streams;
    auto found = streams.find(name);
    return found == streams.end() ? nullptr : found->second;
}

RIO_StreamManager* RIO_StreamRegistry::create(std::string_view name) {
    auto& streams = registry().streams;
    auto found = streams.find(name);
    // An existing stream is returned as it is, with its filters and destinations, so creating a
    // name twice is harmless.
    if (found != streams.end()) return found->second.get();
    auto made = std::make_shared<RIO_StreamManager>();
    // Taken before the move, which leaves made empty.
    RIO_StreamManager* manager = made.get();
    streams.emplace(std::string(name), std::move(made));
    return manager;
}

bool RIO_StreamRegistry::erase(std::string_view name) {
    auto& streams = registry().streams;
    auto found = streams.find(name);
    if (found == streams.end()) return false;
    // Holding the manager here lets the entry leave the map before the destructor runs. The flush
    // in that destructor then no longer finds this name or disturbs the erase.
    std::shared_ptr<RIO_StreamManager> manager = std::move(found->second);
    streams.erase(found);
    return true;
}

bool RIO_StreamRegistry::exists(std::string_view name) { return find(name) != nullptr; }

void RIO_StreamRegistry::removeDestinationEverywhere(int32_t code) {
    for (auto& [name, manager] : registry().streams) manager->removeDestination(code);
}

int32_t RIO_DriverTable::registerDriver(RIO_GUIDriver* driver) {
    StreamRegistryRecord& record = registry();
    std::size_t index = 0;
    if (!record.freed.empty()) {
        // The index freed last is reused first. With -5, -6 and -7 given out, unregistering -6
        // makes the next driver -6 again, so a stream still listing the old code would then name
        // the new driver.
        index = static_cast<std::size_t>(record.freed.back());
        record.freed.pop_back();
        record.drivers[index - 1] = driver;
    } else {
        record.drivers.push_back(driver);
        index = record.drivers.size();
    }
    return -4 - static_cast<int32_t>(index);
}

RIO_GUIDriver* RIO_DriverTable::unregisterDriver(int32_t code) {
    const std::size_t index = driver_index(code);
    // An already empty slot is refused; otherwise its index would be freed twice and two drivers
    // would get the same code.
    if (index == 0 || registry().drivers[index - 1] == nullptr) return nullptr;
    RIO_GUIDriver* driver = registry().drivers[index - 1];
    // The slot is emptied rather than erased, which keeps the codes of later drivers valid.
    registry().drivers[index - 1] = nullptr;
    registry().freed.push_back(static_cast<int32_t>(index));
    return driver;
}

bool RIO_DriverTable::registered(int32_t code) { return driver(code) != nullptr; }

RIO_GUIDriver* RIO_DriverTable::driver(int32_t code) {
    const std::size_t index = driver_index(code);
    return index == 0 ? nullptr : registry().drivers[index - 1];
}

namespace krv {
namespace {

// An access of the file layer's status words that writes: WRITE, APPEND or
// MODIFY, whole or in the short form ("UN:WR").
bool writes_to_file(std::string_view access) {
    // Matching is by fragment after upper-casing, so "write", "UN:WR" and "Append" all count as
    // writing.
    std::string words(access);
    std::transform(words.begin(), words.end(), words.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return words.find("WR") != std::string::npos || words.find("AP") != std::string::npos ||
           words.find("MO") != std::string::npos;
}

}  // namespace

OutputState& output_state() {
    static LastingRecord<OutputState> record;
    return record.get();
}

RIO_Destination open_file_destination(std::string_view file_name, std::string_view access,
                                      std::string_view record_format, int32_t encoding) {
    int32_t token = 0;
    // Writing would cut or fill the model itself, whatever name reaches it.
    if (writes_to_file(access) && names_a_project_database_file(file_name)) {
        // Refused before FHFNDC is called, so the file is not opened; the caller sees code 0.
        FHSETS("FIU");
        return {0, encoding};
    }
    // A failed open must not leak a token, since code 0 is how callers recognise failure.
    if (!FHFNDC(file_name, access, record_format, token)) token = 0;
    return {token, encoding};
}

bool close_file_destination(RIO_Destination& destination, std::string_view disposition) {
    // Codes below 0 are screens, windows or drivers and 0 is none, so there is no file to close.
    if (destination.code <= 0) return false;
    int32_t token = destination.code;
    const bool closed = FHLOSE(token, disposition);
    // Cleared whatever FHLOSE answers, so the same token is not closed twice through this
    // destination.
    destination.code = 0;
    return closed;
}

bool add_destination(std::string_view stream_name, RIO_Destination destination) {
    RIO_StreamManager* stream = RIO_StreamRegistry::find(stream_name);
    if (stream == nullptr) return false;
    // A code already on the stream is replaced: adding {-1, 2} to a list with {-1, 0} leaves one
    // entry with encoding 2.
    stream->addDestination(destination);
    return true;
}

bool remove_destination(std::string_view stream_name, RIO_Destination destination) {
    RIO_StreamManager* stream = RIO_StreamRegistry::find(stream_name);
    return stream != nullptr && stream->removeDestination(destination);
}

std::string bytes_of_words(std::span<const int32_t> words) {
    std::string bytes(words.size(), ' ');
    INTTXT(words, bytes);
    return bytes;
}

bool report_unknown_stream(std::string_view name) {
    const std::string text = "Output stream " + std::string(name) + " is not registered";
    RIO_ErrorHandler::current().warning(text.data(), narrow<int32_t>(text.size()));
    // The constant false lets a caller warn and fail in one return statement, as rio_write_line
    // does.
    return false;
}

}  // namespace krv
