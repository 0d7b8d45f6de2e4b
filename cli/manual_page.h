#pragma once

#include <string>
#include <string_view>

// The estimator's manual page as installed: its source with what each group field takes filled
// in from the field table, so that a range or a list changed there cannot leave the page behind.
namespace morvane {

// The source with each "@range:FIELD@", "@names:FIELD@" and "@default:FIELD@" replaced by what
// the field takes ("1 to 25 for PAL, 1 to 30 for NTSC", a list's positions "0 to 31"), its
// list's names in bold ("\fBPAL\fP|\fBNTSC\fP"), or its default; FIELD is a group's column
// ("group.fps") or a recorder's key ("recorder.disks"). An "@" in the page is written "\(at".
// Throws std::invalid_argument naming the line of a placeholder it does not know.
std::string FilledManualPage(std::string_view source);

}  // namespace morvane
