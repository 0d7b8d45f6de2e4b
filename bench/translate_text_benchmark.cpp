// A text lookup in the shipped English file against a plain open, read and close of that file.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <string>
#include <vector>

#include "localisation/multi_language.h"

namespace morvane {
namespace {

const std::string kFolder = MORVANE_SHIPPED_LANGUAGE_FOLDER;

// Every key of the shipped file, so that lookups near its start and its end are both timed.
std::vector<std::string> KeysOf(const std::string& path) {
    std::vector<std::string> keys;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        if (const auto equals = line.find('='); equals != std::string::npos && equals > 0) {
            keys.push_back(line.substr(0, equals));
        }
    }
    return keys;
}

void TranslateText(benchmark::State& state) {
    CMultiLanguage::LoadLanguageSetting(kFolder);
    const std::vector<std::string> keys = KeysOf(CMultiLanguage::LanguageFilePath());
    if (keys.empty()) {
        state.SkipWithError("the shipped language file has no keys");
        return;
    }
    std::size_t next = 0;
    for (auto _ : state) {
        std::string text = CMultiLanguage::TranslateText(keys[next]);
        benchmark::DoNotOptimize(text);
        next = (next + 1) % keys.size();
    }
}
BENCHMARK(TranslateText);

void TranslateText_Floor_OpenReadClose(benchmark::State& state) {
    CMultiLanguage::LoadLanguageSetting(kFolder);
    const std::string path = CMultiLanguage::LanguageFilePath();
    std::array<char, 4096> buffer;
    for (auto _ : state) {
        const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (file < 0) {
            state.SkipWithError("the shipped language file cannot be opened");
            return;
        }
        while (read(file, buffer.data(), buffer.size()) > 0) {
            benchmark::DoNotOptimize(buffer);
        }
        close(file);
    }
}
BENCHMARK(TranslateText_Floor_OpenReadClose);

}  // namespace
}  // namespace morvane
