// kritzl [FILE]: the text-mode graphics editor.
#include "editor.h"

int main(int argc, char** argv) {
    kritzl::startProgram(argc, argv);
    return 0;
}
