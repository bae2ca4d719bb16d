#include "shell/player_names.h"

#include "shell/results_log.h"

namespace zentaro {

std::string canonicalName(std::string_view bytes) {
    if (isValidUtf8(bytes)) return std::string(bytes);
    // Latin-1 maps each byte to the code point of the same value: one or two UTF-8 bytes.
    std::string utf8;
    utf8.reserve(bytes.size() * 2);
    for (const char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            utf8 += ch;
        } else {
            utf8 += static_cast<char>(0xC0 | (c >> 6));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return utf8;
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

} // namespace zentaro
