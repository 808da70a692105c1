// The language kritzl speaks: its texts are written in German, and a message
// catalog of the user's language, where there is one, gives their
// translations. German is what shows without a catalog.
#pragma once
#include <string>
#include <string_view>

// Marks a German text for the catalog where it is written; it is translated
// where it is shown.
#define N_(german) german

namespace kritzl {

// The catalogs' domain: <dir>/<language>/LC_MESSAGES/kritzl.mo.
inline constexpr const char* textDomain = "kritzl";

// The catalogs beside a program at <prefix>/bin/kritzl (or in the build
// tree): <prefix>/share/locale.
std::string catalogDirOf(const char* programPath);
// Takes the locale from the environment and the catalogs from dir; the
// language is gettext's choice (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), a
// variable KRITZL_LANGUAGE (de, en) forces one.
void chooseLanguage(const char* dir);
// From now on the texts of `language` ("de": the German ones), whatever the
// environment says.
void forceLanguage(std::string_view language);
// The text to show: the translation of `german`, or `german` itself.
[[gnu::format_arg(1)]] const char* tr(const char* german);
// A name or an option in the language's quotation marks.
std::string quoted(std::string_view text);
// A printf format filled in.
[[gnu::format(printf, 1, 2)]] std::string printed(const char* format, ...);

}  // namespace kritzl
