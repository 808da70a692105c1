// The file-name prompt (a scrolling list of the directory, then a typed
// name), the two questions asked before a file or a worksheet is lost, and
// the messages of a file that cannot be read or written.
#include "prompts.h"

#include "cp437.h"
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

constexpr int enterKey = 13;
constexpr int backspaceKey = 8;

// The longest name that still fits the list column and the name field.
using ListName = char[maxNameLength + 1];

struct NameList {
    ListName names[maxNames];
    int n;
};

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

void readDirectory(NameList& list) {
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

// The visible part of the list: names[top] stands on the first row, the
// selection bar on row bar.
struct ListView {
    const NameList& list;
    std::int16_t top = 0;
    std::int16_t bar = 0;

    void showFirst() {
        for (int row = 0; row < listRows; ++row)
            addLineBottom(row < list.n ? list.names[row] : " ");
        if (list.n > 0) selectBar(bar, 0);
    }

    void scrollForward() {
        addLineBottom(list.names[top + listRows]);
        ++top;
    }

    void scrollBack() {
        --top;
        addLineTop(list.names[top]);
    }

    void up() {
        if (bar > 0) {
            selectBar(bar, 2);
        } else if (top > 0) {
            scrollBack();
            ++bar;
            selectBar(bar, 2);
        }
    }

    void down() {
        if (bar + 1 < listRows && bar + 1 < list.n) {
            selectBar(bar, 1);
        } else if (top + listRows < list.n) {
            scrollForward();
            --bar;
            selectBar(bar, 1);
        }
    }

    void pageDown() {
        if (top + listRows == list.n) {
            selectBar(bar, 99);
            return;
        }
        for (int step = 0; step < listRows && top + listRows < list.n; ++step) {
            scrollForward();
            if (bar > 0) --bar;
        }
        selectBar(bar, 0);
    }

    void pageUp() {
        for (int step = 0; step < listRows && top > 0; ++step) {
            scrollBack();
            if (bar + 1 < listRows) ++bar;
        }
        selectBar(bar, 0);
    }

    void extendedKey(int scanCode) {
        switch (scanCode) {
        case keyUp: up(); break;
        case keyDown: down(); break;
        case keyPgDn: pageDown(); break;
        case keyPgUp: pageUp(); break;
        default: break;
        }
    }

    const char* selected() const { return list.names[top + bar]; }
};

// Runs the listing until Enter picks a name (result -1) or a key of code
// 14..127 asks for typing; that key is the result.
int chooseFromList(ListView& view) {
    for (;;) {
        int key = readKey();
        if (static_cast<signed char>(key) >= 14) return key;
        if (key == 0) view.extendedKey(readKey());
        else if (key == enterKey) return -1;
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

bool isErase(int key) {
    return key == backspaceKey || key == extendedCode(keyLeft) || key == extendedCode(keyDel);
}

// Reads the rest of the name after its first key; twelve characters end it
// at once, Enter at any length.
void typeName(int key, char* name) {
    int count = 0;
    for (;;) {
        if (isErase(key) && count > 0) {
            --count;
            name[count] = ' ';
            windowCursor(2, 12 + count);
            echoChar(' ');
        } else if (key >= 33 && key <= 127) {
            echoChar(static_cast<std::uint8_t>(key));
            name[count++] = static_cast<char>(key);
        }
        windowCursor(2, 12 + count);
        if (count == maxNameLength) break;
        key = readWholeKey();
        if (key == enterKey) break;
    }
    name[count] = 0;
}

bool isYes(int key) {
    return key == 'J' || key == 'j';
}

// A name picked from the list leaves no window open, so a message about it
// gets a name window of its own.
void showNameMessage(bool windowOpen, const char* text) {
    if (!windowOpen) openNameWindow();
    windowText(text);
    setCursor(hiddenCursorRow, 0);
    readWholeKey();
}

}  // namespace

int readWholeKey() {
    int key = readKey();
    return key == 0 ? extendedCode(readKey()) : key;
}

std::int16_t promptFileName(int mode, char* name) {
    setCursor(hiddenCursorRow, 0);
    NameList list;
    readDirectory(list);
    openWindow(listRect, doubleFrameStyle, attrInverse);
    ListView view{list};
    view.showFirst();
    int key = chooseFromList(view);
    if (key < 0) {
        std::strcpy(name, view.selected());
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
        readWholeKey();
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
    if (isYes(readWholeKey())) return 0;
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
    int key;
    do key = readWholeKey();
    while (!isYes(key) && key != 'N' && key != 'n');
    closeWindow();
    return isYes(key) ? 1 : 0;
}

}  // namespace kritzl
