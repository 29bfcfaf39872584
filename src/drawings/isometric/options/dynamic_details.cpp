// The dynamic detail parameters: per named pipe the attribute texts placed
// on its detail plot, with their position, size and angle.
#include <algorithm>
#include <array>
#include <string>

#include "drawings/isometric/extraction/option_attribute.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/options/command_tokens.h"
#include "drawings/isometric/options/output_components.h"
#include "drawings/isometric/options/query_writer.h"
#include "module/sp/input_processor.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_routines.h"

namespace krv {

using namespace iso_query;

namespace {

constexpr std::size_t kPipeNameChars = 121;
constexpr int32_t kTextAttributeKind = 8;

// Names are kept without their leading slash, so /P1 and P1 find the same pipe; the reports put
// the slash back.
std::string element_name() {
    std::string name = name_token_text(kPipeNameChars);
    if (!name.empty() && name.front() == '/') name.erase(0, 1);
    return name;
}

// Pipe numbers count from 1, and a number outside the list gives a null pointer. The pointer leads
// into a vector, so it must not be kept across the adding of a pipe.
IsoDynamicPipe* current_pipe() {
    IsoDynamicDetails& d = iso_dynamic_details();
    if (d.currentPipe < 1 || d.currentPipe > static_cast<int32_t>(d.pipes.size())) return nullptr;
    return &d.pipes[static_cast<std::size_t>(d.currentPipe - 1)];
}

// The attribute number counts within the current pipe, so it has a meaning only together with the
// pipe number.
IsoDynamicAttribute* current_attribute() {
    IsoDynamicPipe* pipe = current_pipe();
    const int32_t n = iso_dynamic_details().currentAttribute;
    if (pipe == nullptr || n < 1 || n > static_cast<int32_t>(pipe->entries.size())) return nullptr;
    return &pipe->entries[static_cast<std::size_t>(n - 1)];
}


// A value of the current entry when it lies within its limits, else the message and the line dropped.
void set_within(int32_t IsoDynamicAttribute::*field, int32_t low, int32_t high, int32_t message) {
    const int32_t value = TKVALI();
    if (value < low || value > high) {
        // The refused value is put into the message before it is given, and the entry keeps its
        // old value.
        MRSINT(1, value);
        MSGERR(message);
        CISKIP();
        return;
    }
    // With no current entry a value within the limits is dropped without a message.
    if (IsoDynamicAttribute* entry = current_attribute()) entry->*field = value;
}

}  // namespace

// The single instance behind both the commands and the reports, so a pipe chosen in one is also
// the current pipe in the other.
IsoDynamicDetails& iso_dynamic_details() {
    static IsoDynamicDetails details;
    return details;
}

// The steps build on each other: the default step finds or adds a pipe by name, step 2 finds or
// adds an attribute on it, and steps 3 to 6 set the values of that attribute. Step 7 starts
// afresh.
void DDPARA(int32_t& step) {
    IsoDynamicDetails& d = iso_dynamic_details();
    switch (step) {
    case 2: {
        IsoDynamicPipe* pipe = current_pipe();
        if (pipe == nullptr) return;
        IsoAttributeReference reference;
        if (!read_attribute_reference(reference)) return;
        // Text and qualifier must both agree, so the same attribute with another qualifier gets an
        // entry of its own.
        const auto found = std::find_if(pipe->entries.begin(), pipe->entries.end(), [&](const auto& e) {
            return e.qualifier == reference.qualifier && e.text == reference.text;
        });
        if (found == pipe->entries.end()) {
            pipe->entries.push_back({reference.text, 0, 0, 25, 0, reference.code, reference.qualifier});
            // The new entry is the last one, so the size of the list is also its number counted
            // from 1.
            d.currentAttribute = static_cast<int32_t>(pipe->entries.size());
        } else {
            d.currentAttribute = static_cast<int32_t>(found - pipe->entries.begin()) + 1;
        }
        break;
    }
    case 3: set_within(&IsoDynamicAttribute::x, 0, INT32_MAX, 726); break;
    case 4: set_within(&IsoDynamicAttribute::y, 0, INT32_MAX, 727); break;
    // Zero is allowed for a position but not for a size, which starts at 1.
    case 5: set_within(&IsoDynamicAttribute::size, 1, INT32_MAX, 722); break;
    case 6: set_within(&IsoDynamicAttribute::angle, -180, 180, 728); break;
    // One assignment drops the pipes with their entries and puts the current numbers and the made
    // flag back to their initial values.
    case 7: d = IsoDynamicDetails{}; break;
    default: {
        // Set before the name is looked up; the reports test this flag, not the list of pipes, to
        // decide whether there is anything to show.
        d.made = true;
        const std::string name = element_name();
        const auto found = std::find_if(d.pipes.begin(), d.pipes.end(), [&](const auto& p) { return p.name == name; });
        if (found == d.pipes.end()) {
            d.pipes.push_back({name, {}});
            d.currentPipe = static_cast<int32_t>(d.pipes.size());
        } else {
            d.currentPipe = static_cast<int32_t>(found - d.pipes.begin()) + 1;
        }
        // The old number belonged to the previous pipe; left in place, it could make steps 3 to 6
        // change an entry of this pipe that nobody chose.
        d.currentAttribute = 0;
        break;
    }
    }
}

// Writes one entry on one line; all adds heading 717 in front, for entries listed together.
void QDDAT1(const IsoDynamicAttribute& entry, bool all, int32_t mode) {
    if (all) heading(mode, 717);
    text(entry.text);
    if (entry.qualifier > 0) {
        // The qualifier has to be in place before the label that follows, whose number depends on
        // whether the attribute has the text kind.
        MRSINT(1, entry.qualifier);
        label(entry.code == kTextAttributeKind ? 723 : 409);
    }
    text("X");
    integer(entry.x);
    text("Y");
    integer(entry.y);
    heading(mode, 718);
    integer(entry.size);
    heading(mode, 719);
    integer(entry.angle);
    line_end();
}

// An entry of -1 lists all entries of the current pipe, a number from 1 up to their count shows
// that one, and any other number is answered with label 731. A missing pipe and a pipe without
// entries get the same answer, label 729.
void QPARAM(int32_t entry, int32_t mode) {
    const IsoDynamicPipe* pipe = current_pipe();
    if (pipe == nullptr || pipe->entries.empty()) {
        label(729);
        line_end();
        return;
    }
    if (entry == -1) {
        heading(mode, 730);
        line_end();
        for (const IsoDynamicAttribute& e : pipe->entries) QDDAT1(e, true, mode);
        return;
    }
    if (entry < 1 || entry > static_cast<int32_t>(pipe->entries.size())) {
        MRSINT(1, entry);
        label(731);
        line_end();
        return;
    }
    QDDAT1(pipe->entries[static_cast<std::size_t>(entry - 1)], false, mode);
}

// Goes through every pipe in the order of adding, whichever is current, and leaves the current
// numbers alone.
void QDDALL(int32_t mode) {
    const IsoDynamicDetails& d = iso_dynamic_details();
    if (!d.made) {
        label(715);
        line_end();
        return;
    }
    for (const IsoDynamicPipe& pipe : d.pipes) {
        heading(mode, 721);
        text("/" + pipe.name);
        line_end();
        for (const IsoDynamicAttribute& e : pipe.entries) QDDAT1(e, true, mode);
    }
}

// Step 3 chooses the pipe that steps 4 to 6 report on; steps 1 and 2 cover all pipes and need no
// choice.
void QDDPAR(int32_t& step) {
    IsoDynamicDetails& d = iso_dynamic_details();
    const int32_t mode = buffer_mode();
    if (!d.made) {
        label(715);
        line_end();
        return;
    }
    switch (step) {
    case 1:
        heading(mode, 716);
        for (const IsoDynamicPipe& pipe : d.pipes) text("/" + pipe.name);
        line_end();
        break;
    case 2: QDDALL(mode); break;
    case 3: {
        const std::string name = element_name();
        const auto found = std::find_if(d.pipes.begin(), d.pipes.end(), [&](const auto& p) { return p.name == name; });
        // Unlike DDPARA, a query does not add an unknown name: it gives message 734 and the
        // current pipe stays as it was.
        if (found == d.pipes.end()) {
            MRSNCH(1, name, static_cast<int32_t>(name.size()));
            MSGERR(734);
            CISKIP();
            return;
        }
        d.currentPipe = static_cast<int32_t>(found - d.pipes.begin()) + 1;
        break;
    }
    case 4: QPARAM(-1, mode); break;
    case 5: {
        const IsoDynamicPipe* pipe = current_pipe();
        // No current pipe is reported as a count of 0 and not as an error.
        MRSINT(1, pipe == nullptr ? 0 : static_cast<int32_t>(pipe->entries.size()));
        label(mode == kValuesOnly ? 723 : 720);
        line_end();
        break;
    }
    case 6: QPARAM(TKVALI(), mode); break;
    default: break;
    }
}

}  // namespace krv
