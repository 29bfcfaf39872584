#include "platform/os/mapped_reads.h"

#include <setjmp.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <vector>

namespace os {
namespace {

// A handle is mapped at its 32nd read: making and dropping a mapping costs
// about what as many reads through the system do, so a file read a few times
// (a setting, a message file opened and closed) never pays for one.
constexpr std::uint32_t kReadsBeforeMapping = 32;
// Room beyond the file's length when it is mapped, so that a file that grows
// is still served; bytes beyond its end are touched only once a read or write
// has shown that the file holds them.
constexpr std::int64_t kMappingRoom = std::int64_t{1} << 30;
// The standard handles are redirected by other code, and a handle beyond the
// table is left to the system.
constexpr Handle kFirstMappedHandle = 3;
constexpr Handle kMappedHandles = 4096;

struct FileMapping {
    const std::byte* base = nullptr;
    std::size_t length = 0;
    std::int64_t known = 0;  // the bytes the file is known to hold
    std::int64_t page = 0;   // the size of a page of memory
    std::uint32_t reads = 0;
    bool refused = false;  // no regular file, or the system would not map it
};

// The mapping of a file whose handle was closed, kept for the next handle of
// the same file: a database opened again in another mode reads on from the
// pages of memory already mapped instead of mapping and faulting them anew.
// Its bytes are still the page cache's, so nothing is served that a read
// through the system would not answer.
struct ParkedMapping {
    dev_t device = 0;
    ino_t inode = 0;
    FileMapping mapping;
};

// A few: a parked mapping keeps its file's storage while the file is removed.
constexpr std::size_t kMostParked = 4;

struct FileMappings {
    std::mutex lock;
    std::vector<FileMapping> by_handle;
    std::vector<ParkedMapping> parked;  // the oldest first
    bool guarded = false;
};

FileMappings& file_mappings() {
    static FileMappings kept;
    return kept;
}

// Reached from the fault handler: set before any code runs, never destroyed.
constinit struct sigaction bus_action_replaced{};
constinit thread_local sigjmp_buf* copy_guard = nullptr;

// A fault on a guarded copy is a mapped file cut shorter: the copy gives up.
// Any other goes where it went before the guard was installed.
void on_bus_error(int signal, siginfo_t* info, void* context) {
    if (sigjmp_buf* guard = copy_guard) {
        copy_guard = nullptr;
        siglongjmp(*guard, 1);
    }
    const struct sigaction& before = bus_action_replaced;
    if ((before.sa_flags & SA_SIGINFO) != 0 && before.sa_sigaction != nullptr) {
        before.sa_sigaction(signal, info, context);
        return;
    }
    if (before.sa_handler != SIG_DFL && before.sa_handler != SIG_IGN) {
        before.sa_handler(signal);
        return;
    }
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

// The handler runs with the fault not blocked, so that the jump out of it
// leaves the mask as it was without a call of the system at each copy.
bool install_guard(FileMappings& all) {
    if (all.guarded) return true;
    struct sigaction action{};
    action.sa_sigaction = on_bus_error;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_SIGINFO | SA_NODEFER | SA_RESTART;
    if (::sigaction(SIGBUS, &action, &bus_action_replaced) != 0) return false;
    all.guarded = true;
    return true;
}

// Copies the pieces from the mapped bytes at from; false when the file lost
// some of them under the copy.
[[gnu::noinline]] void copy_pieces(std::span<const Piece> pieces, const std::byte* from) {
    for (const Piece& piece : pieces) {
        std::memcpy(piece.bytes, from, piece.count);
        from += piece.count;
    }
}

// Copies the pieces from the mapped bytes at from, then reads the byte at
// probe: false when the file lost some of them under the copy. Bytes beyond
// the end of a file that still lie in its last page of memory read as zeros
// without a fault, so the copy alone cannot tell a file cut within the
// copied bytes; the probe, the first byte of the next page of memory, faults
// unless the file still goes on beyond every copied byte.
[[gnu::noinline]] bool copy_guarded(std::span<const Piece> pieces, const std::byte* from, const std::byte* probe) {
    sigjmp_buf here;
    if (sigsetjmp(here, 0) != 0) return false;
    copy_guard = &here;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    copy_pieces(pieces, from);
    std::atomic_signal_fence(std::memory_order_seq_cst);
    static_cast<void>(*static_cast<const volatile std::byte*>(probe));
    std::atomic_signal_fence(std::memory_order_seq_cst);
    copy_guard = nullptr;
    return true;
}

FileMapping* mapping_of(FileMappings& all, Handle handle, bool make) {
    if (handle < kFirstMappedHandle || handle >= kMappedHandles) return nullptr;
    const auto at = static_cast<std::size_t>(handle);
    if (at >= all.by_handle.size()) {
        if (!make) return nullptr;
        all.by_handle.resize(at + 1);
    }
    return &all.by_handle[at];
}

void unmap(const FileMapping& mapping) {
    if (mapping.base == nullptr) return;
    const int kept_errno = errno;
    ::munmap(const_cast<std::byte*>(mapping.base), mapping.length);
    errno = kept_errno;
}

// At the first read of a handle, the mapping parked for its file, if any,
// serving the bytes the file holds now.
bool adopt_parked(FileMappings& all, Handle handle, FileMapping& mapping) {
    if (all.parked.empty() || mapping.reads != 0 || mapping.refused) return false;
    const int kept_errno = errno;
    struct stat st{};
    const bool known = ::fstat(handle, &st) == 0 && S_ISREG(st.st_mode);
    errno = kept_errno;
    if (!known) return false;
    const auto found = std::find_if(all.parked.begin(), all.parked.end(), [&](const ParkedMapping& parked) {
        return parked.device == st.st_dev && parked.inode == st.st_ino;
    });
    if (found == all.parked.end()) return false;
    mapping = found->mapping;
    mapping.known = st.st_size;
    all.parked.erase(found);
    return true;
}

bool map_when_due(FileMappings& all, Handle handle, FileMapping& mapping) {
    if (adopt_parked(all, handle, mapping)) return true;
    if (mapping.refused || ++mapping.reads < kReadsBeforeMapping) return false;
    mapping.reads = 0;
    const int kept_errno = errno;
    struct stat st{};
    if (::fstat(handle, &st) != 0 || !S_ISREG(st.st_mode) || !install_guard(all)) {
        mapping.refused = true;
    } else if (st.st_size > 0) {
        const auto page = std::max<std::int64_t>(::sysconf(_SC_PAGESIZE), 1);
        const std::int64_t length = (st.st_size + kMappingRoom + page - 1) / page * page;
        void* base = ::mmap(nullptr, static_cast<std::size_t>(length), PROT_READ, MAP_SHARED, handle, 0);
        if (base == MAP_FAILED) {
            // A handle open for writing only, or a file system without mappings.
            mapping.refused = true;
        } else {
            mapping.base = static_cast<const std::byte*>(base);
            mapping.length = static_cast<std::size_t>(length);
            mapping.known = st.st_size;
            mapping.page = page;
        }
    }
    errno = kept_errno;
    return mapping.base != nullptr;
}

}  // namespace

bool read_pieces_from_mapping(Handle handle, std::span<const Piece> pieces, std::int64_t offset) {
    std::size_t count = 0;
    for (const Piece& piece : pieces) count += piece.count;
    if (count == 0 || offset < 0) return false;
    FileMappings& all = file_mappings();
    const std::lock_guard hold(all.lock);
    FileMapping* mapping = mapping_of(all, handle, true);
    if (mapping == nullptr || (mapping->base == nullptr && !map_when_due(all, handle, *mapping))) return false;
    // The probe must be known to be in the file: the last page of memory of a
    // file is read by the system.
    const auto end = offset + static_cast<std::int64_t>(count);
    const std::int64_t probe = (end + mapping->page - 1) / mapping->page * mapping->page;
    if (probe >= mapping->known || probe >= static_cast<std::int64_t>(mapping->length)) return false;
    if (copy_guarded(pieces, mapping->base + offset, mapping->base + probe)) return true;
    // The file is shorter than it was: nothing is served until reads show
    // again what it holds.
    mapping->known = 0;
    return false;
}

bool read_from_mapping(Handle handle, void* bytes, std::size_t count, std::int64_t offset) {
    const Piece piece{bytes, count};
    return read_pieces_from_mapping(handle, std::span(&piece, 1), offset);
}

void note_file_holds(Handle handle, std::int64_t offset, std::int64_t count) {
    if (count <= 0 || offset < 0) return;
    FileMappings& all = file_mappings();
    const std::lock_guard hold(all.lock);
    FileMapping* mapping = mapping_of(all, handle, false);
    if (mapping != nullptr && mapping->base != nullptr) mapping->known = std::max(mapping->known, offset + count);
}

void forget_mapping(Handle handle) {
    FileMappings& all = file_mappings();
    const std::lock_guard hold(all.lock);
    FileMapping* mapping = mapping_of(all, handle, false);
    if (mapping == nullptr) return;
    unmap(*mapping);
    *mapping = FileMapping{};
}

void park_mapping(Handle handle) {
    FileMappings& all = file_mappings();
    const std::lock_guard hold(all.lock);
    FileMapping* mapping = mapping_of(all, handle, false);
    if (mapping == nullptr) return;
    const int kept_errno = errno;
    struct stat st{};
    if (mapping->base == nullptr || ::fstat(handle, &st) != 0) {
        unmap(*mapping);
    } else {
        // One per file: an older one of the same file goes first.
        std::erase_if(all.parked, [&](const ParkedMapping& parked) {
            if (parked.device != st.st_dev || parked.inode != st.st_ino) return false;
            unmap(parked.mapping);
            return true;
        });
        if (all.parked.size() == kMostParked) {
            unmap(all.parked.front().mapping);
            all.parked.erase(all.parked.begin());
        }
        FileMapping kept = *mapping;
        kept.reads = 0;
        all.parked.push_back({st.st_dev, st.st_ino, kept});
    }
    errno = kept_errno;
    *mapping = FileMapping{};
}

}  // namespace os
