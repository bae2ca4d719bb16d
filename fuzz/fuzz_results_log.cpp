// The results log as the start-up, sign-in and score screens read it, in the six-field form
// of zentaro and fendorra and the five-field form of tovanix, then one game appended to it.
#include "fuzz_support.h"

#include "core/player_names.h"
#include "core/results_log.h"

#include <set>

using namespace zentaro;
using zentaro::fuzzing::MemoryFile;

namespace {

bool sameRecord(const GameRecord& a, const GameRecord& b) {
    return a.player_name == b.player_name && a.date_text == b.date_text && a.game_code == b.game_code &&
           a.time_trial == b.time_trial && a.score == b.score && a.hint_delay == b.hint_delay;
}

void checkLog(MemoryFile& file, const unsigned char* data, std::size_t size, int fields) {
    file.set(data, size);
    const ResultsLog log(file.path(), fields);

    std::vector<GameRecord> records;
    std::size_t skipped = 0;
    FUZZ_CHECK(log.forEachRecord([&](const GameRecord& r) { records.push_back(r); }, &skipped));

    // What was read is written back in the same form and reads back the same.
    for (const GameRecord& r : records) {
        std::string line = log.formatLine(r);
        FUZZ_CHECK(line.size() >= 2 && line.compare(line.size() - 2, 2, "\r\n") == 0);
        line.resize(line.size() - 2);
        const auto back = log.parseLine(line);
        FUZZ_CHECK(back.has_value() && sameRecord(*back, r));
    }

    // The roster holds each name once, in first-appearance order; the restore of every one of
    // the first few players finds their games, and the histories never find more.
    const std::vector<std::string> roster = log.buildRoster();
    FUZZ_CHECK(std::set<std::string>(roster.begin(), roster.end()).size() == roster.size());
    FUZZ_CHECK(roster.size() <= records.size());
    // Names are listed in their one form (UTF-8, blanks tidied): a log's Latin-1 name is the
    // same player as its UTF-8 form; a name of blanks only is not listed.
    for (const GameRecord& r : records) {
        const std::string name = canonicalName(r.player_name);
        if (name.empty()) continue;
        FUZZ_CHECK(!roster.empty() && roster.front() == name);
        break;
    }
    for (const std::string& name : roster) FUZZ_CHECK(!name.empty() && isCanonicalName(name));
    for (std::size_t i = 0; i < roster.size() && i < 4; ++i) {
        const PlayerSummary s = log.summarize(roster[i]);
        FUZZ_CHECK(s.games >= 1);
        const auto trials = log.history(roster[i], s.last_game_code, true);
        const auto tens = log.history(roster[i], s.last_game_code, false);
        FUZZ_CHECK(!trials.empty() || !tens.empty());
        FUZZ_CHECK(trials.size() + tens.size() <= static_cast<std::size_t>(s.games));
    }

    // One more game: the file only grows, what was there reads as before, and the new line
    // comes back whole as the last record.
    const std::string before = file.bytes();
    const GameRecord added{roster.empty() ? std::string("Ann") : roster.front(), "03-15-1998", -3, true, 640, 30};
    if (!log.append(added)) {
        // Only a line longer than the reader keeps is refused (a long Latin-1 name grows in
        // UTF-8), and then nothing is written.
        FUZZ_CHECK(added.player_name.size() + 64 > ResultsLog::kMaxLineBytes);
        FUZZ_CHECK(file.bytes() == before);
        return;
    }
    const std::string after = file.bytes();
    FUZZ_CHECK(after.size() > before.size() && after.compare(0, before.size(), before) == 0);
    std::vector<GameRecord> again;
    std::size_t skipped_again = 0;
    FUZZ_CHECK(log.forEachRecord([&](const GameRecord& r) { again.push_back(r); }, &skipped_again));
    FUZZ_CHECK(skipped_again == skipped);
    FUZZ_CHECK(again.size() == records.size() + 1);
    GameRecord expected = added;
    if (fields == 5) expected.hint_delay = 0;
    FUZZ_CHECK(sameRecord(again.back(), expected));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    static MemoryFile file;
    checkLog(file, data, size, 6);
    checkLog(file, data, size, 5);
    return 0;
}
