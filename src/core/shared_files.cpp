#include "shared_files.h"

#include "core/safe_file.h"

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

// Not a QObject: the texts take their catalogue context from here.
struct SharedFiles {
    Q_DECLARE_TR_FUNCTIONS(SharedFiles)
};


QString shown(const fs::path& p) { return QString::fromStdString(p.string()); }

// The mode a new file gets: 0666 less the umask (read without changing it for good).
mode_t newFileMode() {
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

std::optional<fs::path> ownLinkTarget(const fs::path& path, QString* why) {
    if (linkRefusal(path) != FileRefusal::none) {
        if (why) *why = SharedFiles::tr("%1 is a link made by another account: it is not written through.").arg(shown(path));
        return std::nullopt;
    }
    // Every link on the way is ours: the file they lead to is the one written.
    std::error_code ec;
    const fs::path target = fs::weakly_canonical(fs::absolute(path, ec), ec);
    return ec || target.empty() ? path : target;
}

std::optional<std::string> readSharedFile(const fs::path& path, std::size_t max_bytes, std::string* why) {
    auto refuse = [&](const QString& reason) -> std::optional<std::string> {
        if (why) *why = reason.toStdString();
        return std::nullopt;
    };
    // A link is followed only when we made it and it stays in the file's own folder.
    if (linkRefusal(path, path.parent_path()) != FileRefusal::none)
        return refuse(SharedFiles::tr("%1 is a link made by another account or leading out of its folder: it is not read.")
                          .arg(shown(path)));
    FileRefusal refusal = FileRefusal::none;
    std::optional<std::string> text = readBoundedFile(path, max_bytes, &refusal);
    if (text) {
        if (why) why->clear();
        return text;
    }
    switch (refusal) {
    case FileRefusal::missing: return refuse(QString());
    case FileRefusal::not_regular: return refuse(SharedFiles::tr("%1 is not a plain file.").arg(shown(path)));
    case FileRefusal::too_big:
        return refuse(SharedFiles::tr("%1 is too big (more than %2 KB).").arg(shown(path)).arg(max_bytes / 1024));
    case FileRefusal::foreign_link:
        return refuse(SharedFiles::tr("%1 is a link made by another account: it is not read.").arg(shown(path)));
    case FileRefusal::none:
    case FileRefusal::unreadable: break;
    }
    return refuse(SharedFiles::tr("%1 could not be read.").arg(shown(path)));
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
    if (exists && !S_ISREG(st.st_mode)) return fail(SharedFiles::tr("%1 is not a plain file: nothing was written.").arg(target));

    // The temporary file is renamed into place only on commit(): a kill, a full disk or a
    // file-size limit leaves the old file (or none), never a cut one.
    QSaveFile out(QString::fromStdString(final_path->string()));
    if (!out.open(QIODevice::WriteOnly))
        return fail(SharedFiles::tr("Could not write %1: %2").arg(target, out.errorString()));
    // A link planted between the look above and the open would be followed by the open.
    if (linkRefusal(*final_path) != FileRefusal::none) {
        out.cancelWriting();
        return fail(SharedFiles::tr("%1 is a link made by another account: it is not written through.").arg(target));
    }
    if (!exists) ::fchmod(out.handle(), newFileMode());
    if (!write(out)) {
        const QString reason = out.error() != QFileDevice::NoError ? out.errorString() : SharedFiles::tr("the export stopped");
        out.cancelWriting();
        return fail(SharedFiles::tr("Could not write %1: %2").arg(target, reason));
    }
    // A write cut short by a full disk or a file-size limit is not always reported by the
    // buffered device: the file on disk must hold every byte written.
    struct stat written {};
    if (!out.flush() || ::fstat(out.handle(), &written) != 0 || written.st_size < out.pos()) {
        out.cancelWriting();
        return fail(SharedFiles::tr("Could not write %1: the file was cut short (the disk is full or a file size limit was reached).")
                        .arg(target));
    }
    if (!out.commit()) return fail(SharedFiles::tr("Could not write %1: %2").arg(target, out.errorString()));
    return true;
}

} // namespace zentaro::classview
