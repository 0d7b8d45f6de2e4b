#pragma once

#include <string>
#include <string_view>
#include <vector>

// Runs morvane-estimate as a separate process, as scripts do.
namespace morvane::testing {

// Where the estimator's standard output goes.
enum class Output { File, Full, Closed };

struct ProcessResult {
    int status = -1;
    std::string out;
    std::string err;
};

// input is what the estimator reads on its standard input.
ProcessResult RunEstimator(const std::vector<std::string>& arguments, Output output = Output::File,
                           std::string_view input = {});

// The same with the estimator's address space limited to this many bytes, as by ulimit -v.
ProcessResult RunEstimatorWithin(std::size_t addressSpaceBytes,
                                 const std::vector<std::string>& arguments);

// The first line of a report, with its line end: the storage figure.
std::string FirstLine(const std::string& text);

}  // namespace morvane::testing
