#pragma once

#include <string>
#include <string_view>

namespace morvane {

// Replaces the file at path with text all at once: the text goes to a new file beside it, which
// then takes the path's place, so that a full disk or a crash never leaves half of it. A file
// already there keeps its permissions; a link is followed to the file it names. Returns 0, or the
// error that stopped it (the old file is then left as it was).
int ReplaceFile(const std::string& path, std::string_view text);

}  // namespace morvane
