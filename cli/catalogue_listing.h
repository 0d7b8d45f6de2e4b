#pragma once

#include <string>

namespace morvane {

// Every list the options accept, in the dialog's order: as text, or as one JSON object whose
// members are named after the options.
std::string CatalogueListing();
std::string CatalogueJson();

}  // namespace morvane
