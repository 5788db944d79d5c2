#include "PrivateFolder.h"

#include <QFile>
#include <QList>
#include <QRandomGenerator>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvane {

namespace {

constexpr int kSuffixLength = 6;
constexpr char kSuffixLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

QByteArray temporaryName(const QByteArray& name) {
    QByteArray t = name + '.';
    for (int i = 0; i < kSuffixLength; ++i)
        t += kSuffixLetters[QRandomGenerator::global()->bounded(int(sizeof kSuffixLetters) - 1)];
    return t;
}

bool isTemporaryOf(const char* entry, const QByteArray& name) {
    const QByteArray e(entry);
    if (e.size() != name.size() + 1 + kSuffixLength || !e.startsWith(name + '.'))
        return false;
    for (qsizetype i = name.size() + 1; i < e.size(); ++i) {
        const char c = e[i];
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

// Writes all of `bytes`, going on after short writes; 0 or the error.
int writeAll(int fd, const QByteArray& bytes) {
    const char* at = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, at, static_cast<size_t>(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return ENOSPC;
        at += n;
        left -= n;
    }
    return 0;
}

} // namespace

PrivateFolder::PrivateFolder(const QString& path, Mode mode) : m_path(path) {
    if (path.isEmpty()) {
        m_error = QStringLiteral("there is no home folder (HOME is not set)");
        return;
    }
    QByteArray p = QFile::encodeName(path);
    // The folder itself may be a link (a dotfiles folder): what counts is the folder
    // reached, checked through its own descriptor. Not so where the caller refuses links.
    const bool noLink = mode == Mode::OpenNoLink;
    while (noLink && p.size() > 1 && p.endsWith('/'))
        p.chop(1); // a trailing slash would follow the link
    const auto openFolder = [&p, noLink] {
        return ::open(p.constData(),
                      O_RDONLY | O_DIRECTORY | O_CLOEXEC | (noLink ? O_NOFOLLOW : 0));
    };
    int fd = openFolder();
    struct stat linkSt {};
    if (fd < 0 && noLink && (errno == ENOTDIR || errno == ELOOP) &&
        ::lstat(p.constData(), &linkSt) == 0 && S_ISLNK(linkSt.st_mode)) {
        m_error = QStringLiteral("the folder is a link");
        return;
    }
    if (fd < 0 && errno == ENOENT && mode == Mode::Create) {
        // mkdir only when something is missing: on an existing folder it still takes the
        // parent's lock, which a busy /tmp holds for milliseconds
        int makeError = 0;
        for (qsizetype i = 1; i <= p.size(); ++i) {
            if (i < p.size() && p[i] != '/')
                continue;
            if (::mkdir(p.left(i).constData(), 0700) != 0 && errno != EEXIST)
                makeError = errno;
        }
        fd = openFolder();
        if (fd < 0 && makeError && (errno == ENOENT || errno == ENOTDIR))
            errno = makeError;
    }
    if (fd < 0) {
        fail(errno);
        return;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        fail(errno);
    } else if (st.st_uid != ::geteuid()) {
        m_error = QStringLiteral("the folder belongs to another user");
    } else if (st.st_mode & (S_IWGRP | S_IWOTH)) {
        m_error = QStringLiteral("other users can write to the folder");
    } else {
        m_fd = fd;
        return;
    }
    ::close(fd);
}

PrivateFolder::~PrivateFolder() {
    if (m_fd >= 0)
        ::close(m_fd);
}

bool PrivateFolder::fail(int error) {
    m_error = qt_error_string(error);
    return false;
}

PrivateFolder::Entry PrivateFolder::entry(const QByteArray& name) const {
    struct stat st {};
    if (m_fd < 0 || ::fstatat(m_fd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return Entry::None;
    if (S_ISREG(st.st_mode))
        return Entry::File;
    if (S_ISLNK(st.st_mode))
        return Entry::Link;
    if (S_ISDIR(st.st_mode))
        return Entry::Folder;
    return Entry::Other;
}

template <class Bytes>
std::optional<Bytes> PrivateFolder::readAs(const QByteArray& name, qint64 maxSize) {
    if (m_fd < 0)
        return std::nullopt;
    // O_NONBLOCK: a pipe put at the name must not hold the start-up
    const int fd = ::openat(m_fd, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        fail(errno);
        return std::nullopt;
    }
    std::optional<Bytes> bytes;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        fail(errno);
    } else if (!S_ISREG(st.st_mode)) {
        m_error = QStringLiteral("not a regular file");
    } else if (st.st_size > maxSize) {
        fail(EFBIG);
    } else {
        // Read through a small buffer into room reserved, not filled first: each page of a
        // large file's copy is touched once.
        Bytes b;
        b.reserve(static_cast<decltype(b.size())>(st.st_size));
        char chunk[64 * 1024];
        int error = 0;
        for (;;) {
            const ssize_t n = ::read(fd, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                error = errno;
                break;
            }
            if (n == 0)
                break;
            if (qint64(b.size()) + n > maxSize) { // the file grew while it was read
                error = EFBIG;
                break;
            }
            b.append(chunk, static_cast<decltype(b.size())>(n));
        }
        if (error)
            fail(error);
        else
            bytes = std::move(b);
    }
    ::close(fd);
    return bytes;
}

std::optional<QByteArray> PrivateFolder::read(const QByteArray& name, qint64 maxSize) {
    return readAs<QByteArray>(name, maxSize);
}

std::optional<std::string> PrivateFolder::readText(const QByteArray& name, qint64 maxSize) {
    return readAs<std::string>(name, maxSize);
}

bool PrivateFolder::write(const QByteArray& name, const QByteArray& bytes) {
    if (m_fd < 0)
        return false;
    int fd = -1;
    QByteArray temp;
    for (int attempt = 0; fd < 0; ++attempt) {
        if (attempt == 100)
            return fail(EEXIST);
        temp = temporaryName(name);
        fd = ::openat(m_fd, temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                      0600);
        if (fd < 0 && errno != EEXIST)
            return fail(errno);
        if (fd < 0)
            continue;
        // The lock marks the temporary file as in use for removeStaleTemporaries of
        // another start; one that removed it before the lock was taken shows as unlinked.
        // Only a help: where locks are not kept (NFS without its lock service) the
        // write goes on without one, and the clean-up leaves such files alone.
        ::flock(fd, LOCK_EX);
        struct stat st {};
        if (::fstat(fd, &st) != 0) {
            const int e = errno;
            ::close(fd);
            ::unlinkat(m_fd, temp.constData(), 0);
            return fail(e);
        }
        if (st.st_nlink == 0) {
            ::close(fd);
            fd = -1;
        }
    }

    int error = writeAll(fd, bytes);
    if (!error && ::fsync(fd) != 0)
        error = errno;
    struct stat st {};
    if (!error && ::fstat(fd, &st) != 0)
        error = errno;
    if (!error && st.st_size != bytes.size())
        error = EIO;
    if (::close(fd) != 0 && !error)
        error = errno;
    if (!error && ::renameat(m_fd, temp.constData(), m_fd, name.constData()) != 0)
        error = errno;
    if (error) {
        ::unlinkat(m_fd, temp.constData(), 0);
        return fail(error);
    }
    ::fsync(m_fd); // the new name on disk too; the file is whole either way
    return true;
}

bool PrivateFolder::rename(const QByteArray& from, const QByteArray& to) {
    if (m_fd < 0)
        return false;
    return ::renameat(m_fd, from.constData(), m_fd, to.constData()) == 0 || fail(errno);
}

bool PrivateFolder::remove(const QByteArray& name) {
    if (m_fd < 0)
        return false;
    return ::unlinkat(m_fd, name.constData(), 0) == 0 || fail(errno);
}

int PrivateFolder::removeStaleTemporaries(const QByteArray& name) {
    if (m_fd < 0)
        return 0;
    QList<QByteArray> candidates;
    const int listFd = ::openat(m_fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listFd < 0)
        return 0;
    DIR* dir = ::fdopendir(listFd);
    if (!dir) {
        ::close(listFd);
        return 0;
    }
    while (const dirent* e = ::readdir(dir))
        if (isTemporaryOf(e->d_name, name))
            candidates << QByteArray(e->d_name);
    ::closedir(dir);

    int removed = 0;
    for (const QByteArray& c : candidates) {
        const int fd =
            ::openat(m_fd, c.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat held {
        }, named{};
        // a write still running holds its lock; only a file nobody holds is stale
        if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && held.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::fstatat(m_fd, c.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            named.st_dev == held.st_dev && named.st_ino == held.st_ino &&
            ::unlinkat(m_fd, c.constData(), 0) == 0)
            ++removed;
        ::close(fd);
    }
    return removed;
}

} // namespace quorvane
