// The file-name prompt (a scrolling list of the directory, then a typed
// name), the two questions asked before a file or a worksheet is lost, and
// the messages of a file that cannot be read or written.
#include "prompts.h"

#include "clicks.h"
#include "cp437.h"
#include "keys.h"
#include "language.h"
#include "screen.h"
#include "screenloop.h"
#include "recovery.h"
#include "sheet.h"
#include "sheetfile.h"

#include <algorithm>
#include <cstdio>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <filesystem>
#include <string>
#include <vector>
#include <sys/stat.h>

namespace kritzl {

namespace {

// The list window's frame, from below the key menu down to the last row
// the display shows when the list opens.
constexpr int listFrameTop = 5, listFrameLeft = 65, listFrameRight = 79;
constexpr std::size_t listCols = 13;
constexpr int maxNameLength = 12;  // typed into the name field
constexpr char cutMark = '\xAF';   // », where a name was too long for the list

// The prompt's state, set up afresh by each promptFileName.
struct PromptState {
    std::vector<std::string> names;  // the listed names or paths, whole
    int listTop = 0;           // the name on the list's first row
    std::int16_t listBar = 0;  // the row of the selection bar
    int listRows = 0;          // the names the list window shows at once
    char* typedName = nullptr; // the caller's buffer that the name field fills
    int typedCount = 0;        // characters in the name field, 0..12
    int firstCode = -1;        // the key that left the list for the name field; -1: none
};
PromptState prompt;

int listedCount() { return static_cast<int>(prompt.names.size()); }

// A name as its CP437 cells; one too long for the column keeps its start
// and its end, where the endings that tell names apart stand, round a mark.
std::string shownName(int index) {
    const std::string cells = toCp437Cells(prompt.names[static_cast<std::size_t>(index)]);
    if (cells.size() <= listCols) return cells;
    constexpr std::size_t kept = (listCols - 1) / 2;
    return cells.substr(0, kept) + cutMark + cells.substr(cells.size() - kept);
}

// Dot files stay out of the way like hidden files; anything that is not a
// regular file cannot be loaded as a sheet.
bool isListedFile(const dirent& entry) {
    if (entry.d_name[0] == '.' || std::strlen(entry.d_name) >= fileNameSize) return false;
    struct stat info;
    return stat(entry.d_name, &info) == 0 && S_ISREG(info.st_mode);
}

// True when path is one of the sorted names of the current directory.
bool listedHere(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path file = fs::absolute(path, error).lexically_normal();
    if (error) return false;
    const fs::path here = fs::current_path(error);
    return !error && file.parent_path() == here &&
           std::binary_search(prompt.names.begin(), prompt.names.end(), file.filename().string());
}

// The directory's files by name; for the worksheet's own prompts the file
// being edited first where it is not among them, so that a save finds its
// way back to it. A tab file is another file: its list leaves it out, so
// that Enter cannot write tab stops over the picture.
void readDirectory(bool withEditedFile) {
    prompt.names.clear();
    if (DIR* dir = opendir(".")) {
        while (const dirent* entry = readdir(dir))
            if (isListedFile(*entry)) prompt.names.emplace_back(entry->d_name);
        closedir(dir);
    }
    std::sort(prompt.names.begin(), prompt.names.end());
    const std::string edited = withEditedFile ? editedFile() : std::string();
    if (!edited.empty() && edited.size() < fileNameSize && !listedHere(edited))
        prompt.names.insert(prompt.names.begin(), edited);
}

void showFirstNames() {
    for (int row = 0; row < prompt.listRows; ++row)
        addLineBottom(row < listedCount() ? shownName(row).c_str() : " ");
    if (listedCount() > 0) selectBar(prompt.listBar, barToFirst);
}

void scrollForward() {
    addLineBottom(shownName(prompt.listTop + prompt.listRows).c_str());
    ++prompt.listTop;
}

void scrollBack() {
    --prompt.listTop;
    addLineTop(shownName(prompt.listTop).c_str());
}

void moveBarUp() {
    if (prompt.listBar > 0) {
        selectBar(prompt.listBar, barUp);
    } else if (prompt.listTop > 0) {
        scrollBack();
        ++prompt.listBar;
        selectBar(prompt.listBar, barUp);
    }
}

void moveBarDown() {
    if (prompt.listBar + 1 < prompt.listRows && prompt.listBar + 1 < listedCount()) {
        selectBar(prompt.listBar, barDown);
    } else if (prompt.listTop + prompt.listRows < listedCount()) {
        scrollForward();
        --prompt.listBar;
        selectBar(prompt.listBar, barDown);
    }
}

void listPageDown() {
    if (prompt.listTop + prompt.listRows == listedCount()) {
        selectBar(prompt.listBar, barToLast);
        return;
    }
    for (int step = 0; step < prompt.listRows && prompt.listTop + prompt.listRows < listedCount(); ++step) {
        scrollForward();
        if (prompt.listBar > 0) --prompt.listBar;
    }
    selectBar(prompt.listBar, barToFirst);
}

void listPageUp() {
    for (int step = 0; step < prompt.listRows && prompt.listTop > 0; ++step) {
        scrollBack();
        if (prompt.listBar + 1 < prompt.listRows) ++prompt.listBar;
    }
    selectBar(prompt.listBar, barToFirst);
}

// Enter picks the name under the bar.
constexpr KeyAction listKeys[] = {
    {extended(keyUp), stays<moveBarUp>},
    {extended(keyDown), stays<moveBarDown>},
    {extended(keyPgDn), stays<listPageDown>},
    {extended(keyPgUp), stays<listPageUp>},
    {enterKey, leave},
};

// The list row under a screen cell, -1 where no name is shown.
int listRowAt(int row, int col) {
    const int listRow = row - (listFrameTop + 1);
    if (col <= listFrameLeft || col >= listFrameRight || listRow < 0 || listRow >= prompt.listRows) return -1;
    return prompt.listTop + listRow < listedCount() ? listRow : -1;
}

// A press on a name walks the bar there as Up and Down do; a press on the
// name under the bar picks it as Enter does, and so a double click picks
// the name it is on. A notch of the wheel is Up or Down.
bool listMouse(MouseEvent event, std::vector<Key>& keys) {
    switch (event.kind) {
    case MouseEvent::Kind::wheelUp: keys.push_back(extended(keyUp)); return true;
    case MouseEvent::Kind::wheelDown: keys.push_back(extended(keyDown)); return true;
    case MouseEvent::Kind::press: break;
    case MouseEvent::Kind::drag:
    case MouseEvent::Kind::hold:
    case MouseEvent::Kind::release: return false;
    }
    const int row = listRowAt(event.row, event.col);
    if (row < 0) return false;
    if (row == prompt.listBar) keys.push_back(enterKey);
    else keys.insert(keys.end(), std::size_t(std::abs(row - prompt.listBar)), extended(row > prompt.listBar ? keyDown : keyUp));
    return true;
}

// A key of code 14..127 leaves the list for the name field.
Outcome startName(Key key) {
    if (isExtended(key) || static_cast<signed char>(codeOf(key)) < 14) return Outcome::stay;
    prompt.firstCode = codeOf(key);
    return Outcome::leave;
}

// Runs the listing until Enter picks a name (result -1) or a key asks for
// typing; that key's code is the result.
int chooseFromList() {
    prompt.firstCode = -1;
    runScreen(Screen<>{listKeys, startName, nullptr, nullptr, listMouse});
    return prompt.firstCode;
}

void openNameWindow() {
    openWindow(nameWindowRect, doubleFrameStyle, attrInverse);
}

void openNameField() {
    openNameWindow();
    gotoCell(10, 49);
    setAttr(attrNormal);
    putText(toCp437(tr(" Dateiname:                   ")).c_str());
    windowCursor(2, 12);
}

void eraseLast() {
    if (prompt.typedCount == 0) return;
    --prompt.typedCount;
    prompt.typedName[prompt.typedCount] = ' ';
    windowCursor(2, 12 + prompt.typedCount);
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
        prompt.typedName[prompt.typedCount++] = static_cast<char>(codeOf(key));
    }
    windowCursor(2, 12 + prompt.typedCount);
}

// A paste's first line as the keys that type its characters. Codes below
// 32 (control characters, and glyphs such as ◘ that share a code with
// Backspace) type nothing, so no pasted character acts as a key.
std::vector<Key> typedLine(const Paste& paste) {
    std::vector<Key> keys;
    for (char32_t ch : *paste.text) {
        if (ch == U'\r' || ch == U'\n') break;
        const int code = ch == 0x7F ? -1 : unicodeToCp437(ch);
        if (code >= 32) keys.push_back(plain(code));
    }
    return keys;
}

// The next key, or the keys a paste types; the mouse types nothing into
// the name.
std::vector<Key> readTypedKeys() {
    for (;;) {
        const Input input = readInput();
        if (const Key* key = std::get_if<Key>(&input)) return {*key};
        if (const Paste* paste = std::get_if<Paste>(&input)) return typedLine(*paste);
    }
}

// False once Enter or the twelfth character has ended the name.
bool typeKeys(const std::vector<Key>& keys) {
    for (Key key : keys) {
        if (key == enterKey) return false;
        nameFieldKey(key);
        if (prompt.typedCount == maxNameLength) return false;
    }
    return true;
}

// Reads the rest of the name after its first key; twelve characters end it
// at once, Enter at any length.
void typeName(int firstCode, char* name) {
    prompt.typedName = name;
    prompt.typedCount = 0;
    bool open = typeKeys({plain(firstCode)});
    while (open) open = typeKeys(readTypedKeys());
    name[prompt.typedCount] = 0;
}

// The yes of the language shown, and J, its German letter, in any.
bool isYes(Key key) {
    const int yes = static_cast<unsigned char>(tr("J")[0]);
    return key == plain('J') || key == plain('j') || key == plain(yes) || key == plain(std::tolower(yes));
}

bool isNo(Key key) {
    return key == plain('N') || key == plain('n');
}

// The questions' answer lines, 30 cells from column 49 of row 10, with
// their "(J/N)" made of the two answers.
constexpr int answerRow = 10;
constexpr int answerLeft = 49;
constexpr int answerWidth = 30;

constexpr MenuItem overwriteAnswers[] = {
    {N_("J"), answerRow, 71, plain('J')},
    {N_("N"), answerRow, 73, plain('N')},
};
constexpr MenuItem saveFirstAnswers[] = {
    {N_("J"), answerRow, 66, plain('J')},
    {N_("N"), answerRow, 68, plain('N')},
};

std::string answerLine(const char* german, std::span<const MenuItem> answers) {
    std::string line = toCp437(tr(german));
    placeItems(line, answers, answerRow, answerLeft, answerWidth);
    return line;
}

constexpr int nameFieldRow = 10;

// A failed save's reason as the name window shows it: framed by stars and
// blank-filled to the window's row.
std::string failureRow(SaveStatus status) {
    std::string row = toCp437("  * " + std::string(tr(saveFailureReason(status))) + " *");
    row.resize(nameWindowRowCells, ' ');
    return row;
}

// A message longer than the two rows above a typed name goes on below it,
// so that the name stays in view.
void showBesideName(const std::string& text) {
    int row = nameWindowRect.top + 1;
    for (std::size_t at = 0; at < text.size() && row < nameWindowRect.bottom; at += nameWindowRowCells, ++row) {
        if (row == nameFieldRow) ++row;
        gotoCell(row, nameWindowRect.left + 1);
        putText(text.substr(at, nameWindowRowCells).c_str());
    }
}

// A name picked from the list leaves no window open, so a message about it
// gets a name window of its own.
void showNameMessage(bool windowOpen, const char* text) {
    if (!windowOpen) openNameWindow();
    if (windowOpen && std::strlen(text) > 2 * nameWindowRowCells) showBesideName(text);
    else windowText(text);
    setCursor(hiddenCursorRow, 0);
    readLabelledKey({});
}

}  // namespace

