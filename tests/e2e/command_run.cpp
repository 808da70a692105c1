// kritzl run as a command, its standard streams in files of its directory.
#include "command_run.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "terminal_session.h"

namespace kritzl::e2e {

Outcome collect(pid_t child, const TempDir& dir) {
    Outcome run;
    int status = 0;
    // The status stays -1 when fork failed, the wait failed or a signal ended the child; only a
    // normal exit replaces it.
    if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status)) run.status = WEXITSTATUS(status);
    run.out = dir.read(".stdout");
    run.err = dir.read(".stderr");
    return run;
}

Outcome runKritzl(const TempDir& dir, const std::vector<std::string>& args, const std::string& input,
                  const Environment& environment) {
    // Written before the fork, so the input is complete when the child opens it.
    dir.write(".stdin", input);
    const pid_t child = fork();
    if (child == 0) {
        if (chdir(dir.path().c_str()) != 0) _exit(126);
        const char* files[] = {".stdin", ".stdout", ".stderr"};
        for (int fd = 0; fd < 3; ++fd) {
            // The names are relative and resolve in dir because of the chdir above; collect reads
            // the same two output files.
            const int opened = fd == 0 ? open(files[fd], O_RDONLY) : open(files[fd], O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (opened < 0 || dup2(opened, fd) < 0) _exit(126);
            close(opened);
        }
        setChildEnvironment(environment);
        // execv wants mutable, null-terminated strings; the copies own that storage, and argv only
        // points into it.
        std::vector<std::string> copies(args);
        std::string program = KRITZL_BINARY;
        std::vector<char*> argv{program.data()};
        for (std::string& a : copies) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        // Reached only if execv fails; _exit skips the exit handlers and buffered output inherited
        // from the parent.
        _exit(127);
    }
    return collect(child, dir);
}

}  // namespace kritzl::e2e
