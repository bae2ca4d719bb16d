#include "shared_files.h"

#include <QCoreApplication>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zentaro::classview {

namespace {

namespace fs = std::filesystem;

QString tr(const char* text) { return QCoreApplication::translate("zentaro::classview::SharedFiles", text); }

QString shown(const fs::path& p) { return QString::fromStdString(p.string()); }

// The mode a new file gets: 0666 less the umask (read without changing it for good).
mode_t newFileMode() {
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

std::optional<fs::path> ownLinkTarget(const fs::path& path, QString* why) {
    fs::path at = path;
    const uid_t me = ::geteuid();
    // A loop of links ends as the system ends it: after a bounded number of steps.
    for (int step = 0; step < 40; ++step) {
        struct stat st {};
        if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return at;
        if (st.st_uid != me && st.st_uid != 0) {
            if (why)
                *why = tr("%1 is a link made by another account: it is not written through.").arg(shown(path));
            return std::nullopt;
        }
        std::error_code ec;
        const fs::path next = fs::read_symlink(at, ec);
        if (ec) return at;
        at = next.is_absolute() ? next : at.parent_path() / next;
    }
    if (why) *why = tr("%1 is a loop of links.").arg(shown(path));
    return std::nullopt;
}

std::optional<std::string> readSharedFile(const fs::path& path, std::size_t max_bytes, std::string* why) {
    auto refuse = [&](const QString& reason) -> std::optional<std::string> {
        if (why) *why = reason.toStdString();
        return std::nullopt;
    };
    struct stat link {};
    if (::lstat(path.c_str(), &link) != 0) {
        if (errno == ENOENT) return refuse(QString());
        return refuse(tr("%1 could not be read: %2").arg(shown(path), QString::fromLocal8Bit(std::strerror(errno))));
    }
    QString link_why;
    if (!ownLinkTarget(path, &link_why)) return refuse(link_why);
    // Without blocking: a FIFO planted under the name would otherwise hold the reader for ever.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT) return refuse(QString());
        return refuse(tr("%1 could not be read: %2").arg(shown(path), QString::fromLocal8Bit(std::strerror(errno))));
    }
    struct stat st {};
    std::optional<std::string> result;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        refuse(tr("%1 is not a plain file.").arg(shown(path)));
    } else if (static_cast<std::uint64_t>(st.st_size) > max_bytes) {
        refuse(tr("%1 is too big (more than %2 KB).").arg(shown(path)).arg(max_bytes / 1024));
    } else {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        std::string text;
        // The size may change under us: never read more than the limit, whatever fstat said.
        text.resize(max_bytes + 1);
        std::size_t got = 0;
        bool failed = false;
        while (got < text.size()) {
            const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                failed = true;
                break;
            }
            if (n == 0) break;
            got += static_cast<std::size_t>(n);
        }
        if (failed) {
            refuse(tr("%1 could not be read: %2").arg(shown(path), QString::fromLocal8Bit(std::strerror(errno))));
        } else if (got > max_bytes) {
            refuse(tr("%1 is too big (more than %2 KB).").arg(shown(path)).arg(max_bytes / 1024));
        } else {
            text.resize(got);
            result = std::move(text);
        }
    }
    ::close(fd);
    return result;
}

bool writeSharedFileWith(const QString& target, const std::function<bool(QIODevice&)>& write, QString* error) {
    auto fail = [&](const QString& reason) {
        if (error) *error = reason;
        return false;
    };
    const fs::path asked = target.toStdString();
    QString why;
    const std::optional<fs::path> final_path = ownLinkTarget(asked, &why);
    if (!final_path) return fail(why);
    struct stat st {};
    const bool exists = ::stat(final_path->c_str(), &st) == 0;
    // A device, a FIFO or a folder cannot be replaced by a file, and must not be.
    if (exists && !S_ISREG(st.st_mode)) return fail(tr("%1 is not a plain file: nothing was written.").arg(target));

    // The temporary file is renamed into place only on commit(): a kill, a full disk or a
    // file-size limit leaves the old file (or none), never a cut one.
    QSaveFile out(QString::fromStdString(final_path->string()));
    if (!out.open(QIODevice::WriteOnly))
        return fail(tr("%1 could not be written: %2").arg(target, out.errorString()));
    if (!exists) ::fchmod(out.handle(), newFileMode());
    if (!write(out)) {
        const QString reason = out.error() != QFileDevice::NoError ? out.errorString() : tr("the export stopped");
        out.cancelWriting();
        return fail(tr("%1 could not be written: %2").arg(target, reason));
    }
    if (!out.commit()) return fail(tr("%1 could not be written: %2").arg(target, out.errorString()));
    return true;
}

} // namespace zentaro::classview
