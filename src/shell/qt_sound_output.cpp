/*
 * Plays each cue's sound file through a QSoundEffect. The effect is made on first use and kept for
 * the life of the object. start stops the effect that is still sounding when a different cue
 * begins.
 */
#include "qt_sound_output.h"

#include <QDir>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace zentaro {

QtSoundOutput::QtSoundOutput(QStringList fallbackFolders) : folders_(std::move(fallbackFolders)) {}

QtSoundOutput::~QtSoundOutput() = default;

QString QtSoundOutput::locate(const QString& fileName) const {
    const QFileInfo here(QDir::current(), fileName);
    if (here.isFile()) return here.absoluteFilePath();
    for (const QString& folder : folders_) {
        const QFileInfo there(QDir(folder), fileName);
        if (there.isFile()) return there.absoluteFilePath();
    }
    return {};
}

QSoundEffect* QtSoundOutput::effectFor(Cue cue) {
    auto& slot = effects_[cue];
    // The file is looked up once per cue, so a file added later is not heard until a new output is
    // made.
    if (!slot) {
        // A missing file leaves an effect with no source: playing it is silent.
        slot = std::make_unique<QSoundEffect>();
        const QString path = locate(QString::fromLatin1(cueFileName(cue)));
        if (!path.isEmpty()) slot->setSource(QUrl::fromLocalFile(path));
    }
    return slot.get();
}

void QtSoundOutput::start(Cue cue) {
    QSoundEffect* effect = effectFor(cue);
    if (playing_ && playing_ != effect) playing_->stop();
    playing_ = effect;
    if (effect->source().isEmpty()) return;
    // Stopping first makes a repeated cue start again from its beginning.
    effect->stop();
    effect->play();
}

} // namespace zentaro
