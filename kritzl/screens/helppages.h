// The help pages: constant texts, one string per window row, each exactly as
// wide as a help window's interior; the footers are help.cpp's menu items.
// Written in UTF-8 so that they stay readable here; they are turned into
// code page 437 when shown.
#pragma once
#include <array>
#include <string_view>

namespace kritzl {

constexpr int helpPageWidth = 78;

// The editor help, page 1: the keys of the editor.
inline constexpr std::array<std::string_view, 14> editorHelpKeys = {
    "            Die EASCII-Grafiken werden mit dem Cursor gezeichnet.             ",
    "                                                                              ",
    " F2 ... F9 : Auswahl eines Grafikzeichens                                     ",
    " F8        : Wiederholfunktion: das zuletzt eingegebene Zeichen wird zum      ",
    "             Grafikzeichen, und der Cursor wird auf dieses Zeichen            ",
    "             zurückgesetzt                                                    ",
    " F10       : schaltet die Zeichenfunktion ein und aus                         ",
    " Löschen   : erst ein Leerzeichen eingeben, dann F8 drücken                   ",
    " AltF10    : Funktionen zum Markieren und Kopieren von Blöcken                ",
    " CtrlF10   : Ändern der Tabulatorpositionen und Mischfunktion                 ",
    "                                                                              ",
    " Home/End  : Zeilenanfang/-ende          PgUp/PgDn : Blättern                 ",
    " CtrlHome  : Zeile einfügen              CtrlEnd   : Zeile löschen            ",
    " Tab       : ± 10 Spalten                                                     ",
};

// The editor help, page 2: the special characters that Alt and the
// numeric keypad give, with their codes; each glyph is shown as its own byte.
inline constexpr std::array<std::string_view, 14> editorHelpCharacters = {
    " Hält man die Alt-Taste gedrückt und tippt auf dem Ziffernblock eine          ",
    " Zahl ein, so entstehen verschiedene Sonderzeichen:                           ",
    "                                                                              ",
    " ☺  1     ☻  2     ♥  3     ♦  4     ♣  5     ♠  6                            ",
    " ♂  11    ♀  12                                                               ",
    " ♫  14    ☼  15    ►  16    ◄  17    ↕  18    ‼  19                           ",
    " ▬  22    ↨  23    ↑  24    ↓  25                                             ",
    " ∟  28    ↔  29    ▲  30    ▼  31                                             ",
    " ▄  220   ▌  221   ▐  222   ▀  223   ≡  240   ■  254                          ",
    "                                                                              ",
    " Die Zeichen 7 bis 10, 13, 26 und 27 sind nicht verwendbar, da sie als        ",
    " Steuerzeichen dienen. Zeichen unter 32 sind zugleich Steuerzeichen für       ",
    " den Drucker und können beim Ausdrucken unerwünschte Folgen haben.            ",
    "                                                                              ",
};

// The file-menu help.
inline constexpr std::array<std::string_view, 18> fileMenuHelpPage = {
    " F10:    Die Grafik wird in einer Datei gespeichert. Eine vorhandene Datei    ",
    "         wird nach Rückfrage überschrieben, sonst wird sie neu angelegt.      ",
    "                                                                              ",
    " AltF10: Die Grafik wird an eine vorhandene Datei angehängt (fehlt die        ",
    "         Datei, wird sie wie bei F10 angelegt). Am besten geschieht das       ",
    "         erst, wenn die Grafik fertig ist.                                    ",
    "                                                                              ",
    " F2:     Eine Datei wird in das Programm und in das Arbeitsfenster geholt.    ",
    "         Das Programm fasst nur eine Seite (72 Zeilen); eine Grafik sollte    ",
    "         daher bis zu ihrer Fertigstellung für sich gespeichert werden.       ",
    "         Auch kurze Texte lassen sich einlesen. Die Datei kann auch schon     ",
    "         beim Start des Programms genannt werden:                             ",
    "         ===>  kritzl  datei.ext  <===                                        ",
    "                                                                              ",
    " CR:     Zurück in das (leere!) Arbeitsfenster. Wer an einer Grafik           ",
    "         weiterarbeiten will, speichert sie vorher mit F10 und holt sie       ",
    "         danach mit F2 zurück.                                                ",
    "                                                                              ",
};

// The block-screen help.
inline constexpr std::array<std::string_view, 10> blockHelpPage = {
    " CR:     Die aktuelle Cursorposition wird als Blockanfang oder Blockende      ",
    "         übernommen und angezeigt; zwischen beiden wird automatisch           ",
    "         gewechselt. Anders als in der Textverarbeitung ist der Block nur     ",
    "         das Rechteck, das von Anfangszeile und Anfangsspalte bis Endzeile    ",
    "         und Endspalte reicht.                                                ",
    "                                                                              ",
    " AltF8:  Der markierte Block wird ab der aktuellen Cursorposition             ",
    "         eingefügt, soweit es die Größe des Arbeitsblatts (72 Zeilen zu       ",
    "         80 Spalten) erlaubt. Diese Funktion lässt sich auch im               ",
    "         Hauptprogramm aufrufen.                                              ",
};

// The tab-stop-screen help.
inline constexpr std::array<std::string_view, 15> tabHelpPage = {
    " CR :  Die aktuelle Cursorposition (ihre Spalte) wird als Tabulatorposition   ",
    "       übernommen und angezeigt.                                              ",
    "                                                                              ",
    " F10:  Die Tabulatorpositionen werden in einer Datei gespeichert; das ist     ",
    "       vor allem bei der Arbeit mit Formularen wichtig.                       ",
    "                                                                              ",
    " F2 :  So gespeicherte Tabulatorpositionen werden aus einer Datei gelesen.    ",
    "       Das ist nötig, um Texte an genau festgelegten Stellen in eine          ",
    "       Grafik einzulesen.                                                     ",
    "                                                                              ",
    " AltF2 :  Grafiken oder Texte werden in eine Grafik eingelesen (zum           ",
    "       Beispiel in Formulare). Das Dollarzeichen ($) markiert die Zeilen für  ",
    "       diese Mischfunktion; im Mischtext springt es zur nächsten              ",
    "       Tabulatorposition. Auch diese Funktion lässt sich im                   ",
    "       Hauptprogramm aufrufen.                                                ",
};

}  // namespace kritzl
