#include "qt_sound_output.h"

#include "core/safe_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSoundEffect>

#include <cerrno>
#include <sys/mman.h>
#include <unistd.h>

namespace zentaro {

namespace {

// A memory file holding `bytes`, or -1. QSoundEffect opens its source by name, so it is given
// this private copy rather than the checked file, which its owner could grow or swap between
// our check and Qt's read.
int privateCopy(const std::string& bytes) {
    const int fd = ::memfd_create("zentaro-cue", MFD_CLOEXEC);
    if (fd < 0) return -1;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ::close(fd);
            return -1;
        }
        done += static_cast<std::size_t>(n);
    }
    return fd;
}

} // namespace

QtSoundOutput::QtSoundOutput(QStringList fallbackFolders) : folders_(std::move(fallbackFolders)) {}

QtSoundOutput::~QtSoundOutput() {
    effects_.clear();  // each effect lets go of its copy before the copy is closed
    for (const auto& [cue, fd] : copies_) ::close(fd);
}

std::optional<QtSoundOutput::Found> QtSoundOutput::find(const QString& fileName) const {
    const auto tryPath = [](const QString& path, bool shared) -> std::optional<Found> {
        const std::filesystem::path p = path.toStdString();
        // Only the working folder can be shared ground; the installed folders are the
        // package's own, whose links are not ours.
        if (shared && linkRefusal(p) != FileRefusal::none) return std::nullopt;
        std::optional<std::string> bytes = readBoundedFile(p, kMaxCueBytes);
        if (!bytes) return std::nullopt;
        return Found{path, std::move(*bytes)};
    };
    if (auto here = tryPath(QFileInfo(QDir::current(), fileName).absoluteFilePath(), true)) return here;
    for (const QString& folder : folders_) {
        if (auto there = tryPath(QFileInfo(QDir(folder), fileName).absoluteFilePath(), false)) return there;
    }
    return std::nullopt;
}

QString QtSoundOutput::locate(const QString& fileName) const {
    const std::optional<Found> found = find(fileName);
    return found ? found->path : QString();
}

QSoundEffect* QtSoundOutput::effectFor(Cue cue) {
    auto& slot = effects_[cue];
    if (!slot) {
        // A missing file leaves an effect with no source: playing it is silent.
        slot = std::make_unique<QSoundEffect>();
        if (const std::optional<Found> found = find(QString::fromLatin1(cueFileName(cue)))) {
            const int fd = privateCopy(found->bytes);
            if (fd >= 0) {
                copies_[cue] = fd;
                slot->setSource(QUrl::fromLocalFile(QStringLiteral("/proc/self/fd/%1").arg(fd)));
            }
        }
    }
    return slot.get();
}

QUrl QtSoundOutput::sourceOf(Cue cue) { return effectFor(cue)->source(); }

void QtSoundOutput::start(Cue cue) {
    QSoundEffect* effect = effectFor(cue);
    if (playing_ && playing_ != effect) playing_->stop();
    playing_ = effect;
    if (effect->source().isEmpty()) return;
    effect->stop();
    effect->play();
}

} // namespace zentaro
