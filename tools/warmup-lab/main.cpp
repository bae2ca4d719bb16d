// warmup-lab --game-code -5..0 --count N --seed S [--timing]
//
// Makes N warm-up problems from one generator seeded once with S (see lab.h). One JSON
// object per problem and line (the invalid-result marker is -1000); with --timing a last
// line with the generation time per problem in microseconds. Bad arguments exit with 2.

#include "games/warmups/warmup_generator.h"
#include "lab.h"

#include <string>

using namespace zentaro;

namespace {

std::string problemLine(const WarmupProblem& p) {
    std::string line = "{\"game_code\":" + std::to_string(p.game_code);
    line += ",\"numbers\":[" + std::to_string(p.first_number) + "," + std::to_string(p.second_number) + "]";
    lab::appendArray(line, "results", p.operation_results, 4);
    lab::appendArray(line, "choices", p.choice_values, kChoiceCount);
    if (p.game_code == kAdvancedWarmup) lab::appendArray(line, "distinct_results", p.distinct_results, p.distinct_count);
    else line += ",\"correct_answer\":" + std::to_string(p.correct_answer);
    line += "}\n";
    return line;
}

} // namespace

int main(int argc, char** argv) {
    int game_code = 0;
    return lab::run(argc, argv,
                    {"usage: warmup-lab --game-code -5..0 --count N --seed S [--timing]",
                     {lab::numberOption("--game-code", -5, 0, game_code)},
                     2,
                     [&](long, Random& random, SeedSource& seeds, lab::Output& out) {
                         return problemLine(out.timed([&] { return makeWarmupProblem(game_code, random, seeds); }));
                     }});
}
