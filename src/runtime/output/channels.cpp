// The channel map, the current channel with its stack, and the OC routines of
// the routine layer, which act on the current channel.
#include "runtime/output/channels.h"

#include <algorithm>
#include <string>

#include "support/lasting_record.h"
#include "runtime/output/query_buffer.h"
#include "runtime/output/streams.h"
#include "support/narrow.h"
#include "system/text/fixed_text.h"

namespace krv {

ChannelRecord::ChannelRecord(std::string channel_name)
    : name(std::move(channel_name)), line(std::make_unique<QU_Buffer>(false)) {}

ChannelRecord::~ChannelRecord() = default;

ChannelState& channel_state() {
    static LastingRecord<ChannelState> record;
    return record.get();
}

namespace {

// Routine-layer texts are blank-padded fields.
std::string_view field_name(std::string_view name) { return trim_right(name); }

IO_Channel current_channel() { return IO_Channel(channel_state().current); }

}  // namespace

void OCOPEN(std::string_view name) {
    auto& channels = channel_state().channels;
    if (channels.find(name) != channels.end()) return;
    channels.emplace(std::string(name), std::make_shared<ChannelRecord>(std::string(name)));
}

void OCDELE(std::string_view name) {
    auto& channels = channel_state().channels;
    auto found = channels.find(name);
    if (found != channels.end()) channels.erase(found);
}

bool OCQXST(std::string_view name) { return channel_state().channels.contains(name); }

void OCSELN(std::string_view name) {
    ChannelState& state = channel_state();
    auto found = state.channels.find(name);
    if (found != state.channels.end()) state.current = found->second;
}

void OCADAL(std::string_view stream_name) { OCADAL(RIO_StreamRegistry::find(stream_name)); }

void OCADAL(RIO_StreamManager* stream) {
    if (stream == nullptr) return;
    for (auto& [name, record] : channel_state().channels) IO_Channel(record).AddStream(stream);
}

void OCRMAL(std::string_view stream_name) { OCRMAL(RIO_StreamRegistry::find(stream_name)); }

void OCRMAL(const RIO_StreamManager* stream) {
    if (stream == nullptr) return;
    for (auto& [name, record] : channel_state().channels) IO_Channel(record).RemoveStream(stream);
}

void OCPUSH() {
    ChannelState& state = channel_state();
    state.stack.push_back(state.current);
}

bool OCPOP() {
    ChannelState& state = channel_state();
    if (state.stack.empty()) {
        constexpr std::string_view kText = "OCPOP: the channel stack is empty";
        RIO_ErrorHandler::current().warning(kText.data(), static_cast<int32_t>(kText.size()));
        return false;
    }
    state.current = std::move(state.stack.back());
    state.stack.pop_back();
    return true;
}

int32_t OCSEL(std::string_view channel) {
    OCSELN(field_name(channel));
    return 0;
}

void OCADDS(std::string_view channel, std::string_view stream_name) {
    IO_Channel(std::string(field_name(channel))).AddStream(field_name(stream_name));
}

void OCREMS(std::string_view channel, std::string_view stream_name) {
    IO_Channel(std::string(field_name(channel))).RemoveStream(field_name(stream_name));
}

void OCTEXT(std::string_view text) {
    current_channel().Append(text.data(), narrow<int32_t>(text.size()));
}

void OCINT(int32_t value) { current_channel().Append(value); }

void OCINTW(int32_t value, int32_t width) { current_channel().Append(value, width); }

void OCRDEC(float value, int32_t decimals) { current_channel().Append(static_cast<double>(value), decimals); }

void OCREAL(float value, int32_t width, int32_t decimals) {
    current_channel().Append(static_cast<double>(value), width, decimals);
}

void OCCHAR(char character) { current_channel().Append(character); }

void OCIARR(std::span<const int32_t> words, int32_t count) {
    const int32_t n = std::clamp(count, 0, narrow<int32_t>(words.size()));
    current_channel().Append(n, words.data());
}

void OCQBUF(int32_t saved_buffer) {
    IO_Channel channel = current_channel();
    if (!channel.valid()) return;
    QU_Buffer copy;
    copy.CopySavedBuffer(saved_buffer);
    channel.Append(copy);
}

void OCFLSH() { current_channel().Flush(); }

void OCMES(std::string_view message) { current_channel().Format(message); }

void OCMESI(std::string_view message, int32_t insert) { current_channel().Format(message, insert); }

void OCMESR(std::string_view message, float insert, int32_t decimals) {
    current_channel().Format(message, static_cast<double>(insert), decimals);
}

void OCMEST(std::string_view message, std::string_view insert) {
    current_channel().Format(message, insert.data(), narrow<int32_t>(insert.size()));
}

void OCMESA(std::string_view message, std::span<const int32_t> words, int32_t count) {
    const int32_t n = std::clamp(count, 0, narrow<int32_t>(words.size()));
    current_channel().Format(message, n, words.data());
}

void OCSTAB(int32_t column) { current_channel().SetTab(column); }

void OCCTAB() { current_channel().ClearTabs(); }

void OCTAB() { current_channel().NextTab(); }

void OCCOL(int32_t column) {
    IO_Channel channel = current_channel();
    if (channel.GetColumn() < column) channel.MoveOn(column);
}

void OCMOVE(int32_t column) { current_channel().MoveOn(column); }

void OCQCOL(int32_t& column) { column = current_channel().GetColumn(); }

}  // namespace krv
