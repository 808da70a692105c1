// The entry point of every program built on the layer.
#include "winapp.h"

int main(int argc, char** argv)
{
    return AfxWinMain(argc, argv, AfxDesktopFileName());
}
