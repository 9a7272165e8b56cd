// Save files are replaced by rename so that a crash or a full disk never leaves half a record.
#include "platform/SaveFile.h"

#include <cerrno>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plat::files {
namespace {

// Reads errno, so call it before anything else that may change it.
std::string ErrnoText(const char* what, const std::string& path) {
    return std::string(what) + " " + path + ": " + std::strerror(errno);
}

// Makes the rename itself durable; failure here is not fatal, the data is already in place.
void SyncFolderOf(const std::string& path) {
    std::string::size_type slash = path.rfind('/');
    // Keeping the slash makes "/save" give "/" and not an empty name; a bare "save" gives ".".
    std::string dir = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool CopyBytes(const std::string& from, const std::string& to, std::string& error) {
    FILE* in = std::fopen(from.c_str(), "rb");
    if (!in) {
        error = ErrnoText("cannot open", from);
        return false;
    }
    FILE* out = std::fopen(to.c_str(), "wb");
    if (!out) {
        error = ErrnoText("cannot create", to);
        std::fclose(in);
        return false;
    }
    char buf[65536];
    bool ok = true;
    size_t n;
    while (ok && (n = std::fread(buf, 1, sizeof buf, in)) > 0)
        ok = std::fwrite(buf, 1, n, out) == n;
    // fread returns 0 at the end and on an error alike; ferror tells them apart.
    if (ok && std::ferror(in)) ok = false;
    if (!ok) error = ErrnoText("cannot copy to", to);
    std::fclose(in);
    // fflush must come before fsync, which does not reach bytes still in the stdio buffer.
    if (std::fflush(out) != 0 || ::fsync(fileno(out)) != 0) {
        if (ok) error = ErrnoText("cannot flush", to);
        ok = false;
    }
    // The close stands before ok in the test so that it also runs after an earlier failure, whose
    // message is then kept.
    if (std::fclose(out) != 0 && ok) {
        error = ErrnoText("cannot close", to);
        ok = false;
    }
    // Half a copy must not stay under a backup name, where it would pass for a kept original and
    // use up the name.
    if (!ok) std::remove(to.c_str());
    return ok;
}

} // namespace

bool RemoveStaleTemporary(const std::string& path) {
    std::string tmp = path + ".tmp";
    struct stat st;
    // lstat looks at a link itself, so a dangling one is found too; unlink then removes the link
    // and not its target.
    if (::lstat(tmp.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
    return ::unlink(tmp.c_str()) == 0;
}

namespace {
std::atomic<void (*)(const std::string&)> g_writeObserver{nullptr};
} // namespace

void SetWriteObserver(void (*observer)(const std::string& path)) {
    g_writeObserver = observer;
}

bool WriteFileAtomic(const std::string& path, const void* data, size_t size, std::string& error) {
    std::string tmp = path + ".tmp";
    // A temporary left by a save that died is never written through (it may even be a link).
    RemoveStaleTemporary(path);
    // O_EXCL fails on any name that exists, links included, so a folder called path + ".tmp" ends
    // the save here with an error.
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        error = ErrnoText("cannot create", tmp);
        return false;
    }
    bool ok = true;
    const char* p = static_cast<const char*>(data);
    size_t left = size;
    while (ok && left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write of 0 bytes sets no errno, and ErrnoText would report an old one.
            if (n == 0) errno = EIO;
            error = ErrnoText("cannot write", tmp);
            ok = false;
            break;
        }
        // write may take less than asked: if 60 of 100 bytes went out, the next round starts at
        // byte 60 with 40 left.
        p += n;
        left -= size_t(n);
    }
    // The data must be on the disk before the rename, or a crash could leave path naming a file
    // whose content is missing.
    if (ok && ::fsync(fd) != 0) {
        error = ErrnoText("cannot sync", tmp);
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        error = ErrnoText("cannot close", tmp);
        ok = false;
    }
    if (ok && std::rename(tmp.c_str(), path.c_str()) != 0) {
        error = ErrnoText("cannot rename over", path);
        ok = false;
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    SyncFolderOf(path);
    // One load serves the test and the call, so a SetWriteObserver on another thread cannot turn
    // the pointer null in between.
    if (auto observer = g_writeObserver.load()) observer(path);
    return true;
}

bool RemoveFileDurable(const std::string& path) {
    // A file that was not there counts as removed: the folder is still synced and the observer
    // still called.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return false;
    SyncFolderOf(path);
    if (auto observer = g_writeObserver.load()) observer(path);
    return true;
}

std::string PreserveFile(const std::string& path, std::string& error) {
    for (int i = 1; i <= 99; ++i) {
        std::string name = path + ".bak" + (i == 1 ? std::string() : std::to_string(i));
        struct stat st;
        if (::lstat(name.c_str(), &st) == 0) continue;
        // A record that is a symbolic link is kept by its bytes: a link to the link would follow
        // whatever the link later points to.
        struct stat self;
        bool symlink = ::lstat(path.c_str(), &self) == 0 && S_ISLNK(self.st_mode);
        if (!symlink && ::link(path.c_str(), name.c_str()) == 0) {
            SyncFolderOf(name);
            return name;
        }
        // With symlink false, errno is still the one link set. Its other failures, such as a file
        // system without hard links, go on to the byte copy.
        if (!symlink && errno == ENOENT) {
            error = ErrnoText("cannot keep", path);
            return {};
        }
        if (CopyBytes(path, name, error)) {
            SyncFolderOf(name);
            return name;
        }
        // A failed copy ends the search: CopyBytes has set error, and no further name is tried.
        return {};
    }
    error = "no free backup name for " + path;
    return {};
}

long long FileSize(const std::string& path) {
    struct stat st;
    // stat follows links, so a link to a file gives the size of its target; a folder gives -1.
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    return static_cast<long long>(st.st_size);
}

} // namespace plat::files
