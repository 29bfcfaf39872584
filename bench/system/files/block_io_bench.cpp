// Direct-access block transfers of 2,048-byte blocks through file tokens,
// side by side with plain pread/pwrite of the same file.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <string>

#include "platform/os/files.h"
#include "system/files/file_records.h"
#include "system/files/file_tokens.h"

namespace {

// Times block writes and reads of one temporary file, through a file token and through a plain
// descriptor on that same file. Each benchmark function builds its own BlockFile, which creates
// and fills the file before the clock runs, gives up through SkipWithError unless ready() holds,
// and then steps through the blocks in ascending order, one per iteration. The token and the
// descriptor last as long as that object.
constexpr int32_t kBlockWords = 512;  // 2,048 bytes
constexpr int32_t kBlocks = 256;      // a 512 KiB file that stays in the page cache

// One file written in full beforehand, reached both through a token and
// through a plain descriptor.
class BlockFile {
public:
    // Writes blocks 1 to 256 up front, so the read benchmarks find every block already in the
    // file. When FHFIND fails the constructor returns early with fd_ still -1, and ready() then
    // answers false.
    explicit BlockFile(std::string_view permanence) {
        krv::fh_configure();
        name_ = os::temporary_directory() + "/krv-block-bench-" + std::to_string(::getpid());
        std::string status = "NEW,MODIFY," + std::string(permanence);
        if (!krv::FHFIND(name_, status, "DB,BL 512", token_)) return;
        // The descriptor must open the file under the name the token reports, which need not be
        // the one asked for.
        name_ = stored_name();
        for (int32_t block = 1; block <= kBlocks; ++block) krv::FHWREC(token_, block, words_, kBlockWords);
        fd_ = ::open(name_.c_str(), O_RDWR | O_CLOEXEC);
    }
    // The file must be gone before the next BlockFile: the name varies only with the process id,
    // so a later object asks for NEW under the same name.
    ~BlockFile() {
        if (fd_ >= 0) ::close(fd_);
        if (token_ != 0) krv::FHLOSE(token_, "DELETE");
    }
    bool ready() const { return token_ != 0 && fd_ >= 0; }
    int32_t token() const { return token_; }
    int fd() const { return fd_; }
    std::array<int32_t, kBlockWords>& words() { return words_; }

private:
    std::string stored_name() {
        std::array<char, 300> answer{};
        krv::FHFKEY(token_, "NAME", answer);
        std::string text(answer.data(), answer.size());
        // Cuts the trailing blanks; for an all-blank answer find_last_not_of gives npos, npos + 1
        // wraps to 0 and the name comes out empty.
        return text.substr(0, text.find_last_not_of(' ') + 1);
    }

    std::string name_;
    int32_t token_ = 0;
    int fd_ = -1;
    std::array<int32_t, kBlockWords> words_{};
};

// Advances the caller's counter and answers it, staying within 1 to kBlocks: 0 gives 1, 255 gives
// 256, and 256 wraps to 1.
int32_t next_block(int32_t& block) {
    block = block % kBlocks + 1;
    return block;
}

void file_layer_write(benchmark::State& state, std::string_view permanence) {
    BlockFile file(permanence);
    if (!file.ready()) return state.SkipWithError("cannot open the file");
    int32_t block = 0;
    for (auto _ : state) {
        // Holds the number of the block written before, since the counter advances only in the
        // call below; the first word thus changes from one write to the next.
        file.words()[0] = block;
        if (!krv::FHWREC(file.token(), next_block(block), file.words(), kBlockWords)) {
            return state.SkipWithError("FHWREC failed");
        }
    }
    state.SetBytesProcessed(state.iterations() * kBlockWords * 4);
}

void file_layer_read(benchmark::State& state, std::string_view permanence) {
    BlockFile file(permanence);
    if (!file.ready()) return state.SkipWithError("cannot open the file");
    int32_t block = 0;
    for (auto _ : state) {
        if (!krv::FHRREC(file.token(), next_block(block), file.words(), kBlockWords)) {
            return state.SkipWithError("FHRREC failed");
        }
        benchmark::DoNotOptimize(file.words().data());
    }
    state.SetBytesProcessed(state.iterations() * kBlockWords * 4);
}

void BM_RawPwrite(benchmark::State& state) {
    BlockFile file("FILE");
    if (!file.ready()) return state.SkipWithError("cannot open the file");
    int32_t block = 0;
    for (auto _ : state) {
        file.words()[0] = block;
        // Block numbers start at 1 but offsets at 0: block 3 begins at 4 * 512 * 2 = 4,096.
        // Starting from off_t{4} keeps the whole product in off_t.
        off_t offset = off_t{4} * kBlockWords * (next_block(block) - 1);
        if (::pwrite(file.fd(), file.words().data(), kBlockWords * 4, offset) != kBlockWords * 4) {
            return state.SkipWithError("pwrite failed");
        }
    }
    state.SetBytesProcessed(state.iterations() * kBlockWords * 4);
}

void BM_RawPread(benchmark::State& state) {
    BlockFile file("FILE");
    if (!file.ready()) return state.SkipWithError("cannot open the file");
    int32_t block = 0;
    for (auto _ : state) {
        off_t offset = off_t{4} * kBlockWords * (next_block(block) - 1);
        // A short count ends the run just as -1 does, so each counted iteration moved a full 2,048
        // bytes.
        if (::pread(file.fd(), file.words().data(), kBlockWords * 4, offset) != kBlockWords * 4) {
            return state.SkipWithError("pread failed");
        }
        benchmark::DoNotOptimize(file.words().data());
    }
    state.SetBytesProcessed(state.iterations() * kBlockWords * 4);
}

void BM_FileLayerWrite(benchmark::State& state) { file_layer_write(state, "FILE"); }
void BM_FileLayerRead(benchmark::State& state) { file_layer_read(state, "FILE"); }
// WORK files keep the machine's byte order: the transfer without the swap.
void BM_FileLayerWriteWork(benchmark::State& state) { file_layer_write(state, "WORK"); }
void BM_FileLayerReadWork(benchmark::State& state) { file_layer_read(state, "WORK"); }

BENCHMARK(BM_RawPwrite);
BENCHMARK(BM_FileLayerWrite);
BENCHMARK(BM_FileLayerWriteWork);
BENCHMARK(BM_RawPread);
BENCHMARK(BM_FileLayerRead);
BENCHMARK(BM_FileLayerReadWork);

}  // namespace

BENCHMARK_MAIN();
