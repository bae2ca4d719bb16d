// The riddle file of tovanix, read line by line as the game screen reads it, and the same bytes
// as the conditions file beside it.
#include "fuzz_support.h"

#include "games/numprops/riddle_choices.h"
#include "games/numprops/riddle_file.h"

#include <algorithm>

using namespace zentaro;

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const RiddleTable table = parseRiddleTable(text);

    const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    FUZZ_CHECK(table.records.size() + static_cast<std::size_t>(table.skipped_lines) <= lines);
    FUZZ_CHECK((table.skipped_lines == 0) == (table.first_skipped_line == 0));
    for (const RiddleRecord& r : table.records) {
        FUZZ_CHECK(r.answer >= 0 && r.answer <= kLargestRiddleAnswer);
        FUZZ_CHECK(!r.text.empty() && r.text.find('"') == std::string::npos);
        FUZZ_CHECK(r.text.find('\n') == std::string::npos);
        // A record written back in the file's own form reads back the same.
        const auto back = parseRiddleLine(std::to_string(r.answer) + ",\"" + r.text + "\"\r\n");
        FUZZ_CHECK(back.has_value() && back->answer == r.answer && back->text == r.text);
    }
    // A single line is read the same on its own as inside a file, unless the file's line
    // limit leaves it out.
    if (text.find('\n') == std::string::npos && text.compare(0, 3, "\xEF\xBB\xBF") != 0) {
        const auto one = parseRiddleLine(text);
        FUZZ_CHECK((one.has_value() && text.size() <= kRiddleLineMaxBytes) == (table.records.size() == 1));
    }

    // As conditions: only records that exist get any, and what is kept reads back the same.
    RiddleTable riddles = parseRiddleTable("15,\"a\"\n4,\"b\"\n11,\"c\"\n9,\"d\"\n");
    const int attached = attachRiddleConditions(riddles, text);
    FUZZ_CHECK(attached >= 0 && attached <= riddles.size());
    FUZZ_CHECK(riddles.conditions.size() == riddles.records.size());
    for (int k = 1; k <= riddles.size(); ++k) {
        const riddlegen::RiddleConditions* kept = riddles.conditionsOf(k);
        if (!kept) continue;
        const auto back = riddlegen::parseConditionsLine(riddlegen::formatConditionsLine(k, *kept));
        FUZZ_CHECK(back.has_value() && back->first == k && back->second.frame == kept->frame &&
                   back->second.conditions == kept->conditions);
    }
    return 0;
}
