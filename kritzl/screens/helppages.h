// The help pages: constant texts, one line per window row, each exactly as
// wide as a help window's interior; the footers are help.cpp's menu items.
// Written in UTF-8 so that they stay readable here; they are translated and
// turned into code page 437 when shown.
#pragma once
#include "language.h"

namespace kritzl {

// Interior width of a window whose frame stands in columns 0 and 79: 79 - 0 - 1 = 78. The fills
// checks in help.cpp tie each help window to it, and showPage passes it to placeItems as the row
// length once the line breaks are gone. The footer item at row 21, column 54 of the editor help,
// whose interior starts at row 8, column 1, thus lands at cell (21 - 8) * 78 + 54 - 1 = 1067 of 14
// * 78 = 1092. Changing the width means changing the page texts and the window rectangles with it.
constexpr int helpPageWidth = 78;

// The rows of a page whose every row is helpPageWidth characters; -1 when
// one is not.
constexpr int rowsOf(const char* page) {
    // Counting starts at one because line breaks stand between rows and the last row has none: the
    // 13 breaks of editorHelpKeys make 14 rows, which is the interior of a window from row 7 to
    // row 22 (22 - 7 - 1).
    int rows = 1, width = 0;
    // Steps through bytes, not characters, up to the terminating zero. Being constexpr, the walk
    // can run inside the static_asserts of help.cpp, so a page that does not fit its window stops
    // the build. Those checks measure the German constants; showPage lays out what tr returns, so
    // a translation has to keep the same rows and width.
    for (; *page; ++page) {
        // A line break ends a row and takes up no cell itself; showPage erases the breaks before
        // it lays the text into the window.
        if (*page == '\n') {
            // Each row is measured by itself, since a correct total would not be enough: a row of
            // 77 followed by one of 79 would shift the start of the second row by one cell. The -1
            // can't equal the interior height of a help window, so fills turns false.
            if (width != helpPageWidth) return -1;
            // Counts the row that begins after the break, even if nothing follows; the final
            // return then rejects such an empty row.
            ++rows;
            // Without the reset the second row would end at 156 and be refused.
            width = 0;
        } else if ((*page & 0xC0) != 0x80) {
            // Counts every byte except UTF-8 continuation bytes, which have the form 10xxxxxx, so
            // a character counts once, at its first byte. The ü is C3 BC: C3 & C0 gives C0 and
            // counts, BC & C0 gives 80 and does not; the three bytes of ☺ also make one. The mask
            // keeps only the two top bits of the byte, so the result is the same whether char is
            // signed or not. This equals the cells shown as long as each character has a single
            // code page 437 byte.
            ++width;
        }
    }
    // The last row has no break to trigger the check in the loop, so it is measured here. A page
    // that ends in a line break arrives with width 0 and gives -1, as does an empty text.
    return width == helpPageWidth ? rows : -1;
}

// The editor help, page 1: the keys of the editor.
inline constexpr const char* editorHelpKeys = N_(
    "            Die EASCII-Grafiken werden mit dem Cursor gezeichnet.             \n"
    "                                                                              \n"
    " F2 ... F9 : Auswahl eines Grafikzeichens                                     \n"
    " F8        : Wiederholfunktion: das zuletzt eingegebene Zeichen wird zum      \n"
    "             Grafikzeichen, und der Cursor wird auf dieses Zeichen            \n"
    "             zurückgesetzt                                                    \n"
    " F10       : schaltet die Zeichenfunktion ein und aus                         \n"
    " Löschen   : erst ein Leerzeichen eingeben, dann F8 drücken                   \n"
    " AltF10    : Funktionen zum Markieren und Kopieren von Blöcken                \n"
    " CtrlF10   : Ändern der Tabulatorpositionen und Mischfunktion                 \n"
    "                                                                              \n"
    " Home/End  : Zeilenanfang/-ende          PgUp/PgDn : Blättern                 \n"
    " CtrlHome  : Zeile einfügen              CtrlEnd   : Zeile löschen            \n"
    " Tab       : ± 10 Spalten                                                     ");

// The editor help, page 2: the special characters that Alt and the
// numeric keypad give, with their codes; each glyph is shown as its own byte.
inline constexpr const char* editorHelpCharacters = N_(
    " Hält man die Alt-Taste gedrückt und tippt auf dem Ziffernblock eine          \n"
    " Zahl ein, so entstehen verschiedene Sonderzeichen:                           \n"
    "                                                                              \n"
    " ☺  1     ☻  2     ♥  3     ♦  4     ♣  5     ♠  6                            \n"
    " ♂  11    ♀  12                                                               \n"
    " ♫  14    ☼  15    ►  16    ◄  17    ↕  18    ‼  19                           \n"
    " ▬  22    ↨  23    ↑  24    ↓  25                                             \n"
    " ∟  28    ↔  29    ▲  30    ▼  31                                             \n"
    " ▄  220   ▌  221   ▐  222   ▀  223   ≡  240   ■  254                          \n"
    "                                                                              \n"
    " Die Zeichen 7 bis 10, 13, 26 und 27 sind nicht verwendbar, da sie als        \n"
    " Steuerzeichen dienen. Zeichen unter 32 sind zugleich Steuerzeichen für       \n"
    " den Drucker und können beim Ausdrucken unerwünschte Folgen haben.            \n"
    "                                                                              ");

// The file-menu help.
inline constexpr const char* fileMenuHelpPage = N_(
    " F10:    Die Grafik wird in einer Datei gespeichert. Eine vorhandene Datei    \n"
    "         wird nach Rückfrage überschrieben, sonst wird sie neu angelegt.      \n"
    "                                                                              \n"
    " AltF10: Die Grafik wird an eine vorhandene Datei angehängt (fehlt die        \n"
    "         Datei, wird sie wie bei F10 angelegt). Am besten geschieht das       \n"
    "         erst, wenn die Grafik fertig ist.                                    \n"
    "                                                                              \n"
    " F2:     Eine Datei wird in das Programm und in das Arbeitsfenster geholt.    \n"
    "         Das Programm fasst nur eine Seite (72 Zeilen); eine Grafik sollte    \n"
    "         daher bis zu ihrer Fertigstellung für sich gespeichert werden.       \n"
    "         Auch kurze Texte lassen sich einlesen. Die Datei kann auch schon     \n"
    "         beim Start des Programms genannt werden:                             \n"
    "         ===>  kritzl  datei.ext  <===                                        \n"
    "                                                                              \n"
    " CR:     Zurück in das (leere!) Arbeitsfenster. Wer an einer Grafik           \n"
    "         weiterarbeiten will, speichert sie vorher mit F10 und holt sie       \n"
    "         danach mit F2 zurück.                                                \n"
    "                                                                              ");

// The block-screen help.
inline constexpr const char* blockHelpPage = N_(
    " CR:     Die aktuelle Cursorposition wird als Blockanfang oder Blockende      \n"
    "         übernommen und angezeigt; zwischen beiden wird automatisch           \n"
    "         gewechselt. Anders als in der Textverarbeitung ist der Block nur     \n"
    "         das Rechteck, das von Anfangszeile und Anfangsspalte bis Endzeile    \n"
    "         und Endspalte reicht.                                                \n"
    "                                                                              \n"
    " AltF8:  Der markierte Block wird ab der aktuellen Cursorposition             \n"
    "         eingefügt, soweit es die Größe des Arbeitsblatts (72 Zeilen zu       \n"
    "         80 Spalten) erlaubt. Diese Funktion lässt sich auch im               \n"
    "         Hauptprogramm aufrufen.                                              ");

// The tab-stop-screen help.
inline constexpr const char* tabHelpPage = N_(
    " CR :  Die aktuelle Cursorposition (ihre Spalte) wird als Tabulatorposition   \n"
    "       übernommen und angezeigt.                                              \n"
    "                                                                              \n"
    " F10:  Die Tabulatorpositionen werden in einer Datei gespeichert; das ist     \n"
    "       vor allem bei der Arbeit mit Formularen wichtig.                       \n"
    "                                                                              \n"
    " F2 :  So gespeicherte Tabulatorpositionen werden aus einer Datei gelesen.    \n"
    "       Das ist nötig, um Texte an genau festgelegten Stellen in eine          \n"
    "       Grafik einzulesen.                                                     \n"
    "                                                                              \n"
    " AltF2 :  Grafiken oder Texte werden in eine Grafik eingelesen (zum           \n"
    "       Beispiel in Formulare). Das Dollarzeichen ($) markiert die Zeilen für  \n"
    "       diese Mischfunktion; im Mischtext springt es zur nächsten              \n"
    "       Tabulatorposition. Auch diese Funktion lässt sich im                   \n"
    "       Hauptprogramm aufrufen.                                                ");

}  // namespace kritzl
