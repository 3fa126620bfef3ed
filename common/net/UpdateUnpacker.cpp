#include "common/net/UpdateUnpacker.h"

#include "utils/Files.h"

#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orv
{
namespace common
{

namespace
{

constexpr mode_t folderMode = 0755;
constexpr mode_t fileMode = 0644;
constexpr mode_t executableMode = 0755;

std::string withoutSlash(const std::string& name)
{
    return !name.empty() && name.back() == '/' ? name.substr(0, name.size() - 1) : name;
}

bool cancelled(const std::atomic<bool>* cancel)
{
    return cancel != nullptr && cancel->load(std::memory_order_relaxed);
}

// The folders being written into, kept open from one entry to the next: archives list a
// folder's entries together, so most entries need no walk at all. Only the last heldLevels
// levels of the path stay open; the next folder is reached from the deepest level it shares
// with the last one, or from the top when that level was let go, never through a link.
class FolderCursor
{
public:
    static constexpr std::size_t heldLevels = 16;

    explicit FolderCursor(int root) : __root(root) {}
    ~FolderCursor() { __truncate(0); }
    FolderCursor(const FolderCursor&) = delete;
    FolderCursor& operator=(const FolderCursor&) = delete;

    // The open folder at the relative path (components already checked, no slash at its
    // end), made with its parents where missing; -1 with errno when a component is no folder
    // of ours. The descriptor stays the cursor's, valid until the next call.
    int enter(const std::string& path)
    {
        if (path.empty())
            return __root;
        std::vector<std::size_t> ends;
        for (std::size_t slash = path.find('/'); slash != std::string::npos;
             slash = path.find('/', slash + 1))
            ends.push_back(slash);
        ends.push_back(path.size());

        // The levels that the path shares with the last one.
        const std::size_t shorter = std::min(path.size(), __path.size());
        std::size_t same = 0;
        while (same < shorter && path[same] == __path[same])
            ++same;
        std::size_t shared = 0;
        while (shared < __levels.size() && shared < ends.size() &&
               ends[shared] == __levels[shared].end && ends[shared] <= same)
            ++shared;
        __truncate(shared);
        __path = path;

        // Open levels are the last few, so the deepest shared level is open or none is.
        std::size_t level = __levels.empty() || __levels.back().fd >= 0 ? __levels.size() : 0;
        int base = level == 0 ? __root : __levels[level - 1].fd;
        for (; level < ends.size(); ++level)
        {
            const std::size_t start = level == 0 ? 0 : ends[level - 1] + 1;
            const std::string component = path.substr(start, ends[level] - start);
            const bool known = level < __levels.size();
            const int fd = known ? openFolder(base, component) : openOrMakeFolder(base, component);
            if (fd < 0)
            {
                const int error = errno;
                __truncate(level);
                __path.resize(level == 0 ? 0 : ends[level - 1]);
                errno = error;
                return -1;
            }
            if (known)
                __levels[level].fd = fd;
            else
                __levels.push_back(Level{ends[level], fd});
            base = fd;
            if (level >= heldLevels)
                __letGo(level - heldLevels);
        }
        return base;
    }

private:
    struct Level
    {
        // Where the level's component ends in the path.
        std::size_t end;
        int fd;
    };

    static int openFolder(int parent, const std::string& name)
    {
        return openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    }

    static int openOrMakeFolder(int parent, const std::string& name)
    {
        int fd = openFolder(parent, name);
        if (fd >= 0 || errno != ENOENT || mkdirat(parent, name.c_str(), 0700) != 0)
            return fd;
        fd = openFolder(parent, name);
        // Set, not masked: the process's creation mask has no say in what is installed.
        if (fd >= 0 && fchmod(fd, folderMode) != 0)
        {
            const int error = errno;
            close(fd);
            errno = error;
            return -1;
        }
        return fd;
    }

    void __letGo(std::size_t level)
    {
        if (__levels[level].fd >= 0)
            close(__levels[level].fd);
        __levels[level].fd = -1;
    }

    void __truncate(std::size_t levels)
    {
        while (__levels.size() > levels)
        {
            __letGo(__levels.size() - 1);
            __levels.pop_back();
        }
    }

    const int __root;
    std::string __path;
    std::vector<Level> __levels;
};

// The bytes an entry unpacks to, block by block, from the packed bytes the check located.
class EntryReader
{
public:
    explicit EntryReader(const std::string& archive, const __UpdateArchive::Entry& entry)
        : __packed(archive.data() + entry.dataOffset), __left(entry.packedSize),
          __inflating(entry.method == 8), __ended(false), __stream()
    {
        __ready = !__inflating || inflateInit2(&__stream, -MAX_WBITS) == Z_OK;
        if (__inflating && __ready)
        {
            // The download's limit keeps the packed bytes far below what zlib counts in one go.
            __stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(__packed));
            __stream.avail_in = static_cast<uInt>(__left);
        }
    }
    ~EntryReader()
    {
        if (__inflating && __ready)
            inflateEnd(&__stream);
    }
    EntryReader(const EntryReader&) = delete;
    EntryReader& operator=(const EntryReader&) = delete;

    // Up to size bytes into buffer: how many (0 at the end), or -1 with why when the packed
    // bytes cannot be read.
    long read(char* buffer, std::size_t size, std::string& why)
    {
        if (!__ready)
        {
            why = "no memory to inflate it";
            return -1;
        }
        if (!__inflating)
        {
            const std::size_t got = static_cast<std::size_t>(std::min<uint64_t>(size, __left));
            std::memcpy(buffer, __packed, got);
            __packed += got;
            __left -= got;
            return static_cast<long>(got);
        }
        if (__ended)
            return 0;
        __stream.next_out = reinterpret_cast<Bytef*>(buffer);
        __stream.avail_out = static_cast<uInt>(size);
        const int status = inflate(&__stream, Z_NO_FLUSH);
        const long got = static_cast<long>(size - __stream.avail_out);
        if (status == Z_STREAM_END)
        {
            __ended = true;
            // The stream must end where the records say its bytes end.
            if (__stream.avail_in != 0)
            {
                why = "its packed bytes go on past the end of its data";
                return -1;
            }
            return got;
        }
        if (status == Z_OK && got > 0)
            return got;
        why = status == Z_OK || status == Z_BUF_ERROR
                  ? "its packed bytes end before its data does"
                  : std::string("its packed bytes are damaged (") +
                        (__stream.msg != nullptr ? __stream.msg : "no reason given") + ")";
        return -1;
    }

private:
    const char* __packed;
    uint64_t __left;
    const bool __inflating;
    bool __ready;
    bool __ended;
    z_stream __stream;
};

class Writer
{
public:
    Writer(int root, std::string* problem, const std::atomic<bool>* cancel)
        : __folders(root), __problem(problem), __cancel(cancel)
    {
    }

    __UpdateUnpacker::Result makeFolder(const std::string& path)
    {
        if (__folders.enter(path) < 0)
            return fail(__UpdateUnpacker::WriteFailed,
                        "cannot make the folder \"" + path + "\": " + std::strerror(errno));
        return __UpdateUnpacker::Unpacked;
    }

    __UpdateUnpacker::Result writeFile(const std::string& archive,
                                       const __UpdateArchive::Entry& entry)
    {
        const std::string::size_type slash = entry.name.rfind('/');
        const std::string parent = slash == std::string::npos ? "" : entry.name.substr(0, slash);
        const std::string leaf =
            slash == std::string::npos ? entry.name : entry.name.substr(slash + 1);
        const int folder = __folders.enter(parent);
        if (folder < 0)
            return fail(__UpdateUnpacker::WriteFailed,
                        "cannot make the folder \"" + parent + "\": " + std::strerror(errno));
        const int file = openat(folder, leaf.c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (file < 0)
            return fail(__UpdateUnpacker::WriteFailed,
                        "cannot make the file \"" + entry.name + "\": " + std::strerror(errno));
        const __UpdateUnpacker::Result result = __fill(archive, entry, file);
        if (close(file) != 0 && result == __UpdateUnpacker::Unpacked)
            return fail(__UpdateUnpacker::WriteFailed,
                        "cannot write \"" + entry.name + "\": " + std::strerror(errno));
        return result;
    }

    bool cancelRequested() const { return cancelled(__cancel); }

    // Records the problem and gives back the result.
    __UpdateUnpacker::Result fail(__UpdateUnpacker::Result result, const std::string& why)
    {
        if (__problem != nullptr)
            *__problem = why;
        return result;
    }

private:
    __UpdateUnpacker::Result __fill(const std::string& archive, const __UpdateArchive::Entry& entry,
                                    int file)
    {
        const std::string quoted = "the entry \"" + entry.name + "\" ";
        if (entry.method != 0 && entry.method != 8)
            return fail(__UpdateUnpacker::Damaged, quoted + "is packed with an unknown method " +
                                                       std::to_string(entry.method));
        // A stored entry's two sizes are one.
        if (entry.method == 0 && entry.packedSize != entry.size)
            return fail(__UpdateUnpacker::Damaged,
                        quoted + "is stored in " + std::to_string(entry.packedSize) +
                            " bytes but declares " + std::to_string(entry.size));
        EntryReader reader(archive, entry);
        char buffer[65536];
        uint64_t written = 0;
        uLong checksum = crc32(0L, Z_NULL, 0);
        for (;;)
        {
            if (cancelRequested())
                return fail(__UpdateUnpacker::Cancelled, "the unpacking was cancelled");
            std::string why;
            const long got = reader.read(buffer, sizeof buffer, why);
            if (got == 0)
                break;
            if (got < 0)
                return fail(__UpdateUnpacker::Damaged, quoted + "cannot be read: " + why);
            // Nothing beyond the declared size reaches the disk.
            if (static_cast<uint64_t>(got) > entry.size - written)
                return fail(__UpdateUnpacker::TooLarge, quoted + "unpacks to more than the " +
                                                            std::to_string(entry.size) +
                                                            " bytes it declares");
            if (!utils::writeAllBytes(file, buffer, static_cast<std::size_t>(got)))
                return fail(__UpdateUnpacker::WriteFailed,
                            "cannot write \"" + entry.name + "\": " + std::strerror(errno));
            checksum =
                crc32(checksum, reinterpret_cast<const Bytef*>(buffer), static_cast<uInt>(got));
            written += static_cast<uint64_t>(got);
        }
        if (written != entry.size)
            return fail(__UpdateUnpacker::NotAsListed,
                        quoted + "unpacks to " + std::to_string(written) + " bytes, not the " +
                            std::to_string(entry.size) + " it declares");
        if (static_cast<uint32_t>(checksum) != entry.checksum)
            return fail(__UpdateUnpacker::Damaged, quoted + "does not match its checksum");
        if (fchmod(file, entry.executable ? executableMode : fileMode) != 0)
            return fail(__UpdateUnpacker::WriteFailed,
                        "cannot write \"" + entry.name + "\": " + std::strerror(errno));
        return __UpdateUnpacker::Unpacked;
    }

    FolderCursor __folders;
    std::string* __problem;
    const std::atomic<bool>* __cancel;
};

} // namespace

__UpdateUnpacker::Result
__UpdateUnpacker::unpack(const std::string& archive,
                         const std::vector<__UpdateArchive::Entry>& entries, int folder,
                         std::string* problem, const std::atomic<bool>* cancel)
{
    Writer writer(folder, problem, cancel);
    for (const __UpdateArchive::Entry& entry : entries)
    {
        if (writer.cancelRequested())
            return writer.fail(Cancelled, "the unpacking was cancelled");
        if (__UpdateArchive::inMacOSXFolder(entry.name))
            continue;
        if (entry.dataOffset > archive.size() ||
            entry.packedSize > archive.size() - entry.dataOffset)
            return writer.fail(Damaged,
                               "the entry \"" + entry.name + "\" lies outside the archive");
        const Result written = entry.folder ? writer.makeFolder(withoutSlash(entry.name))
                                            : writer.writeFile(archive, entry);
        if (written != Unpacked)
            return written;
    }
    return Unpacked;
}

} // namespace common
} // namespace orv
