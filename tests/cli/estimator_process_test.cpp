// Runs morvane-estimate as a separate process, as scripts do.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct ProcessResult {
    int status = -1;
    std::string out;
    std::string err;
};

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

ProcessResult RunEstimator(const std::vector<std::string>& arguments) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("morvane-cli-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string outPath = folder / "out";
    const std::string errPath = folder / "err";

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);

    std::vector<std::string> words{MORVANE_ESTIMATE_PATH};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);

    ProcessResult result;
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int waitStatus = 0;
        ::waitpid(pid, &waitStatus, 0);
        result.status = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    result.out = ReadFile(outPath);
    result.err = ReadFile(errPath);
    std::filesystem::remove_all(folder);
    return result;
}

TEST(Estimator, DefaultsAreTheDialogsFirstEntries) {
    const ProcessResult result = RunEstimator({});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "0 KB\n");
    EXPECT_EQ(result.err, "");
}

TEST(Estimator, SelectionsByNumberLabelOrNameGiveTheSameFigure) {
    const std::vector<std::vector<std::string>> spellings = {
        {"--codec", "H265", "--resolution", "24", "--quality", "Good"},
        {"--codec", "h265", "--resolution", "4K(3840*2160)", "--quality", "3"},
        {"--codec", "H265", "--resolution", "4k(3840*2160)", "--quality", "good"},
        {"--codec", "H265", "--resolution", "4K", "--quality", "GOOD"},
    };
    for (std::vector<std::string> arguments : spellings) {
        arguments.insert(arguments.end(), {"--fps", "15", "--gap", "4", "--months", "1"});
        const ProcessResult result = RunEstimator(arguments);
        EXPECT_EQ(result.status, 0) << arguments[3];
        EXPECT_EQ(result.out, "1.02 TB\n") << arguments[3];
    }
}

TEST(Estimator, FiguresMatchTheDialog) {
    struct Case {
        std::vector<std::string> arguments;
        std::string line;
    };
    const Case cases[] = {
        {{"--quality", "Worse", "--fps", "25", "--minutes", "1"}, "5.63 MB\n"},
        {{"--fps", "6", "--gap", "4", "--months", "6", "--hours", "3"}, "281.99 GB\n"},
        {{"--codec", "H265+", "--resolution", "4K", "--quality", "Good", "--fps", "15", "--gap",
          "4", "--months", "1"},
         "693.79 GB\n"},
        {{"--standard", "NTSC", "--resolution", "D1(704x480)", "--fps", "30", "--hours", "1"},
         "225.00 MB\n"},
        {{"--standard", "ntsc",  "--resolution", "24",      "--quality", "Excellent", "--fps",
          "30",         "--gap", "12",           "--years", "5",         "--months",  "12",
          "--days",     "31",    "--hours",      "24",      "--minutes", "60"},
         "296.85 TB\n"},
        // 720 and 960 are names, not rows: rows stop at 31.
        {{"--resolution", "720", "--fps", "25", "--hours", "1"}, "450.00 MB\n"},
        // Cameras multiply the total of one: 2 × 1020 KB.
        {{"--quality", "Worse", "--minutes", "1", "--cameras", "2"}, "1.99 MB\n"},
    };
    for (const Case& c : cases) {
        const ProcessResult result = RunEstimator(c.arguments);
        EXPECT_EQ(result.status, 0) << c.line;
        EXPECT_EQ(result.out, c.line);
    }
}

TEST(Estimator, JsonReportsTheFigureAndTheSelectionUnderstood) {
    const ProcessResult result =
        RunEstimator({"--json", "--codec", "H265+", "--resolution", "4k", "--quality", "good",
                      "--fps", "15", "--gap", "4", "--months", "1", "--cameras", "3"});
    ASSERT_EQ(result.status, 0) << result.err;
    const nlohmann::json report = nlohmann::json::parse(result.out);
    EXPECT_EQ(report["value"], "2.03");
    EXPECT_EQ(report["unit"], "TB");
    EXPECT_EQ(report["kilobytes"], 3u * 727'488'000u);
    EXPECT_EQ(report["kilobits_per_second"], 3370);
    EXPECT_EQ(report["cameras"], 3);
    const nlohmann::json& selection = report["selection"];
    EXPECT_EQ(selection["standard"], "PAL");
    EXPECT_EQ(selection["codec"], "H265+");
    EXPECT_EQ(selection["resolution"], "4K(3840*2160)");
    EXPECT_EQ(selection["resolution_row"], 24);
    EXPECT_EQ(selection["quality"], "Good");
    EXPECT_EQ(selection["fps"], 15);
    EXPECT_EQ(selection["gap"], 4);
    EXPECT_EQ(selection["months"], 1);
}

