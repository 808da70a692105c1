// Resource ids of the layer's tests.
#define IDR_TESTFRAME           7
#define IDD_TESTDIALOG          300
#define ID_TEST_VIEWCMD         40001
#define ID_TEST_DOCCMD          40002
#define ID_TEST_FRAMECMD        40003
#define ID_TEST_APPCMD          40004
#define ID_TEST_SHARED          40005
// No handler on the route takes this command, so its menu item is grayed and OnCommand returns
// FALSE.
#define ID_TEST_NOBODY          40006
#define ID_TEST_NOMEMORY        40007
#define IDC_TEST_OTHER          1001
