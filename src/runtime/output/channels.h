#pragma once
// Named output channels: the channel map, the current channel and its stack,
// and the OC routines through which the routine layer writes to the current
// channel.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/output/io_channel.h"

class QU_Buffer;
class RIO_StreamManager;

namespace krv {

// One channel: its line and the streams the line goes to when it ends.
struct ChannelRecord {
    explicit ChannelRecord(std::string channel_name);
    ~ChannelRecord();
    ChannelRecord(const ChannelRecord&) = delete;
    ChannelRecord& operator=(const ChannelRecord&) = delete;

    std::string name;
    std::vector<std::weak_ptr<RIO_StreamManager>> streams;  // a deleted stream drops out
    std::unique_ptr<QU_Buffer> line;  // a detached buffer of its own
    std::set<int32_t> tab_stops;
};

// The channel map, the current channel and the channel stack (a shared record).
// Every holder of a channel holds one reference to it.
struct ChannelState {
    std::map<std::string, std::shared_ptr<ChannelRecord>, std::less<>> channels;
    std::shared_ptr<ChannelRecord> current;
    std::vector<std::shared_ptr<ChannelRecord>> stack;
};
ChannelState& channel_state();

// Channel map of the object layer.
void OCOPEN(std::string_view name);
void OCDELE(std::string_view name);
bool OCQXST(std::string_view name);
void OCSELN(std::string_view name);  // a name not open leaves the current channel
void OCADAL(std::string_view stream_name);
void OCADAL(RIO_StreamManager* stream);
void OCRMAL(std::string_view stream_name);
void OCRMAL(const RIO_StreamManager* stream);

// Routine layer: the current channel.
void OCPUSH();
// Pops the channel stack into the current channel. On an empty stack the
// current channel stays and the answer is false.
bool OCPOP();
int32_t OCSEL(std::string_view channel);
void OCADDS(std::string_view channel, std::string_view stream_name);
void OCREMS(std::string_view channel, std::string_view stream_name);
void OCTEXT(std::string_view text);
void OCINT(int32_t value);
void OCINTW(int32_t value, int32_t width);
void OCRDEC(float value, int32_t decimals);
void OCREAL(float value, int32_t width, int32_t decimals);
void OCCHAR(char character);
void OCIARR(std::span<const int32_t> words, int32_t count);
void OCQBUF(int32_t saved_buffer);
void OCFLSH();
void OCMES(std::string_view message);
void OCMESI(std::string_view message, int32_t insert);
void OCMESR(std::string_view message, float insert, int32_t decimals);
void OCMEST(std::string_view message, std::string_view insert);
void OCMESA(std::string_view message, std::span<const int32_t> words, int32_t count);
void OCSTAB(int32_t column);
void OCCTAB();
void OCTAB();
void OCCOL(int32_t column);
void OCMOVE(int32_t column);
void OCQCOL(int32_t& column);

}  // namespace krv
