#pragma once

#include <cstdint>

// The one function of utf8proc the text layer uses, for the WebAssembly build, where Debian's
// utf8proc is not at hand: its widths are read from the host's utf8proc when the build is
// configured, so both builds measure every character alike.
typedef std::int32_t utf8proc_int32_t;

int utf8proc_charwidth(utf8proc_int32_t codepoint);
