// Choosing the language through gettext, and looking texts up in it.
#include "language.h"

#include <libintl.h>
#include <unistd.h>

#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace kritzl {

namespace {

// German needs no catalog: its texts are the program's own.
bool germanForced = false;

bool isPlainC(const char* locale) {
    return locale == nullptr || std::strcmp(locale, "C") == 0 || std::strcmp(locale, "POSIX") == 0;
}

// The locale name the environment asks messages in, as setlocale reads it.
const char* wantedMessages() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value != nullptr && *value != '\0') return value;
    return nullptr;
}

// gettext reads LANGUAGE only where LC_MESSAGES is no plain C; C.UTF-8
// stands for C with the catalogs' own language then.
void readLanguageVariable() {
    if (isPlainC(std::setlocale(LC_MESSAGES, nullptr))) std::setlocale(LC_MESSAGES, "C.UTF-8");
}

// A locale the system lacks (en_GB.UTF-8 never generated) still names the
// language the user reads, unless LANGUAGE names it already.
void keepLanguageOfMissingLocale() {
    const char* wanted = wantedMessages();
    if (wanted == nullptr || isPlainC(wanted)) return;
    if (const char* language = std::getenv("LANGUAGE"); language == nullptr || *language == '\0') {
        const std::string name(wanted);
        setenv("LANGUAGE", name.substr(0, name.find_first_of(".@")).c_str(), 1);
    }
    readLanguageVariable();
}

}  // namespace

std::string catalogDirOf(const char* programPath) {
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    std::string program = length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string(programPath);
    const std::size_t slash = program.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : program.substr(0, slash);
    return dir + "/../share/locale";
}

void chooseLanguage(const char* dir) {
    if (std::setlocale(LC_ALL, "") == nullptr && std::setlocale(LC_MESSAGES, "") == nullptr)
        keepLanguageOfMissingLocale();
    bindtextdomain(textDomain, dir);
    bind_textdomain_codeset(textDomain, "UTF-8");
    if (const char* forced = std::getenv("KRITZL_LANGUAGE"); forced != nullptr && *forced != '\0')
        forceLanguage(forced);
}

void forceLanguage(std::string_view language) {
    germanForced = language == "de" || language.starts_with("de_");
    if (germanForced) return;
    setenv("LANGUAGE", std::string(language).c_str(), 1);
    readLanguageVariable();
}

const char* tr(const char* german) {
    return germanForced ? german : dgettext(textDomain, german);
}

std::string quoted(std::string_view text) {
    return printed(tr("„%s“"), std::string(text).c_str());
}

std::string printed(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::va_list again;
    va_copy(again, args);
    const int length = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string text(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, again);
    va_end(again);
    return text;
}

}  // namespace kritzl
