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

[[noreturn]] void overflowUnderTheDisplay() {
    TerminalDisplay display(rescue);
    std::_Exit(descend(0));
}

// Once the display has given the terminal back, a crash is the plain crash:
// no terminal to restore, no rescue of a worksheet the user may have left.
[[noreturn]] void crashAfterTheDisplay() {
    { TerminalDisplay display(rescue); }
    raise(SIGSEGV);
    std::_Exit(0);
}

struct Outcome {
    std::string rescued;  // what the rescue wrote
    int status = 0;
};

// Runs `crash` in a child with a pseudo-terminal of its own.
Outcome inPty(void (*crash)()) {
    Outcome outcome;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return outcome;
    int master = -1;
    const pid_t child = forkpty(&master, nullptr, nullptr, nullptr);
    if (child == 0) {
        close(pipeEnds[0]);
        rescuePipe = pipeEnds[1];
        setenv("TERM", "xterm-256color", 1);
        crash();
    }
    close(pipeEnds[1]);
    char bytes[64];
    for (ssize_t n; (n = read(pipeEnds[0], bytes, sizeof bytes)) > 0;) outcome.rescued.append(bytes, n);
    close(pipeEnds[0]);
    if (child > 0) waitpid(child, &outcome.status, 0);
    close(master);
    return outcome;
}

TEST(Crash, StackOverflowStillReachesTheRescue) {
    const Outcome outcome = inPty(overflowUnderTheDisplay);
    ASSERT_TRUE(WIFSIGNALED(outcome.status)) << "status " << outcome.status;
    EXPECT_EQ(WTERMSIG(outcome.status), SIGSEGV);
    EXPECT_EQ(outcome.rescued, "gerettet");
}

TEST(Crash, AfterTheDisplayIsGoneRescuesNothing) {
    const Outcome outcome = inPty(crashAfterTheDisplay);
    ASSERT_TRUE(WIFSIGNALED(outcome.status)) << "status " << outcome.status;
    EXPECT_EQ(WTERMSIG(outcome.status), SIGSEGV);
    EXPECT_EQ(outcome.rescued, "");
}

}  // namespace
}  // namespace kritzl
