#include "common/net/UpdateUnpacker.h"

#include "utils/Files.h"

#include <archive.h>
#include <archive_entry.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <memory>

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

struct ArchiveDeleter
{
    void operator()(archive* reader) const { archive_read_free(reader); }
};

// A descriptor closed when it goes.
class Descriptor
{
public:
    explicit Descriptor(int fd = -1) : __fd(fd) {}
    ~Descriptor()
    {
        if (__fd >= 0)
            close(__fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return __fd; }
    void reset(int fd)
    {
        if (__fd >= 0)
            close(__fd);
        __fd = fd;
    }
    // Hands the descriptor over to the caller.
    int release()
    {
        const int fd = __fd;
        __fd = -1;
        return fd;
    }
    // Closes, reporting whether the close went well.
    bool finish()
    {
        const int fd = __fd;
        __fd = -1;
        return close(fd) == 0;
    }

private:
    int __fd;
};

std::string withoutSlash(const std::string& name)
{
    return !name.empty() && name.back() == '/' ? name.substr(0, name.size() - 1) : name;
}

class Writer
{
public:
    Writer(int root, std::string* problem) : __root(root), __problem(problem) {}

    // The folder at the relative path (components already checked), made with its parents
    // where missing; -1 when a component is no folder of ours.
    int openFolder(const std::string& relative)
    {
        Descriptor folder(openat(__root, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        std::size_t start = 0;
        while (folder.get() >= 0 && start < relative.size())
        {
            std::size_t slash = relative.find('/', start);
            if (slash == std::string::npos)
                slash = relative.size();
            const std::string component = relative.substr(start, slash - start);
            start = slash + 1;
            int next = openat(folder.get(), component.c_str(),
                              O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (next < 0 && errno == ENOENT && mkdirat(folder.get(), component.c_str(), 0700) == 0)
            {
                next = openat(folder.get(), component.c_str(),
                              O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
                // Set, not masked: the process's creation mask has no say in what is installed.
                if (next >= 0 && fchmod(next, folderMode) != 0)
                {
                    close(next);
                    next = -1;
                }
            }
            folder.reset(next);
        }
        if (folder.get() < 0)
            fail(__UpdateUnpacker::WriteFailed,
                 "cannot make the folder \"" + relative + "\": " + std::strerror(errno));
        return folder.release();
    }

    __UpdateUnpacker::Result writeFile(archive* reader, const __UpdateArchive::Entry& entry)
    {
        const std::string::size_type slash = entry.name.rfind('/');
        const std::string parent = slash == std::string::npos ? "" : entry.name.substr(0, slash);
        const std::string leaf =
            slash == std::string::npos ? entry.name : entry.name.substr(slash + 1);
        Descriptor folder(openFolder(parent));
        if (folder.get() < 0)
            return __UpdateUnpacker::WriteFailed;
        Descriptor file(openat(folder.get(), leaf.c_str(),
                               O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (file.get() < 0)
            return fail(__UpdateUnpacker::WriteFailed,
                        "cannot make the file \"" + entry.name + "\": " + std::strerror(errno));

        char buffer[65536];
        uint64_t written = 0;
        for (;;)
        {
            const la_ssize_t got = archive_read_data(reader, buffer, sizeof buffer);
            if (got == 0)
                break;
            if (got < 0)
                return fail(__UpdateUnpacker::Damaged,
                            "the entry \"" + entry.name + "\" cannot be read: " + errorOf(reader));
            // Nothing beyond the declared size reaches the disk.
            if (static_cast<uint64_t>(got) > entry.size - written)
                return fail(__UpdateUnpacker::TooLarge,
                            "the entry \"" + entry.name + "\" unpacks to more than the " +
                                std::to_string(entry.size) + " bytes it declares");
            if (!utils::writeAllBytes(file.get(), buffer, static_cast<std::size_t>(got)))
                return fail(__UpdateUnpacker::WriteFailed,
                            "cannot write \"" + entry.name + "\": " + std::strerror(errno));
            written += static_cast<uint64_t>(got);
        }
        if (written != entry.size)
            return fail(__UpdateUnpacker::NotAsListed,
                        "the entry \"" + entry.name + "\" unpacks to " + std::to_string(written) +
                            " bytes, not the " + std::to_string(entry.size) + " it declares");
        if (fchmod(file.get(), entry.executable ? executableMode : fileMode) != 0 ||
            fsync(file.get()) != 0 || !file.finish())
            return fail(__UpdateUnpacker::WriteFailed,
                        "cannot write \"" + entry.name + "\": " + std::strerror(errno));
        return __UpdateUnpacker::Unpacked;
    }

    static std::string errorOf(archive* reader)
    {
        const char* text = archive_error_string(reader);
        return text != nullptr ? text : "unknown error";
    }

    // Records the problem and gives back the result.
    __UpdateUnpacker::Result fail(__UpdateUnpacker::Result result, const std::string& why)
    {
        if (__problem != nullptr)
            *__problem = why;
        return result;
    }

private:
    int __root;
    std::string* __problem;
};

} // namespace

__UpdateUnpacker::Result
__UpdateUnpacker::unpack(const std::string& bytes,
                         const std::vector<__UpdateArchive::Entry>& entries, int folder,
                         std::string* problem)
{
    Writer writer(folder, problem);
    std::map<std::string, const __UpdateArchive::Entry*> listed;
    for (const __UpdateArchive::Entry& entry : entries)
        listed[withoutSlash(entry.name)] = &entry;

    std::unique_ptr<archive, ArchiveDeleter> reader(archive_read_new());
    // The central directory decides, as it did for the check.
    if (!reader || archive_read_support_format_zip_seekable(reader.get()) != ARCHIVE_OK ||
        archive_read_open_memory(reader.get(), bytes.data(), bytes.size()) != ARCHIVE_OK)
        return writer.fail(Damaged,
                           "the archive cannot be opened: " +
                               (reader ? Writer::errorOf(reader.get()) : std::string("no memory")));

    std::map<std::string, bool> done;
    for (;;)
    {
        archive_entry* header = nullptr;
        const int read = archive_read_next_header(reader.get(), &header);
        if (read == ARCHIVE_EOF)
            break;
        if (read != ARCHIVE_OK)
            return writer.fail(Damaged,
                               "the archive cannot be read: " + Writer::errorOf(reader.get()));
        const char* pathname = archive_entry_pathname_utf8(header);
        const std::string name = pathname != nullptr ? withoutSlash(pathname) : std::string();
        const auto found = listed.find(name);
        if (pathname == nullptr || found == listed.end())
            return writer.fail(NotAsListed, "an entry the check did not list: \"" +
                                                std::string(pathname != nullptr ? pathname : "") +
                                                "\"");
        const __UpdateArchive::Entry& entry = *found->second;
        if (!done.emplace(name, true).second)
            return writer.fail(NotAsListed, "the entry \"" + entry.name + "\" comes twice");
        const mode_t type = archive_entry_filetype(header);
        if (archive_entry_hardlink(header) != nullptr || archive_entry_symlink(header) != nullptr ||
            type != (entry.folder ? AE_IFDIR : AE_IFREG))
            return writer.fail(NotAsListed,
                               "the entry \"" + entry.name + "\" is read as another kind");
        if (!entry.folder && archive_entry_size_is_set(header) &&
            static_cast<uint64_t>(archive_entry_size(header)) != entry.size)
            return writer.fail(NotAsListed,
                               "the entry \"" + entry.name + "\" is read with another size");

        if (__UpdateArchive::inMacOSXFolder(entry.name))
            continue;
        if (entry.folder)
        {
            const int made = writer.openFolder(name);
            if (made < 0)
                return WriteFailed;
            close(made);
            continue;
        }
        const Result written = writer.writeFile(reader.get(), entry);
        if (written != Unpacked)
            return written;
    }
    for (const __UpdateArchive::Entry& entry : entries)
    {
        if (!__UpdateArchive::inMacOSXFolder(entry.name) &&
            done.count(withoutSlash(entry.name)) == 0)
            return writer.fail(NotAsListed, "the entry \"" + entry.name + "\" could not be found");
    }
    return Unpacked;
}

} // namespace common
} // namespace orv
