// Reading the command line into one Command, and the usage texts.
#include "cmdline.h"

#include <getopt.h>

#include <optional>
#include <string>

#include "convert.h"
#include "language.h"
#include "version.h"

namespace kritzl {

namespace {

// Turns the argument list into one Command and carries out the commands that need no terminal.
// parseCommandLine lets getopt_long walk the arguments and hands each result to take, which either
// adds to a Reading or settles the call with help, version or an error. Only a complete reading
// goes on to checked, which tests how the options fit together whatever their order. The option
// codes tie longOptions, switches and valueOptions together. runWithoutTerminal then prints a
// text, starts a conversion or reports the usage error.
constexpr const char* help = N_(
    "Aufruf: kritzl [-u] [--mouse | --no-mouse] [--no-clipboard] [DATEI]\n"
    "        kritzl --to-utf8 DATEI [--prefix TEXT] [-o AUSGABE]\n"
    "        kritzl --to-ascii DATEI [--prefix TEXT] [-o AUSGABE]\n"
    "        kritzl --from-utf8 TEXTDATEI [-o AUSGABE]\n"
    "        kritzl --to-png DATEI [--scale N] [--colors FARBEN] [--font SCHRIFT]\n"
    "                              [-o AUSGABE]\n"
    "        kritzl --to-svg DATEI [--colors FARBEN] [-o AUSGABE]\n"
    "\n"
    "Zeichenprogramm für Bilder aus den Zeichen der Codepage 437 (72 Zeilen zu\n"
    "80 Spalten) im Terminal; lädt DATEI beim Start. Das Terminal braucht\n"
    "mindestens 80 x 24 Zeichen; bei 24 Zeilen zeigt das Fenster 19 Zeilen des\n"
    "Blatts, ab 25 Zeilen 20.\n"
    "\n"
    "  -h, --help             diese Hilfe zeigen\n"
    "  -V, --version          die Versionsnummer zeigen\n"
    "  -u, --utf8             DATEI und alle Dateien des Laufs als UTF-8-Text lesen\n"
    "                         und schreiben (jeder Code 1..255 als sein Zeichen,\n"
    "                         Zeilenende und Byte-Order-Mark der Datei bleiben)\n"
    "  --mouse                die Maus auch in GNU screen verwenden (dort hält\n"
    "                         screen dann ESC bis zur nächsten Taste zurück)\n"
    "  --no-mouse             die Maus nicht verwenden (sie bleibt dem Terminal,\n"
    "                         etwa zum Markieren von Text)\n"
    "  --no-clipboard         einen markierten Block nicht in die Zwischenablage\n"
    "                         geben (weder per OSC 52 noch per wl-copy/xclip/xsel)\n"
    "  --to-utf8 DATEI        das Bild als UTF-8-Text ausgeben\n"
    "  --to-ascii DATEI       das Bild als reinen ASCII-Text ausgeben (Linien - = |,\n"
    "                         Ecken und Kreuzungen +, Flächen #, sonst ?)\n"
    "  --from-utf8 TEXTDATEI  UTF-8-Text als Bilddatei ausgeben (Codepage 437)\n"
    "  --to-png DATEI         das Bild als PNG in den Zeichen der Konsolenschrift\n"
    "                         (8 x 16 Punkte je Zeichen) ausgeben\n"
    "  --to-svg DATEI         das Bild als SVG ausgeben (Linien als Striche,\n"
    "                         Blöcke als Flächen, sonst Text)\n"
    "  --scale N              jeden Punkt des PNG N-fach vergrößern (1 bis 8)\n"
    "  --colors FARBEN        screen: hellgrau auf schwarz (PNG-Vorgabe),\n"
    "                         paper: schwarz auf weiß (SVG-Vorgabe)\n"
    "  --font SCHRIFT         diese PSF-Konsolenschrift statt der des Systems\n"
    "  --prefix TEXT          jede Zeile von --to-utf8 und --to-ascii mit TEXT\n"
    "                         beginnen (etwa \"// \" für Quelltext)\n"
    "  -o AUSGABE             in die Datei AUSGABE schreiben statt auf die\n"
    "                         Standardausgabe\n"
    "  --                     Ende der Optionen (Dateinamen mit - vorn)\n"
    "Ein - als DATEI oder TEXTDATEI liest die Standardeingabe, -o - schreibt auf die\n"
    "Standardausgabe. Lange Optionen dürfen eindeutig abgekürzt werden (--no-m),\n"
    "ihr Dateiname mit = folgen (--to-utf8=DATEI); kurze lassen sich bündeln (-hV).\n"
    "\n"
    "Tasten: F1 zeigt in jedem Bildschirm seine Hilfe; Alt+S sichert das Bild in die\n"
    "bearbeitete Datei (ohne sie wie F10 unter einem Namen); mehr in „man kritzl“.\n"
    "Sprache: Deutsch; Englisch, wo das Locale es verlangt (etwa LANG=en_US.UTF-8).\n"
    "KRITZL_LANGUAGE=de oder KRITZL_LANGUAGE=en erzwingt eine der beiden.\n");

constexpr const char* usage = N_("Aufruf: kritzl [-u] [--mouse | --no-mouse] [--no-clipboard] [DATEI]   (alle Optionen: kritzl --help)\n");

// The other fields keep their defaults, so nothing read so far is carried into a help, version or
// error command.
Command only(Action action) {
    Command command;
    command.action = action;
    return command;
}

// The error text needs neither program name nor line end; runWithoutTerminal adds both.
Command refused(std::string error) {
    Command command = only(Action::usageError);
    command.error = std::move(error);
    return command;
}

// What an option lacks: "-o braucht einen Dateinamen".
std::string needs(std::string_view option, const char* what) {
    // what arrives untranslated and goes through tr here. The temporary string supplies the
    // terminating null that %s needs and a string_view does not promise; it lives until printed
    // has returned.
    return printed(tr("%s braucht %s"), std::string(option).c_str(), tr(what));
}

std::string needsFileName(std::string_view option) {
    return needs(option, N_("einen Dateinamen"));
}

// A new conversion must be added here too: take uses this test to refuse a second conversion, and
// checked uses it to demand a file.
bool isConversion(Action action) {
    return action == Action::toUtf8 || action == Action::toAscii || action == Action::fromUtf8 ||
           action == Action::toPng || action == Action::toSvg;
}

bool isImage(Action action) {
    return action == Action::toPng || action == Action::toSvg;
}

bool isPng(Action action) {
    return action == Action::toPng;
}

bool isText(Action action) {
    return action == Action::toUtf8 || action == Action::toAscii;
}

// What getopt_long gives for each option: the short ones their letter,
// the long-only ones a code above every character, a file name 1 (the
// options are read in order, files among them).
enum : int {
    fileArgument = 1,
    // Counting up from 256 gives prefixOption 267, so the number in optopt is enough for refusal
    // to tell a long-only option from an unknown letter.
    noMouseOption = 256,
    mouseOption,
    noClipboardOption,
    toUtf8Option,
    toAsciiOption,
    fromUtf8Option,
    toPngOption,
    toSvgOption,
    fontOption,
    scaleOption,
    colorsOption,
    prefixOption,
};

// Leading "-": every argument in its order; ":": a missing value reported
// as such, and getopt_long's own (English) messages left off.
constexpr char shortOptions[] = "-:hVuo:";

// A conversion's file may follow it (--to-utf8=DATEI) or stand anywhere.
const option longOptions[] = {
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {"utf8", no_argument, nullptr, 'u'},
    {"no-mouse", no_argument, nullptr, noMouseOption},
    {"mouse", no_argument, nullptr, mouseOption},
    {"no-clipboard", no_argument, nullptr, noClipboardOption},
    {"to-utf8", optional_argument, nullptr, toUtf8Option},
    {"to-ascii", optional_argument, nullptr, toAsciiOption},
    {"from-utf8", optional_argument, nullptr, fromUtf8Option},
    {"to-png", optional_argument, nullptr, toPngOption},
    {"to-svg", optional_argument, nullptr, toSvgOption},
    {"font", required_argument, nullptr, fontOption},
    {"scale", required_argument, nullptr, scaleOption},
    {"colors", required_argument, nullptr, colorsOption},
    {"prefix", required_argument, nullptr, prefixOption},
    {nullptr, 0, nullptr, 0},
};

// The options that set one of the editor's switches.
struct Switch {
    // The value getopt_long returns; -u and --utf8 share the code 'u' and so need one row only.
    int code;
    void (*set)(Command&);
};

// A repeated switch is no error and the last one wins: --mouse --no-mouse leaves the mouse off.
constexpr Switch switches[] = {
    {'u', [](Command& c) { c.utf8 = true; }},
    {noMouseOption, [](Command& c) { c.mouse = MouseUse::off; }},
    {mouseOption, [](Command& c) { c.mouse = MouseUse::on; }},
    {noClipboardOption, [](Command& c) { c.clipboard = false; }},
};

// Null tells take that the code is no switch, and it goes on to try it as a conversion.
const Switch* switchFor(int code) {
    for (const Switch& s : switches)
        if (code == s.code) return &s;
    return nullptr;
}

// The conversion that an option names, or Action::edit for any other.
Action conversionOf(int code) {
    if (code == toUtf8Option) return Action::toUtf8;
    if (code == toAsciiOption) return Action::toAscii;
    if (code == fromUtf8Option) return Action::fromUtf8;
    if (code == toPngOption) return Action::toPng;
    if (code == toSvgOption) return Action::toSvg;
    return Action::edit;
}

// Each option that takes a value: what it needs there, how it stores it (a
// refusal's text, or empty), and the conversions it goes with.
struct ValueOption {
    // Must equal the val in longOptions, or the letter for -o, which has no long form.
    int code;
    // Spelt with its dashes, because messages print it as it stands.
    std::string_view name;
    // Kept untranslated so that the table can be constant; the function needs applies tr.
    const char* needs;
    std::string (*store)(Command&, std::string_view value);
    // Tests the optional field that store fills, so it is false until a value has been accepted.
    // take uses it to find a repeated option, checked to find one that does not fit.
    bool (*given)(const Command&);
    // Asked only in checked, after the last argument, because an option may come before its
    // conversion, as in -o out.txt --to-utf8 a.dat.
    bool (*fits)(Action);
    const char* fitsText;
};

std::string storeOutput(Command& command, std::string_view value) {
    command.output = std::string(value);
    return {};
}

std::string storeFont(Command& command, std::string_view value) {
    command.font = std::string(value);
    return {};
}

std::string storeScale(Command& command, std::string_view value) {
    // Exactly one digit may stand here, which rules out 0, 9, 10, 03 and +3; "3" is stored as '3'
    // - '0' = 3.
    if (value.size() != 1 || value[0] < '1' || value[0] > '8') return printed(tr("--scale: 1 bis 8, nicht %s"), quoted(value).c_str());
    command.scale = value[0] - '0';
    return {};
}

// The match is exact and minds case, so "Paper" is refused and colors stays unset.
std::string storeColors(Command& command, std::string_view value) {
    if (value == "screen") command.colors = Palette::screen;
    else if (value == "paper") command.colors = Palette::paper;
    else return printed(tr("--colors: screen oder paper, nicht %s"), quoted(value).c_str());
    return {};
}

std::string storePrefix(Command& command, std::string_view value) {
    // The prefix starts each output line, so a line end inside it would begin a further line
    // without the prefix. An empty prefix is accepted and still counts as given.
    if (value.find_first_of("\r\n") != std::string_view::npos) return tr("--prefix: ein Text ohne Zeilenende");
    command.prefix = std::string(value);
    return {};
}

// Each row is an option whose value is mandatory in shortOptions or longOptions; take relies on
// that when it passes optarg to store without a null test.
constexpr ValueOption valueOptions[] = {
    {'o', "-o", N_("einen Dateinamen"), storeOutput, [](const Command& c) { return c.output.has_value(); }, isConversion,
     N_("--to-utf8, --to-ascii, --from-utf8, --to-png oder --to-svg")},
    {fontOption, "--font", N_("einen Dateinamen"), storeFont, [](const Command& c) { return c.font.has_value(); }, isPng,
     "--to-png"},
    {scaleOption, "--scale", N_("eine Zahl"), storeScale, [](const Command& c) { return c.scale.has_value(); }, isPng,
     "--to-png"},
    {colorsOption, "--colors", N_("screen oder paper"), storeColors, [](const Command& c) { return c.colors.has_value(); },
     isImage, N_("--to-png oder --to-svg")},
    {prefixOption, "--prefix", N_("einen Text"), storePrefix, [](const Command& c) { return c.prefix.has_value(); }, isText,
     N_("--to-utf8 oder --to-ascii")},
};

const ValueOption* valueOptionFor(int code) {
    for (const ValueOption& o : valueOptions)
        if (code == o.code) return &o;
    return nullptr;
}

bool isOptionCode(int code) {
    // The name test keeps the terminating entry out: its val is 0, the code refusal gets for a
    // long option that was not recognised.
    for (const option& o : longOptions)
        if (o.name != nullptr && o.val == code) return true;
    // The letters h, V and u were already found above through their long forms.
    return code == 'o';
}

std::string unknownOption(std::string_view name) {
    return printed(tr("unbekannte Option %s"), quoted(name).c_str());
}

// What is wrong with an option getopt_long refused: code is the option it
// recognised (given a value it takes none) or the unknown letter, 0 for a
// long option it could not tell; word is the argument that held a long one.
std::string refusal(int code, std::string_view word) {
    // "--mouse=x" is cut to "--mouse"; without an equals sign find gives npos and the whole word
    // stays.
    const std::string_view name = word.substr(0, word.find('='));
    if (isOptionCode(code))
        return printed(tr("Option %s nimmt keinen Wert"), quoted(name).c_str());
    // The letter is taken from optopt and not from word, because getopt_long moves optind on only
    // at the end of a bundle: for -uxq the argument before optind is still an earlier one.
    if (code != 0) return unknownOption(std::string("-") + static_cast<char>(code));
    std::string candidates;
    for (const option& o : longOptions)
        if (o.name != nullptr && ("--" + std::string(o.name)).starts_with(name))
            candidates += (candidates.empty() ? "--" : ", --") + std::string(o.name);
    // No option name contains a comma, so one here proves a second match: --no gives "--no-mouse,
    // --no-clipboard".
    if (candidates.find(',') != std::string::npos)
        return printed(tr("mehrdeutige Option %s (%s)"), quoted(name).c_str(), candidates.c_str());
    return unknownOption(name);
}

// All three sources of a file name end here: a plain argument, the value joined to a conversion,
// and what follows "--". So --to-utf8=a b is refused as two files.
std::optional<Command> takeFile(Command& command, std::string_view name) {
    if (command.file)
        return refused(printed(tr("mehr als ein Dateiname: %s und %s"), quoted(*command.file).c_str(), quoted(name).c_str()));
    command.file = std::string(name);
    return std::nullopt;
}

// The reading so far and where getopt_long is in the arguments.
struct Reading {
    Command command;
    // Taken from the table, so an abbreviated --to-p is reported as --to-png; empty as long as no
    // conversion was named.
    std::string modeName;  // the conversion's option, as the messages name it
    // Points into vectors local to parseCommandLine, so a Reading must not outlive that call.
    char** argv;
};

// One option, or a file name, as getopt_long hands it over; a Command when
// that settles the call (help, version, an error).
std::optional<Command> take(Reading& r, int code, int longIndex) {
    Command& command = r.command;
    // For an argument that is no option, getopt_long puts the argument itself in optarg.
    if (code == fileArgument) return takeFile(command, optarg);
    // Settles the call at once: errors in later arguments go unnoticed, while an earlier error has
    // already won.
    if (code == 'h') return only(Action::help);
    if (code == 'V') return only(Action::version);
    if (code == ':') {
        // Here optopt, not code, names the option: a final --scale without a number leaves
        // scaleOption in it and gives "--scale braucht eine Zahl".
        const ValueOption* o = valueOptionFor(optopt);
        return refused(o ? needs(o->name, o->needs) : needsFileName("-o"));
    }
    // getopt_long has already stepped past a refused long option, so its word is the one before
    // optind.
    if (code == '?') return refused(refusal(optopt, r.argv[optind - 1]));
    if (const ValueOption* o = valueOptionFor(code)) {
        // Asked before storing, so a second value is refused even when it equals the first.
        if (o->given(command)) return refused(printed(tr("%s mehr als einmal"), std::string(o->name).c_str()));
        if (std::string error = o->store(command, optarg); !error.empty()) return refused(std::move(error));
    } else if (const Switch* s = switchFor(code)) {
        s->set(command);
    } else if (const Action conversion = conversionOf(code); conversion != Action::edit) {
        // During a reading only the next line sets a conversion, so one found here came from an
        // earlier option, the same one repeated included.
        if (isConversion(command.action)) return refused(tr("nur eine Umwandlung auf einmal"));
        command.action = conversion;
        // Conversions exist only as long options, so getopt_long has just set longIndex for this
        // one.
        r.modeName = "--" + std::string(longOptions[longIndex].name);
        // In "--to-utf8 a.dat" the value is null here and a.dat arrives next as a plain argument;
        // checked reports a file that never comes.
        if (optarg == nullptr) return std::nullopt;
        // "--to-utf8=" gives an empty value, not a null one.
        if (*optarg == '\0') return refused(needsFileName(r.modeName));
        return takeFile(command, optarg);
    }
    return std::nullopt;
}

// What a finished reading of all arguments still has to agree on.
Command checked(Command command, std::string_view modeName) {
    // Known only at the end, as the file may also stand before its option: a.dat --to-utf8 is
    // complete.
    if (isConversion(command.action) && !command.file)
        return refused(needsFileName(modeName));
    // For an editing command each fits test is false, so -o or --scale without a conversion is
    // refused here.
    for (const ValueOption& o : valueOptions)
        if (o.given(command) && !o.fits(command.action))
            return refused(printed(tr("%s nur mit %s"), std::string(o.name).c_str(), tr(o.fitsText)));
    // Switches have no fits test of their own; of them only -u is refused beside a conversion,
    // while the mouse and clipboard switches pass without effect on this check.
    if (isConversion(command.action) && command.utf8)
        return refused(printed(tr("-u nur zum Bearbeiten, nicht mit %s"), std::string(modeName).c_str()));
    return command;
}

// A text on standard output; a text that could not be written (a full disk,
// a closed pipe) is a failure, not a success.
int answer(const char* text, Streams streams) {
    // fputs may do no more than fill the buffer, so a full disk can first show at fflush; 0 needs
    // both to succeed.
    if (std::fputs(text, streams.out) >= 0 && std::fflush(streams.out) == 0) return 0;
    std::fprintf(streams.err, "kritzl: %s: %s\n", tr("Standardausgabe"), tr("Schreibfehler"));
    return exitFailure;
}

}  // namespace

Command parseCommandLine(const std::vector<std::string_view>& args) {
    // getopt_long begins at index 1, so a name must fill the first place and args must not contain
    // one. The copies also give it the writable, null-terminated strings it takes.
    std::vector<std::string> words{"kritzl"};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // From here on words must not grow: argv points into its strings, and a reallocation would
    // leave those pointers dangling.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const int argc = static_cast<int>(words.size());
    Reading reading{Command{}, "", argv.data()};
    // 0 instead of 1 makes glibc's getopt_long reset its hidden state as well, such as a place
    // inside a bundle where an earlier call stopped.
    optind = 0;  // a fresh start, for every call
    opterr = 0;
    int code = 0, longIndex = 0;
    while ((code = getopt_long(argc, argv.data(), shortOptions, longOptions, &longIndex)) != -1)
        if (std::optional<Command> settled = take(reading, code, longIndex)) return *settled;
    // Everything after "--" is a file name.
    for (int i = optind; i < argc; ++i)
        if (std::optional<Command> settled = takeFile(reading.command, argv[i])) return *settled;
    return checked(std::move(reading.command), reading.modeName);
}

bool mouseWanted(MouseUse use, bool inGnuScreen) {
    // An explicit option decides by itself, so --mouse gives true even inside GNU screen; without
    // one the answer there is false.
    if (use != MouseUse::automatic) return use == MouseUse::on;
    return !inGnuScreen;
}

int runWithoutTerminal(const Command& command, Streams streams) {
    // There is no default label, so a compiler can warn when a new Action is not handled here.
    switch (command.action) {
    case Action::help:
        return answer(tr(help), streams);
    case Action::version:
        return answer("kritzl " PROJECT_VERSION_STRING "\n", streams);
    case Action::toUtf8:
    case Action::toAscii:
    case Action::fromUtf8:
    case Action::toPng:
    case Action::toSvg:
        return runConversion(command, streams);
    case Action::usageError:
    // An edit command has no work here and would end at the usage text too, so the caller has to
    // start the editor itself.
    case Action::edit:
        break;
    }
    // command.error was translated when it was built and is printed as it is; only the usage line
    // still goes through tr.
    std::fprintf(streams.err, "kritzl: %s\n%s", command.error.c_str(), tr(usage));
    return exitUsage;
}

}  // namespace kritzl
