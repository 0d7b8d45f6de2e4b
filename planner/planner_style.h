#pragma once

namespace morvane {

// The application's style, as the person's desktop or command line chose it, except that the
// menu bar's and tool bar's extension arrow is loaded when it is first drawn: the bars ask for it
// as they are made, and loading it meant starting the image readers, about 3 % of the planner's
// start, for an arrow shown only when a bar is too narrow for its entries.
void UsePlannerStyle();

}  // namespace morvane