std::span<const MenuItem> overwriteQuestionItems() { return overwriteAnswers; }

std::span<const MenuItem> saveFirstQuestionItems() { return saveFirstAnswers; }

bool answersQuestion(Key key) { return isYes(key) || isNo(key); }

std::int16_t promptFileName(int mode, char* name) {
    setCursor(hiddenCursorRow, 0);
    readDirectory(name == editor.fileName);
    prompt.listTop = 0;
    prompt.listBar = 0;
    const Rect listRect{listFrameTop, listFrameLeft, static_cast<std::int16_t>(shownRows() - 1), listFrameRight};
    prompt.listRows = listRect.bottom - listRect.top - 1;
    openWindow(listRect, doubleFrameStyle, attrInverse);
    showFirstNames();
    const int key = chooseFromList();
    if (key < 0) {
        const int picked = prompt.listTop + prompt.listBar;
        std::snprintf(name, fileNameSize, "%s", picked < listedCount() ? prompt.names[std::size_t(picked)].c_str() : "");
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

std::string missingFileMessage() {
    return toCp437(tr(missingFileText));
}

bool promptFileToUse(char* name, const FileUse& use) {
    const bool windowOpen = promptFileName(0, name) == 1;
    const std::string refusal = use(name);
    if (!refusal.empty()) showNameMessage(windowOpen, refusal.c_str());
    closeWindow();
    return refusal.empty();
}

std::FILE* promptFileToRead(char* name) {
    std::FILE* file = nullptr;
    promptFileToUse(name, [&](const char* path) {
        file = openForReading(path);
        return file ? "" : missingFileMessage();
    });
    return file;
}

bool promptFileToWrite(char* name, SaveStatus (*write)(const char* name)) {
    promptFileName(1, name);
    bool written = false;
    if (overwriteRefused(name)) {
        readLabelledKey({});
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
    showNameMessage(windowOpen, failureRow(status).c_str());
}

bool overwriteRefused(const char* name) {
    setCursor(hiddenCursorRow, 0);
    struct stat info;
    if (lstat(name, &info) != 0) return false;
    constexpr std::size_t twoRows = 60;
    std::string exists = toCp437(tr("  * Datei existiert bereits *"));
    exists.resize(twoRows, ' ');
    setAttr(attrInverse);
    clearWindow();
    windowText(exists.c_str());
    setAttr(attrNormal);
    appendWindowText(answerLine(N_("      Überschreiben? ( / )   "), overwriteAnswers).c_str());
    if (isYes(readLabelledKey(overwriteAnswers))) return false;
    setAttr(attrInverse);
    clearWindow();
    windowText(toCp437(tr("  * Datei NICHT gesichert *")).c_str());
    return true;
}

bool askSaveFirst() {
    setCursor(hiddenCursorRow, 0);
    openNameWindow();
    setAttr(attrNormal);
    gotoCell(8, 49);
    putText(toCp437(tr("*** Datei nicht gesichert *** ")).c_str());
    gotoCell(answerRow, answerLeft);
    putText(answerLine(N_("        Sichern ( / )         "), saveFirstAnswers).c_str());
    Key key;
    do key = readLabelledKey(saveFirstAnswers);
    while (!isYes(key) && !isNo(key));
    closeWindow();
    return isYes(key);
}

}  // namespace kritzl
