// Terminal input into PC key codes, as the terminal display feeds it.
#include "keydecoder.h"

#include <curses.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "named_cases.h"
#include "screen.h"
#include "script_input.h"

namespace kritzl {
namespace {

// Feeds scripted terminal events into a KeyDecoder and compares the inputs it gives, and the time
// it says it will wait, with what is expected. The tables hold one script per case, built from
// characters, curses key codes and pauses; the parameterised test runs each script through a fresh
// decoder. The KeyDecoderWaits tests drive a decoder by hand instead and ask for its wait between
// events. Silence is an event like the others, so nothing here sleeps or reads a clock, and the
// result depends only on the order of the events.
constexpr int ctrlHomeCode = 0x7100, ctrlEndCode = 0x7101;  // as a terminfo entry might number them

// Control characters come this way too: ESC is typed(27), and an escape sequence is a run of such
// events.
TermEvent typed(char32_t ch) { return TermEvent{TermEvent::text, static_cast<std::uint32_t>(ch)}; }
// The event's kind keeps key codes and characters apart, as their numbers overlap: KEY_DOWN is
// 258, and so is the character U+0102.
TermEvent keyCode(int code) { return TermEvent{TermEvent::key, static_cast<std::uint32_t>(code)}; }
const TermEvent pause{TermEvent::pause, 0};

// One event per code point, so the decoder sees a sequence in single steps and has to keep its
// state from one feed to the next.
std::vector<TermEvent> text(const std::u32string& s) {
    std::vector<TermEvent> events;
    for (char32_t ch : s) events.push_back(typed(ch));
    return events;
}

// Joins pieces of a script, so that key codes and pauses can stand in the middle of text. The left
// side is taken by value, extended and returned.
std::vector<TermEvent> operator+(std::vector<TermEvent> a, const std::vector<TermEvent>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One script and the inputs it must give. The cases are aggregates that mostly leave mouseStart
// out, so it has to stay the last member.
struct Case {
    const char* name;
    std::vector<TermEvent> events;
    std::vector<test::ScriptInput> keys;
    // What KEY_MOUSE starts: xterm's entries name the SGR report's start.
    KeyDecoder::MouseStart mouseStart = KeyDecoder::MouseStart::x10;
};

// Makes a failing case show its name; without it GoogleTest would print the struct as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Short for the code of an extended key, given its PC scan code: KEY_F(1) is expected as x(59).
int x(int scan) { return extendedCode(scan); }

using Kind = MouseEvent::Kind;
// Row comes first and both count from 0, while an SGR report gives the column first and counts
// from 1: ESC [<0;10;5M is press(4, 9).
MouseEvent mouse(Kind kind, int row, int col) { return {kind, row, col}; }
// A press while the button is already held gives a second press with no release between them. One
// outside the 80 by 25 screen gives nothing and ends the hold.
MouseEvent press(int row, int col) { return mouse(Kind::press, row, col); }
// A report is a drag when 32 is added to its button number. Shift, Alt and Ctrl bits make no
// difference: 44 is 32 + 8 + 4 and still a drag. A drag needs a press before it and a change of
// cell.
MouseEvent drag(int row, int col) { return mouse(Kind::drag, row, col); }
// A release outside the screen is given at the last cell seen: after a drag to column 2, one at
// column 90 is release(0, 1).
MouseEvent release(int row, int col) { return mouse(Kind::release, row, col); }
// No report stands for a hold: the decoder makes one from each pause while the button is down, at
// the cell last seen.
MouseEvent hold(int row, int col) { return mouse(Kind::hold, row, col); }

// With this start, KEY_MOUSE is followed by the report's numbers as text. With x10, the three
// characters after it belong to the report and are dropped with it.
constexpr auto sgr = KeyDecoder::MouseStart::sgr;

class Decoding : public ::testing::TestWithParam<Case> {};

// The inputs are gathered over the whole script, so a case fixes their order but not which event
// gave each of them.
TEST_P(Decoding, GivesThePcKeys) {
    // Curses has no constants for Ctrl+Home and Ctrl+End, so the decoder is told their codes; the
    // case that feeds the same two numbers expects x(119) and x(117).
    KeyDecoder decoder(ctrlHomeCode, ctrlEndCode, GetParam().mouseStart);
    std::vector<Input> inputs;
    for (const TermEvent& e : GetParam().events) decoder.feed(e, inputs);
    EXPECT_EQ(inputs, test::inputsOf(GetParam().keys));
    // A button still held waits for its next hold, which is no input left over.
    const int wait = decoder.waitMs();
    // A wait of -1 means nothing is pending. A script ending in a bare ESC or an Alt digit
    // therefore needs a pause or another key to finish it.
    EXPECT_TRUE(wait == -1 || wait == KeyDecoder::holdRepeatMs) << "input left pending, waits " << wait;
}

// Alt digits arrive as ESC before each digit and add up to one character code modulo 256: 1, 9, 6
// give 196; 2, 5, 7 give 257, so 1; 2, 5, 6 give 0, which types nothing. Their literals are split
// after \x1b because a hex escape takes in every hex digit that follows: "\x1b1" would be the
// single character 0x1b1. ESC before a function key gives the same code as the terminal's own
// number for the Alt key: ESC with F10 and KEY_F(58) are both x(113).
INSTANTIATE_TEST_SUITE_P(Cases, Decoding, ::testing::Values(
    Case{"PasteIsOneInputWithItsLineEndsAndTabs", text(U"\x1b[200~ab\r\tc\n\x1b[201~x"), {pasteOf(U"ab\r\tc\n"), 'x'}},
    Case{"PasteDropsSequencesKeysAndReports",
         text(U"\x1b[200~a\x1bOPb\x1b[<0;5;5Mc\x1b[21;3~d\x1bxe") + std::vector{keyCode(KEY_F(1)), keyCode(KEY_MOUSE)} +
             text(U"0;1;1Mf\x1b[201~"),
         {pasteOf(U"abcdef")}, sgr},
    Case{"PasteDropsAnX10ReportWhole", text(U"\x1b[200~") + std::vector{keyCode(KEY_MOUSE)} + text(U" !!g\x1b[201~"),
         {pasteOf(U"g")}},
    Case{"PasteKeepsControlCharactersAsText", text(U"\x1b[200~\x03\x7f\x1b\r\x1b[201~"), {pasteOf(U"\x03\x7f\r")}},
    Case{"EmptyPasteIsNothing", text(U"\x1b[200~\x1b[201~a"), {'a'}},
    Case{"NoPasteWithoutItsTilde", text(U"\x1b[200xa\x1b[2001~b"), {'a', 'b'}},
    Case{"PasteWithoutItsEndEndsAtAPause", text(U"\x1b[200~ab") + std::vector{pause} + text(U"c"), {pasteOf(U"ab"), 'c'}},
    Case{"Ascii", text(U"aZ "), {'a', 'Z', ' '}},
    Case{"ControlCodesArePlain", text(U"\x03\x13\x11\x1a\t\r\n"), {3, 19, 17, 26, 9, 13, 10}},
    Case{"BackspaceEitherWay", {typed(127), typed(8), keyCode(KEY_BACKSPACE)}, {8, 8, 8}},
    Case{"EnterKeypad", {keyCode(KEY_ENTER)}, {13}},
    Case{"Utf8IntoCp437", text(U"äß═░☺⌂"), {132, 225, 205, 176, 1, 127}},
    Case{"MissingFromCp437Ignored", text(U"a€😀b"), {'a', 'b'}},
    Case{"CtrlSpaceTypesNothing", {typed(0), typed('a')}, {'a'}},
    Case{"NamedKeys",
         {keyCode(KEY_BTAB), keyCode(KEY_HOME), keyCode(KEY_UP), keyCode(KEY_PPAGE), keyCode(KEY_LEFT), keyCode(KEY_RIGHT), keyCode(KEY_END),
          keyCode(KEY_DOWN), keyCode(KEY_NPAGE), keyCode(KEY_IC), keyCode(KEY_DC)},
         {x(15), x(71), x(72), x(73), x(75), x(77), x(79), x(80), x(81), x(82), x(83)}},
    Case{"FunctionKeys", {keyCode(KEY_F(1)), keyCode(KEY_F(2)), keyCode(KEY_F(10))}, {x(59), x(60), x(68)}},
    Case{"ModifiedFunctionKeys", {keyCode(KEY_F(34)), keyCode(KEY_F(50)), keyCode(KEY_F(56)), keyCode(KEY_F(58)), keyCode(KEY_F(13))},
         {x(103), x(105), x(111), x(113), x(84)}},
    Case{"CtrlHomeAndEndByRunTimeCode", {keyCode(ctrlHomeCode), keyCode(ctrlEndCode)}, {x(119), x(117)}},
    Case{"UnknownKeyCodeIgnored", {keyCode(KEY_F(11)), keyCode(KEY_PRINT), typed('a')}, {'a'}},
    Case{"LoneEscAfterPause", {typed(27), pause, typed('a')}, {27, 'a'}},
    Case{"EscEscIsTwoEscapes", {typed(27), typed(27), pause}, {27, 27}},
    Case{"AltDigitsEndedByNextKey", text(U"\x1b" "1\x1b" "9\x1b" "6a"), {196, 'a'}},
    Case{"AltDigitsEndedByPause", text(U"\x1b" "6\x1b" "5") + std::vector{pause}, {'A'}},
    Case{"AltDigitsEndedByExtendedKey", text(U"\x1b" "6\x1b" "6") + std::vector{keyCode(KEY_DOWN)},
         {'B', x(80)}},
    Case{"AltDigitsModulo256", text(U"\x1b" "2\x1b" "5\x1b" "7") + std::vector{pause}, {1}},
    Case{"AltDigitsZeroTypesNothing", text(U"\x1b" "2\x1b" "5\x1b" "6b"), {'b'}},
    Case{"AltDigitsThenLoneEsc", text(U"\x1b" "6\x1b" "5\x1b") + std::vector{pause}, {'A', 27}},
    Case{"UnknownCsiSequenceIgnored", text(U"\x1b[1;7Aa"), {'a'}},
    Case{"UnknownSs3SequenceIgnored", text(U"\x1bOxa"), {'a'}},
    Case{"LinuxConsoleFunctionKeyUnknownIgnored", text(U"\x1b[[Za"), {'a'}},
    Case{"AltLetterIgnored", text(U"\x1bxa"), {'a'}},
    Case{"AltZAltYAndAltSEitherCase", text(U"\x1bz\x1bZ\x1by\x1bY\x1bs\x1bS"),
         {x(keyAltZ), x(keyAltZ), x(keyAltY), x(keyAltY), x(keyAltS), x(keyAltS)}},
    Case{"EscThenSlowZIsEscAndZ", {typed(27), pause, typed('z'), typed(27), pause, typed('y')}, {27, 'z', 27, 'y'}},
    Case{"AltDigitsEndedByAltZ", text(U"\x1b" "6\x1b" "5\x1bz"), {'A', x(keyAltZ)}},
    Case{"EscThenFunctionKeyIsAltFunctionKey", {typed(27), keyCode(KEY_F(10)), typed(27), keyCode(KEY_F(2))}, {x(113), x(105)}},
    Case{"EscThenCursorKeyIgnored", {typed(27), keyCode(KEY_UP), typed('a')}, {'a'}}),
    test::caseName);

// SGR mouse reports as tmux and screen deliver them (all text) and as xterm's
// entry makes ncurses deliver them (KEY_MOUSE for ESC [ <, then text).
INSTANTIATE_TEST_SUITE_P(Mouse, Decoding, ::testing::Values(
    Case{"PressDragsRelease", text(U"\x1b[<0;1;1M\x1b[<32;2;1M\x1b[<32;2;2M\x1b[<0;2;2m"),
         {press(0, 0), drag(0, 1), drag(1, 1), release(1, 1)}},
    Case{"ScreenCorner", text(U"\x1b[<0;80;25M\x1b[<0;80;25m"), {press(24, 79), release(24, 79)}},
    Case{"Wheel", text(U"\x1b[<64;3;4M\x1b[<65;3;4M"), {mouse(Kind::wheelUp, 3, 2), mouse(Kind::wheelDown, 3, 2)}},
    Case{"ShiftAltCtrlChangeNothing", text(U"\x1b[<16;5;5M\x1b[<44;6;5M\x1b[<8;6;5m"),
         {press(4, 4), drag(4, 5), release(4, 5)}},
    Case{"KeyMouseStartsAnSgrReport", std::vector{keyCode(KEY_MOUSE)} + text(U"0;10;5M") + std::vector{keyCode(KEY_MOUSE)} + text(U"0;10;5ma"),
         {press(4, 9), release(4, 9), 'a'}, sgr},
    Case{"EscThenKeyMouseIsEscAndTheReport", std::vector{typed(27), keyCode(KEY_MOUSE)} + text(U"0;1;1M"),
         {27, press(0, 0)}, sgr},
    Case{"ReportEndsAltDigits", text(U"\x1b" "6\x1b" "5\x1b[<0;1;1M"), {'A', press(0, 0)}},
    Case{"ReportBetweenKeys", text(U"a\x1b[<0;3;6Mb"), {'a', press(5, 2), 'b'}},
    Case{"OtherButtonsIgnored",
         text(U"\x1b[<1;1;1M\x1b[<1;1;1m\x1b[<2;1;1M\x1b[<2;1;1m\x1b[<33;2;1M\x1b[<34;2;1M\x1b[<35;2;1M"
              "\x1b[<66;1;1M\x1b[<67;1;1M\x1b[<128;1;1M\x1b[<129;1;1m\x1b[<3;1;1Ma"),
         {'a'}},
    Case{"OutsideTheScreenIgnored",
         text(U"\x1b[<0;81;1M\x1b[<0;1;26M\x1b[<0;0;1M\x1b[<0;1;0M\x1b[<64;81;1M\x1b[<65;200;100Ma"), {'a'}},
    Case{"MalformedIgnored",
         text(U"\x1b[<0;1Ma\x1b[<0;1;1;1Mb\x1b[<;1;1Mc\x1b[<0;;1Md\x1b[<0;1;Me\x1b[<0:1;1Mf"
              "\x1b[<99999;1;1Mg\x1b[<0;1;99999Mh\x1b[<0;1;1Xi\x1b[<0;1;1?Mj\x1b[<<0;1;1Mk\x1b[<Ml"),
         {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l'}},
    Case{"CutOffByAPauseDropped", text(U"\x1b[<0;5") + std::vector{pause} + text(U"a"), {'a'}},
    Case{"CutOffByAKeyDropped", text(U"\x1b[<0;5") + std::vector{keyCode(KEY_UP)}, {x(keyUp)}},
    Case{"CutOffByANewReport", text(U"\x1b[<0;5\x1b[<0;1;1M"), {press(0, 0)}},
    Case{"CutOffAfterKeyMouse", std::vector{keyCode(KEY_MOUSE), pause, typed('a')}, {'a'}, sgr},
    Case{"ReleaseWithoutPressDropped", text(U"\x1b[<0;1;1m\x1b[<0;1;1M\x1b[<0;1;1m\x1b[<0;1;1m"),
         {press(0, 0), release(0, 0)}},
    Case{"DragWithoutPressDropped", text(U"\x1b[<32;1;1M\x1b[<0;1;1M\x1b[<0;1;1m\x1b[<32;2;1M"),
         {press(0, 0), release(0, 0)}},
    Case{"PressWithoutReleaseIsANewPress", text(U"\x1b[<0;1;1M\x1b[<32;2;1M\x1b[<0;3;3M\x1b[<0;3;3m"),
         {press(0, 0), drag(0, 1), press(2, 2), release(2, 2)}},
    Case{"PressOutsideHoldsNothing", text(U"\x1b[<0;1;1M\x1b[<0;90;1M\x1b[<32;5;1M\x1b[<0;5;1m"), {press(0, 0)}},
    Case{"ReleaseOutsideEndsTheHoldWhereLastSeen",
         text(U"\x1b[<0;1;1M\x1b[<32;2;1M\x1b[<32;90;1M\x1b[<0;90;1m\x1b[<32;5;1M\x1b[<0;5;1m"),
         {press(0, 0), drag(0, 1), release(0, 1)}},
    Case{"DragToTheSameCellDropped", text(U"\x1b[<0;2;2M\x1b[<32;2;2M\x1b[<32;3;2M\x1b[<32;3;2M\x1b[<0;3;2m"),
         {press(1, 1), drag(1, 2), release(1, 2)}},
    Case{"ReleaseOfDragOrWheelIgnored", text(U"\x1b[<0;1;1M\x1b[<32;2;1m\x1b[<64;2;1m\x1b[<0;1;1m"),
         {press(0, 0), release(0, 0)}},
    Case{"PausesWhileHeldAreHoldsWhereLastSeen",
         text(U"\x1b[<0;1;1M") + std::vector{pause} + text(U"\x1b[<32;2;3M") + std::vector{pause, pause} +
             text(U"\x1b[<0;2;3m") + std::vector{pause},
         {press(0, 0), hold(0, 0), drag(2, 1), hold(2, 1), hold(2, 1), release(2, 1)}},
    Case{"NoHoldAfterAReleaseOutsideOrAPressOutside",
         text(U"\x1b[<0;1;1M\x1b[<0;90;1m") + std::vector{pause} + text(U"\x1b[<0;90;1M") + std::vector{pause},
         {press(0, 0), release(0, 0)}},
    Case{"X10ReportsDropped", std::vector{keyCode(KEY_MOUSE)} + text(U" !!\x1b[M#!!a"), {'a'}},
    Case{"EscBracketMTakesNothingWhereReportsAreSgr", text(U"\x1b[Mabc"), {'a', 'b', 'c'}, sgr}),
    test::caseName);

// The wait changes with what is half read: a lone ESC may still become an Alt key, and ESC 4 may
// still get more digits. Neither has given an input yet, as the last check shows.
TEST(KeyDecoderWaits, ForAnAltKeyOnlyBrieflyAndForMoreDigitsLonger) {
    KeyDecoder decoder;
    std::vector<Input> inputs;
    EXPECT_EQ(decoder.waitMs(), -1);
    decoder.feed(typed(27), inputs);
    EXPECT_EQ(decoder.waitMs(), KeyDecoder::escFollowMs);
    decoder.feed(typed('4'), inputs);
    EXPECT_EQ(decoder.waitMs(), KeyDecoder::composePauseMs);
    EXPECT_TRUE(inputs.empty());
}

// The steps share one decoder and build on each other, so their order matters: the third row needs
// the button held by the first two.
TEST(KeyDecoderWaits, ForTheNextHoldOnlyWhileTheButtonIsHeld) {
    KeyDecoder decoder(0, 0, sgr);
    std::vector<Input> inputs;
    const std::pair<std::u32string, int> steps[] = {
        {U"\x1b[<0;1;1M", KeyDecoder::holdRepeatMs},   // pressed
        {U"\x1b[<32;2;1M", KeyDecoder::holdRepeatMs},  // moved, still held
        {U"a", -1},                                     // a key: taken as let go, a release may be lost
        {U"\x1b[<0;3;1M", KeyDecoder::holdRepeatMs},   // pressed again
        {U"\x1b[<0;3;1m", -1},                          // let go
        {U"\x1b[<64;2;1M", -1},                         // the wheel holds nothing
    };
    // The wait is asked for only once a step's characters are all fed; within a report it would be
    // the wait for the rest of that report.
    for (const auto& [bytes, wait] : steps) {
        for (const TermEvent& e : text(bytes)) decoder.feed(e, inputs);
        EXPECT_EQ(decoder.waitMs(), wait) << inputs.size();
    }
}

TEST(KeyDecoderWaits, ForAPastesEndAndKeepsWhatFitsItsLimit) {
    KeyDecoder decoder;
    std::vector<Input> inputs;
    for (const TermEvent& e : text(U"\x1b[200~")) decoder.feed(e, inputs);
    EXPECT_EQ(decoder.waitMs(), KeyDecoder::pastePauseMs);
    // Ten characters more than the limit. The paste stays open when it is full: no input comes
    // out, and the decoder goes on waiting for the end marker.
    for (std::size_t i = 0; i < KeyDecoder::pasteLimit + 10; ++i) decoder.feed(typed('a' + i % 26), inputs);
    EXPECT_TRUE(inputs.empty());
    EXPECT_EQ(decoder.waitMs(), KeyDecoder::pastePauseMs);
    // The q is beyond the limit and dropped as well, but the end marker must still be recognised,
    // and the z after it be an ordinary key again.
    for (const TermEvent& e : text(U"q\x1b[201~z")) decoder.feed(e, inputs);
    ASSERT_EQ(inputs.size(), 2u);
    const Paste* paste = std::get_if<Paste>(&inputs[0]);
    ASSERT_NE(paste, nullptr);
    EXPECT_EQ(paste->text->size(), KeyDecoder::pasteLimit);
    // The beginning is kept and the excess cut off, so the last letter is the one at index
    // pasteLimit - 1. With a limit of 30 that would be index 29, and 29 % 26 = 3 makes it a d.
    EXPECT_EQ(paste->text->back(), U'a' + (KeyDecoder::pasteLimit - 1) % 26);
    EXPECT_EQ(inputs[1], Input{plain('z')});
}

// A report may arrive in two parts. No pause event is fed between them, since a pause would drop
// the unfinished report.
TEST(KeyDecoderWaits, ForTheRestOfASplitMouseReport) {
    // The first part is a list of events because it may be a key code; the rest is always plain
    // text.
    struct Split {
        std::vector<TermEvent> start;
        std::u32string rest;
        KeyDecoder::MouseStart mouseStart;
    };
    // The same press at the top left cell, cut before the <, within the numbers, and right after
    // KEY_MOUSE.
    for (const Split& split : {Split{text(U"\x1b["), U"<0;1;1M", KeyDecoder::MouseStart::x10},
                               Split{text(U"\x1b[<0;1"), U";1M", KeyDecoder::MouseStart::x10},
                               Split{{keyCode(KEY_MOUSE)}, U"0;1;1M", sgr}}) {
        KeyDecoder decoder(0, 0, split.mouseStart);
        std::vector<Input> inputs;
        for (const TermEvent& e : split.start) decoder.feed(e, inputs);
        EXPECT_EQ(decoder.waitMs(), KeyDecoder::sequencePauseMs);
        for (const TermEvent& e : text(split.rest)) decoder.feed(e, inputs);
        EXPECT_EQ(inputs, std::vector<Input>{press(0, 0)});
        EXPECT_EQ(decoder.waitMs(), KeyDecoder::holdRepeatMs) << "the press holds the button";
    }
}

}  // namespace
}  // namespace kritzl
