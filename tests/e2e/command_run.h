// kritzl run without a terminal, as a command: its exit status and what it
// wrote to standard output and error.
#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

#include "temp_dir.h"
#include "terminal_session.h"

namespace kritzl::e2e {

using test::TempDir;

struct Outcome {
    int status = -1;
    std::string out, err;
};

// The exit status of the child, and what it left in dir's .stdout and .stderr.
Outcome collect(pid_t child, const TempDir& dir);

// kritzl with the arguments in `dir`, standard input from `input`, without a
// terminal, in German unless `environment` says otherwise.
Outcome runKritzl(const TempDir& dir, const std::vector<std::string>& args, const std::string& input = "",
                  const Environment& environment = {});

}  // namespace kritzl::e2e
