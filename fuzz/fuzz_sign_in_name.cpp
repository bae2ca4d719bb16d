// A name typed at sign-in: the check that decides whether the log can store it, and the
// UTF-8 check that decides how a logged name is compared and kept.
#include "fuzz_support.h"

#include "core/results_log.h"

#include <QByteArray>
#include <QString>

using namespace zentaro;

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const std::string name(reinterpret_cast<const char*>(data), size);

    // A name the check lets through is stored and read back byte for byte, in both forms.
    if (!nameStorageProblem(name)) {
        for (int fields : {5, 6}) {
            const ResultsLog log("unused", fields);
            std::string line = log.formatLine({name, "03-15-1998", 4, false, 1258, 15});
            line.resize(line.size() - 2);
            const auto back = log.parseLine(line);
            FUZZ_CHECK(back.has_value() && back->player_name == name);
        }
    } else {
        bool unstorable = false;
        for (unsigned char c : name) unstorable = unstorable || c == '"' || c < 0x20 || c == 0x7f;
        FUZZ_CHECK(unstorable);
    }

    // Well-formed UTF-8 is exactly what survives Qt's conversion unchanged; anything else
    // is changed by it, which is why the sign-in screen keeps such names as bytes.
    const QByteArray bytes = QByteArray::fromStdString(name);
    const bool survives = QString::fromUtf8(bytes).toUtf8() == bytes;
    FUZZ_CHECK(isValidUtf8(name) == survives);
    return 0;
}
