// Identifiers of the layer's standard commands, strings and window styles.
// Plain #define lines only: the resource script reader reads this file too.
#pragma once

// Dialog buttons and controls without an id
#define IDOK                    1
#define IDCANCEL                2
#define IDC_STATIC              (-1)

// Application title, and the text of --help
#define AFX_IDS_APP_TITLE       57344
#define AFX_IDS_USAGE           57345

// File commands and the recent-file entries
#define ID_FILE_NEW             57600
#define ID_FILE_OPEN            57601
#define ID_FILE_SAVE            57603
#define ID_FILE_SAVE_AS         57604
#define ID_FILE_MRU_FILE1       57616
#define ID_FILE_MRU_FILE2       57617
#define ID_FILE_MRU_FILE3       57618
#define ID_FILE_MRU_FILE4       57619

// Edit commands
#define ID_EDIT_COPY            57634
#define ID_EDIT_CUT             57635
#define ID_EDIT_PASTE           57637
#define ID_EDIT_UNDO            57643

// Application and window commands
#define ID_APP_ABOUT            57664
#define ID_APP_EXIT             57665
#define ID_NEXT_PANE            57680
#define ID_PREV_PANE            57681

// File dialog texts
#define AFX_IDS_OPENFILE        61440
#define AFX_IDS_SAVEFILE        61441
#define AFX_IDS_ALLFILTER       61442

// Failure messages; %1 stands for the file's path
#define AFX_IDP_FAILED_TO_OPEN_DOC      61697
#define AFX_IDP_FAILED_TO_SAVE_DOC      61698
#define AFX_IDP_FAILED_TO_CREATE_DOC    61700
#define AFX_IDP_FILE_READ_ERROR         61729
#define AFX_IDP_FILE_WRITE_ERROR        61730
#define AFX_IDP_FILE_NOT_FOUND          61731
#define AFX_IDP_FILE_READ_DENIED        61732
#define AFX_IDP_FILE_WRITE_DENIED       61733
#define AFX_IDP_FILE_DISKFULL           61734

// The report of a handler that ran out of memory
#define AFX_IDP_INTERNAL_FAILURE        61707

// Dialog styles
#define WS_POPUP                0x80000000L
#define WS_VISIBLE              0x10000000L
#define WS_CAPTION              0x00C00000L
#define WS_SYSMENU              0x00080000L
#define WS_GROUP                0x00020000L
#define DS_MODALFRAME           0x0080L

// Virtual keys for accelerator tables
#define VK_BACK                 0x08
#define VK_TAB                  0x09
#define VK_RETURN               0x0D
#define VK_ESCAPE               0x1B
#define VK_INSERT               0x2D
#define VK_DELETE               0x2E
#define VK_F1                   0x70
#define VK_F2                   0x71
#define VK_F3                   0x72
#define VK_F4                   0x73
#define VK_F5                   0x74
#define VK_F6                   0x75
#define VK_F7                   0x76
#define VK_F8                   0x77
#define VK_F9                   0x78
#define VK_F10                  0x79
#define VK_F11                  0x7A
#define VK_F12                  0x7B

// The version resource, which the reader skips
#define VS_VERSION_INFO         1
