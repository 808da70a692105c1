// The terminal's kind, read from STY and the terminfo name.
#include <gtest/gtest.h>

#include "terminalkind.h"

namespace kritzl {
namespace {

// Only a value with text in it counts; an STY set to the empty string is treated like an unset
// one, which is the null here.
TEST(TerminalKind, GnuScreenIsASetSty) {
    const struct {
        const char* sty;
        bool inside;
    } cases[] = {{"4711.pts-3.host", true}, {"", false}, {nullptr, false}};
    for (const auto& c : cases) EXPECT_EQ(insideGnuScreen(c.sty), c.inside) << (c.sty ? c.sty : "(unset)");
}

// The name must be xterm alone or go on with a hyphen: xterms fails, and so does an xterm that
// comes after another prefix.
TEST(TerminalKind, XtermIsTheEntriesNamedSo) {
    const struct {
        const char* term;
        bool xterm;
    } cases[] = {
        {"xterm", true},          {"xterm-256color", true}, {"xterm-direct", true},
        {"xterms", false},        {"tmux-256color", false}, {"screen.xterm-256color", false},
        {"screen-256color", false}, {"linux", false},       {"", false},
        {nullptr, false},
    };
    for (const auto& c : cases) EXPECT_EQ(xtermCompatible(c.term), c.xterm) << (c.term ? c.term : "(unset)");
}

}  // namespace
}  // namespace kritzl
