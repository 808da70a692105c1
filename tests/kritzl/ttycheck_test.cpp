// The terminal refusals, decided from the standard streams and terminfo
// before anything reaches the terminal.
#include <gtest/gtest.h>

#include <string>

#include "ttycheck.h"

namespace kritzl {
namespace {

// An empty refusal means the terminal is accepted. One stream that is no terminal is enough to
// refuse, and an empty TERM counts as unset. The last two cases differ: one name is unknown to
// terminfo, the other is known but lacks cursor addressing.
TEST(TerminalRefusal, NamesWhatIsMissing) {
    const struct {
        bool input, output;
        const char* term;
        std::string refusal;
    } cases[] = {
        {true, true, "xterm-256color", ""},
        {true, true, "tmux-256color", ""},
        {true, true, "linux", ""},
        {false, true, "xterm", "kritzl: braucht ein Terminal als Standardeingabe und -ausgabe"},
        {true, false, "xterm", "kritzl: braucht ein Terminal als Standardeingabe und -ausgabe"},
        {true, true, nullptr, "kritzl: TERM ist nicht gesetzt, der Terminaltyp ist unbekannt"},
        {true, true, "", "kritzl: TERM ist nicht gesetzt, der Terminaltyp ist unbekannt"},
        {true, true, "no-such-terminal", "kritzl: Terminaltyp „no-such-terminal“ ist in terminfo nicht bekannt"},
        {true, true, "dumb", "kritzl: Terminal „dumb“ kann den Cursor nicht frei setzen"},
    };
    // The results depend on the terminfo entries of the machine that runs the test.
    for (const auto& c : cases)
        EXPECT_EQ(terminalRefusal(c.input, c.output, c.term), c.refusal) << (c.term ? c.term : "(unset)");
}

}  // namespace
}  // namespace kritzl
