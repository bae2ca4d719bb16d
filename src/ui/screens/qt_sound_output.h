#pragma once
#include <QString>
#include <QStringList>
#include <QUrl>

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/sound.h"

class QSoundEffect;

namespace zentaro {

// Plays cue files asynchronously; a new cue stops the one still playing.
// Each file is looked for in the working directory first, then in the fallback folders.
class QtSoundOutput final : public SoundOutput {
public:
    // The working directory may be a class folder any pupil writes, so a cue file is taken
    // only when it is a regular file of at most this size (the longest shipped cue is 79 KB).
    static constexpr std::size_t kMaxCueBytes = std::size_t(4) << 20;

    explicit QtSoundOutput(QStringList fallbackFolders);
    ~QtSoundOutput() override;
    void start(Cue cue) override;

    // Where a usable `fileName` is found, or an empty string when it is nowhere (then it
    // stays silent). A file there that is no cue (a FIFO, a device, too big, another
    // account's link) is passed over for the next place.
    QString locate(const QString& fileName) const;

    // The file the cue plays from: a private copy of what locate() found, taken when the cue
    // is first needed; empty when it stays silent.
    QUrl sourceOf(Cue cue);

private:
    struct Found {
        QString path;
        std::string bytes;
    };
    std::optional<Found> find(const QString& fileName) const;
    QSoundEffect* effectFor(Cue cue);
    QStringList folders_;
    std::map<Cue, std::unique_ptr<QSoundEffect>> effects_;
    std::map<Cue, int> copies_;  // the private copy each effect plays, as an open memory file
    QSoundEffect* playing_ = nullptr;
};

} // namespace zentaro
