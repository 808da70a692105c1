// Resource ids of mox. Plain #define lines only: the resource script reads this file too.
#define IDR_MAINFRAME           2
#define IDD_ABOUTBOX            100
#define IDD_MOXEND              101
