// Terminal input into PC key codes, as the terminal display feeds it.
#include "keydecoder.h"

#include <curses.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "named_cases.h"
#include "screen.h"

namespace kritzl {
namespace {

constexpr int ctrlHomeCode = 0x7100, ctrlEndCode = 0x7101;  // as a terminfo entry might number them

TermEvent typed(char32_t ch) { return TermEvent{TermEvent::text, static_cast<std::uint32_t>(ch)}; }
TermEvent keyCode(int code) { return TermEvent{TermEvent::key, static_cast<std::uint32_t>(code)}; }
const TermEvent pause{TermEvent::pause, 0};

std::vector<TermEvent> text(const std::u32string& s) {
    std::vector<TermEvent> events;
    for (char32_t ch : s) events.push_back(typed(ch));
    return events;
}

std::vector<TermEvent> operator+(std::vector<TermEvent> a, const std::vector<TermEvent>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct Case {
    const char* name;
    std::vector<TermEvent> events;
    std::vector<int> keys;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

int x(int scan) { return extendedCode(scan); }

class Decoding : public ::testing::TestWithParam<Case> {};

TEST_P(Decoding, GivesThePcKeys) {
    KeyDecoder decoder(ctrlHomeCode, ctrlEndCode);
    std::vector<int> keys;
    for (const TermEvent& e : GetParam().events) decoder.feed(e, keys);
    EXPECT_EQ(keys, GetParam().keys);
    EXPECT_EQ(decoder.waitMs(), -1) << "input left pending";
}

INSTANTIATE_TEST_SUITE_P(Cases, Decoding, ::testing::Values(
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
    Case{"UnknownKeyCodeIgnored", {keyCode(KEY_F(11)), keyCode(KEY_MOUSE), typed('a')}, {'a'}},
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
    Case{"AltZAndAltYEitherCase", text(U"\x1bz\x1bZ\x1by\x1bY"), {x(keyAltZ), x(keyAltZ), x(keyAltY), x(keyAltY)}},
    Case{"EscThenSlowZIsEscAndZ", {typed(27), pause, typed('z'), typed(27), pause, typed('y')}, {27, 'z', 27, 'y'}},
    Case{"AltDigitsEndedByAltZ", text(U"\x1b" "6\x1b" "5\x1bz"), {'A', x(keyAltZ)}},
    Case{"EscThenFunctionKeyIsAltFunctionKey", {typed(27), keyCode(KEY_F(10)), typed(27), keyCode(KEY_F(2))}, {x(113), x(105)}},
    Case{"EscThenCursorKeyIgnored", {typed(27), keyCode(KEY_UP), typed('a')}, {'a'}}),
    test::caseName);

TEST(KeyDecoderWaits, ForAnAltKeyOnlyBrieflyAndForMoreDigitsLonger) {
    KeyDecoder decoder;
    std::vector<int> keys;
    EXPECT_EQ(decoder.waitMs(), -1);
    decoder.feed(typed(27), keys);
    EXPECT_EQ(decoder.waitMs(), KeyDecoder::escFollowMs);
    decoder.feed(typed('4'), keys);
    EXPECT_EQ(decoder.waitMs(), KeyDecoder::composePauseMs);
    EXPECT_TRUE(keys.empty());
}

}  // namespace
}  // namespace kritzl
