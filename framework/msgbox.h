// Message boxes captioned with the application title, and the string table
// texts they show.
#pragma once

#include <functional>
#include <string>

#include "cstring.h"

constexpr UINT MB_OK = 0x0000;
constexpr UINT MB_ICONSTOP = 0x0010;
constexpr UINT MB_ICONQUESTION = 0x0020;
constexpr UINT MB_ICONEXCLAMATION = 0x0030;
constexpr UINT MB_ICONINFORMATION = 0x0040;

// The application's title, which captions every message box; the
// application object gives it, null before there is one.
const char* AfxGetAppName();

int AfxMessageBox(const char* lpszText, UINT nType = MB_OK);
int AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK);

// Replaces %1 in string nIDS by lpsz1.
void AfxFormatString1(CString& rString, UINT nIDS, const char* lpsz1);

struct AfxMessageBoxRequest {
    std::string text;
    std::string caption;
    UINT type;
};

// Test seam: when set, message boxes are not shown; the handler answers.
using AfxMessageBoxHandler = std::function<int(const AfxMessageBoxRequest& request)>;
void AfxSetMessageBoxHandler(AfxMessageBoxHandler handler);
