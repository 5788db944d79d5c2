#pragma once
// A per-user folder opened once and then used only through its descriptor: every file
// in it is read, written, renamed and removed relative to that descriptor, with links
// never followed, so no path is resolved twice.
#include <QByteArray>
#include <QString>

#include <optional>
#include <string>

namespace quorvane {

class PrivateFolder {
public:
    enum class Mode { Open, Create, OpenNoLink };

    // Opens the folder at `path`. With Create, missing folders on the way are made first,
    // with mode 0700; with OpenNoLink a folder that is itself a link is refused (the
    // folders on the way may be links). A folder owned by another user, or one that group
    // or others can write to, is refused: isOpen() is false and errorString() says why.
    PrivateFolder(const QString& path, Mode mode);
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    bool isOpen() const { return m_fd >= 0; }
    const QString& path() const { return m_path; }
    // Why opening the folder or the last operation failed, in words.
    const QString& errorString() const { return m_error; }

    enum class Entry { None, File, Link, Folder, Other };
    // What stands at `name` in the folder; a link is not followed.
    Entry entry(const QByteArray& name) const;

    // The bytes of the regular file `name`; nullopt when it is missing, not a regular
    // file (a link included), larger than `maxSize` or cannot be read.
    std::optional<QByteArray> read(const QByteArray& name, qint64 maxSize);
    // The same into a string: a large file is not copied once more on its way to a reader.
    std::optional<std::string> readText(const QByteArray& name, qint64 maxSize);

    // Makes `bytes` the whole file `name` in one step: a temporary file beside it is
    // written, its every write, fsync and close checked, then renamed over `name`.
    // On any failure the old file stays as it was and the temporary file is removed.
    bool write(const QByteArray& name, const QByteArray& bytes);

    bool rename(const QByteArray& from, const QByteArray& to);
    bool remove(const QByteArray& name);

    // Removes what an interrupted write() of `name` left behind: regular files of this
    // user named `name` + "." + six letters or digits that no running write holds.
    // Returns how many were removed.
    int removeStaleTemporaries(const QByteArray& name);

private:
    bool fail(int error);
    template <class Bytes> std::optional<Bytes> readAs(const QByteArray& name, qint64 maxSize);

    QString m_path;
    QString m_error;
    int m_fd = -1;
};

} // namespace quorvane
