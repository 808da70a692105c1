// Reading the command line into one Command, and the German usage texts.
#include "cmdline.h"

#include "convert.h"
#include "version.h"

namespace kritzl {

namespace {

constexpr const char* help =
    "Aufruf: kritzl [-u] [--no-mouse] [DATEI]\n"
    "        kritzl --to-utf8 DATEI [-o AUSGABE]\n"
    "        kritzl --to-ascii DATEI [-o AUSGABE]\n"
    "        kritzl --from-utf8 TEXTDATEI [-o AUSGABE]\n"
    "\n"
    "Zeichenprogramm f\u00FCr Bilder aus den Zeichen der Codepage 437 (72 Zeilen zu\n"
    "80 Spalten) im Terminal; l\u00E4dt DATEI beim Start.\n"
    "\n"
    "  -h, --help             diese Hilfe zeigen\n"
    "  -V, --version          die Versionsnummer zeigen\n"
    "  -u, --utf8             DATEI und alle Dateien des Laufs als UTF-8-Text lesen\n"
    "                         und schreiben (jeder Code 1..255 als sein Zeichen,\n"
    "                         Zeilenende und Byte-Order-Mark der Datei bleiben)\n"
    "  --no-mouse             die Maus nicht verwenden (sie bleibt dem Terminal,\n"
    "                         etwa zum Markieren von Text)\n"
    "  --to-utf8 DATEI        das Bild als UTF-8-Text ausgeben\n"
    "  --to-ascii DATEI       das Bild als reinen ASCII-Text ausgeben (Linien - = |,\n"
    "                         Ecken und Kreuzungen +, Fl\u00E4chen #, sonst ?)\n"
    "  --from-utf8 TEXTDATEI  UTF-8-Text als Bilddatei ausgeben (Codepage 437)\n"
    "  -o AUSGABE             in die Datei AUSGABE schreiben statt auf die\n"
    "                         Standardausgabe\n"
    "  --                     Ende der Optionen (Dateinamen mit - vorn)\n"
    "Ein - als DATEI oder TEXTDATEI liest die Standardeingabe.\n"
    "\n"
    "Tasten: F1 zeigt in jedem Bildschirm seine Hilfe; mehr in \u201Eman kritzl\u201C.\n";

constexpr const char* usage =
    "Aufruf: kritzl [-u] [--no-mouse] [DATEI]   (alle Optionen: kritzl --help)\n";

Command only(Action action) {
    Command command;
    command.action = action;
    return command;
}

Command refused(std::string error) {
    Command command = only(Action::usageError);
    command.error = std::move(error);
    return command;
}

std::string quoted(std::string_view text) {
    return "\u201E" + std::string(text) + "\u201C";
}

bool isConversion(Action action) {
    return action == Action::toUtf8 || action == Action::toAscii || action == Action::fromUtf8;
}

// The options that set one of the editor's switches.
struct Switch {
    std::string_view shortName, longName;
    bool Command::*field;
    bool value;
};

constexpr Switch switches[] = {
    {"-u", "--utf8", &Command::utf8, true},
    {"", "--no-mouse", &Command::mouse, false},
};

const Switch* switchNamed(std::string_view option) {
    for (const Switch& s : switches)
        if (option == s.longName || (!s.shortName.empty() && option == s.shortName)) return &s;
    return nullptr;
}

// The conversion that an option names, or Action::edit for any other.
Action conversionOf(std::string_view option) {
    if (option == "--to-utf8") return Action::toUtf8;
    if (option == "--to-ascii") return Action::toAscii;
    if (option == "--from-utf8") return Action::fromUtf8;
    return Action::edit;
}

// What a finished reading of all arguments still has to agree on.
Command checked(Command command, std::string_view modeName) {
    if (isConversion(command.action) && !command.file)
        return refused(std::string(modeName) + " braucht einen Dateinamen");
    if (!isConversion(command.action) && command.output)
        return refused("-o nur mit --to-utf8, --to-ascii oder --from-utf8");
    if (isConversion(command.action) && command.utf8) return refused("-u nur zum Bearbeiten, nicht mit " + std::string(modeName));
    return command;
}

// A text on standard output; a text that could not be written (a full disk,
// a closed pipe) is a failure, not a success.
int answer(const char* text, Streams streams) {
    if (std::fputs(text, streams.out) >= 0 && std::fflush(streams.out) == 0) return 0;
    std::fputs("kritzl: Standardausgabe: Schreibfehler\n", streams.err);
    return exitFailure;
}

}  // namespace

Command parseCommandLine(const std::vector<std::string_view>& args) {
    Command command;
    std::string_view modeName;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        const bool isOption = !optionsEnded && arg.size() > 1 && arg[0] == '-';
        if (!isOption) {
            if (command.file) return refused("mehr als ein Dateiname: " + quoted(*command.file) + " und " + quoted(arg));
            command.file = std::string(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "-h" || arg == "--help") {
            return only(Action::help);
        } else if (arg == "-V" || arg == "--version") {
            return only(Action::version);
        } else if (const Switch* s = switchNamed(arg)) {
            command.*(s->field) = s->value;
        } else if (const Action conversion = conversionOf(arg); conversion != Action::edit) {
            if (isConversion(command.action)) return refused("nur eine Umwandlung auf einmal");
            command.action = conversion;
            modeName = arg;
        } else if (arg == "-o") {
            if (command.output) return refused("-o mehr als einmal");
            if (i + 1 == args.size()) return refused("-o braucht einen Dateinamen");
            command.output = std::string(args[++i]);
        } else {
            return refused("unbekannte Option " + quoted(arg));
        }
    }
    return checked(std::move(command), modeName);
}

int runWithoutTerminal(const Command& command, Streams streams) {
    switch (command.action) {
    case Action::help:
        return answer(help, streams);
    case Action::version:
        return answer("kritzl " PROJECT_VERSION_STRING "\n", streams);
    case Action::toUtf8:
    case Action::toAscii:
    case Action::fromUtf8:
        return runConversion(command, streams);
    case Action::usageError:
    case Action::edit:
        break;
    }
    std::fprintf(streams.err, "kritzl: %s\n%s", command.error.c_str(), usage);
    return exitUsage;
}

}  // namespace kritzl
