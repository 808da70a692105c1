// The file menu between two editor sessions: the only place where the
// worksheet is written, replaced by a file or an empty one, or given up.
#include "filemenu.h"

#include "cp437.h"
#include "fileformat.h"
#include "help.h"
#include "keys.h"
#include "language.h"
#include "loadprompt.h"
#include "prompts.h"
#include "recovery.h"
#include "safesave.h"
#include "screen.h"
#include "screenloop.h"
#include "sheet.h"
#include "sheetscreen.h"
#include "sheetwindow.h"
#include "undo.h"

#include <string>

namespace kritzl {

namespace {

constexpr MenuItem menuItems[] = {
    {N_("Sichern auf Datei:             F10"), 1, 1, extended(keyF10)},
    {N_("Hilfe  F1"), 1, 69, extended(keyF1)},
    {N_("Anhängen an bestehende Datei:  AltF10"), 2, 1, extended(keyAltF10)},
    {N_("Bearbeiten einer vorh. Datei:  F2"), 3, 1, extended(keyF2)},
    {N_("neues Arbeitsfenster:  CR"), 3, 40, enterKey},
    {N_("Ende  ESC"), 3, 69, escKey},
};

constexpr const char* authorLine =
    N_(" kritzl, ein Zeichenprogramm für den Textbildschirm. Autor: das kritzl-Team");
constexpr const char* buildLine = N_(" Übersetzt mit GNU C++ und CMake");
constexpr std::size_t authorWidth = 80;
constexpr std::size_t buildWidth = 57;

std::string padded(const char* german, std::size_t width) {
    std::string text = toCp437(tr(german));
    text.resize(width, ' ');
    return text;
}

void drawMenu() {
    clearScreen();
    setAttr(attrNormal);
    drawKeyMenuFrame();
    frameText(keyMenuRect, frameItemsText(menuItems, keyMenuRect).c_str());
    gotoCell(22, 0);
    putText((padded(authorLine, authorWidth) + padded(buildLine, buildWidth)).c_str());
    setCursor(hiddenCursorRow, 0);
}

// True when the user wants to save before the worksheet is thrown away.
bool keepWorksheet() {
    return unsavedWork() && askSaveFirst();
}

void help() {
    showFileMenuHelp();
    setCursor(hiddenCursorRow, 0);
}

// Back to the editor with the prompted file in place of the worksheet; a
// file not taken leaves it as it was.
Outcome load() {
    if (keepWorksheet()) return Outcome::stay;
    const Loading loading =
        promptLoad(editor.fileName, [](const char* path) { return loadFile(path, fileRun, worksheet); });
    if (!loading.accepted()) return Outcome::stay;
    editor.insertMode = false;
    showLoadedSheet(loading.cut);
    showUtf8Hint(loading);
    takeEditedFile(editor.fileName, worksheet);
    clearHistory();
    return Outcome::leave;
}

SaveStatus saveSheet(const char* name) { return saveFile(name, savedBytes(fileRun, worksheet)); }

// The worksheet counts as written to path, the file being edited from now on.
void markSaved(const char* path) {
    editor.savedFlag = true;
    takeEditedFile(path, worksheet);
}

void save() {
    if (promptFileToWrite(editor.fileName, saveSheet)) markSaved(editor.fileName);
}

void append() {
    bool windowOpen = promptFileName(0, editor.fileName) == 1;
    SaveStatus status = appendFile(editor.fileName, appendedBytes(fileRun, worksheet));
    if (status == SaveStatus::ok) editor.savedFlag = true;
    else showSaveFailure(windowOpen, status);
    closeWindow();
    setCursor(hiddenCursorRow, 0);
}

// Back to the editor with an empty worksheet.
Outcome newWorksheet() {
    if (keepWorksheet()) return Outcome::stay;
    clearSheet();
    clearScreen();
    worksheet.lastRow = 0;
    fileRun.form = FileForm{};
    takeEditedFile("", worksheet);
    clearHistory();
    return Outcome::leave;
}

Outcome endProgram() {
    if (keepWorksheet()) return Outcome::stay;
    clearScreen();
    return Outcome::quit;
}

constexpr KeyAction menuKeys[] = {
    {extended(keyF1), stays<help>},
    {extended(keyF2), load},
    {extended(keyF10), stays<save>},
    {extended(keyAltF10), stays<append>},
    {enterKey, newWorksheet},
    {escKey, endProgram},
};

}  // namespace

std::span<const MenuItem> fileMenuItems() { return menuItems; }

bool fileMenuBinds(Key key) { return boundTo(menuKeys, key) != nullptr; }

void saveToEditedFile() {
    const std::string path = editedFile();
    if (path.empty()) return save();
    const SaveStatus status = saveSheet(path.c_str());
    if (status == SaveStatus::ok) return markSaved(path.c_str());
    showSaveFailure(false, status);
    closeWindow();
}

bool fileMenu() {
    drawMenu();
    return runScreen(Screen<>{menuKeys, nullptr, nullptr, fileMenuItems}) != Outcome::quit;
}

}  // namespace kritzl
