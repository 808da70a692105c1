// The file-name prompt (a scrolling list of the directory, then a typed
// name), the two questions asked before a file or a worksheet is lost, and
// the messages of a file that cannot be read or written.
#include "prompts.h"

#include "cp437.h"
#include "keys.h"
#include "screen.h"
#include "sheetfile.h"

#include <cstring>
#include <dirent.h>
#include <string>
#include <sys/stat.h>

namespace kritzl {

namespace {

constexpr Rect listRect{5, 65, 24, 79};
constexpr int listRows = 18;
constexpr int maxNames = 240;
constexpr int maxNameLength = 12;

// The longest name that still fits the list column and the name field.
using ListName = char[maxNameLength + 1];

struct NameList {
    ListName names[maxNames];
    int n;
};

// The prompt's state, set up afresh by each promptFileName.
NameList list;          // the listed names, in directory order
std::int16_t listTop;   // the name on the list's first row
std::int16_t listBar;   // the row of the selection bar
char* typedName;        // the caller's buffer that the name field fills
int typedCount;         // characters in the name field, 0..12

// Bytes beyond plain ASCII would show as the wrong CP437 glyphs, and the
// name field could not take them either.
bool isPlainAscii(const char* name) {
    for (; *name; ++name)
        if (*name < ' ' || *name > '~') return false;
    return true;
}

// Dot files stay out of the way like hidden files; anything that is not a
// regular file cannot be loaded as a sheet.
bool isListedFile(const dirent& entry) {
    if (entry.d_name[0] == '.' || std::strlen(entry.d_name) > maxNameLength) return false;
    if (!isPlainAscii(entry.d_name)) return false;
    struct stat info;
    return stat(entry.d_name, &info) == 0 && S_ISREG(info.st_mode);
}

void readDirectory() {
    list.n = 0;
    list.names[0][0] = 0;
    DIR* dir = opendir(".");
    if (!dir) return;
    while (list.n < maxNames) {
        const dirent* entry = readdir(dir);
        if (!entry) break;
        if (isListedFile(*entry)) std::strcpy(list.names[list.n++], entry->d_name);
    }
    closedir(dir);
}

void showFirstNames() {
    for (int row = 0; row < listRows; ++row)
        addLineBottom(row < list.n ? list.names[row] : " ");
    if (list.n > 0) selectBar(listBar, barToFirst);
}

void scrollForward() {
    addLineBottom(list.names[listTop + listRows]);
    ++listTop;
}

void scrollBack() {
    --listTop;
    addLineTop(list.names[listTop]);
}

void moveBarUp() {
    if (listBar > 0) {
        selectBar(listBar, barUp);
    } else if (listTop > 0) {
        scrollBack();
        ++listBar;
        selectBar(listBar, barUp);
    }
}

void moveBarDown() {
    if (listBar + 1 < listRows && listBar + 1 < list.n) {
        selectBar(listBar, barDown);
    } else if (listTop + listRows < list.n) {
        scrollForward();
        --listBar;
        selectBar(listBar, barDown);
    }
}

void listPageDown() {
    if (listTop + listRows == list.n) {
        selectBar(listBar, barToLast);
        return;
    }
    for (int step = 0; step < listRows && listTop + listRows < list.n; ++step) {
        scrollForward();
        if (listBar > 0) --listBar;
    }
    selectBar(listBar, barToFirst);
}

void listPageUp() {
    for (int step = 0; step < listRows && listTop > 0; ++step) {
        scrollBack();
        if (listBar + 1 < listRows) ++listBar;
    }
    selectBar(listBar, barToFirst);
}

// Enter picks the name under the bar.
constexpr KeyAction listKeys[] = {
    {extended(keyUp), stays<moveBarUp>},
    {extended(keyDown), stays<moveBarDown>},
    {extended(keyPgDn), stays<listPageDown>},
    {extended(keyPgUp), stays<listPageUp>},
    {enterKey, leave},
};

// A key of code 14..127 leaves the list for the name field.
bool startsName(Key key) {
    return !isExtended(key) && static_cast<signed char>(codeOf(key)) >= 14;
}

// Runs the listing until Enter picks a name (result -1) or a key asks for
// typing; that key's code is the result.
int chooseFromList() {
    for (;;) {
        const Key key = readWholeKey();
        if (startsName(key)) return codeOf(key);
        if (runKey(listKeys, key) == Outcome::leave) return -1;
    }
}

void openNameWindow() {
    openWindow(nameWindowRect, doubleFrameStyle, attrInverse);
}

void openNameField() {
    openNameWindow();
    gotoCell(10, 49);
    setAttr(attrNormal);
    putText(" Dateiname:                   ");
    windowCursor(2, 12);
}

void eraseLast() {
    if (typedCount == 0) return;
    --typedCount;
    typedName[typedCount] = ' ';
    windowCursor(2, 12 + typedCount);
    echoChar(' ');
}

constexpr KeyAction nameFieldKeys[] = {
    {backspaceKey, stays<eraseLast>},
    {extended(keyLeft), stays<eraseLast>},
    {extended(keyDel), stays<eraseLast>},
};

// A key the table does not bind counts when it is a visible character.
void nameFieldKey(Key key) {
    if (boundTo(nameFieldKeys, key)) {
        runKey(nameFieldKeys, key);
    } else if (!isExtended(key) && codeOf(key) >= 33 && codeOf(key) <= 127) {
        echoChar(static_cast<std::uint8_t>(codeOf(key)));
        typedName[typedCount++] = static_cast<char>(codeOf(key));
    }
    windowCursor(2, 12 + typedCount);
}

// Reads the rest of the name after its first key; twelve characters end it
// at once, Enter at any length.
void typeName(int firstCode, char* name) {
    typedName = name;
    typedCount = 0;
    for (Key key = plain(firstCode);; ) {
        nameFieldKey(key);
        if (typedCount == maxNameLength) break;
        key = readWholeKey();
        if (key == enterKey) break;
    }
    name[typedCount] = 0;
}

// A question or a message waits for a key; the mouse answers neither.
Key readKeyboardKey() {
    Key key = readWholeKey();
    while (isMouse(key)) key = readWholeKey();
    return key;
}

bool isYes(Key key) {
    return key == plain('J') || key == plain('j');
}

// A name picked from the list leaves no window open, so a message about it
// gets a name window of its own.
void showNameMessage(bool windowOpen, const char* text) {
    if (!windowOpen) openNameWindow();
    windowText(text);
    setCursor(hiddenCursorRow, 0);
    readKeyboardKey();
}

}  // namespace

std::int16_t promptFileName(int mode, char* name) {
    setCursor(hiddenCursorRow, 0);
    readDirectory();
    listTop = listBar = 0;
    openWindow(listRect, doubleFrameStyle, attrInverse);
    showFirstNames();
    const int key = chooseFromList();
    if (key < 0) {
        std::strcpy(name, list.names[listTop + listBar]);
        closeWindow();
        if (mode != 1) return 0;
        openNameWindow();
        return 1;
    }
    closeWindow();
    openNameField();
    typeName(key, name);
    return 1;
}

std::FILE* promptFileToRead(char* name) {
    const bool windowOpen = promptFileName(0, name) == 1;
    std::FILE* file = openForReading(name);
    if (!file) showNameMessage(windowOpen, "*** Datei nicht vorhanden ***");
    closeWindow();
    return file;
}

bool promptFileToWrite(char* name, SaveStatus (*write)(const char* name)) {
    promptFileName(1, name);
    bool written = false;
    if (confirmOverwrite(name) == 1) {
        readKeyboardKey();
    } else {
        const SaveStatus status = write(name);
        written = status == SaveStatus::ok;
        if (!written) showSaveFailure(true, status);
    }
    closeWindow();
    return written;
}

void showSaveFailure(bool windowOpen, SaveStatus status) {
    if (windowOpen) {
        setAttr(attrInverse);
        clearWindow();
    }
    showNameMessage(windowOpen, saveFailureText(status));
}

std::int16_t confirmOverwrite(const char* name) {
    setCursor(hiddenCursorRow, 0);
    struct stat info;
    if (lstat(name, &info) != 0) return 0;
    constexpr std::size_t twoRows = 60;
    std::string exists = "  * Datei existiert bereits *";
    exists.resize(twoRows, ' ');
    setAttr(attrInverse);
    clearWindow();
    windowText(exists.c_str());
    setAttr(attrNormal);
    appendWindowText(toCp437("      Überschreiben? (J/N)   ").c_str());
    if (isYes(readKeyboardKey())) return 0;
    setAttr(attrInverse);
    clearWindow();
    windowText("  * Datei NICHT gesichert *");
    return 1;
}

std::int16_t askSaveFirst() {
    setCursor(hiddenCursorRow, 0);
    openNameWindow();
    setAttr(attrNormal);
    gotoCell(8, 49);
    putText("*** Datei nicht gesichert *** ");
    gotoCell(10, 49);
    putText("        Sichern (J/N)         ");
    Key key;
    do key = readWholeKey();
    while (!isYes(key) && key != plain('N') && key != plain('n'));
    closeWindow();
    return isYes(key) ? 1 : 0;
}

}  // namespace kritzl
