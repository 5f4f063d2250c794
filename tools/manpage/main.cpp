// manpage: writes the manual page riffbreak(6) from the game's own option list.
//
//   manpage VERSION FILE
#include <cstdio>
#include <fstream>

#include "app/ManPage.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: manpage VERSION FILE\n");
        return 2;
    }
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << app::ManPage(argv[1]);
    out.close();
    if (!out) {
        std::fprintf(stderr, "manpage: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
