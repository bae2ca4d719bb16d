#pragma once
#include <QPixmap>
#include <QSize>

namespace zentaro {

// The "Why Play?" poster: every reason to play on a bright card of its own.
QPixmap whyPlayPoster(QSize size);

} // namespace zentaro
