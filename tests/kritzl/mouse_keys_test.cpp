// Mouse keys on screens that bind none: they type nothing, move nothing and
// answer no question, wherever they come between the keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "file_test_support.h"
#include "prompts.h"
#include "scripted_display.h"

namespace kritzl::test {
namespace {

using Kind = MouseEvent::Kind;

// One of each kind, on cells of the sheet window, the menu and a question.
const std::vector<int> gesture = {
    int(mouseKey({Kind::press, 5, 0})),     int(mouseKey({Kind::drag, 6, 1})),
    int(mouseKey({Kind::release, 10, 62})), int(mouseKey({Kind::wheelUp, 1, 1})),
    int(mouseKey({Kind::wheelDown, 24, 79})),
};

// The keys with the gesture before each of them.
void keysAmidGestures(const std::vector<int>& codes) {
    for (int code : codes) {
        for (int mouse : gesture) keys({mouse});
        keys({code});
    }
}

class MouseOnScreens : public KritzlTest {};

TEST_F(MouseOnScreens, DoNothingInTheEditor) {
    const std::vector<int> typed = {'a', ext(keyF10), ext(keyDown), ext(keyF10), 'b', 27};
    for (int code : typed) keys({code});
    editorLoop();
    const Grid withoutMouse = lastShown();
    const std::string sheetWithout = sheetText(0) + sheetText(1);
    const int lastRowWithout = worksheet.lastRow;

    resetProgram();
    keysAmidGestures(typed);
    editorLoop();
    EXPECT_EQ(keysLeft(), 0u);
    EXPECT_TRUE(sameScreen(lastShown(), withoutMouse));
    EXPECT_EQ(sheetText(0) + sheetText(1), sheetWithout);
    EXPECT_EQ(worksheet.lastRow, lastRowWithout);
}

TEST_F(MouseOnScreens, AnswerNoQuestion) {
    FileWorkspace dir;
    writeFile("old.txt", "old");
    for (const auto& [answer, refused] : {std::pair{'j', false}, std::pair{'n', true}}) {
        openWindow(nameWindowRect, doubleFrameStyle, attrInverse);
        keysAmidGestures({answer});
        EXPECT_EQ(overwriteRefused("old.txt"), refused) << answer;
        EXPECT_EQ(keysLeft(), 0u) << answer;
        closeWindow();
    }
    keysAmidGestures({'x', 'J'});
    EXPECT_TRUE(askSaveFirst());
    EXPECT_EQ(keysLeft(), 0u);
}

TEST_F(MouseOnScreens, TypeNoFileName) {
    FileWorkspace dir;
    writeFile("bild.txt", "x");
    char name[fileNameSize] = "";
    keysAmidGestures({'n', 'e', 'u', 13});
    EXPECT_EQ(promptFileName(0, name), 1);
    EXPECT_STREQ(name, "neu");
    closeWindow();
    keysAmidGestures({13});
    EXPECT_EQ(promptFileName(0, name), 0) << "Enter picks the name under the bar";
    EXPECT_STREQ(name, "bild.txt");
}

}  // namespace
}  // namespace kritzl::test
