// The file menu between two editor sessions: the only place where the
// worksheet is written, replaced by a file or an empty one, or given up.
#include "filemenu.h"

#include "cp437.h"
#include "help.h"
#include "keys.h"
#include "prompts.h"
#include "recovery.h"
#include "safesave.h"
#include "screen.h"
#include "sheet.h"
#include "sheetfile.h"
#include "sheetscreen.h"
#include "undo.h"

#include <cstdio>
#include <string>

namespace kritzl {

namespace {

// The three interior rows of the menu frame, 78 columns each, as they read.
constexpr const char* menuRows =
    "Sichern auf Datei:             F10                                  Hilfe  F1 "
    "Anhängen an bestehende Datei:  AltF10                                         "
    "Bearbeiten einer vorh. Datei:  F2      neues Arbeitsfenster:  CR    Ende  ESC ";

constexpr const char* authorLine =
    " kritzl, ein Zeichenprogramm für den Textbildschirm. Autor: das kritzl-Team";
constexpr const char* buildLine = " Übersetzt mit GNU C++ und CMake";
constexpr std::size_t authorWidth = 80;
constexpr std::size_t buildWidth = 57;

std::string padded(const char* utf8, std::size_t width) {
    std::string text = toCp437(utf8);
    text.resize(width, ' ');
    return text;
}

void drawMenu() {
    clearScreen();
    setAttr(attrNormal);
    drawDoubleFrame(keyMenuRect);
    frameText(keyMenuRect, toCp437(menuRows).c_str());
    gotoCell(22, 0);
    putText((padded(authorLine, authorWidth) + padded(buildLine, buildWidth)).c_str());
    setCursor(hiddenCursorRow, 0);
}

// True when the user wants to save before the worksheet is thrown away.
bool keepWorksheet() {
    return unsavedWork() && askSaveFirst() == 1;
}

// The worksheet's bytes go to `store` (a save or an append) as one piece.
SaveStatus storeSheet(const char* name, SaveStatus (*store)(const char*, std::string_view)) {
    std::string bytes;
    if (!sheetFileBytes(worksheet, bytes)) return SaveStatus::writeFailed;
    return store(name, bytes);
}

void help() {
    showFileMenuHelp();
    setCursor(hiddenCursorRow, 0);
}

// Back to the editor with the loaded file.
Outcome loadFile() {
    if (keepWorksheet()) return Outcome::stay;
    std::FILE* file = promptFileToRead(fileName);
    if (!file) return Outcome::stay;
    clearSheet();
    loadSheet(file);
    std::fclose(file);
    takeEditedFile(fileName);
    clearHistory();
    return Outcome::leave;
}

void save() {
    if (!promptFileToWrite(fileName, [](const char* name) { return storeSheet(name, saveFile); })) return;
    savedFlag = 1;
    takeEditedFile(fileName);
}

void append() {
    bool windowOpen = promptFileName(0, fileName) == 1;
    SaveStatus status = storeSheet(fileName, appendFile);
    if (status == SaveStatus::ok) savedFlag = 1;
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
    takeEditedFile("");
    clearHistory();
    return Outcome::leave;
}

// The menu ends with runFlag telling the outer loop to stop.
Outcome endProgram() {
    if (keepWorksheet()) return Outcome::stay;
    clearScreen();
    runFlag = 'n';
    return Outcome::leave;
}

constexpr KeyAction menuKeys[] = {
    {extended(keyF1), stays<help>},
    {extended(keyF2), loadFile},
    {extended(keyF10), stays<save>},
    {extended(keyAltF10), stays<append>},
    {enterKey, newWorksheet},
    {escKey, endProgram},
};

}  // namespace

void fileMenu() {
    drawMenu();
    while (runKey(menuKeys, readWholeKey()) == Outcome::stay) {
    }
}

}  // namespace kritzl
