// A real crash, not a signal sent from outside: a stack overflow under the
// terminal display in a pseudo-terminal of its own still reaches the crash
// handler, which runs the rescue on its own stack and then dies of SIGSEGV.
#include <gtest/gtest.h>

#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "terminal.h"

namespace kritzl {
namespace {

int rescuePipe = -1;

void rescue() {
    ssize_t ignored = write(rescuePipe, "gerettet", 8);
    (void)ignored;
}

volatile bool stopDescent = false;

// Deep enough frames that the stack runs out quickly, which the compiler
// may not turn into a loop.
int descend(int depth) {
    volatile char frame[4096];
    frame[0] = static_cast<char>(depth);
    if (stopDescent) return frame[0];
    return descend(depth + 1) + frame[0];
}

[[noreturn]] void overflowUnderTheDisplay(int pipeEnd) {
    rescuePipe = pipeEnd;
    setenv("TERM", "xterm-256color", 1);
    TerminalDisplay display(rescue);
    std::_Exit(descend(0));
}

TEST(Crash, StackOverflowStillReachesTheRescue) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    int master = -1;
    const pid_t child = forkpty(&master, nullptr, nullptr, nullptr);
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeEnds[0]);
        overflowUnderTheDisplay(pipeEnds[1]);
    }
    close(pipeEnds[1]);
    std::string rescued;
    char bytes[64];
    for (ssize_t n; (n = read(pipeEnds[0], bytes, sizeof bytes)) > 0;) rescued.append(bytes, n);
    close(pipeEnds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    close(master);
    ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
    EXPECT_EQ(WTERMSIG(status), SIGSEGV);
    EXPECT_EQ(rescued, "gerettet");
}

}  // namespace
}  // namespace kritzl
