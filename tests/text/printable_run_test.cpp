#include <gtest/gtest.h>

#include <string>

#include "text/utf8.h"

namespace morvane {
namespace {

// The run ends at the first byte that is not printable ASCII, wherever it stands among the eight
// bytes looked at together, and a run of printable ones takes the whole text.
TEST(PrintableAsciiRun, EndsAtTheFirstByteOutsideSpaceToTilde) {
    const std::string printable = " AZaz09~!\"#/:@[`{}";
    for (const char stop : {'\0', '\t', '\n', '\x1F', '\x7F', '\x80', '\xC3', '\xFF'}) {
        for (std::size_t at = 0; at < 20; ++at) {
            std::string text;
            for (std::size_t i = 0; i < 24; ++i) {
                text += printable[i % printable.size()];
            }
            text[at] = stop;
            EXPECT_EQ(PrintableAsciiRun(text), at) << "byte " << int(stop) << " at " << at;
        }
    }
    for (std::size_t length = 0; length < 20; ++length) {
        EXPECT_EQ(PrintableAsciiRun(std::string(length, '~')), length);
        EXPECT_EQ(PrintableAsciiRun(std::string(length, ' ')), length);
    }
}

}  // namespace
}  // namespace morvane
