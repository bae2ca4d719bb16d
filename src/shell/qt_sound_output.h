#pragma once
#include <QString>
#include <QStringList>

#include <map>
#include <memory>

#include "shell/sound.h"

class QSoundEffect;

namespace zentaro {

// Plays cue files asynchronously; a new cue stops the one still playing.
// Each file is looked for in the working directory first, then in the fallback folders.
class QtSoundOutput final : public SoundOutput {
public:
    explicit QtSoundOutput(QStringList fallbackFolders);
    ~QtSoundOutput() override;
    void start(Cue cue) override;

    // Where `fileName` is found, or an empty string when it is nowhere (then it stays silent).
    QString locate(const QString& fileName) const;

private:
    QSoundEffect* effectFor(Cue cue);
    QStringList folders_;
    std::map<Cue, std::unique_ptr<QSoundEffect>> effects_;
    QSoundEffect* playing_ = nullptr;
};

} // namespace zentaro
