// The floor the estimator's plan and site reports are measured against: the plainest program that
// reads a plan, checks every field against its range or list, works out each group's storage over
// a duration on its schedule and its stream rate, and prints a line per group with printf.
// Built with MORVANE_FLOOR_LINES_BY_HAND it is the tighter floor, morvane-plan-floor-tight: the
// same checks and the same bytes out, each line made with std::to_chars into a buffer that is
// written when full, as the estimator writes its reports.
//   morvane-plan-floor PLAN SECONDS
// PLAN is a CSV plan as tools/benchmark.sh writes it (a header line naming the columns, fields
// separated by commas and never quoted), or JSON as the estimator reads it: a plan, an array of
// group objects, or a site document whose "groups" member is that array. The same groups give the
// same lines in either form.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "plan_floor_csv.h"
#include "plan_floor_group.h"
#include "plan_floor_json.h"

namespace {

std::string ReadWhole(const char* path) {
    // Binary mode leaves line ends as they are; NextLine deals with "\r\n".
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) {
        std::perror(path);
        std::exit(2);
    }
    std::string text;
    char buffer[1 << 16];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
        text.append(buffer, got);
    }
    std::fclose(file);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace morvane::plan_floor;
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PLAN SECONDS\n", argv[0]);
        return 2;
    }
    const std::optional<int> seconds = WholeNumber(argv[2]);
    if (!seconds || *seconds < 0 || static_cast<std::uint64_t>(*seconds) > kMaxSeconds) {
        std::fprintf(stderr, "SECONDS: from 0 to %llu\n",
                     static_cast<unsigned long long>(kMaxSeconds));
        return 2;
    }
    const std::string text = ReadWhole(argv[1]);
    const auto duration = static_cast<std::uint64_t>(*seconds);
    if (IsJson(text)) {
        JsonGroupReader reader(text);
        ReportGroups(reader, duration);
    } else {
        CsvGroupReader reader(text);
        ReportGroups(reader, duration);
    }
    return 0;
}
