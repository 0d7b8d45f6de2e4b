// Built and run on the host when the WebAssembly build is configured: writes the code points
// whose width utf8proc does not give as 1, as ranges of one width each, for charwidth.cpp.
#include <utf8proc.h>

#include <cstdio>

int main() {
    constexpr utf8proc_int32_t kLast = 0x10FFFF;
    utf8proc_int32_t first = 0;
    int width = utf8proc_charwidth(0);
    for (utf8proc_int32_t codePoint = 1; codePoint <= kLast + 1; ++codePoint) {
        const int next = codePoint <= kLast ? utf8proc_charwidth(codePoint) : -1;
        if (next != width) {
            if (width != 1) {
                std::printf("{0x%X, 0x%X, %d},\n", first, codePoint - 1, width);
            }
            first = codePoint;
            width = next;
        }
    }
    return 0;
}
