// The desktop program: a window, and what a phone would supply.
#include <cstdio>

int main() {
    std::fputs("pintavo-desktop: not built yet\n", stderr);
    return 1;
}