TEST(Estimator, BadArgumentsAreRefusedWithOneLineAndStatusTwo) {
    struct Case {
        std::vector<std::string> arguments;
        std::vector<std::string> named;  // what the message must mention
    };
    const Case cases[] = {
        {{"--frobnicate"}, {"--frobnicate"}},
        {{"--fps"}, {"--fps"}},
        {{"stray"}, {"stray"}},
        {{"--standard", "SECAM"}, {"--standard", "SECAM", "PAL", "NTSC"}},
        {{"--codec", "H266"}, {"--codec", "H266", "H265+"}},
        {{"--fps", "26"}, {"--fps", "26", "1 to 25"}},
        {{"--standard", "NTSC", "--fps", "31"}, {"--fps", "31", "1 to 30"}},
        {{"--fps", "0"}, {"--fps", "'0'"}},
        {{"--fps", "ten"}, {"--fps", "ten"}},
        {{"--fps", "5x"}, {"--fps", "5x"}},
        {{"--gap", "1"}, {"--gap", "2 to 12"}},
        {{"--gap", "13"}, {"--gap", "13"}},
        {{"--years", "6"}, {"--years", "0 to 5"}},
        {{"--months", "13"}, {"--months", "0 to 12"}},
        {{"--days", "32"}, {"--days", "0 to 31"}},
        {{"--hours", "25"}, {"--hours", "0 to 24"}},
        {{"--minutes", "61"}, {"--minutes", "0 to 60"}},
        {{"--minutes", "-1"}, {"--minutes", "-1"}},
        {{"--hours", "99999999999999999999"}, {"--hours", "99999999999999999999"}},
        {{"--cameras", "0"}, {"--cameras", "1 to 100000"}},
        {{"--cameras", "100001"}, {"--cameras", "100001"}},
        {{"--quality", "Best"}, {"--quality", "Best", "Excellent"}},
        {{"--quality", "6"}, {"--quality", "'6'"}},
        {{"--resolution", "32"}, {"--resolution", "32"}},
        {{"--resolution", "8K"}, {"--resolution", "8K"}},
        {{"--standard", "NTSC", "--resolution", "D1(704x576)"}, {"--resolution", "D1(704x576)"}},
        {{"--resolution", "CIF(352x240)"}, {"--resolution", "CIF(352x240)"}},
        {{"--fps", "3", "--fps", "4"}, {"--fps"}},
    };
    for (const Case& c : cases) {
        const ProcessResult result = RunEstimator(c.arguments);
        SCOPED_TRACE(c.arguments.back());
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "");
        ASSERT_FALSE(result.err.empty());
        EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
        for (const std::string& word : c.named) {
            EXPECT_NE(result.err.find(word), std::string::npos) << result.err;
        }
    }
}

TEST(Estimator, HelpVersionAndList) {
    const ProcessResult help = RunEstimator({"--help"});
    EXPECT_EQ(help.status, 0);
    for (const char* option : {"--standard", "--codec", "--resolution", "--quality", "--fps",
                               "--gap", "--cameras", "--json", "--list", "--version"}) {
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    }

    const ProcessResult version = RunEstimator({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "morvane-estimate 1.0.0.4\n");

    const ProcessResult list = RunEstimator({"--list"});
    EXPECT_EQ(list.status, 0);
    for (const char* entry : {"NTSC", "H265+", "D1(704x576)", "D1(704x480)", "960H(928x480)",
                              "4K_N(1920*2160)", "Excellent", "2 to 12", "0 to 60", "0 to 24"}) {
        EXPECT_NE(list.out.find(entry), std::string::npos) << entry;
    }
}

}  // namespace
