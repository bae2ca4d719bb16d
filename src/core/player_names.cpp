#include "core/player_names.h"

#include "core/results_log.h"

#include <QString>

namespace zentaro {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

} // namespace

bool isCanonicalName(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (!isBlank(bytes[i])) continue;
        // Only single spaces between words.
        if (bytes[i] != ' ' || i == 0 || i + 1 == bytes.size() || bytes[i - 1] == ' ') return false;
    }
    return isValidUtf8(bytes);
}

std::string canonicalName(std::string_view bytes) {
    if (isCanonicalName(bytes)) return std::string(bytes);
    const bool utf8 = isValidUtf8(bytes);
    std::string out;
    out.reserve(utf8 ? bytes.size() : bytes.size() * 2);
    bool blank = false;
    for (const char ch : bytes) {
        if (isBlank(ch)) {
            blank = true;
            continue;
        }
        if (blank && !out.empty()) out += ' ';
        blank = false;
        const auto c = static_cast<unsigned char>(ch);
        if (utf8 || c < 0x80) {
            out += ch;
        } else {
            // Latin-1 maps each byte to the code point of the same value: two UTF-8 bytes.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string cutName(std::string_view utf8, std::size_t max_chars) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        // A character starts at every byte that is not a continuation byte (10xxxxxx).
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) {
            if (chars == max_chars) return std::string(utf8.substr(0, i));
            ++chars;
        }
    }
    return std::string(utf8);
}

QString foldedName(std::string_view bytes) {
    // Most names are plain ASCII: fold them without the Unicode tables.
    bool ascii = true;
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
    if (!ascii) return foldedName(QString::fromStdString(canonicalName(bytes)));
    QString out;
    out.reserve(static_cast<qsizetype>(bytes.size()));
    bool blank = false;
    for (char c : bytes) {
        if (isBlank(c)) {
            blank = true;
            continue;
        }
        if (blank && !out.isEmpty()) out += QLatin1Char(' ');
        blank = false;
        out += QLatin1Char(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    }
    return out;
}

QString foldedName(const QString& name) {
    // Accents come apart from their letters in the decomposed form and are then dropped.
    const QString decomposed = name.normalized(QString::NormalizationForm_D);
    QString bare;
    bare.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        const QChar::Category cat = c.category();
        if (cat == QChar::Mark_NonSpacing || cat == QChar::Mark_SpacingCombining || cat == QChar::Mark_Enclosing)
            continue;
        bare += c;
    }
    return bare.toCaseFolded().simplified();
}

} // namespace zentaro
