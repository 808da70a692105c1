// The system clipboard from a terminal program: the terminal's clipboard
// control, and a desktop's clipboard tool where one is at hand.
#pragma once
#include <string>
#include <string_view>

namespace kritzl {

// The bytes that ask the terminal to put text on its clipboard (OSC 52,
// clipboard c, the text in base64, ended by BEL).
std::string clipboardControl(std::string_view text);

// Hands the text to the first clipboard tool the desktop has: wl-copy where
// WAYLAND_DISPLAY is set, else xclip or xsel where DISPLAY is set, each
// looked for on PATH. The tool runs without a shell, detached from the
// terminal (its own session, its output to /dev/null), and is not waited
// for; with no desktop or no tool nothing happens, and nothing here can
// block or fail the caller.
void handToClipboardTool(std::string_view text);

}  // namespace kritzl
