// Tokens of a resource script once its preprocessor lines are carried out:
// included files read in, defined names replaced by their values.
#pragma once

#include <string>
#include <vector>

#include "rcerror.h"

namespace afx {

struct RcToken {
    enum Kind { Name, Number, String, Punct, End };
    Kind kind = End;
    std::string text;  // name, punctuation, or the string's UTF-8 text
    long value = 0;    // of a number
    std::string where; // "file(line)" for error reports
};

// The last token is an End token.
std::vector<RcToken> preprocessResourceScript(const std::string& name, const std::string& text,
                                              const RcIncludeResolver& resolve);

} // namespace afx
